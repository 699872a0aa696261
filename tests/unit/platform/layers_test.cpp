// The layers of the source and the direction of its includes: the platform at the bottom, the
// engine above it, the story's content above the engine, the program on top. A file may include
// its own layer and the layers below, never one above; above the platform only its shared
// headers are seen, never a backend's, which the program alone chooses; one backend never
// includes another; and SDL stays inside the window backend. Inside the engine the folders
// stand in one order too (engine_folders): a folder includes only the folders below it, but
// for the few includes named in upward_exceptions with their reasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Layer { PLATFORM, ENGINE, CONTENT, PROGRAM };

const char* const layer_names[] = {"platform", "engine", "content", "program"};

// The engine's folders, lowest first. Each may include the folders before it.
const char* const engine_folders[] = {
    "base",         // the two ways out (Fatal_error, Quit_game): no project includes at all
    "clock",        // the game clock and its waits, the game-over switch
    "files",        // the startup file, the game's folders
    "sound",        // the speaker's tunes
    "input",        // where keys come from: keyboard, recording, fed keys
    "script",       // the action records and the event queue
    "world",        // objects, motion, screens, steering, the path finder, the pointer's walks
    "display",      // graphics primitives, pictures, the compositor, the title
    "text",         // boxes, the prompt and status lines, line input, help, the quit question,
                    // the screen change that draws them
    "interpreter",  // what each action does
    "saves",        // the saved-game format and the save dialog
    "process",      // the command line, the boss key
    "parser",       // the keys of play, commands, words, verbs, the inventory
    "core",         // the game state record, start-up, the main loop, the run to its exit
};

struct Upward_include {
    const char* file;
    const char* included;
    const char* reason;
};

// The includes that go up the engine's order, each for its reason: none today. One that must
// go up is named here with why; better, the call goes the other way (the recording shows its
// end and asks to quit through functions that New_game hands it).
const std::vector<Upward_include> upward_exceptions = {};

// The place of an engine folder in the order; -1 for a folder the order does not name.
int Rank_of(const std::string& path) {
    const std::string folder = path.substr(0, path.find('/'));
    for (int i = 0; i < static_cast<int>(std::size(engine_folders)); ++i) {
        if (folder == engine_folders[i]) return i;
    }
    return -1;
}

bool Named_exception(const std::string& file, const std::string& included) {
    for (const Upward_include& e : upward_exceptions) {
        if (file == e.file && included == e.included) return true;
    }
    return false;
}

// The layer of a file, from its path below src/.
Layer Layer_of(const std::string& path) {
    if (path.starts_with("platform/")) return PLATFORM;
    if (path.starts_with("content/")) return CONTENT;
    if (path.find('/') == std::string::npos) return PROGRAM;  // the entries, src/main*.cpp
    return ENGINE;
}

// The backend a platform file belongs to ("" for the shared headers directly in platform/).
std::string Backend_of(const std::string& path) {
    const std::size_t first = path.find('/');
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? "" : path.substr(first + 1, second - first - 1);
}

// What is wrong with `file` (a path below src/) including `included` (as the include names
// it), or "" when the include goes the right way.
std::string Wrong_way(const std::string& file, const std::string& included) {
    const Layer from = Layer_of(file);
    const Layer to = Layer_of(included);
    if (to > from) {
        return file + " (" + layer_names[from] + ") includes " + included + " (" + layer_names[to] +
               ")";
    }
    if (from == ENGINE) {
        const int a = Rank_of(file);
        if (a < 0) return file + ": its folder has no place in the engine's order";
        const int b = to == ENGINE ? Rank_of(included) : -1;
        if (to == ENGINE && b < 0)
            return included + ": its folder has no place in the engine's order";
        if (a == 0 && b != 0)
            return file + " (base) includes " + included + ": base includes nothing of the project";
        if (b > a && !Named_exception(file, included))
            return file + " includes " + included + ", of a folder above its own";
    }
    const std::string backend = to == PLATFORM ? Backend_of(included) : "";
    if (backend.empty()) return "";
    if (from != PLATFORM && from != PROGRAM)
        return file + " includes the " + backend + " backend's " + included;
    if (from == PLATFORM && Backend_of(file) != backend && Backend_of(file) != "")
        return file + " (the " + Backend_of(file) + " backend) includes " + included;
    if (from == PLATFORM && Backend_of(file).empty())
        return file + " (shared) includes the " + backend + " backend's " + included;
    return "";
}

struct Source_file {
    std::string path;  // below src/
    std::string text;
};

std::vector<Source_file> Sources() {
    const fs::path source = fs::path(GLOMWICK_SOURCE_DIR) / "src";
    std::vector<Source_file> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), source).generic_string(), text.str()});
    }
    return files;
}

// The project's own includes of `text`: "folder/name.h" forms that name a file below src/
// (a generated header such as build_settings.h names none).
std::vector<std::string> Project_includes(const std::string& text) {
    static const std::regex include(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"]+)")re",
                                    std::regex::multiline);
    const fs::path source = fs::path(GLOMWICK_SOURCE_DIR) / "src";
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (fs::exists(source / name)) names.push_back(name);
    }
    return names;
}

TEST(Layers, EveryIncludeGoesDownOrAcross) {
    int includes = 0;
    for (const Source_file& file : Sources()) {
        for (const std::string& included : Project_includes(file.text)) {
            EXPECT_EQ(Wrong_way(file.path, included), "");
            ++includes;
        }
    }
    EXPECT_GT(includes, 0);
}

// The rule itself, on includes the tree must never hold and on the kinds it does.
TEST(Layers, WrongWayIncludesAreCaught) {
    struct Case {
        const char* file;
        const char* included;
        bool wrong;
    };
    const Case cases[] = {
        {"platform/platform.h", "clock/clock.h", true},
        {"platform/sdl/window.cpp", "world/world.h", true},
        {"platform/posix/signals.cpp", "text/quit_question.h", true},
        {"core/clock.cpp", "content/verb_tables.h", true},
        {"world/world.cpp", "content/objects.h", true},
        {"saves/save_game.cpp", "content/scripts.h", true},
        {"core/startup.cpp", "platform/headless/headless.h", true},
        {"display/pcx.h", "platform/sdl/sdl_machine.h", true},
        {"content/objects.cpp", "platform/web/web_machine.h", true},
        {"platform/sdl/window.cpp", "platform/headless/headless.h", true},
        {"platform/platform.h", "platform/sdl/sdl_machine.h", true},
        {"content/scenery.cpp", "main.cpp", true},
        {"world/motion.cpp", "parser/keyboard.h", true},
        {"text/box.cpp", "core/game_state.h", true},
        {"display/compositor.cpp", "text/lines.h", true},
        {"script/event_queue.cpp", "interpreter/interpreter.h", true},
        {"base/game_exit.cpp", "platform/platform.h", true},
        {"base/game_exit.cpp", "clock/clock.h", true},
        {"nowhere/new.cpp", "base/game_exit.h", true},
        {"input/recording.cpp", "text/box.h", true},
        {"input/recording.cpp", "text/lines.h", true},
        {"base/game_exit.cpp", "base/game_exit.h", false},
        {"core/main_loop.cpp", "world/motion.h", false},
        {"text/lines.cpp", "display/graphics.h", false},
        {"world/world.cpp", "world/motion.h", false},
        {"core/clock.cpp", "platform/platform.h", false},
        {"display/pcx.h", "platform/ega_palette.h", false},
        {"platform/sdl/window.cpp", "platform/sdl/sdl_machine.h", false},
        {"platform/headless/headless.cpp", "platform/key_fifo.h", false},
        {"content/scripts.cpp", "interpreter/interpreter.h", false},
        {"content/objects.cpp", "world/world.h", false},
        {"main_headless.cpp", "platform/headless/headless.h", false},
        {"main.cpp", "core/startup.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!Wrong_way(c.file, c.included).empty(), c.wrong)
            << c.file << " -> " << c.included;
    }
}

// Every named exception is still an include of the tree: one that is gone leaves the list.
TEST(Layers, EveryNamedExceptionIsAnIncludeOfTheTree) {
    const std::vector<Source_file> files = Sources();
    for (const Upward_include& e : upward_exceptions) {
        bool found = false;
        for (const Source_file& file : files) {
            if (file.path != e.file) continue;
            for (const std::string& included : Project_includes(file.text))
                found = found || included == e.included;
        }
        EXPECT_TRUE(found) << e.file << " -> " << e.included << " (" << e.reason << ")";
    }
}

TEST(Layers, OnlyTheWindowBackendIncludesSdl) {
    const std::regex sdl_include(R"(#\s*include\s*[<"](SDL2/)?SDL[^>"]*[>"])");
    int files = 0;
    for (const Source_file& file : Sources()) {
        if (file.path.starts_with("platform/sdl/")) continue;
        EXPECT_FALSE(std::regex_search(file.text, sdl_include)) << file.path;
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
