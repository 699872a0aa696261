// The game never includes SDL: only the window backend's folder may.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

// Searches the text of each regular file outside the backend's folder, so an include in a comment
// or a disabled block fails too.
TEST(Platform, OnlyTheWindowBackendIncludesSdl) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(GLOMWICK_SOURCE_DIR) / "src";
    const fs::path backend = source / "platform" / "sdl";
    // SDL must follow the opening mark or SDL2/ directly: <SDL2/SDL.h> and "SDL_ttf.h" match,
    // "platform/sdl/window.h" does not.
    const std::regex sdl_include(R"(#\s*include\s*[<"](SDL2/)?SDL[^>"]*[>"])");
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& path = entry.path();
        if (path.string().starts_with(backend.string())) continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_FALSE(std::regex_search(text.str(), sdl_include)) << path;
        ++files;
    }
    // Without this count, a walk that searched no file would pass.
    EXPECT_GT(files, 0);
}
