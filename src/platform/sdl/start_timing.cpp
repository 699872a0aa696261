// The start-up timing lines. The process's start comes from the kernel's process table in
// clock ticks, rounded down, so that the times given are never shorter than the real ones.
#include "platform/sdl/start_timing.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace platform::sdl {

namespace {

constexpr int start_time_field = 22;  // of /proc/self/stat, counted from 1

bool Timing_asked() {
    const char* value = std::getenv("GLOMWICK_TIMING");
    return value && *value && std::strcmp(value, "0") != 0;
}

// Milliseconds since the process started; negative when the system does not say.
double Ms_since_process_start() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name (field 2) is in parentheses and may hold spaces: count from its end.
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream fields(stat.substr(name_end + 1));
    std::string field;
    for (int i = 3; i <= start_time_field && fields >> field; ++i) {
    }
    char* end = nullptr;
    const unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (end == field.c_str() || ticks_per_second <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const double now_ms = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return now_ms - static_cast<double>(ticks) * 1000.0 / ticks_per_second;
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
                 sdl::Ms_since_process_start());
    if (last) sdl::awaiting_first_frame = true;
}

}  // namespace platform
