// FreeType rasterisation of outline fonts into fixed-height bitmap strikes.
#include "font_strike.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "data_error.h"

namespace {

constexpr int points_per_inch = 72;
constexpr int fixed_one = 64;  // 26.6 fixed point
constexpr FT_F26Dot6 width_search_step = fixed_one / 8;

struct Library_deleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct Face_deleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Sets the face to an em of `em_y` pixels high and `em_x` wide (26.6 fixed point).
void Set_scale(FT_Face face, FT_F26Dot6 em_x, FT_F26Dot6 em_y, const std::string& path) {
    if (FT_Set_Char_Size(face, em_x, em_y, points_per_inch, points_per_inch)) {
        throw Data_error(path, "cannot be scaled by FreeType");
    }
}

// Character `c` at the face's present scale, in a cell `height` rows high with the baseline
// `ascent` rows down. Ink left of the origin moves the glyph right and ink past the advance
// widens the cell: a bitmap font has no bearings, and no ink is cut off.
Strike_glyph Render_glyph(FT_Face face, int c, int height, int ascent, const std::string& path) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
        throw Data_error(path, "cannot render character " + std::to_string(c));
    }
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    int advance = static_cast<int>((slot->advance.x + fixed_one / 2) / fixed_one);
    int shift = std::max(0, -slot->bitmap_left);
    int left = slot->bitmap_left + shift;
    Strike_glyph glyph;
    glyph.width = std::max({1, advance + shift, left + static_cast<int>(bitmap.width)});
    glyph.pixels.assign(static_cast<size_t>(glyph.width) * height, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        int y = ascent - slot->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= height) continue;
        const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned col = 0; col < bitmap.width; ++col) {
            if ((line[col / 8] >> (7 - col % 8)) & 1)
                glyph.pixels[static_cast<size_t>(y) * glyph.width + left + col] = 1;
        }
    }
    return glyph;
}

}  // namespace

Font_strike Rasterise_strike(const std::string& outline_path, const std::string& face_name,
                             int height, int average_width) {
    FT_Library raw_library;
    if (FT_Init_FreeType(&raw_library)) throw Data_error(outline_path, "FreeType cannot start");
    std::unique_ptr<FT_LibraryRec_, Library_deleter> library(raw_library);
    FT_Face raw_face;
    if (FT_New_Face(library.get(), outline_path.c_str(), 0, &raw_face)) {
        throw Data_error(outline_path, "cannot be opened as an outline font");
    }
    std::unique_ptr<FT_FaceRec_, Face_deleter> face(raw_face);
    if (!FT_IS_SCALABLE(face.get())) throw Data_error(outline_path, "is not an outline font");

    // The cell holds the face's ascender to descender.
    double units = face->ascender - face->descender;
    FT_F26Dot6 em_y = std::lround(height * fixed_one * face->units_per_EM / units);
    Font_strike strike;
    strike.face_name = face_name;
    strike.height = height;
    strike.ascent = static_cast<int>(std::lround(height * face->ascender / units));
    strike.points = static_cast<int>((em_y + fixed_one / 2) / fixed_one);
    strike.internal_leading = height - strike.points;
    strike.average_width = average_width;
    strike.italic = face->style_flags & FT_STYLE_FLAG_ITALIC;

    // The horizontal em that makes the cell of "x" the asked width: the narrowest em, in steps
    // of an eighth of a pixel from a quarter to four times the height's em, whose "x" is that
    // wide, or failing that the one that comes closest.
    FT_F26Dot6 em_x = em_y;
    int best_miss = -1;
    for (FT_F26Dot6 trial = em_y / 4; trial <= 4 * em_y; trial += width_search_step) {
        Set_scale(face.get(), trial, em_y, outline_path);
        int miss =
            std::abs(Render_glyph(face.get(), 'x', height, strike.ascent, outline_path).width -
                     average_width);
        if (best_miss < 0 || miss < best_miss) {
            best_miss = miss;
            em_x = trial;
        }
        if (miss == 0) break;
    }
    Set_scale(face.get(), em_x, em_y, outline_path);
    for (int c = strike_first_char; c <= strike_last_char; ++c) {
        strike.glyphs.push_back(Render_glyph(face.get(), c, height, strike.ascent, outline_path));
    }
    return strike;
}
