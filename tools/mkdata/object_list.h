// The objects with pictures and the hotspots, as the game's own tables have them: the lists
// that the sprite checks and tools/show read (written by list-objects, one record a line).
#pragma once

#include <string>
#include <vector>

struct Listed_object {
    int index = 0;
    std::string noun;  // canonical name: the picture file is noun + ".PIX"
    int screen = 0;
    int x = 0;
    int y = 0;
    int anim_mode = 0;
    int layer = 0;
    std::vector<int> frame_counts;  // one per sequence
};

// An exit or other hotspot: the rectangle of the hero's foot point that it tests.
struct Listed_hotspot {
    int index = 0;
    int screen = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Line format: index noun screen x y anim_mode layer count... (a line starting with '#' is a
// comment).
std::string Format_object_list(const std::vector<Listed_object>& objects);

// Throws a Data_error naming `path` for a line that cannot be read.
std::vector<Listed_object> Read_object_list(const std::string& path);

// Line format: index screen x1 y1 x2 y2.
std::string Format_hotspot_list(const std::vector<Listed_hotspot>& hotspots);
std::vector<Listed_hotspot> Read_hotspot_list(const std::string& path);

// The frame counts every object called `noun` shares. Throws a Data_error naming `list_path`
// when objects of that noun disagree, or when no object with a picture has that noun.
std::vector<int> Frame_counts_of(const std::vector<Listed_object>& objects, const std::string& noun,
                                 const std::string& list_path);
