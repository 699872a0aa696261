// The sdl backend's speaker: the square wave synthesised in the SDL audio callback, and the WAV
// capture of it. The backend's Init and Shutdown open and close it.
#pragma once

#include "platform/platform.h"

namespace platform::sdl {

// Opens the audio device (48 kHz, a buffer of about 5 ms) at the level of `options.volume`, and
// the WAV capture when `options.audio_capture` names a file. Without an audio device the game
// plays on silently (one line on standard error says so); the capture works either way.
void Open_voice(const Options& options);

// Finishes the capture and closes the audio device.
void Close_voice();

}  // namespace platform::sdl
