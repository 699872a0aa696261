// The start-up timing lines, each with the time since the process started
// (Ms_since_process_start, never shorter than the real one).
#include "platform/sdl/start_timing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace platform::sdl {

namespace {

bool Timing_asked() {
    const char* value = std::getenv("GLOMWICK_TIMING");
    return value && *value && std::strcmp(value, "0") != 0;
}

bool Blank(const Page& page) {
    return std::all_of(&page.planes[0][0], &page.planes[0][0] + sizeof page.planes,
                       [](uint8_t b) { return b == 0; });
}

// Whether the moment marked last has been told and the window has not yet shown a picture
// drawn after it.
bool awaiting_first_frame = false;

}  // namespace

void Note_present(const Page& page) {
    static const bool asked = Timing_asked();
    static bool first_present = true;
    static bool first_picture = true;
    if (!asked) return;
    if (first_present) {
        first_present = false;
        std::fprintf(
            stderr,
            "glomwick: timing: the window was first drawn %.1f ms after the process started\n",
            Ms_since_process_start());
    }
    if (first_picture && !Blank(page)) {
        first_picture = false;
        std::fprintf(
            stderr,
            "glomwick: timing: the first picture was on view %.1f ms after the process started\n",
            Ms_since_process_start());
    }
    if (awaiting_first_frame) {
        awaiting_first_frame = false;
        std::fprintf(stderr,
                     "glomwick: timing: the first frame after start-up was on view %.1f ms after "
                     "the process started\n",
                     Ms_since_process_start());
    }
}

}  // namespace platform::sdl

namespace platform {

void Start_up_moment(const char* moment, bool last) {
    static const bool asked = sdl::Timing_asked();
    if (!asked) return;
    std::fprintf(stderr, "glomwick: timing: %s %.1f ms after the process started\n", moment,
                 Ms_since_process_start());
    if (last) sdl::awaiting_first_frame = true;
}

}  // namespace platform
