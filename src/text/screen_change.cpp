// The screen change and the screen shown again after a restore.
#include "text/screen_change.h"

#include "display/graphics.h"
#include "display/pictures.h"
#include "display/video_mode.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "world/screens.h"

namespace {

constexpr int32_t black = 0;

}  // namespace

void Change_screen(int s) {
    // An invalid number leaves sound, pending events and the current screen untouched.
    if (!Valid_screen(s)) return;
    Speaker_off();
    // Must come before Enter_screen, so that events queued on entry are not discarded too.
    Discard_screen_events();
    Freeze_display();
    Set_screen(s);
    Load_screen_pictures(s);
    Enter_screen(s);
    Refresh_lines();
}

void Show_screen(int s) {
    if (!Valid_screen(s)) return;
    Freeze_display();
    Set_screen(s);
    Load_screen_pictures(s);
    Refresh_lines();
}

void Refresh_lines() {
    // Goes first because it leaves the text position behind the typed text, and Show_status keeps
    // that position.
    Redraw_line();
    Show_status();
    gfx::_setbkcolor(black);
}
