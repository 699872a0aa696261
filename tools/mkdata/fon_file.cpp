// FNT 2.0 resources and the NE container around them.
#include "fon_file.h"

#include <algorithm>

#include "data_error.h"

namespace {

// FNT 2.0 header, 118 bytes, little-endian.
constexpr uint16_t fnt_version_2 = 0x0200;
constexpr int fnt_header_size = 118;
constexpr int fnt_directory_entry_size = 113;  // the header up to dfBitsPointer
constexpr int fnt_char_entry_size = 4;         // glyph width, glyph offset
constexpr int fnt_resolution = 72;
constexpr uint16_t fnt_weight_normal = 400;
constexpr uint8_t fnt_charset_ansi = 0;
constexpr uint8_t fnt_variable_pitch = 0x01;
constexpr uint8_t fnt_default_char = '?' - strike_first_char;  // relative to the first char
constexpr uint8_t fnt_break_char = ' ' - strike_first_char;
constexpr int fnt_offset_limit = 0x10000;
constexpr const char fnt_copyright[] = "Quib's Glomwick title font, from a free outline font";

// NE container.
constexpr int mz_header_size = 64;
constexpr int mz_lfanew_at = 0x3C;
constexpr int ne_header_size = 64;
constexpr int resource_shift = 4;  // resources aligned to 16 bytes
constexpr uint16_t rt_fontdir = 0x8007;
constexpr uint16_t rt_font = 0x8008;
constexpr uint16_t resource_id_flag = 0x8000;  // an integer id rather than a name
constexpr uint16_t resource_flags = 0x1C30;    // moveable, pure, discardable
constexpr uint16_t ne_flags_library = 0x8000;
constexpr uint8_t ne_target_windows = 2;
constexpr uint16_t ne_expected_windows = 0x0300;

struct Writer {
    std::vector<uint8_t> bytes;
    void u8(int v) { bytes.push_back(static_cast<uint8_t>(v & 0xFF)); }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        u16(static_cast<int>(v & 0xFFFF));
        u16(static_cast<int>(v >> 16));
    }
    void text(const std::string& s, size_t field) {
        for (size_t i = 0; i < field; ++i) u8(i < s.size() ? s[i] : 0);
    }
    void pascal(const std::string& s) {
        u8(static_cast<int>(s.size()));
        for (char c : s) u8(c);
    }
    void zero_to(size_t size) {
        while (bytes.size() < size) u8(0);
    }
    void align(int shift) { zero_to((bytes.size() + (1u << shift) - 1) >> shift << shift); }
    void put16(size_t at, int v) {
        bytes[at] = static_cast<uint8_t>(v & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
    void put32(size_t at, uint32_t v) {
        put16(at, static_cast<int>(v & 0xFFFF));
        put16(at + 2, static_cast<int>(v >> 16));
    }
    size_t size() const { return bytes.size(); }
};

// The glyph's bitmap as FNT stores it: byte columns of 8 pixels, each column all rows down.
void Put_glyph_bits(Writer& w, const Strike_glyph& glyph, int height) {
    int columns = (glyph.width + 7) / 8;
    for (int column = 0; column < columns; ++column) {
        for (int y = 0; y < height; ++y) {
            int byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                int x = column * 8 + bit;
                if (x < glyph.width && glyph.pixels[static_cast<size_t>(y) * glyph.width + x])
                    byte |= 0x80 >> bit;
            }
            w.u8(byte);
        }
    }
}

}  // namespace

std::vector<uint8_t> Build_fnt(const Font_strike& strike, Font_family family,
                               const std::string& file_name) {
    int glyph_count = static_cast<int>(strike.glyphs.size());
    int max_width = 0;
    int bitmap_bytes = 0;
    for (const Strike_glyph& g : strike.glyphs) {
        max_width = std::max(max_width, g.width);
        bitmap_bytes += (g.width + 7) / 8 * strike.height;
    }
    int bits_offset = fnt_header_size + (glyph_count + 1) * fnt_char_entry_size;
    int face_offset = bits_offset + bitmap_bytes;
    int file_size = face_offset + static_cast<int>(strike.face_name.size()) + 1;
    if (file_size >= fnt_offset_limit) {
        throw Data_error(file_name, "the strike " + std::to_string(strike.height) + " x " +
                                        std::to_string(strike.average_width) +
                                        " is too large for a 2.0 font");
    }

    Writer w;
    w.u16(fnt_version_2);
    w.u32(static_cast<uint32_t>(file_size));
    w.text(fnt_copyright, 60);
    w.u16(0);  // dfType: raster
    w.u16(strike.points);
    w.u16(fnt_resolution);  // dfVertRes
    w.u16(fnt_resolution);  // dfHorizRes
    w.u16(strike.ascent);
    w.u16(strike.internal_leading);
    w.u16(0);  // dfExternalLeading
    w.u8(strike.italic ? 1 : 0);
    w.u8(0);  // dfUnderline
    w.u8(0);  // dfStrikeOut
    w.u16(fnt_weight_normal);
    w.u8(fnt_charset_ansi);
    w.u16(0);              // dfPixWidth: 0 for a proportional font
    w.u16(strike.height);  // dfPixHeight
    w.u8(family | fnt_variable_pitch);
    w.u16(strike.average_width);
    w.u16(max_width);
    w.u8(strike_first_char);
    w.u8(strike_last_char);
    w.u8(fnt_default_char);
    w.u8(fnt_break_char);
    w.u16((bitmap_bytes / strike.height + 1) / 2 * 2);  // dfWidthBytes
    w.u32(0);                                           // dfDevice: none
    w.u32(static_cast<uint32_t>(face_offset));
    w.u32(0);  // dfBitsPointer: set when loaded
    w.u32(static_cast<uint32_t>(bits_offset));
    w.u8(0);  // dfReserved

    int offset = bits_offset;
    for (const Strike_glyph& g : strike.glyphs) {
        w.u16(g.width);
        w.u16(offset);
        offset += (g.width + 7) / 8 * strike.height;
    }
    w.u16(0);  // the sentinel entry after the last glyph
    w.u16(offset);
    for (const Strike_glyph& g : strike.glyphs) Put_glyph_bits(w, g, strike.height);
    w.text(strike.face_name, strike.face_name.size() + 1);
    return w.bytes;
}

std::vector<uint8_t> Build_fon(const std::vector<Font_strike>& strikes, Font_family family,
                               const std::string& module_name, const std::string& description,
                               const std::string& file_name) {
    std::vector<std::vector<uint8_t>> fonts;
    for (const Font_strike& s : strikes) fonts.push_back(Build_fnt(s, family, file_name));
    int count = static_cast<int>(fonts.size());

    // The font directory: the count, then per font its id, its header and the device and face
    // names.
    Writer dir;
    dir.u16(count);
    for (int i = 0; i < count; ++i) {
        dir.u16(i + 1);
        dir.bytes.insert(dir.bytes.end(), fonts[i].begin(),
                         fonts[i].begin() + fnt_directory_entry_size);
        dir.u8(0);  // no device name
        dir.text(strikes[i].face_name, strikes[i].face_name.size() + 1);
    }

    Writer w;
    // MZ header: a stub with no code whose e_lfanew points at the NE header.
    w.u16('M' | ('Z' << 8));
    w.u16(mz_header_size);       // bytes in the last page
    w.u16(1);                    // pages
    w.u16(0);                    // relocations
    w.u16(mz_header_size / 16);  // header paragraphs
    w.zero_to(mz_lfanew_at);
    w.u32(mz_header_size);

    // NE header; table offsets are filled in once the tables are laid out.
    size_t ne = w.size();
    w.u16('N' | ('E' << 8));
    w.u8(5);  // linker version
    w.u8(10);
    w.zero_to(ne + ne_header_size);
    w.put16(ne + 12, ne_flags_library);
    w.put16(ne + 50, resource_shift);  // segment alignment shift
    w.bytes[ne + 54] = ne_target_windows;
    w.put16(ne + 62, ne_expected_windows);
    w.put16(ne + 34, static_cast<int>(w.size() - ne));  // segment table: empty

    // Resource table.
    size_t resource_table = w.size();
    w.put16(ne + 36, static_cast<int>(resource_table - ne));
    w.u16(resource_shift);
    std::vector<size_t> entry_at;  // where each entry's offset and length go
    w.u16(rt_fontdir);
    w.u16(1);
    w.u32(0);
    entry_at.push_back(w.size());
    w.u16(0);
    w.u16(0);
    w.u16(resource_flags);
    size_t fontdir_name_at = w.size();
    w.u16(0);  // a name: offset of "FONTDIR", set below
    w.u32(0);  // handle, usage
    w.u16(rt_font);
    w.u16(count);
    w.u32(0);
    for (int i = 0; i < count; ++i) {
        entry_at.push_back(w.size());
        w.u16(0);
        w.u16(0);
        w.u16(resource_flags);
        w.u16(resource_id_flag | (i + 1));
        w.u32(0);
    }
    w.u16(0);  // end of the types
    w.put16(fontdir_name_at, static_cast<int>(w.size() - resource_table));
    w.pascal("FONTDIR");
    w.u8(0);  // end of the resource names

    // Resident names: the module name (ordinal 0); then the empty module and import tables and
    // the empty entry table.
    w.put16(ne + 38, static_cast<int>(w.size() - ne));
    w.pascal(module_name);
    w.u16(0);
    w.u8(0);
    w.put16(ne + 40, static_cast<int>(w.size() - ne));  // module references: none
    w.put16(ne + 42, static_cast<int>(w.size() - ne));  // imported names
    w.u8(0);
    w.put16(ne + 4, static_cast<int>(w.size() - ne));  // entry table
    w.put16(ne + 6, 1);
    w.u8(0);

    // Non-resident names: the description (ordinal 0). Its offset counts from the file start.
    size_t nonresident = w.size();
    w.put32(ne + 44, static_cast<uint32_t>(nonresident));
    w.pascal(description);
    w.u16(0);
    w.u8(0);
    w.put16(ne + 32, static_cast<int>(w.size() - nonresident));

    // The resources themselves, each aligned to the shift.
    std::vector<const std::vector<uint8_t>*> bodies{&dir.bytes};
    for (const auto& f : fonts) bodies.push_back(&f);
    for (size_t i = 0; i < bodies.size(); ++i) {
        w.align(resource_shift);
        size_t start = w.size();
        w.bytes.insert(w.bytes.end(), bodies[i]->begin(), bodies[i]->end());
        w.align(resource_shift);
        if ((w.size() >> resource_shift) >= fnt_offset_limit) {
            throw Data_error(file_name, "too many strikes for one font file");
        }
        w.put16(entry_at[i], static_cast<int>(start >> resource_shift));
        w.put16(entry_at[i] + 2, static_cast<int>((w.size() - start) >> resource_shift));
    }
    w.put16(ne + 52, count + 1);  // resource segments: the directory and the fonts
    return w.bytes;
}
