// How long ago the process started, from the system's record of its creation.
#include <windows.h>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr double ticks_per_ms = 10000.0;  // a FILETIME counts tenths of a microsecond

ULONGLONG Ticks(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

double Ms_since_process_start() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return -1;
    GetSystemTimePreciseAsFileTime(&now);
    return static_cast<double>(Ticks(now) - Ticks(created)) / ticks_per_ms;
}

}  // namespace platform
