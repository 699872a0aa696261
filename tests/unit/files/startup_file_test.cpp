// The startup file: scrambling, the header check, reading it at start-up and its exit text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "build_settings.h"
#include "files/startup_file.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

// Copies at most the size of each field and adds no terminator, so a word that fills its field has
// none. Bytes behind a shorter word stay as Startup_header initialises them.
Startup_header Header(std::string_view switch_word, std::string_view distributor) {
    Startup_header header;
    std::memcpy(header.switch_word, switch_word.data(),
                std::min(switch_word.size(), switch_word_size));
    std::memcpy(header.distributor, distributor.data(),
                std::min(distributor.size(), distributor_size));
    return header;
}

// A fatal error ends the process, so the read runs in a child and its output is handed back. The
// status check is an EXPECT because ASSERT cannot be used in a function that returns a value.
std::string Fatal_output_of_reading() {
    Child_result result = Run_in_child([] { Read_startup_file(); });
    EXPECT_EQ(result.status, 1);
    return result.out;
}

TEST(Startup_file, RoundTripThroughTheFile) {
    Temp_dir dir;
    Temp_dir::Write(startup_file_name, Encode_startup_file(Header("demo", "Some Shop"), "Bye!"));
    // The result goes into the global startup_header, and the accessors below are checked against
    // what was read.
    Read_startup_file();
    EXPECT_EQ(Switch_word(), "demo");
    EXPECT_EQ(Distributor(), "Some Shop");
    EXPECT_EQ(startup_header.exit_text_length, 4);
}

// The key is applied by position and starts afresh at the exit text: header byte i uses key[i],
// and text byte i, stored at 44 + i, uses key[i % 52].
TEST(Startup_file, EveryStoredByteIsScrambledWithTheKey) {
    const std::string text(60, 'x');  // longer than the key: character 52 uses key character 0
    std::vector<uint8_t> file = Encode_startup_file(Header("demo", "Shop"), text);
    const char* key = GLOMWICK_SCRAMBLE_KEY;
    EXPECT_EQ(file[2], 'd' ^ key[2]);
    // The length is stored low byte first. 60 fits in the low byte, so the high byte is 0 and the
    // file holds the key character itself.
    EXPECT_EQ(file[43], 0 ^ key[43]);  // high byte of the length 60
    EXPECT_EQ(file[44 + 0], 'x' ^ key[0]);
    EXPECT_EQ(file[44 + 51], 'x' ^ key[51]);
    EXPECT_EQ(file[44 + 52], 'x' ^ key[0]);
    // The check is taken over the scrambled bytes as stored: all 44 of them XORed together must
    // give 0.
    uint8_t check = 0;
    for (std::size_t i = 0; i < startup_header_size; ++i) check ^= file[i];
    EXPECT_EQ(check, 0);
}

TEST(Startup_file, AnySingleBitFlipOfTheHeaderFailsTheCheck) {
    const std::vector<uint8_t> good = Encode_startup_file(Header("demo", "Shop"), "text");
    Startup_header header;
    ASSERT_TRUE(Decode_startup_header(good.data(), header));
    for (std::size_t bit = 0; bit < startup_header_size * 8; ++bit) {
        // Each round starts from a good copy. If flips piled up, bit 0 of byte 0 and bit 0 of byte
        // 1 would cancel in the XOR and the damage would pass.
        std::vector<uint8_t> bad = good;
        // Bit 17, for example, is mask 0x02 in byte 2.
        bad[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(Decode_startup_header(bad.data(), header)) << "bit " << bit;
    }
}

TEST(Startup_file, BadFilesEndTheProgramWithTheirMessages) {
    Temp_dir dir;
    std::vector<uint8_t> good = Encode_startup_file(Header("demo", "Shop"), "text");
    // Nothing has been written yet, so this read meets a missing file.
    EXPECT_EQ(Fatal_output_of_reading(), "Fatal error: QUIB.BSF: No such file or directory\n");

    // 43 bytes are one short of the header, which must be reported as a short file before any
    // check of its content.
    Temp_dir::Write(startup_file_name, std::vector<uint8_t>(good.begin(), good.begin() + 43));
    EXPECT_EQ(Fatal_output_of_reading(), "Fatal error: QUIB.BSF: Unexpected end of file\n");

    std::vector<uint8_t> flipped = good;
    // The length stays right and one bit is wrong, so only the header check can reject this file.
    flipped[17] ^= 0x10;
    Temp_dir::Write(startup_file_name, flipped);
    EXPECT_EQ(Fatal_output_of_reading(), "Fatal error: Program startup file invalid\n");
}

TEST(Startup_file, UnterminatedFieldsEndAtTheirFieldsEnd) {
    Temp_dir dir;
    Startup_header header;
    // Filling both fields completely leaves no zero byte to stop at; the accessors have to stop at
    // the field size or they would read on into the bytes behind it.
    std::memset(header.switch_word, 'W', switch_word_size);
    std::memset(header.distributor, 'D', distributor_size);
    Temp_dir::Write(startup_file_name, Encode_startup_file(header, ""));
    Read_startup_file();
    EXPECT_EQ(Switch_word(), std::string(switch_word_size, 'W'));
    EXPECT_EQ(Distributor(), std::string(distributor_size, 'D'));
}

// The percent signs show that the text is printed as data and not used as a format. The length in
// the header, not the end of the file, decides where printing stops.
TEST(Startup_file, ExitTextIsPrintedPlainWithALineEndAndNothingBeyondIt) {
    struct Case {
        std::string text;
        std::string trailing;  // bytes after the exit text in the file
        std::string printed;
    };
    const Case cases[] = {
        {"", "", "\n"},  // a file of exactly 44 bytes
        {"100% %s %n done", "", "100% %s %n done\n"},
        {std::string(70, 'a') + "\nz", "", std::string(70, 'a') + "\nz\n"},
        {"end", "GARBAGE", "end\n"},
    };
    for (const Case& c : cases) {
        Temp_dir dir;
        std::vector<uint8_t> file = Encode_startup_file(Header("demo", "Shop"), c.text);
        // Appended after encoding, so the length in the header does not count these bytes.
        file.insert(file.end(), c.trailing.begin(), c.trailing.end());
        Temp_dir::Write(startup_file_name, file);
        Read_startup_file();
        // The child starts with the header just read by this process, and running there lets its
        // output be captured.
        Child_result result = Run_in_child([] { Print_exit_text(); });
        EXPECT_EQ(result.status, child_returned_status);
        EXPECT_EQ(result.out, c.printed);
    }
}

// An exit text cut short is reported at start-up, before the game is played (it was found only
// at quit); a file cut after start-up still ends the quit with the same error.
TEST(Startup_file, ShortExitTextIsAFatalErrorAtStartUpAndAtQuit) {
    Temp_dir dir;
    const std::vector<uint8_t> whole = Encode_startup_file(Header("demo", "Shop"), "twelve chars");
    std::vector<uint8_t> cut = whole;
    // The file shrinks from 44 + 12 = 56 bytes to 55: the header is still whole and valid, and
    // only the text misses its last byte.
    cut.resize(cut.size() - 1);
    Temp_dir::Write(startup_file_name, cut);
    EXPECT_EQ(Fatal_output_of_reading(), "Fatal error: QUIB.BSF: Unexpected end of file\n");

    Temp_dir::Write(startup_file_name, whole);
    Read_startup_file();
    // The header in memory still promises 12 characters while the file now holds 11, so the error
    // shows that the text is read from the file again at quit.
    Temp_dir::Write(startup_file_name, cut);
    Child_result result = Run_in_child([] { Print_exit_text(); });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "Fatal error: QUIB.BSF: Unexpected end of file\n");
}

}  // namespace
