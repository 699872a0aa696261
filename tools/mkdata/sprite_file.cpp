// Sprite folders to sprite files: frame discovery, count and size checks, padding, packing.
#include "sprite_file.h"

#include <dirent.h>

#include <map>
#include <regex>

#include "data_error.h"
#include "xpm_picture.h"

// Turns a folder of XPM frames into the bytes of one sprite file. Read_sprite_frames lists the
// folder, checks the names and counts against the object's frame counts, then reads and pads the
// pictures in sequence and frame order. Build_sprite_file encodes them in the order given, so that
// order carries through to the file. Pad_frame rounds up to whole bytes after adding the minimum
// padding: width 16 becomes 24, and 241 becomes 248.
Pcx_picture Pad_frame(const Pcx_picture& frame) {
    int padded_width = (frame.width + frame_min_padding + 7) / 8 * 8;
    Pcx_picture padded(padded_width, frame.height);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) padded.at(x, y) = frame.at(x, y);
    }
    return padded;
}

std::string Frame_path(const std::string& folder, int s, int f) {
    return folder + "/" + std::to_string(s) + "-" + std::to_string(f) + ".xpm";
}

std::vector<Pcx_picture> Read_sprite_frames(const std::string& folder,
                                            const std::vector<int>& frame_counts) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) throw Data_error(folder, "cannot be opened as a sprite folder");
    // The sequence is a single digit; the frame number may have several.
    const std::regex frame_name(R"(([0-9])-([0-9]+)\.xpm)");
    // Sorted maps make the result independent of the order in which readdir returns names.
    std::map<int, std::map<int, std::string>> found;  // sequence -> frame -> name
    std::string stray;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".xpm") continue;
        std::smatch match;
        if (!std::regex_match(name, match, frame_name)) {
            // Remembered rather than thrown here, so that the directory is closed first.
            stray = name;
            continue;
        }
        found[std::stoi(match[1])][std::stoi(match[2])] = name;
    }
    closedir(dir);
    if (!stray.empty())
        throw Data_error(folder + "/" + stray, "is not named <sequence>-<frame>.xpm");

    int sequences = static_cast<int>(frame_counts.size());
    // Checked separately because the loop further down visits only the expected sequences.
    for (const auto& [s, frames] : found) {
        if (s >= sequences) {
            throw Data_error(folder, "has frames of sequence " + std::to_string(s) +
                                         " but the object has " + std::to_string(sequences) +
                                         " sequence(s)");
        }
    }
    std::vector<Pcx_picture> pictures;
    for (int s = 0; s < sequences; ++s) {
        // Indexing adds an empty entry for a sequence with no files, which then fails as a count
        // of 0.
        const auto& frames = found[s];
        int count = static_cast<int>(frames.size());
        // Map keys are distinct and not negative, so `count` of them ending at count - 1 must be 0
        // to count - 1. Frames 0, 1 and 3 give count 3 but a last key of 3, and fail.
        bool numbered = count > 0 && frames.rbegin()->first == count - 1;
        if (count != frame_counts[s] || !numbered) {
            throw Data_error(folder, "sequence " + std::to_string(s) + " needs frames " +
                                         std::to_string(s) + "-0 to " + std::to_string(s) + "-" +
                                         std::to_string(frame_counts[s] - 1) + " (" +
                                         std::to_string(frame_counts[s]) + " frames); it has " +
                                         std::to_string(count));
        }
        for (int f = 0; f < count; ++f) {
            std::string path = Frame_path(folder, s, f);
            Pcx_picture frame = Read_xpm(path);
            if (frame.width == 0 || frame.height == 0)
                throw Data_error(path, "is an empty picture");
            // Padding comes before the size check because the limit includes it: a width of 242
            // pads to 256 and is refused.
            Pcx_picture padded = Pad_frame(frame);
            if (padded.width > frame_max_width || padded.height > frame_max_height) {
                throw Data_error(
                    path,
                    "frame " + std::to_string(frame.width) + " x " + std::to_string(frame.height) +
                        " is too large: at most 241 wide (248 with its padding) and 200 high");
            }
            pictures.push_back(padded);
        }
    }
    return pictures;
}

// The images are joined with no header, count or offsets between them, so a reader must find each
// frame's end from the PCX data itself.
std::vector<uint8_t> Build_sprite_file(const std::vector<Pcx_picture>& frames) {
    std::vector<uint8_t> file;
    for (const Pcx_picture& frame : frames) {
        std::vector<uint8_t> image = Encode_pcx(frame);
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}
