// Showing another screen: the world switched to it, its pictures loaded, and the prompt and
// status lines drawn again over them.
#pragma once

// The whole screen change: silence, discard pending events, freeze, switch, load, enter,
// refresh the text lines. Called only by the screen-change action.
void Change_screen(int s);

// Shows screen `s` after a restore: no silencing, no discarding, no entry lists.
void Show_screen(int s);

// Redraws the prompt and status lines and sets the background colour back to black.
void Refresh_lines();
