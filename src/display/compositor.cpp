// Sprite compositing and page flipping: the visible list, depth order, the two-pass frame
// drawing against the overlay maps, the erase from the background page. The world is only read.
#include "display/compositor.h"

#include <algorithm>

#include "clock/clock.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "platform/platform.h"
#include "world/animation.h"

namespace {

using platform::bytes_per_line;
using platform::plane_bytes;
using platform::plane_count;
using platform::screen_height;

// Where a frame's byte box lies in a page: row r, byte k is at first + r * 40 + k.
// Rows outside the screen and offsets outside the page are not touched.
struct Byte_box {
    int first;  // offset of row 0, byte 0 (may lie outside the page)
    int top;    // screen row of frame row 0
    int shift;  // pixels the picture moves right inside its bytes

    bool Row_on_screen(int r) const { return top + r >= 0 && top + r < screen_height; }
    // The page offset of (r, k), or -1 when it is not drawn.
    int Offset(int r, int k) const {
        if (!Row_on_screen(r)) return -1;
        int o = first + r * bytes_per_line + k;
        return o >= 0 && o < plane_bytes ? o : -1;
    }
};

// Hardened: x is taken as signed, so a box left of the screen starts before the row (and is
// cut where its offsets leave the page) instead of jumping to an offset far outside it.
Byte_box Box_at(int16_t x, int16_t y) {
    int byte_column = x >> 3;  // floor division
    return {y * bytes_per_line + byte_column, y, x & 7};
}

// Whether the figure stands behind the foreground scenery: the first box byte (row-major) over
// an overlay pixel decides; the figure is in front when the overlay-base map has a bit in that
// byte column from there down to the frame's last row.
bool Behind_scenery(const Byte_box& box, const Frame& frame) {
    for (int r = 0; r < frame.height; ++r) {
        for (int k = 0; k < frame.bytes_per_row; ++k) {
            int o = box.Offset(r, k);
            if (o < 0 || maps.overlay_bitmap[o] == 0) continue;
            for (int below = r; below < frame.height; ++below) {
                int ob = box.Offset(below, k);
                if (ob >= 0 && maps.overlay_base_bitmap[ob] != 0) return false;
            }
            return true;
        }
    }
    return false;
}

// Byte k of a shifted row: the low 8 bits of (previous byte * 256 + byte k) >> shift.
uint8_t Shifted(uint8_t previous, uint8_t current, int shift) {
    return static_cast<uint8_t>((previous << 8 | current) >> shift);
}

// The frame the draw pass shows for `o` this redraw, or null for none.
const Frame* Frame_to_draw(const Object& o) {
    if (!o.frame) return nullptr;
    switch (o.anim_mode) {
        case ANIM_STILL: return o.frame;
        case ANIM_FORWARD: return o.delay_count ? o.frame : o.frame->next;
        case ANIM_BACKWARD: return o.delay_count ? o.frame : Previous_frame(o.frame);
        default: return nullptr;
    }
}

int16_t Baseline(const Object& o) {
    return static_cast<int16_t>(o.y + (o.frame ? o.frame->y2 : 0));
}

// Drawing group: back, sorted, front.
int Depth_group(const Object& o) {
    if (o.layer == LAYER_BACK) return 0;
    if (o.layer == LAYER_FRONT) return 2;
    return 1;
}

}  // namespace

bool Compare_depth(uint8_t a, uint8_t b) {
    const Object& oa = world.objects[a];
    const Object& ob = world.objects[b];
    int ga = Depth_group(oa), gb = Depth_group(ob);
    if (ga != gb) return ga < gb;
    return ga == 1 && Baseline(oa) < Baseline(ob);
}

// Quirk: exactly bytes_per_row bytes are written per row, so the picture's rightmost x mod 8
// columns fall outside the box and are not drawn.
void Draw_frame(int16_t x, int16_t y, const Frame* frame) {
    if (!frame) return;
    platform::Page& page = platform::video.pages[compositor.hidden_page];
    const Byte_box box = Box_at(x, y);
    const bool behind = Behind_scenery(box, *frame);
    const int width = frame->bytes_per_row;

    // Mask pass: the figure's opaque pixels become colour 0 on all four planes.
    for (int r = 0; r < frame->height; ++r) {
        const uint8_t* mask_row = &frame->mask[r * width];
        for (int k = 0; k < width; ++k) {
            int o = box.Offset(r, k);
            if (o < 0) continue;
            uint8_t m = Shifted(k ? mask_row[k - 1] : 0xFF, mask_row[k], box.shift);
            if (behind) m |= maps.overlay_bitmap[o];
            for (int p = 0; p < plane_count; ++p) page.planes[p][o] &= m;
        }
    }
    // Colour pass: the figure's colour bits are ORed in, plane by plane.
    for (int r = 0; r < frame->height; ++r) {
        for (int p = 0; p < plane_count; ++p) {
            const uint8_t* colour_row = &frame->planes[(r * plane_count + p) * width];
            for (int k = 0; k < width; ++k) {
                int o = box.Offset(r, k);
                if (o < 0) continue;
                uint8_t c = Shifted(k ? colour_row[k - 1] : 0, colour_row[k], box.shift);
                if (behind) c &= static_cast<uint8_t>(~maps.overlay_bitmap[o]);
                page.planes[p][o] |= c;
            }
        }
    }
}

void Restore_background(int16_t x, int16_t y, const Frame* frame) {
    if (!frame) return;
    const platform::Page& clean = platform::video.pages[background_page];
    platform::Page& page = platform::video.pages[compositor.hidden_page];
    const Byte_box box = Box_at(x, y);
    for (int r = 0; r < frame->height; ++r) {
        for (int k = 0; k < frame->bytes_per_row; ++k) {
            int o = box.Offset(r, k);
            if (o < 0) continue;
            for (int p = 0; p < plane_count; ++p) page.planes[p][o] = clean.planes[p][o];
        }
    }
}

void Show_hidden_page() {
    gfx::_setvisualpage(compositor.hidden_page);
    compositor.hidden_page ^= 1;
}

void Wait_vertical_retrace() {}

void Draw_visible() {
    compositor.visible_count = 0;
    for (int i = 0; i < object_count; ++i) {
        if (On_view(world.objects[i]))
            compositor.visible[compositor.visible_count++] = static_cast<uint8_t>(i);
    }
    // A stable sort keeps equal objects in index order, so a pass draws the same every run.
    // Baselines compare as 16-bit values (not by their difference), which keeps the order
    // consistent for any positions.
    std::stable_sort(compositor.visible, compositor.visible + compositor.visible_count,
                     Compare_depth);
    for (int i = 0; i < compositor.visible_count; ++i) {
        const Object& o = world.objects[compositor.visible[i]];
        Draw_frame(o.x, o.y, Frame_to_draw(o));
    }
}

// Quirk: an ANIM_HIDE object is erased once, from the page just hidden (Step_animations then
// hides it for good); one switched straight to ANIM_HIDDEN (or moved away) is not erased and
// stays on the page it was last drawn into.
void Erase_visible() {
    for (int i = 0; i < compositor.visible_count; ++i) {
        const Object& o = world.objects[compositor.visible[i]];
        if (o.anim_mode == ANIM_HIDDEN) continue;
        Restore_background(o.drawn_x, o.drawn_y, o.frame);
    }
}

void Redraw() {
    Draw_visible();
    Show_hidden_page();
    Wait_vertical_retrace();
    Wait_tick();
    Erase_visible();
}
