// How long ago the process started: its start comes from the kernel's process table in clock
// ticks, rounded down, so that the time given is never shorter than the real one.
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr int start_time_field = 22;  // of /proc/self/stat, counted from 1

}  // namespace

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

}  // namespace platform
