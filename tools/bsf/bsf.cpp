// bsf: writes, reads and checks the startup file QUIB.BSF with the game's own scramble key.
//   bsf write FILE DISTRIBUTOR SWITCH_WORD EXIT_TEXT   (EXIT_TEXT "@PATH" reads it from a file,
//                                                      without its last line end)
//   bsf read FILE                                      prints the fields and the exit text
//   bsf check FILE                                     exit status 0 when the file is valid
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/startup_file.h"

namespace {

// Turns the command line into one of three operations on a startup file and reports the outcome as
// the exit status. Writing checks the text lengths, fills a header and hands it with the exit text
// to Encode_startup_file. Reading and checking share Load, which validates the file in stages and
// unscrambles its exit text; they differ only in whether the fields are then printed. Errors go to
// standard error, so standard output carries only what read prints.
constexpr int status_ok = 0;
constexpr int status_invalid = 1;
constexpr int status_usage = 2;

int Usage() {
    std::fprintf(stderr,
                 "usage: bsf write FILE DISTRIBUTOR SWITCH_WORD EXIT_TEXT|@PATH\n"
                 "       bsf read FILE\n"
                 "       bsf check FILE\n");
    return status_usage;
}

// Replaces out only after the file has opened, so a failed call leaves it as it was. An empty file
// counts as success and gives an empty string.
bool Read_whole(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

int Write(const char* path, std::string_view distributor, std::string_view switch_word,
          std::string exit_text) {
    if (exit_text.starts_with('@')) {
        // The path points into the very string that receives the contents. That works because
        // Read_whole is done with the path before it assigns, and on failure the string still
        // holds the path for the message.
        if (!Read_whole(exit_text.c_str() + 1, exit_text)) {
            std::fprintf(stderr, "bsf: cannot read %s\n", exit_text.c_str() + 1);
            return status_invalid;
        }
        // Removes a single line end only, so a text ending in two keeps one.
        if (exit_text.ends_with('\n')) exit_text.pop_back();
    }
    // Each text keeps room for its terminator inside its field.
    if (switch_word.size() >= switch_word_size || distributor.size() >= distributor_size ||
        exit_text.size() > std::numeric_limits<uint16_t>::max()) {
        // The exit text's length has to fit in 16 bits, so 65535 characters pass and 65536 are
        // refused.
        std::fprintf(stderr,
                     "bsf: switch word at most %zu, distributor at most %zu, exit text "
                     "at most 65535 characters\n",
                     switch_word_size - 1, distributor_size - 1);
        return status_invalid;
    }
    Startup_header header;
    std::memcpy(header.switch_word, switch_word.data(), switch_word.size());
    std::memcpy(header.distributor, distributor.data(), distributor.size());
    std::vector<uint8_t> bytes = Encode_startup_file(header, exit_text);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out write errors while they can still be reported. A failed open is caught
    // here too, since the stream stays in its failed state.
    if (!out.flush()) {
        std::fprintf(stderr, "bsf: cannot write %s\n", path);
        return status_invalid;
    }
    return status_ok;
}

// Reads and checks the file; on success fills the header and the unscrambled exit text.
bool Load(const char* path, Startup_header& header, std::string& exit_text) {
    std::string bytes;
    if (!Read_whole(path, bytes)) {
        std::fprintf(stderr, "bsf: cannot read %s\n", path);
        return false;
    }
    // Must come before decoding, which gets a bare pointer without a length. It also keeps the
    // unsigned subtraction below from wrapping round.
    if (bytes.size() < startup_header_size) {
        std::fprintf(stderr, "bsf: %s: header shorter than %zu bytes\n", path, startup_header_size);
        return false;
    }
    if (!Decode_startup_header(reinterpret_cast<const uint8_t*>(bytes.data()), header)) {
        std::fprintf(stderr, "bsf: %s: header check failed\n", path);
        return false;
    }
    // The length field means something only once the header has decoded. Bytes beyond the stated
    // length are accepted and ignored.
    if (bytes.size() - startup_header_size < header.exit_text_length) {
        std::fprintf(stderr, "bsf: %s: exit text shorter than %u bytes\n", path,
                     unsigned{header.exit_text_length});
        return false;
    }
    exit_text = bytes.substr(startup_header_size, header.exit_text_length);
    Scramble(reinterpret_cast<uint8_t*>(exit_text.data()), exit_text.size());
    return true;
}

// Ends the view at the first zero byte, or at the field's full size if there is none, so an
// unterminated field is not read past its end.
std::string_view Field(const char* field, std::size_t size) {
    return std::string_view(field, strnlen(field, size));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string_view command = argv[1];
    // Six counts the program name, the command and its four arguments; a command with the wrong
    // number of arguments falls through to the usage text.
    if (command == "write" && argc == 6) return Write(argv[2], argv[3], argv[4], argv[5]);
    Startup_header header;
    std::string exit_text;
    if (command == "read" && argc == 3) {
        if (!Load(argv[2], header, exit_text)) return status_invalid;
        std::string_view switch_word = Field(header.switch_word, switch_word_size);
        std::string_view distributor = Field(header.distributor, distributor_size);
        std::printf("switch word: %.*s\ndistributor: %.*s\nexit text (%u bytes):\n",
                    static_cast<int>(switch_word.size()), switch_word.data(),
                    static_cast<int>(distributor.size()), distributor.data(),
                    unsigned{header.exit_text_length});
        // Written by length rather than as a C string, so zero bytes in the text do not cut it
        // short.
        std::fwrite(exit_text.data(), 1, exit_text.size(), stdout);
        std::printf("\n");
        return status_ok;
    }
    if (command == "check" && argc == 3)
        return Load(argv[2], header, exit_text) ? status_ok : status_invalid;
    return Usage();
}
