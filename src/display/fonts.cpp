// The graphics library's proportional fonts: Windows bitmap fonts read with FreeType's own
// Windows-font driver, rasterised once at registration, chosen by face and size, drawn
// transparently at the graphics position.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/game_exit.h"
#include "display/graphics.h"
#include "display/page_pixels.h"
#include "platform/platform.h"

namespace gfx {

Font_registry font_registry;

namespace {

constexpr int16_t no_files = -1;
constexpr int16_t no_fonts = -2;
constexpr long max_faces_per_file = 64;           // more resources than any font file needs
constexpr std::size_t font_file_limit = 1 << 20;  // read of a font file; ours are a few KB
constexpr int max_glyph_size = 255;               // rows or columns of one character

bool Same_face(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Copies the rendered character `code` of `face`; false when the font cannot give it safely.
bool Copy_glyph(FT_Face face, unsigned code, Glyph& glyph) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
        glyph = Glyph{};  // a character the font cannot load is drawn as nothing
        return true;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.rows > max_glyph_size || bitmap.width > max_glyph_size) return false;
    if (bitmap.rows && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    glyph.left = static_cast<int16_t>(
        std::clamp<FT_Int>(slot->bitmap_left, -max_glyph_size, max_glyph_size));
    glyph.top =
        static_cast<int16_t>(std::clamp<FT_Int>(slot->bitmap_top, -max_glyph_size, max_glyph_size));
    glyph.advance =
        static_cast<int16_t>(std::clamp<FT_Pos>(slot->advance.x >> 6, 0, max_glyph_size));
    glyph.width = static_cast<int16_t>(bitmap.width);
    glyph.rows = static_cast<int16_t>(bitmap.rows);
    glyph.pixels.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
    for (int r = 0; r < glyph.rows; ++r) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
        for (int c = 0; c < glyph.width; ++c)
            glyph.pixels[r * glyph.width + c] = (row[c / 8] >> (7 - c % 8)) & 1;
    }
    return true;
}

// Reads face `index` of a font file; false when it is not a usable Windows bitmap font.
bool Read_face(FT_Library library, const std::vector<uint8_t>& file, FT_Long index,
               Registered_font& font) {
    FT_Face face;
    if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), index, &face))
        return false;
    FT_WinFNT_HeaderRec header;
    bool ok = FT_Get_WinFNT_Header(face, &header) == 0 && face->num_fixed_sizes > 0 &&
              face->num_charmaps > 0 && header.pixel_height > 0 &&
              header.pixel_height <= max_glyph_size;
    ok = ok && FT_Set_Charmap(face, face->charmaps[0]) == 0 && FT_Select_Size(face, 0) == 0;
    if (ok) {
        font.face = face->family_name ? face->family_name : "";
        font.height = static_cast<int16_t>(header.pixel_height);
        font.width = static_cast<int16_t>(std::min<int>(header.avg_width, max_glyph_size));
        font.ascent = static_cast<int16_t>(std::min<int>(header.ascent, max_glyph_size));
        for (unsigned code = 0; ok && code < font_codes; ++code)
            ok = Copy_glyph(face, code, font.glyphs[code]);
    }
    FT_Done_Face(face);
    return ok;
}

// Registers every face of one file; returns how many.
// Hardened: a font file that cannot be read is fatal error 1 with its name and the reason; it
// was passed over, and the title was then drawn in the other font, off the screen.
int Register_file(FT_Library library, const std::string& path) {
    std::vector<uint8_t> file;
    if (const platform::File_error error = platform::Read_whole_file(path, font_file_limit, file))
        Fatal_error(FATAL_FILE, path.c_str(), platform::Describe(error));
    FT_Face probe;
    if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), -1, &probe))
        return 0;
    const FT_Long faces = std::min(probe->num_faces, max_faces_per_file);
    FT_Done_Face(probe);
    int registered = 0;
    for (FT_Long i = 0; i < faces; ++i) {
        Registered_font font;
        if (!Read_face(library, file, i, font)) continue;
        font_registry.fonts.push_back(std::move(font));
        ++registered;
    }
    return registered;
}

struct Font_request {
    std::string face;
    bool has_face = false;
    int height = -1, width = -1, number = -1;
    bool best_fit = false;
};

int Read_number(const char*& s) {
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*s)) && n < 10000) n = n * 10 + (*s++ - '0');
    while (std::isdigit(static_cast<unsigned char>(*s))) ++s;
    return n;
}

Font_request Parse_options(const char* s) {
    Font_request r;
    while (*s) {
        char option = static_cast<char>(std::tolower(static_cast<unsigned char>(*s++)));
        switch (option) {
            case 't':
                if (*s == '\'') {
                    const char* end = s + 1;
                    while (*end && *end != '\'') ++end;
                    r.face.assign(s + 1, end);
                    r.has_face = true;
                    s = *end ? end + 1 : end;
                }
                break;
            case 'h': r.height = Read_number(s); break;
            case 'w': r.width = Read_number(s); break;
            case 'n': r.number = Read_number(s); break;
            case 'b': r.best_fit = true; break;
            default: break;  // fixed, proportional, raster, vector: every font here is a raster one
        }
    }
    return r;
}

}  // namespace

int16_t _registerfonts(const char* pattern) {
    std::vector<std::string> files = platform::Matching_files(pattern ? pattern : "");
    if (files.empty()) {
        errno = ENOENT;
        return no_files;
    }
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        errno = ENOMEM;
        return no_fonts;
    }
    int registered = 0;
    for (const std::string& file : files) registered += Register_file(library, file);
    FT_Done_FreeType(library);
    if (registered == 0) {
        errno = EINVAL;
        return no_fonts;
    }
    return static_cast<int16_t>(std::min(registered, 32767));
}

int16_t _setfont(const char* options) {
    const Font_request want = Parse_options(options ? options : "");
    const std::vector<Registered_font>& fonts = font_registry.fonts;
    if (want.number >= 1 && want.number <= static_cast<int>(fonts.size()))
        return static_cast<int16_t>(font_registry.selected = want.number - 1);
    bool face_known = std::any_of(fonts.begin(), fonts.end(), [&](const Registered_font& f) {
        return Same_face(f.face, want.face);
    });
    if (want.has_face && !face_known && !want.best_fit) return -1;
    // The best fit: the asked face when it exists, then the nearest height, then width.
    int best = -1;
    long best_cost = 0;
    for (size_t i = 0; i < fonts.size(); ++i) {
        const Registered_font& f = fonts[i];
        if (want.has_face && face_known && !Same_face(f.face, want.face)) continue;
        long dh = want.height < 0 ? 0 : std::abs(f.height - want.height);
        long dw = want.width < 0 ? 0 : std::abs(f.width - want.width);
        if (!want.best_fit && (dh || dw)) continue;
        long cost = dh * 1000 + dw;
        if (best < 0 || cost < best_cost) {
            best = static_cast<int>(i);
            best_cost = cost;
        }
    }
    if (best < 0) return -1;
    return static_cast<int16_t>(font_registry.selected = best);
}

int16_t _getgtextextent(const char* text) {
    if (font_registry.selected < 0 || !text) return -1;
    const Registered_font& font = font_registry.fonts[font_registry.selected];
    int width = 0;
    for (const char* c = text; *c; ++c) width += font.glyphs[static_cast<uint8_t>(*c)].advance;
    return static_cast<int16_t>(std::min(width, 32767));
}

void _outgtext(const char* text) {
    if (font_registry.selected < 0 || !text) return;
    const Registered_font& font = font_registry.fonts[font_registry.selected];
    platform::Page& page = platform::video.pages[state.active_page];
    int pen = state.position.xcoord;
    const int baseline = state.position.ycoord + font.ascent;
    for (const char* c = text; *c; ++c) {
        const Glyph& g = font.glyphs[static_cast<uint8_t>(*c)];
        for (int r = 0; r < g.rows; ++r)
            for (int x = 0; x < g.width; ++x)
                if (g.pixels[r * g.width + x])
                    Plot(page, pen + g.left + x, baseline - g.top + r, state.colour);
        pen += g.advance;
    }
    state.position.xcoord = static_cast<int16_t>(std::clamp(pen, -32768, 32767));
}

void _unregisterfonts() { font_registry = Font_registry{}; }

}  // namespace gfx
