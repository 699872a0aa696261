// The sdl backend's speaker: the square wave synthesised in the SDL audio callback, and the WAV
// capture of it. The backend's Init and Shutdown open and close it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform::sdl {

// Opens the audio device (48 kHz, a buffer of about 43 ms) at the level of `options.volume`, and
// the WAV capture when `options.audio_capture` names a file. Without an audio device the game
// plays on silently (one line on standard error says so); the capture works either way.
void Open_voice(const Options& options);

// Lets the audio device rest once the speaker has been silent for a whole buffer (the last note
// has died away): its thread sleeps until the next Tone_on. Called before the game's thread
// blocks.
void Rest_voice();

// Whether the audio device is open and running (not resting).
bool Voice_playing();

// Whether the audio device is open, running or resting: a rest of a few seconds closes it, so
// that the sound server's stream stops too, and the next note opens it again.
bool Voice_open();

// When the audio callback last began to sound a note after silence, in milliseconds on SDL's
// clock (SDL_GetTicks64); 0 before the first.
uint64_t Note_heard_ms();

// Silences the tone while the game is paused (whatever the game's gate), and back.
void Mute_voice(bool muted);

// The device's level follows a new volume (0..100); the capture keeps the level it started at.
void Set_voice_volume(int volume);

// Finishes the capture and stops the audio device: no more of the voice is played. The device
// is closed by the next Open_voice (or with the process); until then SDL must not be quit
// whole (Voice_left_resting). False when the capture could not be written whole.
bool Close_voice();

// Whether Close_voice left a device to be closed later, or a failed open the audio subsystem.
bool Voice_left_resting();

}  // namespace platform::sdl
