// The window backend's watch on the system's own messages to the window, for what SDL passes
// on as another key: on Windows, Ctrl+Break.
#pragma once

namespace platform::sdl {

// Starts watching the messages of the windows SDL opens; nothing to watch elsewhere.
void Watch_system_messages();

}  // namespace platform::sdl
