// list-objects: writes the lists of objects with pictures and of hotspots that mkdata and
// tools/show read. A list whose content has not changed is left untouched, so that the data
// built from it is not rebuilt.
// Usage: list-objects <objects.txt> <hotspots.txt>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "content/tables.h"
#include "data_error.h"
#include "game_tables.h"
#include "output_file.h"

namespace {

void Write_if_changed(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in &&
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text)
        return;
    Write_file_whole(path, {text.begin(), text.end()});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: list-objects <objects.txt> <hotspots.txt>\n");
        return 2;
    }
    try {
        Write_if_changed(argv[1], Format_object_list(Game_objects()));
        Write_if_changed(argv[2], Format_hotspot_list(Game_hotspots()));
    } catch (const Data_error& error) {
        std::fprintf(stderr, "list-objects: %s\n", error.what());
        return 1;
    }
    return 0;
}
