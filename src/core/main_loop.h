// The main loop: one pass per clock tick, forever. The program leaves it only through the exit
// routines.
#pragma once

// One pass: the break dialogue if one is pending, the tune, the pointer's clicks, one key, and
// unless the game is over the motion, the due events and the redraw (which waits for the next
// tick).
void Main_pass();

[[noreturn]] void Main_loop();
