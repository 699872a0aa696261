// The startup file "QUIB.BSF": a scrambled, checked header (playback switch word, distributor)
// followed by the exit text. The game reads it first thing; tools/bsf writes and checks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* startup_file_name = "QUIB.BSF";
constexpr std::size_t startup_header_size = 44;
constexpr std::size_t scramble_key_length = 52;
constexpr std::size_t switch_word_size = 8;
constexpr std::size_t distributor_size = 32;

// The header as it is in memory after unscrambling. Text fields are NUL-terminated inside their
// field when they are shorter than it; a field with no terminator ends at the field's end.
struct Startup_header {
    uint8_t check = 0;                        // 0: takes part in the check only
    uint8_t reserved = 0;                     // 1
    char switch_word[switch_word_size] = {};  // 2: the playback switch word
    char distributor[distributor_size] = {};  // 10: the distributor's name
    uint16_t exit_text_length = 0;            // 42: N, little-endian in the file
};

extern Startup_header startup_header;

// The fields as text, never reaching past their field.
std::string_view Switch_word();
std::string_view Distributor();

// "Distributed by <distributor>." for the title and the quit lines; empty when the distributor
// is the maker ("Vanterm" in any case).
std::string Distributor_line();

// Opens, reads, unscrambles and checks the header; ends the program through Fatal_error when
// the file is missing, short (code 1, "QUIB.BSF") or fails its check (code 0). Called first.
void Read_startup_file();

// Reads and checks the header into `header` without ending the program; false when the file
// is missing, short or fails its check. For texts shown before the game starts (--help).
bool Read_startup_header(Startup_header& header);

// Reads the exit text from the file again and prints it and a line end; prints nothing when
// there is no memory for it. Fatal error 1 when the file is gone or its text is short.
void Print_exit_text();

// True when the two texts are equal, upper- and lower-case letters taken as the same.
bool Equal_ignoring_case(std::string_view a, std::string_view b);

// ---------------------------------------------------------------------------------------------
// The file format, shared with tools/bsf.

// XOR of byte j with scramble key character (j mod 52): scrambles and unscrambles alike.
void Scramble(uint8_t* bytes, std::size_t count);

// The whole file: the header with its check byte chosen so that the stored header bytes XOR
// to 0, then the scrambled exit text. `header.exit_text_length` is set from `exit_text`, which
// must be at most 65535 bytes.
std::vector<uint8_t> Encode_startup_file(Startup_header header, std::string_view exit_text);

// Unscrambles 44 stored bytes into `header`; returns true when their check is 0.
bool Decode_startup_header(const uint8_t* stored, Startup_header& header);
