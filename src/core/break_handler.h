// The break key (Ctrl-C, Ctrl-Break, the window's close button): the signal handler only
// records the request; the main loop runs the quit dialogue at the start of its next pass.
#pragma once

// Lets the abort signal, then the interrupt signal raise the break request. Start-up step 6.
void Install_break_handler();

// The quit dialogue after a break: asks "Are you sure you want to QUIT?" and quits on y or Y,
// else redraws the screen, prompt and status. Called by the main loop when a break is pending.
void Quit_dialogue();
