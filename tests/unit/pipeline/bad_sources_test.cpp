// mkdata on bad sources: a non-palette colour, a missing layer, a malformed SVG or XPM, a wrong
// frame count, a frame too large, a help page that does not fit. Each stops the tool with one
// line naming the file and the reason, and leaves nothing in the output directory: neither a
// half-written file nor the stale output of an earlier build.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the mkdata program as a child process on small sources written by the tests, and judges it
// by its exit status, its error output and the files it leaves. Svg and Xpm build the sources,
// Write stores them, and Run_mkdata starts the tool. For the bad ones, Expect_stops first plants
// stale outputs, so each source must be written before it is called. The last test builds good
// sources of the same kinds.
const std::string mkdata = GLOMWICK_MKDATA;

// Replaces an existing file. The temporary stream closes at the end of the statement, so the text
// is on its way to the tool before it starts.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct Mkdata_run {
    int status;
    std::string errors;
};

Mkdata_run Run_mkdata(const std::string& args) {
    // The order of the redirections matters: errors are first joined to the pipe, then normal
    // output alone is sent away. The other way round, both would be discarded.
    std::string command = mkdata + " " + args + " 2>&1 >/dev/null";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string out;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, got);
    // release() hands the pipe over, so that it is closed once, here, where the exit status can be
    // read; the deleter covers only an earlier exit.
    int status = pclose(pipe.release());
    // A tool ended by a signal gives -1, which no check takes for the orderly exit status 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::vector<std::string> Files_in(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        }
        closedir(d);
    }
    return names;
}

// The size is spliced in between the quotes of the width attribute, so its text closes that
// attribute and opens height. The viewBox stays 320 by 200 whatever the size.
std::string Svg(const std::string& art, bool with_walls = true,
                const std::string& size = "320\" height=\"200") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size +
           "\" viewBox=\"0 0 320 200\">"
           "<g id=\"art\">" +
           art + "</g>" + (with_walls ? "<g id=\"walls\"/>" : "") +
           "<g id=\"overlay\"/><g id=\"overlay-base\"/></svg>";
}

// Declares two colours with one character per pixel, a blank for none and 'a' for the given
// colour, and fills every pixel with 'a'.
std::string Xpm(int width, int height, const std::string& colour) {
    std::string text = "/* XPM */\nstatic char *f[] = {\n\"" + std::to_string(width) + " " +
                       std::to_string(height) + " 2 1\",\n\"  c None\",\n\"a c " + colour + "\",\n";
    for (int y = 0; y < height; ++y)
        text += "\"" + std::string(width, 'a') + "\"" + (y + 1 < height ? ",\n" : "\n");
    return text + "};\n";
}

struct Bad_source {
    const char* what;
    const char* kind;         // screen, sprite or help
    std::string source_name;  // file or folder the error must name
    std::string reason;       // part of the message
    std::vector<std::string> stale_outputs;
};

class Bad_sources : public ::testing::Test {
protected:
    // Each test has a folder of its own: the tests may run at the same time.
    std::string work = std::string(GLOMWICK_BINARY_DIR) + "/pipeline-bad-sources-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        std::string clean =
            "rm -rf '" + work + "' && mkdir -p '" + work + "/in/door' '" + work + "/out'";
        ASSERT_EQ(std::system(clean.c_str()), 0);
        // The record ends in a single frame count, 4, so "door" has one sequence, with frames 0-0
        // to 0-3.
        Write(work + "/in/objects.txt",
              "# index noun screen x y anim_mode layer frames...\n1 door 0 26 131 2 2 4\n");
    }
    void Expect_stops(const Bad_source& c, const std::string& args) {
        SCOPED_TRACE(c.what);
        for (const std::string& stale : c.stale_outputs)
            Write(work + "/out/" + stale, "from an earlier build");
        Mkdata_run run = Run_mkdata(args);
        EXPECT_EQ(run.status, 1);
        // The first line break must also be the last character, which rules out a second line.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
        EXPECT_NE(run.errors.find(c.source_name), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
        // The planted files must be gone too, so merely writing nothing new is not enough.
        EXPECT_TRUE(Files_in(work + "/out").empty())
            << "left behind: " << Files_in(work + "/out").front();
    }
};

TEST_F(Bad_sources, ScreensStopWithTheFileAndTheReason) {
    const std::vector<std::string> outputs{"Room.ART", "Room.B", "Room.O", "Room.OB"};
    struct Case {
        Bad_source expect;
        std::string svg;
    };
    const Case cases[] = {
        {{"a colour outside the palette", "screen", "Room.svg",
          "art pixel (10, 20) has colour #123456", outputs},
         Svg("<rect x=\"10\" y=\"20\" width=\"5\" height=\"5\" fill=\"#123456\"/>")},
        {{"a blend", "screen", "Room.svg", "at opacity", outputs},
         Svg("<rect width=\"320\" height=\"200\" fill=\"#FFFFFF\" opacity=\"0.5\"/>")},
        {{"a missing layer", "screen", "Room.svg", "has no group with id \"walls\"", outputs},
         Svg("", false)},
        {{"malformed SVG", "screen", "Room.svg", "is not a readable SVG", outputs},
         "<svg><g id=\"art\"></svg>"},
        {{"the wrong size", "screen", "Room.svg", "must be 320 x 200", outputs},
         Svg("", true, "640\" height=\"400")},
    };
    for (const Case& c : cases) {
        Write(work + "/in/Room.svg", c.svg);
        Expect_stops(c.expect, "screen " + work + "/in/Room.svg " + work + "/out");
    }
}

TEST_F(Bad_sources, SpritesStopWithTheFileAndTheReason) {
    struct Case {
        Bad_source expect;
        int frames;
        std::string xpm;
    };
    const std::vector<std::string> outputs{"door.PIX"};
    const Case cases[] = {
        {{"one frame short", "sprite", "door",
          "sequence 0 needs frames 0-0 to 0-3 (4 frames); it has 3", outputs},
         3,
         Xpm(8, 8, "#AA5500")},
        {{"a frame too large", "sprite", "0-0.xpm", "is too large", outputs},
         4,
         Xpm(242, 8, "#AA5500")},
        {{"a colour outside the palette", "sprite", "0-0.xpm", "pixel (0, 0) has colour #AB5500",
          outputs},
         4,
         Xpm(8, 8, "#AB5500")},
        {{"malformed XPM", "sprite", "0-0.xpm", "is not a valid XPM file", outputs},
         4,
         "/* XPM */\nstatic char *f[] = {\n\"8 8 2"},
    };
    for (const Case& c : cases) {
        // Clears the frames of the previous case, so that the folder holds exactly the number this
        // case asks for. The star stands outside the quotes for the shell to expand it.
        std::system(("rm -f '" + work + "/in/door/'*").c_str());
        for (int f = 0; f < c.frames; ++f)
            Write(work + "/in/door/0-" + std::to_string(f) + ".xpm", Xpm(8, 8, "#AA5500"));
        // Comes after the loop, because it overwrites the good first frame with the one under
        // test.
        Write(work + "/in/door/0-0.xpm", c.xpm);
        Expect_stops(c.expect,
                     "sprite " + work + "/in/door " + work + "/in/objects.txt " + work + "/out");
    }
}

TEST_F(Bad_sources, HelpPagesThatDoNotFitABoxStop) {
    struct Case {
        Bad_source expect;
        std::string text;
    };
    const std::vector<std::string> outputs{"help.dat"};
    const Case cases[] = {
        {{"a line too long", "help", "help.txt", "line 2 is 35 characters long", outputs},
         "fine\n" + std::string(35, 'x') + "\n#\n"},
        {{"too many lines", "help", "help.txt", "has 20 lines", outputs},
         std::string(46, 'a') + "\n#\n"},
        {{"no closing #", "help", "help.txt", "has no \"#\" line after it", outputs},
         "a page\n#\nanother\n"},
        {{"an empty page", "help", "help.txt", "is empty", outputs}, "#\n"},
        {{"a # in the text", "help", "help.txt", "holds a '#'", outputs}, "one # two\n#\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // This case gets its text here: twenty short lines and the closing "#", in place of the
        // text in the table.
        if (c.expect.reason == "has 20 lines") {
            text.clear();
            for (int i = 0; i < 20; ++i) text += "line\n";
            text += "#\n";
        }
        Write(work + "/in/help.txt", text);
        Expect_stops(c.expect, "help " + work + "/in/help.txt " + work + "/out");
    }
}

TEST_F(Bad_sources, GoodSourcesStillBuild) {
    // The fixtures themselves are sound: fixed, each kind builds its files.
    Write(work + "/in/Room.svg", Svg("<rect width=\"320\" height=\"200\" fill=\"#AA5500\"/>"));
    for (int f = 0; f < 4; ++f)
        Write(work + "/in/door/0-" + std::to_string(f) + ".xpm", Xpm(8, 8, "#AA5500"));
    Write(work + "/in/help.txt", "one page\n#\n");
    EXPECT_EQ(Run_mkdata("screen " + work + "/in/Room.svg " + work + "/out").status, 0);
    EXPECT_EQ(Run_mkdata("sprite " + work + "/in/door " + work + "/in/objects.txt " + work + "/out")
                  .status,
              0);
    EXPECT_EQ(Run_mkdata("help " + work + "/in/help.txt " + work + "/out").status, 0);
    // Four files for the screen, one for the sprite and one for the help pages, all in the same
    // directory.
    EXPECT_EQ(Files_in(work + "/out").size(), 6u);
}

}  // namespace
