// The title fonts against FreeType's own Windows-font driver: every .fon opens, holds one face
// per size the title asks for with the face name and the height and width we wrote, and its
// glyphs are the bitmaps we rasterised, pixel for pixel.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H
#include FT_FONT_FORMATS_H

#include <string>

#include "font_strike.h"
#include "title_fonts.h"

namespace {

const std::string data_dir = GLOMWICK_DATA_DIR;

// Owns one FreeType library for the length of a test. The constructor drops FreeType's return
// code, so the test checks the handle for null before use. FT_Done_FreeType also releases faces
// still open, which covers an ASSERT that leaves the test before FT_Done_Face.
struct Freetype {
    FT_Library library = nullptr;
    Freetype() { FT_Init_FreeType(&library); }
    ~Freetype() { FT_Done_FreeType(library); }
};

TEST(Title_fonts, FreetypeReadsEveryFaceAndSizeWeWrote) {
    Freetype ft;
    ASSERT_NE(ft.library, nullptr);
    // Paired with title_fonts_built by index: outline f must be the one that font f was built
    // from.
    const std::string outlines[title_font_count] = {GLOMWICK_SERIF_OUTLINE,
                                                    GLOMWICK_SCRIPT_OUTLINE};
    for (int f = 0; f < title_font_count; ++f) {
        const Title_font& font = title_fonts_built[f];
        std::string path = data_dir + "/" + font.file_name;
        SCOPED_TRACE(path);
        FT_Face probe;
        // A negative face index opens the file only to test it and count its faces; the probe has
        // no strike to load.
        ASSERT_EQ(FT_New_Face(ft.library, path.c_str(), -1, &probe), 0);
        EXPECT_EQ(probe->num_faces, static_cast<FT_Long>(font.sizes.size()));
        FT_Done_Face(probe);

        for (size_t i = 0; i < font.sizes.size(); ++i) {
            const Title_strike_size& size = font.sizes[i];
            SCOPED_TRACE("strike " + std::to_string(size.height) + " x " +
                         std::to_string(size.width));
            FT_Face face;
            // Face i is expected to be size i, so the order of the faces in the file matters as
            // well as their number.
            ASSERT_EQ(FT_New_Face(ft.library, path.c_str(), static_cast<FT_Long>(i), &face), 0);
            EXPECT_STREQ(face->family_name, font.face_name);
            EXPECT_STREQ(FT_Get_Font_Format(face), "Windows FNT");
            ASSERT_EQ(face->num_fixed_sizes, 1);
            EXPECT_EQ(face->available_sizes[0].height, size.height);
            EXPECT_EQ(face->available_sizes[0].width, size.width);
            FT_WinFNT_HeaderRec header;
            ASSERT_EQ(FT_Get_WinFNT_Header(face, &header), 0);
            EXPECT_EQ(header.pixel_height, size.height);
            EXPECT_EQ(header.avg_width, size.width);

            // The driver selects no charmap of its own.
            ASSERT_GT(face->num_charmaps, 0);
            // FT_Load_Char looks codes up through the active charmap; with none set it would take
            // the character code as a glyph index.
            ASSERT_EQ(FT_Set_Charmap(face, face->charmaps[0]), 0);
            ASSERT_EQ(FT_Select_Size(face, 0), 0);
            // Rasterised afresh from the outline, so a data file that no longer matches the
            // rasteriser fails here.
            Font_strike ours =
                Rasterise_strike(outlines[f], font.face_name, size.height, size.width);
            for (int c = strike_first_char; c <= strike_last_char; ++c) {
                SCOPED_TRACE("character " + std::to_string(c));
                ASSERT_EQ(FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER), 0);
                const FT_Bitmap& bitmap = face->glyph->bitmap;
                const Strike_glyph& glyph = ours.glyphs[c - strike_first_char];
                // These are ASSERTs because the pixel loops below index both bitmaps by our
                // dimensions.
                ASSERT_EQ(static_cast<int>(bitmap.width), glyph.width);
                ASSERT_EQ(static_cast<int>(bitmap.rows), size.height);
                ASSERT_EQ(bitmap.pixel_mode, FT_PIXEL_MODE_MONO);
                for (int y = 0; y < size.height; ++y) {
                    for (int x = 0; x < glyph.width; ++x) {
                        // FreeType's mono rows are `pitch` bytes apart with the leftmost pixel in
                        // the top bit: x = 10 is byte 1, shifted right by 5. Our glyph has one
                        // entry per pixel and no row padding.
                        bool theirs = (bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8)) & 1;
                        ASSERT_EQ(theirs,
                                  glyph.pixels[static_cast<size_t>(y) * glyph.width + x] != 0)
                            << "pixel (" << x << ", " << y << ")";
                    }
                }
            }
            EXPECT_EQ(ours.glyphs['x' - strike_first_char].width, size.width)
                << "the x sets the width";
            FT_Done_Face(face);
        }
    }
}

TEST(Title_fonts, GlyphsHaveInk) {
    // A strike that rasterised to nothing would pass the comparison above.
    Font_strike strike = Rasterise_strike(GLOMWICK_SERIF_OUTLINE, "tms rmn", 16, 9);
    for (char c : std::string("QuibGlomwick!")) {
        const Strike_glyph& glyph = strike.glyphs[c - strike_first_char];
        int ink = 0;
        for (uint8_t p : glyph.pixels) ink += p;
        // Checked for each character, so one blank glyph fails even when the rest have ink.
        EXPECT_GT(ink, 5) << c;
    }
}

}  // namespace
