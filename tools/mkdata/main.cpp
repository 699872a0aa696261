// mkdata: builds the game's data files from their sources in assets/, one kind per call (the
// build runs it once per screen, per sprite folder, for the fonts and for the help file).
// Usage:
//   mkdata screen <Name.svg> <data-dir>          Name.ART, Name.B, Name.O, Name.OB
//   mkdata sprite <folder> <objects.txt> <data-dir>   <folder's name>.PIX
//   mkdata check-sprites <objects.txt> <stamp> <folder name>...
//   mkdata fonts <serif outline> <script outline> <data-dir>   tmsrmn.fon, script.fon
//   mkdata help <help.txt> <data-dir>             help.dat
// A bad source stops it with one line naming the file and the reason, exit status 1; the
// outputs of that source are removed, and nothing is ever left half-written.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data_error.h"
#include "help_file.h"
#include "object_list.h"
#include "output_file.h"
#include "screen_svg.h"
#include "sprite_file.h"
#include "title_fonts.h"

namespace {

// Each call runs one mode: main picks it from the first argument and the number of arguments,
// works out the paths that mode will write, and only then builds them. The Build_ and Check_
// functions read and convert their sources and report a bad one by throwing a Data_error. main
// catches it, removes the paths it noted and turns it into one line on stderr. The functions that
// name outputs are therefore shared with, or must agree with, the ones that write them.
constexpr int exit_bad_source = 1;
constexpr int exit_usage = 2;

// Without a slash, find_last_of gives npos and npos + 1 is 0, so the whole path is the name. A
// path that ends in a slash has nothing after it and comes back unchanged.
std::string Base_name(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.empty() ? path : name;
}

// Cuts at the last dot only, so "A.b.svg" gives "A.b"; a name without a dot is kept whole.
std::string Without_extension(const std::string& name) {
    return name.substr(0, name.find_last_of('.'));
}

std::vector<uint8_t> Bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// The order matters to Build_screen: the picture is at index 0 and the maps follow in the order of
// map_extensions.
std::vector<std::string> Screen_outputs(const std::string& svg, const std::string& data_dir) {
    std::string name = Without_extension(Base_name(svg));
    std::vector<std::string> outputs{Join_path(data_dir, name + ".ART")};
    for (const char* extension : map_extensions)
        outputs.push_back(Join_path(data_dir, name + extension));
    return outputs;
}

void Build_screen(const std::string& svg, const std::string& data_dir) {
    // The source is read in full before the first write, so a source that fails to read leaves no
    // new file.
    Screen_sources sources = Read_screen_svg(svg);
    std::vector<std::string> outputs = Screen_outputs(svg, data_dir);
    Write_file_whole(outputs[0], Encode_pcx(sources.art));
    for (int kind = 0; kind < map_kind_count; ++kind) {
        // Map `kind` goes one place further on because the .ART path comes first: map 0 is written
        // to outputs[1]. This needs map_extensions to be in the same order as sources.maps.
        Write_file_whole(outputs[kind + 1], {sources.maps[kind].begin(), sources.maps[kind].end()});
    }
}

// One trailing slash is dropped first, since Base_name would otherwise return the whole path:
// "sprites/lamp/" and "sprites/lamp" both give lamp.PIX.
std::string Sprite_output(const std::string& folder, const std::string& data_dir) {
    std::string noun =
        Base_name(folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder);
    return Join_path(data_dir, noun + ".PIX");
}

void Build_sprite(const std::string& folder, const std::string& list_path,
                  const std::string& data_dir) {
    std::string output = Sprite_output(folder, data_dir);
    // Taking the extension off the output's name gives the folder's name back, which must equal
    // the noun in the list exactly, case included.
    std::string noun = Without_extension(Base_name(output));
    std::vector<int> counts = Frame_counts_of(Read_object_list(list_path), noun, list_path);
    Write_file_whole(output, Build_sprite_file(Read_sprite_frames(folder, counts)));
}

// Every object with a picture has a folder, and every folder belongs to such an object.
void Check_sprites(const std::string& list_path, const std::string& stamp,
                   const std::vector<std::string>& folders) {
    // Sets, because several objects may share one noun and its folder. Their sorted order also
    // makes the first mismatch reported independent of the order of the arguments.
    std::set<std::string> have(folders.begin(), folders.end());
    std::set<std::string> nouns;
    for (const Listed_object& o : Read_object_list(list_path)) nouns.insert(o.noun);
    for (const std::string& noun : nouns) {
        if (!have.count(noun))
            throw Data_error("assets/sprites/" + noun,
                             "is missing: the objects table gives " + noun + " a picture");
    }
    for (const std::string& folder : have) {
        if (!nouns.count(folder))
            throw Data_error("assets/sprites/" + folder, "belongs to no object with a picture");
    }
    // Reached only when both loops found no mismatch, so the stamp stands for a passed check.
    Write_file_whole(stamp, Bytes_of("sprite folders match the objects table\n"));
}

// Must give the same paths as Build_fonts writes, or a failed run would leave some of them behind.
std::vector<std::string> Font_outputs(const std::string& data_dir) {
    std::vector<std::string> outputs;
    for (const Title_font& font : title_fonts_built)
        outputs.push_back(Join_path(data_dir, font.file_name));
    return outputs;
}

void Build_fonts(const std::string& serif, const std::string& script, const std::string& data_dir) {
    // The outlines are matched to title_fonts_built by position, so the serif font must be entry 0
    // there and the script font entry 1.
    const std::string outlines[title_font_count] = {serif, script};
    for (int i = 0; i < title_font_count; ++i) {
        const Title_font& font = title_fonts_built[i];
        std::vector<Font_strike> strikes;
        std::string description = "FONTRES 100,72,72 : " + std::string(font.face_name);
        for (const Title_strike_size& size : font.sizes) {
            strikes.push_back(
                Rasterise_strike(outlines[i], font.face_name, size.height, size.width));
            // The description grows in step with the strikes, so it names the sizes in resource
            // order; a height of 20 and a width of 8 add " 20x8".
            description += " " + std::to_string(size.height) + "x" + std::to_string(size.width);
        }
        std::string output = Join_path(data_dir, font.file_name);
        Write_file_whole(output,
                         Build_fon(strikes, font.family, font.module_name, description, output));
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: mkdata screen <Name.svg> <data-dir>\n"
                 "       mkdata sprite <folder> <objects.txt> <data-dir>\n"
                 "       mkdata check-sprites <objects.txt> <stamp> <folder name>...\n"
                 "       mkdata fonts <serif outline> <script outline> <data-dir>\n"
                 "       mkdata help <help.txt> <data-dir>\n");
    return exit_usage;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's name is left out but the mode is counted, so a mode with two operands has a
    // size of 3.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& mode = args[0];
    // Declared outside the try block so that the handler can still see it.
    std::vector<std::string> outputs;
    try {
        if (mode == "screen" && args.size() == 3) {
            // Noted before the build starts, here and in the other modes, so that a failure at any
            // step also removes files left by an earlier run.
            outputs = Screen_outputs(args[1], args[2]);
            Build_screen(args[1], args[2]);
        } else if (mode == "sprite" && args.size() == 4) {
            outputs = {Sprite_output(args[1], args[3])};
            Build_sprite(args[1], args[2], args[3]);
        } else if (mode == "check-sprites" && args.size() >= 3) {
            outputs = {args[2]};
            // The folder list may be empty; the check then fails at the first noun in the object
            // list.
            Check_sprites(args[1], args[2], {args.begin() + 3, args.end()});
        } else if (mode == "fonts" && args.size() == 4) {
            outputs = Font_outputs(args[3]);
            Build_fonts(args[1], args[2], args[3]);
        } else if (mode == "help" && args.size() == 3) {
            outputs = {Join_path(args[2], "help.dat")};
            Write_file_whole(outputs[0], Bytes_of(Build_help_file(args[1])));
        } else {
            return Usage();
        }
    } catch (const Data_error& error) {
        // All outputs of the call go, including those already finished: if the second font fails,
        // the first is removed as well.
        for (const std::string& output : outputs) Remove_output(output);
        std::fprintf(stderr, "mkdata: %s\n", error.what());
        return exit_bad_source;
    }
    return 0;
}
