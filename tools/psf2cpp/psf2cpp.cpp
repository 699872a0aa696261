// Build step: turns an 8 x 8 console font (PSF1 or PSF2, gzipped or not, with a Unicode table)
// into the C++ glyph table of the text grid, laid out in the PC character set.
// Usage: psf2cpp FONT.psf[.gz] OUTPUT.cpp
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Reads a console font and writes a C++ source file with one 8-byte glyph for each of the 256
// character codes. Read_all unpacks the file, and Parse fills a Font with glyph bitmaps and a map
// from Unicode character to glyph. For each code, main takes a glyph from drawn_glyphs if there is
// one, otherwise the first character in the code's cp437 list that the font has, otherwise a
// blank. Missing glyphs are noted in the output, but two codes of different characters with the
// same bitmap make the build step fail.
constexpr int code_count = 256;
// Also the required bytes per glyph in the font, since a row of 8 pixels fills one byte.
constexpr int glyph_size = 8;  // rows of 8 pixels, one byte each

// The PC character set: for each code its Unicode character, then stand-ins a font may have
// instead (0 = a blank cell). Code 16 is the right-pointing triangle of the prompt.
const std::initializer_list<uint32_t> cp437[code_count] = {
    {0x0000},         {0x263A},         {0x263B},         {0x2665},
    {0x2666},         {0x2663},         {0x2660},         {0x2022},  // 0
    {0x25D8},         {0x25CB},         {0x25D9},         {0x2642},
    {0x2640},         {0x266A},         {0x266B},         {0x263C},  // 8
    {0x25BA, 0x25B6}, {0x25C4, 0x25C0}, {0x2195},         {0x203C},  // 16
    {0x00B6},         {0x00A7},         {0x25AC},         {0x21A8},  // 20
    {0x2191},         {0x2193},         {0x2192},         {0x2190},
    {0x221F},         {0x2194},         {0x25B2},         {0x25BC},  // 24
    {0x20},           {0x21},           {0x22},           {0x23},
    {0x24},           {0x25},           {0x26},           {0x27},  // 32
    {0x28},           {0x29},           {0x2A},           {0x2B},
    {0x2C},           {0x2D},           {0x2E},           {0x2F},  // 40
    {0x30},           {0x31},           {0x32},           {0x33},
    {0x34},           {0x35},           {0x36},           {0x37},  // 48
    {0x38},           {0x39},           {0x3A},           {0x3B},
    {0x3C},           {0x3D},           {0x3E},           {0x3F},  // 56
    {0x40},           {0x41},           {0x42},           {0x43},
    {0x44},           {0x45},           {0x46},           {0x47},  // 64
    {0x48},           {0x49},           {0x4A},           {0x4B},
    {0x4C},           {0x4D},           {0x4E},           {0x4F},  // 72
    {0x50},           {0x51},           {0x52},           {0x53},
    {0x54},           {0x55},           {0x56},           {0x57},  // 80
    {0x58},           {0x59},           {0x5A},           {0x5B},
    {0x5C},           {0x5D},           {0x5E},           {0x5F},  // 88
    {0x60},           {0x61},           {0x62},           {0x63},
    {0x64},           {0x65},           {0x66},           {0x67},  // 96
    {0x68},           {0x69},           {0x6A},           {0x6B},
    {0x6C},           {0x6D},           {0x6E},           {0x6F},  // 104
    {0x70},           {0x71},           {0x72},           {0x73},
    {0x74},           {0x75},           {0x76},           {0x77},  // 112
    {0x78},           {0x79},           {0x7A},           {0x7B},
    {0x7C},           {0x7D},           {0x7E},           {0x2302},  // 120
    {0x00C7},         {0x00FC},         {0x00E9},         {0x00E2},
    {0x00E4},         {0x00E0},         {0x00E5},         {0x00E7},  // 128
    {0x00EA},         {0x00EB},         {0x00E8},         {0x00EF},
    {0x00EE},         {0x00EC},         {0x00C4},         {0x00C5},  // 136
    {0x00C9},         {0x00E6},         {0x00C6},         {0x00F4},
    {0x00F6},         {0x00F2},         {0x00FB},         {0x00F9},  // 144
    {0x00FF},         {0x00D6},         {0x00DC},         {0x00A2},
    {0x00A3},         {0x00A5},         {0x20A7},         {0x0192},  // 152
    {0x00E1},         {0x00ED},         {0x00F3},         {0x00FA},
    {0x00F1},         {0x00D1},         {0x00AA},         {0x00BA},  // 160
    {0x00BF},         {0x2310},         {0x00AC},         {0x00BD},
    {0x00BC},         {0x00A1},         {0x00AB},         {0x00BB},  // 168
    {0x2591},         {0x2592},         {0x2593},         {0x2502},
    {0x2524},         {0x2561},         {0x2562},         {0x2556},  // 176
    {0x2555},         {0x2563},         {0x2551},         {0x2557},
    {0x255D},         {0x255C},         {0x255B},         {0x2510},  // 184
    {0x2514},         {0x2534},         {0x252C},         {0x251C},
    {0x2500},         {0x253C},         {0x255E},         {0x255F},  // 192
    {0x255A},         {0x2554},         {0x2569},         {0x2566},
    {0x2560},         {0x2550},         {0x256C},         {0x2567},  // 200
    {0x2568},         {0x2564},         {0x2565},         {0x2559},
    {0x2558},         {0x2552},         {0x2553},         {0x256B},  // 208
    {0x256A},         {0x2518},         {0x250C},         {0x2588},
    {0x2584},         {0x258C},         {0x2590},         {0x2580},  // 216
    {0x03B1},         {0x00DF, 0x03B2}, {0x0393},         {0x03C0},
    {0x03A3},         {0x03C3},         {0x00B5, 0x03BC}, {0x03C4},  // 224
    {0x03A6},         {0x0398},         {0x03A9, 0x2126}, {0x03B4},
    {0x221E},         {0x03C6},         {0x03B5, 0x2208}, {0x2229},  // 232
    {0x2261},         {0x00B1},         {0x2265},         {0x2264},
    {0x2320},         {0x2321},         {0x00F7},         {0x2248},  // 240
    {0x00B0},         {0x2219, 0x00B7}, {0x00B7},         {0x221A},
    {0x207F},         {0x00B2},         {0x25A0},         {0x00A0, 0x0020},  // 248
};

// Glyphs of the program's own for codes that console fonts commonly lack or stand in for with
// the glyph of a like character (arrows for the triangles 16, 17, 30 and 31, single lines for
// the double box lines, a box corner for the omega, three bars for pi): the triangles, every
// box line (single ones two pixels wide at columns 3-4 and one row at row 4, double ones at
// columns 2 and 5 and rows 3 and 5) and a few symbols. They take the place of the font's
// glyph for their codes, whatever the font.
struct Drawn_glyph {
    // The character code, 0 to 255, not the Unicode character; the latter is in the row's trailing
    // comment.
    int code;
    // Top row first, with bit 7 as the left-most pixel: 0x18 lights columns 3 and 4.
    uint8_t rows[glyph_size];
};
// Order does not matter, as main scans the whole table for a code. Lines must reach the cell's
// edge to join their neighbours: code 191 has 0xF8 in row 4, columns 0 to 4, to meet a line from
// the left, then 0x18 down to the last row.
constexpr Drawn_glyph drawn_glyphs[] = {
    {16, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},   // U+25BA
    {17, {0x01, 0x07, 0x1F, 0x7F, 0x1F, 0x07, 0x01, 0x00}},   // U+25C4
    {30, {0x00, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0x00}},   // U+25B2
    {31, {0x00, 0xFE, 0x7C, 0x7C, 0x38, 0x38, 0x10, 0x00}},   // U+25BC
    {158, {0xE0, 0x90, 0x92, 0xE7, 0x82, 0x82, 0x83, 0x00}},  // U+20A7
    {169, {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0xC0, 0x00}},  // U+2310
    {179, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},  // U+2502
    {180, {0x18, 0x18, 0x18, 0x18, 0xF8, 0x18, 0x18, 0x18}},  // U+2524
    {181, {0x18, 0x18, 0x18, 0xF8, 0x18, 0xF8, 0x18, 0x18}},  // U+2561
    {182, {0x24, 0x24, 0x24, 0x24, 0xE4, 0x24, 0x24, 0x24}},  // U+2562
    {183, {0x00, 0x00, 0x00, 0x00, 0xFC, 0x24, 0x24, 0x24}},  // U+2556
    {184, {0x00, 0x00, 0x00, 0xF8, 0x18, 0xF8, 0x18, 0x18}},  // U+2555
    {185, {0x24, 0x24, 0x24, 0xE4, 0x04, 0xE4, 0x24, 0x24}},  // U+2563
    {186, {0x24, 0x24, 0x24, 0x24, 0x24, 0x24, 0x24, 0x24}},  // U+2551
    {187, {0x00, 0x00, 0x00, 0xFC, 0x04, 0xE4, 0x24, 0x24}},  // U+2557
    {188, {0x24, 0x24, 0x24, 0xE4, 0x04, 0xFC, 0x00, 0x00}},  // U+255D
    {189, {0x24, 0x24, 0x24, 0x24, 0xFC, 0x00, 0x00, 0x00}},  // U+255C
    {190, {0x18, 0x18, 0x18, 0xF8, 0x18, 0xF8, 0x00, 0x00}},  // U+255B
    {191, {0x00, 0x00, 0x00, 0x00, 0xF8, 0x18, 0x18, 0x18}},  // U+2510
    {192, {0x18, 0x18, 0x18, 0x18, 0x1F, 0x00, 0x00, 0x00}},  // U+2514
    {193, {0x18, 0x18, 0x18, 0x18, 0xFF, 0x00, 0x00, 0x00}},  // U+2534
    {194, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x18, 0x18, 0x18}},  // U+252C
    {195, {0x18, 0x18, 0x18, 0x18, 0x1F, 0x18, 0x18, 0x18}},  // U+251C
    {196, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},  // U+2500
    {197, {0x18, 0x18, 0x18, 0x18, 0xFF, 0x18, 0x18, 0x18}},  // U+253C
    {198, {0x18, 0x18, 0x18, 0x1F, 0x18, 0x1F, 0x18, 0x18}},  // U+255E
    {199, {0x24, 0x24, 0x24, 0x24, 0x27, 0x24, 0x24, 0x24}},  // U+255F
    {200, {0x24, 0x24, 0x24, 0x27, 0x20, 0x3F, 0x00, 0x00}},  // U+255A
    {201, {0x00, 0x00, 0x00, 0x3F, 0x20, 0x27, 0x24, 0x24}},  // U+2554
    {202, {0x24, 0x24, 0x24, 0xE7, 0x00, 0xFF, 0x00, 0x00}},  // U+2569
    {203, {0x00, 0x00, 0x00, 0xFF, 0x00, 0xE7, 0x24, 0x24}},  // U+2566
    {204, {0x24, 0x24, 0x24, 0x27, 0x20, 0x27, 0x24, 0x24}},  // U+2560
    {205, {0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00}},  // U+2550
    {206, {0x24, 0x24, 0x24, 0xE7, 0x00, 0xE7, 0x24, 0x24}},  // U+256C
    {207, {0x18, 0x18, 0x18, 0xFF, 0x00, 0xFF, 0x00, 0x00}},  // U+2567
    {208, {0x24, 0x24, 0x24, 0x24, 0xFF, 0x00, 0x00, 0x00}},  // U+2568
    {209, {0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x18, 0x18}},  // U+2564
    {210, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x24, 0x24, 0x24}},  // U+2565
    {211, {0x24, 0x24, 0x24, 0x24, 0x3F, 0x00, 0x00, 0x00}},  // U+2559
    {212, {0x18, 0x18, 0x18, 0x1F, 0x18, 0x1F, 0x00, 0x00}},  // U+2558
    {213, {0x00, 0x00, 0x00, 0x1F, 0x18, 0x1F, 0x18, 0x18}},  // U+2552
    {214, {0x00, 0x00, 0x00, 0x00, 0x3F, 0x24, 0x24, 0x24}},  // U+2553
    {215, {0x24, 0x24, 0x24, 0x24, 0xFF, 0x24, 0x24, 0x24}},  // U+256B
    {216, {0x18, 0x18, 0x18, 0xFF, 0x18, 0xFF, 0x18, 0x18}},  // U+256A
    {217, {0x18, 0x18, 0x18, 0x18, 0xF8, 0x00, 0x00, 0x00}},  // U+2518
    {218, {0x00, 0x00, 0x00, 0x00, 0x1F, 0x18, 0x18, 0x18}},  // U+250C
    {224, {0x00, 0x00, 0x72, 0x8A, 0x84, 0x8A, 0x72, 0x00}},  // U+03B1
    {226, {0xFE, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},  // U+0393
    {227, {0x00, 0x00, 0xFE, 0x44, 0x44, 0x44, 0x46, 0x00}},  // U+03C0
    {234, {0x38, 0x44, 0x82, 0x82, 0x44, 0x28, 0xEE, 0x00}},  // U+03A9
    {236, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // U+221E
    {237, {0x10, 0x7C, 0x92, 0x92, 0x92, 0x7C, 0x10, 0x00}},  // U+03C6
    {239, {0x00, 0x38, 0x44, 0x82, 0x82, 0x82, 0x82, 0x00}},  // U+2229
    {240, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // U+2261
};

// The parsed font. The values in `glyph_of` are positions in `glyphs`, and several characters may
// share one glyph.
struct Font {
    // Filled by Parse with exactly glyph_size bytes per glyph, which main relies on when it prints
    // the rows.
    std::vector<std::vector<uint8_t>> glyphs;
    std::map<uint32_t, size_t> glyph_of;  // Unicode character -> glyph index
};

// gzread passes through files that are not gzipped, so both kinds take this path. Returns false if
// the file cannot be opened or a read fails; `bytes` may then hold a part of it.
bool Read_all(const char* path, std::vector<uint8_t>& bytes) {
    gzFile in = gzopen(path, "rb");
    if (!in) return false;
    uint8_t block[4096];
    int n;
    while ((n = gzread(in, block, sizeof block)) > 0) bytes.insert(bytes.end(), block, block + n);
    // gzread returns 0 at the end of the data and a negative number on an error.
    bool ok = n == 0;
    gzclose(in);
    return ok;
}

// Little-endian: the bytes 72 B5 4A 86 give 0x864AB572. The caller must make sure that four bytes
// exist at `at`. The top byte is widened to unsigned first so that its shift cannot run into an
// int's sign bit.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

// Decodes one UTF-8 character at `at`, moving `at` past it; 0xFFFFFFFF for a bad sequence.
uint32_t Utf8(const std::vector<uint8_t>& b, size_t& at, size_t end) {
    // The caller must ensure at < end. The lead byte is consumed even when it proves bad, so the
    // caller's loop moves on.
    uint8_t lead = b[at++];
    // The number of continuation bytes, from the lead byte's range; -1 marks a continuation byte
    // (0x80 to 0xBF) where a lead was expected.
    int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return 0xFFFFFFFF;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 more bytes. For E2 96
    // BA the lead gives 2, then 0x96, then 0x25BA.
    uint32_t cp = more == 0 ? lead : lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        // The character is cut off by the end of the data.
        if (at >= end) return 0xFFFFFFFF;
        cp = cp << 6 | (b[at++] & 0x3F);
    }
    return cp;
}

// Accepts PSF1 or PSF2 and brings both to the same count, size, height and header length, so that
// the glyph copy is shared. On failure it sets `error` and returns false; `font` is still empty
// then, because the checks come before anything is stored.
bool Parse(const std::vector<uint8_t>& b, Font& font, std::string& error) {
    size_t count, size, height, header, table;
    // The length test must come first, as it covers the PSF2 header fields read below.
    bool psf2 = b.size() >= 32 && Le32(b, 0) == 0x864AB572;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        // In PSF1, bit 0 of the mode byte means 512 glyphs rather than 256.
        count = (b[2] & 1) ? 512 : 256;
        // PSF1 glyphs are 8 pixels wide, so the bytes per glyph equal the height.
        height = size = b[3];
        header = 4;
        // The comma expression stores the message and then returns false. Bit 1 marks a Unicode
        // table, without which glyphs cannot be matched to characters.
        if (!(b[2] & 2)) return error = "font has no Unicode table", false;
    } else if (psf2) {
        // PSF2 gives its own header length, so the glyphs are found through it rather than at a
        // fixed 32.
        header = Le32(b, 8);
        count = Le32(b, 16);
        size = Le32(b, 20);
        height = Le32(b, 24);
        // PSF1 needs no such test because its width is fixed.
        if (Le32(b, 28) != glyph_size) return error = "font is not 8 pixels wide", false;
        if (!(Le32(b, 12) & 1)) return error = "font has no Unicode table", false;
    } else {
        return error = "not a PSF font", false;
    }
    // With a width of 8 the two figures should agree; both are tested because the glyph copy steps
    // by `size`.
    if (height != glyph_size || size != glyph_size) return error = "font is not 8 rows high", false;
    // The Unicode table follows the last glyph: a PSF1 font of 256 glyphs has it at 4 + 256 * 8 =
    // 2052.
    table = header + count * size;
    if (table > b.size()) return error = "font file is short", false;
    for (size_t g = 0; g < count; ++g)
        font.glyphs.emplace_back(b.begin() + header + g * size,
                                 b.begin() + header + (g + 1) * size);
    // The Unicode table: per glyph its characters, then sequences (ignored), then a terminator.
    size_t at = table, glyph = 0;
    // Set between a sequence marker and the end of the glyph's entry.
    bool in_sequence = false;
    // The table has one entry per glyph in glyph order, so counting terminators tells which glyph
    // an entry belongs to. If the data ends early, the remaining glyphs just get no characters.
    while (glyph < count && at < b.size()) {
        uint32_t cp;
        if (psf2) {
            // The bytes FF and FE do not occur in UTF-8, so PSF2 can use them as terminator and
            // sequence marker. They must be tested before Utf8 is called.
            if (b[at] == 0xFF) {
                ++at;
                ++glyph;
                in_sequence = false;
                continue;
            }
            if (b[at] == 0xFE) {
                ++at;
                in_sequence = true;
                continue;
            }
            cp = Utf8(b, at, b.size());
        } else {
            // PSF1 entries are 16-bit units; a lone last byte is not one.
            if (at + 1 >= b.size()) break;
            cp = b[at] | b[at + 1] << 8;
            at += 2;
            // FFFF ends a glyph's entry and FFFE starts a sequence, the 16-bit counterparts of FF
            // and FE above.
            if (cp == 0xFFFF) {
                ++glyph;
                in_sequence = false;
                continue;
            }
            if (cp == 0xFFFE) {
                in_sequence = true;
                continue;
            }
        }
        // Characters inside a sequence describe a combination, not a glyph for the single
        // character. emplace keeps the first glyph if a character is listed twice. A bad UTF-8
        // sequence is stored as 0xFFFFFFFF, which no cp437 list asks for.
        if (!in_sequence) font.glyph_of.emplace(cp, glyph);
    }
    return true;
}

}  // namespace

// Returns 0 on success, 1 for a font or output failure and 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: psf2cpp FONT.psf[.gz] OUTPUT.cpp\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    Font font;
    std::string error;
    if (!Read_all(argv[1], bytes)) error = "cannot read the font file";
    // Parse's return value is not needed, because a failure leaves text in `error`. The output
    // file is not opened until this has passed, so a bad font leaves an existing output untouched.
    if (error.empty()) Parse(bytes, font, error);
    if (!error.empty()) {
        std::fprintf(stderr, "psf2cpp: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // A failed open is not reported here: the stream stays in a failed state, which the test after
    // close() picks up.
    std::ofstream out(argv[2]);
    out << "// The text grid's 8 x 8 glyphs in the PC character set, generated by tools/psf2cpp\n"
           "// from the console font "
        << argv[1]
        << ".\n"
           "#include \"display/font_8x8.h\"\n\n"
           "namespace gfx {\n\n"
           "const uint8_t font_8x8[font_8x8_codes][font_8x8_rows] = {\n";
    std::string missing;
    // The key is the bitmap itself, so two font glyphs with equal pixels count as a repeat even if
    // their indices differ.
    std::map<std::vector<uint8_t>, int> code_of_glyph;  // a glyph's first code, to find repeats
    std::string repeated;
    for (int code = 0; code < code_count; ++code) {
        const std::vector<uint8_t>* glyph = nullptr;
        std::vector<uint8_t> drawn;
        for (const Drawn_glyph& d : drawn_glyphs) {
            if (d.code == code) drawn.assign(d.rows, d.rows + glyph_size);
        }
        // Points at `drawn`, which lives until the end of this code's turn, long enough for the
        // printing below.
        if (!drawn.empty()) glyph = &drawn;
        for (uint32_t cp : cp437[code]) {
            // Ends the search at the first match, and skips it altogether when a drawn glyph is
            // set. Code 225 tries U+00DF and then U+03B2.
            if (glyph) break;
            auto found = font.glyph_of.find(cp);
            // Character 0 stands for a blank, so code 0 stays empty even if the font gives U+0000
            // a glyph.
            if (cp != 0 && found != font.glyph_of.end()) glyph = &font.glyphs[found->second];
        }
        // Code 0 is blank on purpose and is not listed as missing.
        if (!glyph && code != 0) missing += " " + std::to_string(code);
        // Codes of different characters must look different; only the blanks (0, the space and
        // the no-break space) share one.
        if (glyph && code != 0 && code != ' ' && code != 255) {
            // `first` refers to the existing entry when the bitmap is already known. For example,
            // a font with U+00B7 but not U+2219 gives codes 249 and 250 the same glyph, reported
            // as "249=250". Codes without a glyph do not get here, so several blanks are no clash.
            auto [first, added] = code_of_glyph.emplace(*glyph, code);
            if (!added) {
                repeated += " " + std::to_string(first->second) + "=" + std::to_string(code);
            }
        }
        out << "    {";
        for (int r = 0; r < glyph_size; ++r) {
            char hex[8];
            // A code without a glyph prints eight zero rows, which keeps the later codes at their
            // right positions.
            std::snprintf(hex, sizeof hex, "0x%02X", glyph ? (*glyph)[r] : 0);
            out << hex << (r + 1 < glyph_size ? ", " : "");
        }
        out << "},  // " << code << "\n";
    }
    out << "};\n";
    // Checked after the loop so that one run reports the full list of clashes.
    if (!repeated.empty()) {
        std::fprintf(stderr, "psf2cpp: %s: codes of different characters share a glyph:%s\n",
                     argv[1], repeated.c_str());
        // The file is closed and then deleted, so that the build cannot pick up a table that was
        // refused.
        out.close();
        std::remove(argv[2]);
        return 1;
    }
    if (!missing.empty())
        out << "\n// Codes the font has no glyph for (blank cells):" << missing << "\n";
    out << "\n}  // namespace gfx\n";
    // Closing flushes the buffered text and records a failure in the stream's state, so the test
    // must come after it. That one test covers open, write and close errors.
    out.close();
    if (!out) {
        std::fprintf(stderr, "psf2cpp: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
