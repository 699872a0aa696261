// Reading the startup file: the scrambled header with its check, and the exit text at quitting.
#include "files/startup_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "base/game_exit.h"
#include "build_settings.h"
#include "platform/platform.h"

// Converts between the stored, scrambled startup file and its plain fields. Read_startup_file
// fills the shared `startup_header`, which Switch_word, Distributor and Print_exit_text then rely
// on, so it has to run before them. Read_startup_header takes the same decoding path but fills
// only the caller's header and reports failure instead of ending the program. Encode_startup_file
// is the reverse of the decoding, and both directions go through Scramble.
Startup_header startup_header;

namespace {

constexpr char scramble_key[] = GLOMWICK_SCRAMBLE_KEY;
// The subtraction leaves out the literal's terminator, which must not take part in the scrambling.
static_assert(sizeof scramble_key - 1 == scramble_key_length);

// Field offsets of the header in the file.
constexpr std::size_t offset_check = 0;
constexpr std::size_t offset_reserved = 1;
constexpr std::size_t offset_switch_word = 2;
constexpr std::size_t offset_distributor = 10;
constexpr std::size_t offset_exit_text_length = 42;
// These checks tie the offsets to the field sizes: 2 + 8 = 10, 10 + 32 = 42, and 42 plus the two
// length bytes = 44. Changing a field size alone stops the build.
static_assert(offset_distributor == offset_switch_word + switch_word_size);
static_assert(offset_exit_text_length == offset_distributor + distributor_size);
static_assert(offset_exit_text_length + 2 == startup_header_size);

constexpr int byte_bits = 8;

std::string_view Field_text(const char* field, std::size_t size) {
    // The bound matters for a field filled to its last byte, which has no terminator. The view
    // points into the field itself, so it shows whatever the header holds later.
    return std::string_view(field, strnlen(field, size));
}

// Opens the startup file into `file`; fatal error 1 with the reason when it cannot be.
void Open_or_fail(platform::Scoped_file& file) {
    if (const platform::File_error error = platform::Open_for_reading(startup_file_name, file.file))
        Fatal_error(FATAL_FILE, startup_file_name, platform::Describe(error));
}

// Reads `size` bytes or ends the program: fatal error 1 with the system's reason, or saying
// that the file ended too early.
void Read_or_fail(platform::File file, void* into, std::size_t size) {
    // Not looked at afterwards: a short read already comes back as an error.
    std::size_t done = 0;
    if (const platform::File_error error = platform::Read_bytes(file, into, size, done))
        Fatal_error(FATAL_FILE, startup_file_name, platform::Describe(error));
}

constexpr std::string_view maker_distributor = "Vanterm";

// Changes only A to Z, whatever the locale; other bytes are compared as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Switch_word() { return Field_text(startup_header.switch_word, switch_word_size); }
std::string_view Distributor() { return Field_text(startup_header.distributor, distributor_size); }

std::string Distributor_line() {
    const std::string_view distributor = Distributor();
    if (Equal_ignoring_case(distributor, maker_distributor)) return "";
    return "Distributed by " + std::string(distributor) + ".";
}

bool Equal_ignoring_case(std::string_view a, std::string_view b) {
    // Settles unequal lengths first, which also keeps the index below inside both texts.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

void Scramble(uint8_t* bytes, std::size_t count) {
    for (std::size_t j = 0; j < count; ++j) {
        // The key position starts at 0 in each call and wraps after 52 bytes. Header and exit text
        // must therefore go through separate calls: the text's first byte pairs with key character
        // 0, not 44.
        bytes[j] ^= static_cast<uint8_t>(scramble_key[j % scramble_key_length]);
    }
}

std::vector<uint8_t> Encode_startup_file(Startup_header header, std::string_view exit_text) {
    header.exit_text_length = static_cast<uint16_t>(exit_text.size());
    std::vector<uint8_t> file(startup_header_size + exit_text.size());
    file[offset_check] = header.check;
    file[offset_reserved] = header.reserved;
    std::memcpy(&file[offset_switch_word], header.switch_word, switch_word_size);
    std::memcpy(&file[offset_distributor], header.distributor, distributor_size);
    file[offset_exit_text_length] = static_cast<uint8_t>(header.exit_text_length);
    file[offset_exit_text_length + 1] = static_cast<uint8_t>(header.exit_text_length >> byte_bits);
    Scramble(file.data(), startup_header_size);
    // The check is taken over the scrambled bytes, so this must follow Scramble; it replaces
    // whatever `header.check` put in byte 0. If bytes 1 to 43 XOR to 0x5A, byte 0 becomes 0x5A and
    // the whole header XORs to 0.
    uint8_t check = 0;
    for (std::size_t i = offset_check + 1; i < startup_header_size; ++i) check ^= file[i];
    file[offset_check] = check;
    std::memcpy(&file[startup_header_size], exit_text.data(), exit_text.size());
    Scramble(&file[startup_header_size], exit_text.size());
    return file;
}

// The fields are filled even when the check fails, so a caller must look at the result before
// using them.
bool Decode_startup_header(const uint8_t* stored, Startup_header& header) {
    uint8_t plain[startup_header_size];
    uint8_t check = 0;
    for (std::size_t i = 0; i < startup_header_size; ++i) {
        // Summed over the bytes as stored, before unscrambling, to match how Encode_startup_file
        // chose the check byte.
        check ^= stored[i];
        plain[i] = stored[i];
    }
    Scramble(plain, startup_header_size);
    header.check = plain[offset_check];
    header.reserved = plain[offset_reserved];
    std::memcpy(header.switch_word, &plain[offset_switch_word], switch_word_size);
    std::memcpy(header.distributor, &plain[offset_distributor], distributor_size);
    // The shift binds tighter than the OR: low byte 0x2C and high byte 0x01 give 0x012C, a length
    // of 300.
    header.exit_text_length = static_cast<uint16_t>(
        plain[offset_exit_text_length] | plain[offset_exit_text_length + 1] << byte_bits);
    return check == 0;
}

void Read_startup_file() {
    platform::Scoped_file file;
    Open_or_fail(file);
    uint8_t stored[startup_header_size];
    Read_or_fail(file.file, stored, startup_header_size);
    if (!Decode_startup_header(stored, startup_header))
        Fatal_error(FATAL_MESSAGE, "Program startup file invalid");
    // Hardened: the exit text must be whole already at start-up, not only found cut short at
    // the quit after the whole game has been played. It is read again then.
    std::vector<uint8_t> exit_text(startup_header.exit_text_length);
    // Continues right behind the header, where the previous read stopped, so no seek is needed.
    Read_or_fail(file.file, exit_text.data(), exit_text.size());
}

bool Read_startup_header(Startup_header& header) {
    platform::Scoped_file file;
    if (platform::Open_for_reading(startup_file_name, file.file)) return false;
    uint8_t stored[startup_header_size];
    std::size_t done = 0;
    const bool whole = !platform::Read_bytes(file.file, stored, startup_header_size, done);
    // A short read leaves part of `stored` unset; the && then skips the decoding and `header`
    // stays untouched.
    return whole && Decode_startup_header(stored, header);
}

void Print_exit_text() {
    platform::Scoped_file file;
    Open_or_fail(file);
    // The length comes from the header read at start-up; only the text itself is read again.
    std::size_t n = startup_header.exit_text_length;
    std::vector<uint8_t> text;
    try {
        // One byte more than the text, for the terminator; it also keeps the buffer non-empty when
        // the length is 0.
        text.resize(n + 1);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (const platform::File_error error = platform::Seek_to(file.file, startup_header_size))
        Fatal_error(FATAL_FILE, startup_file_name, platform::Describe(error));
    Read_or_fail(file.file, text.data(), n);
    // Starts the key over at 0, as the encoder did for the text.
    Scramble(text.data(), n);
    text[n] = 0;
    // Printed as a string: plain text, ended by its terminator.
    std::fwrite(text.data(), 1, strnlen(reinterpret_cast<const char*>(text.data()), n), stdout);
    std::fputs("\n", stdout);
}
