// The title and credits sequence: a magenta frame, two diamonds, the title and the maker's
// notice, then one credit at a time in the area between the diamonds.
#include "display/title.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "base/game_exit.h"
#include "display/graphics.h"
#include "files/startup_file.h"

const char* const title_fonts[title_font_count] = {
    "courier",  // 0
    "helv",     // 1
    "tms rmn",  // 2
    "modern",   // 3
    "script",   // 4
    "roman",    // 5
};

namespace {

constexpr int face_tms_rmn = 2;
constexpr int face_script = 4;

constexpr int16_t colour_black = 0;
constexpr int16_t colour_magenta = 5;
constexpr int16_t colour_light_magenta = 13;

constexpr int font_option_size = 20;
constexpr const char* maker_notice_line = "Free software: share it and change it as you like.";

constexpr int16_t screen_right = 319, screen_bottom = 199;
constexpr int16_t frame_width = 10;  // the magenta frame around the title
constexpr int16_t diamond_columns[] = {20, 250};
constexpr int16_t diamond_row = 92;

// The area between the diamonds where the credits take turns.
constexpr int16_t credits_x1 = 82, credits_y1 = 92, credits_x2 = 237, credits_y2 = 138;

// One step of the credits: optionally clear the area, then one centred text.
struct Credit {
    bool clear;
    int16_t face, height, width;
    int16_t colour;
    int16_t row;
    const char* text;
};

constexpr Credit credits[] = {
    {true, face_tms_rmn, 16, 9, colour_magenta, 95, "S t a r r i n g :"},        // 2
    {false, face_tms_rmn, 20, 9, colour_light_magenta, 115, "Quib !"},           // 3
    {true, face_tms_rmn, 16, 9, colour_magenta, 95, "P r o d u c e d  b y :"},   // 4
    {false, face_tms_rmn, 16, 9, colour_light_magenta, 115, "Vanterm !"},        // 5
    {true, face_tms_rmn, 16, 9, colour_magenta, 95, "D i r e c t e d   b y :"},  // 6
    {false, face_tms_rmn, 16, 9, colour_light_magenta, 115, "Vanterm !"},        // 7
    {true, face_tms_rmn, 16, 9, colour_magenta, 95, "M u s i c   b y :"},        // 8
    {false, face_tms_rmn, 16, 9, colour_light_magenta, 115, "Vanterm !"},        // 9
    {true, face_tms_rmn, 20, 14, colour_light_magenta, 100, "E n j o y !"},      // 10
};
constexpr int first_credit_step = 2;
static_assert(first_credit_step + std::size(credits) == title_step_count);

void Fill(int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    gfx::_setcolor(colour);
    gfx::_rectangle(gfx::GFILLINTERIOR, x1, y1, x2, y2);
}

// Step 0: the fonts, the screen's width, and a magenta frame 10 pixels wide around black.
void Begin_title() {
    gfx::_unregisterfonts();  // those of a game started before in the same run
    if (gfx::_registerfonts("*.fon") <= 0) Fatal_error(FATAL_FONTS, "Register fonts");
    gfx::videoconfig config;
    title.screen_width = gfx::_getvideoconfig(&config)->numxpixels;
    Fill(colour_magenta, 0, 0, screen_right, screen_bottom);
    Fill(colour_black, frame_width, frame_width, screen_right - frame_width,
         screen_bottom - frame_width);
}

// Step 1: the diamonds, the maker's notice, the distributor and the title.
void Draw_title() {
    for (int16_t x : diamond_columns)
        Draw_diamond(x, diamond_row, colour_light_magenta, colour_magenta);
    gfx::_setcolor(colour_light_magenta);
    Set_title_font(face_tms_rmn, 10, 5);
    Center_text(176, maker_notice_line);
    gfx::_setcolor(colour_magenta);
    const std::string distributor_line = Distributor_line();
    if (!distributor_line.empty()) Center_text(75, distributor_line.c_str());
    Set_title_font(face_script, 24, 16);
    Center_text(20, "Quib's");
    gfx::_setcolor(colour_light_magenta);
    Set_title_font(face_tms_rmn, 30, 24);
    Center_text(50, "Glomwick !");
}

void Show_credit(const Credit& credit) {
    if (credit.clear) Fill(colour_black, credits_x1, credits_y1, credits_x2, credits_y2);
    Set_title_font(credit.face, credit.height, credit.width);
    gfx::_setcolor(credit.colour);
    Center_text(credit.row, credit.text);
}

}  // namespace

void Reset_title() { title = Title_state{}; }

void Set_title_font(int face, int height, int width) {
    char options[font_option_size];
    const char* name = face >= 0 && face < title_font_count ? title_fonts[face] : "";
    std::snprintf(options, sizeof options, "t'%s'h%dw%db", name, height, width);
    gfx::_setfont(options);
}

void Center_text(int16_t row, const char* text) {
    int16_t x = static_cast<int16_t>(title.screen_width / 2 - gfx::_getgtextextent(text) / 2);
    gfx::_moveto(x, row);
    gfx::_outgtext(text);
}

void Draw_diamond(int16_t x, int16_t y, int16_t left, int16_t right) {
    // The two halves meet in columns x + 23 and x + 24; the tips are rows y and y + 46.
    constexpr int mid = 23, bottom = 46, width = 47, seed_row = 24;
    constexpr int left_seed = 21, right_seed = 27;
    gfx::_setcolor(left);
    gfx::_moveto(x, y + mid);
    gfx::_lineto(x + mid, y);
    gfx::_lineto(x + mid, y + bottom);
    gfx::_lineto(x, y + mid);
    gfx::_floodfill(x + left_seed, y + seed_row, left);
    gfx::_setcolor(right);
    gfx::_moveto(x + width, y + mid);
    gfx::_lineto(x + mid + 1, y);
    gfx::_lineto(x + mid + 1, y + bottom);
    gfx::_lineto(x + width, y + mid);
    gfx::_floodfill(x + right_seed, y + seed_row, right);
}

void Title_step() {
    if (title.step >= title_step_count) return;
    const int16_t step = title.step++;
    if (step == 0) {
        Begin_title();
    } else if (step == 1) {
        Draw_title();
    } else {
        Show_credit(credits[step - first_credit_step]);
        if (step == title_step_count - 1) gfx::_unregisterfonts();
    }
}
