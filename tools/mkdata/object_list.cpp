// Reading and writing the list of objects with pictures.
#include "object_list.h"

#include <fstream>
#include <sstream>

#include "content/tables.h"
#include "data_error.h"

namespace {

// Calls `read_fields(fields, where)` for every line of the list file `path` that is neither
// empty nor a comment ('#'); `where` names the line ("line 12") for its messages.
template <typename Read_fields>
void For_each_listed_line(const std::string& path, Read_fields read_fields) {
    std::ifstream in(path);
    if (!in) throw Data_error(path, "cannot be read");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts skipped lines too, so the number in a message is the line's place in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        read_fields(fields, "line " + std::to_string(number));
    }
}

}  // namespace

// The column order must match the extraction in Read_object_list. The heading starts with '#', so
// the reader skips it, and a noun must hold no white space, since the reader splits fields there.
std::string Format_object_list(const std::vector<Listed_object>& objects) {
    std::ostringstream out;
    out << "# index noun screen x y anim_mode layer frames-per-sequence...\n";
    for (const Listed_object& o : objects) {
        out << o.index << ' ' << o.noun << ' ' << o.screen << ' ' << o.x << ' ' << o.y << ' '
            << o.anim_mode << ' ' << o.layer;
        for (int count : o.frame_counts) out << ' ' << count;
        out << '\n';
    }
    return out.str();
}

std::vector<Listed_object> Read_object_list(const std::string& path) {
    std::vector<Listed_object> objects;
    For_each_listed_line(path, [&](std::istringstream& fields, const std::string& where) {
        Listed_object o;
        if (!(fields >> o.index >> o.noun >> o.screen >> o.x >> o.y >> o.anim_mode >> o.layer)) {
            throw Data_error(path, where + " cannot be read");
        }
        // The row doesn't say how many counts it has; they run on to its end. "3 lamp 5 100 80 0 1
        // 4 2" is object 3 with the frame counts 4 and 2.
        int count;
        while (fields >> count) o.frame_counts.push_back(count);
        if (o.frame_counts.empty()) throw Data_error(path, where + " has no frames");
        objects.push_back(o);
    });
    return objects;
}

// Writes the columns in the order Read_hotspot_list extracts them; the two must change together.
std::string Format_hotspot_list(const std::vector<Listed_hotspot>& hotspots) {
    std::ostringstream out;
    out << "# index screen x1 y1 x2 y2\n";
    for (const Listed_hotspot& h : hotspots) {
        out << h.index << ' ' << h.screen << ' ' << h.x1 << ' ' << h.y1 << ' ' << h.x2 << ' '
            << h.y2 << '\n';
    }
    return out.str();
}

std::vector<Listed_hotspot> Read_hotspot_list(const std::string& path) {
    std::vector<Listed_hotspot> hotspots;
    For_each_listed_line(path, [&](std::istringstream& fields, const std::string& where) {
        Listed_hotspot h;
        // One failed field leaves the stream failed, so this single test catches a short row as
        // well as a field that is not a number.
        if (!(fields >> h.index >> h.screen >> h.x1 >> h.y1 >> h.x2 >> h.y2)) {
            throw Data_error(path, where + " cannot be read");
        }
        hotspots.push_back(h);
    });
    return hotspots;
}

// Objects may share a picture by having the same noun, and one sprite file can only follow one set
// of counts, so every object of that noun must agree.
std::vector<int> Frame_counts_of(const std::vector<Listed_object>& objects, const std::string& noun,
                                 const std::string& list_path) {
    const Listed_object* first = nullptr;
    for (const Listed_object& o : objects) {
        if (o.noun != noun) continue;
        // Comparing with the first match is enough, as equal to the first means equal to each
        // other. The order counts too: 4 2 and 2 4 differ.
        if (first && first->frame_counts != o.frame_counts) {
            throw Data_error(list_path, "objects " + std::to_string(first->index) + " and " +
                                            std::to_string(o.index) + " share the picture " + noun +
                                            ".PIX but not its frame counts");
        }
        // Points into the caller's vector, which is not changed here, so it stays valid until the
        // counts are copied out by the return.
        if (!first) first = &o;
    }
    if (!first) throw Data_error(list_path, "no object with a picture is called \"" + noun + "\"");
    return first->frame_counts;
}
