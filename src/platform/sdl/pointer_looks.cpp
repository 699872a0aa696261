// The pointer over the window: the look the game chooses for the picture pixel under it, drawn
// from the pointer pictures in the game's palette at the picture's scale.
#include "platform/sdl/pointer_looks.h"

#include <algorithm>

#include "platform/ega_palette.h"
#include "platform/pointer_images.h"
#include "platform/sdl/extras.h"
#include "platform/sdl/sdl_machine.h"

namespace platform::sdl {

namespace {

// Turns pointer movement into an SDL cursor. Pointer_moved and Pointer_left record the pointer's
// place in the shared looks state, then Refresh_pointer_look asks the callback given to
// Set_pointer_look and shows the matching cursor. Cursors are made on first need and kept for one
// scale; a change of scale drops them together.
struct Looks {
    Pointer_look_at look_at = nullptr;
    bool over_picture = false;
    int x = 0, y = 0;  // the picture pixel under the pointer
    Pointer_look shown = POINTER_PLAIN;
    bool shown_valid = false;
    int scale = 0;  // of the cursors made
    SDL_Cursor* cursors[pointer_look_count] = {};
};

Looks looks;

// Window pixels to a picture pixel: the picture's scale, at least 1.
int Cursor_scale() {
    // Integer division rounds down: a picture 1152 wide over 320 gives 3. The clamp turns the 0 of
    // a picture not laid out yet into 1.
    const int window_scale = machine.picture.w / screen_width;
    return std::clamp(window_scale, 1, 4);
}

SDL_Cursor* Make_cursor(Pointer_look look, int scale) {
    const int size = pointer_image_size * scale;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int colour = Pointer_pixel(look, x / scale, y / scale);
            uint32_t argb = 0;
            // A negative colour leaves argb at 0, a fully transparent pixel.
            if (colour >= 0) {
                const Rgb& c = ega_palette[colour];
                argb = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
            }
            pixels[y * pitch + x] = argb;
        }
    }
    const Pointer_hot_spot hot = Pointer_hot(look);
    // The hot spot is put in the middle of its enlarged pixel: 3 at scale 4 becomes 14, within 12
    // to 15.
    SDL_Cursor* cursor =
        SDL_CreateColorCursor(surface, hot.x * scale + scale / 2, hot.y * scale + scale / 2);
    SDL_FreeSurface(surface);
    return cursor;
}

void Free_cursors() {
    // Taken by reference so that the slot itself becomes null, which makes Refresh_pointer_look
    // build that cursor again.
    for (SDL_Cursor*& c : looks.cursors) {
        if (c != nullptr) SDL_FreeCursor(c);
        c = nullptr;
    }
    looks.shown_valid = false;
}

}  // namespace

void Pointer_moved(int window_x, int window_y) {
    looks.over_picture = Window_to_picture(window_x, window_y, looks.x, looks.y);
    Refresh_pointer_look();
}

void Pointer_left() {
    looks.over_picture = false;
    Refresh_pointer_look();
}

void Refresh_pointer_look() {
    if (!machine.window || !machine.graphics_on) return;
    // The callback is asked only while x and y lie on the picture and nothing pauses the game.
    const Pointer_look look = looks.over_picture && looks.look_at && machine.pause == PAUSE_NONE
                                  ? looks.look_at(looks.x, looks.y)
                                  : POINTER_PLAIN;
    const int scale = Cursor_scale();
    if (scale != looks.scale) {
        Free_cursors();
        looks.scale = scale;
    }
    if (looks.shown_valid && look == looks.shown) return;
    SDL_Cursor*& cursor = looks.cursors[look];
    if (cursor == nullptr) cursor = Make_cursor(look, scale);
    if (cursor != nullptr) SDL_SetCursor(cursor);
    looks.shown = look;
    looks.shown_valid = true;
}

void Close_pointer_looks() {
    // The default goes up first, so no cursor is freed while it is in use.
    SDL_SetCursor(SDL_GetDefaultCursor());
    Free_cursors();
    looks.scale = 0;
}

}  // namespace platform::sdl

namespace platform {

void Set_pointer_look(Pointer_look_at look_at) {
    // Only marks the shown look stale; the cursor changes at the next Refresh_pointer_look.
    sdl::looks.look_at = look_at;
    sdl::looks.shown_valid = false;
}

}  // namespace platform
