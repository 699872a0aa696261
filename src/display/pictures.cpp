// Picture files: PCX sprite frames into Frame circles, PCX backgrounds into the display pages,
// raw 1-bit maps into the screen maps; all reading in 2500-byte blocks.
#include "display/pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "base/game_exit.h"
#include "platform/platform.h"
#include "world/story.h"
#include "world/world.h"

Picture_state pictures;

namespace {

using platform::bytes_per_line;
using platform::plane_bytes;
using platform::plane_count;

constexpr int block_size = 2500;
constexpr int header_size = 128;
constexpr uint8_t pcx_manufacturer = 10;
constexpr int header_xmin = 4;
constexpr int header_ymin = 6;
constexpr int header_xmax = 8;
constexpr int header_ymax = 10;
constexpr int header_bytes_per_line = 66;
constexpr uint8_t run_marker = 0xC0;  // both top bits set: a repeat count in the low 6 bits
constexpr uint8_t run_count_mask = 0x3F;
constexpr int max_frame_width = 248;  // so that bytes_per_row * 8 fits the 8-bit box fields
constexpr int max_frame_height = 200;
constexpr int background_bytes = scanline_bytes * platform::screen_height;
constexpr int file_name_size = 80;
constexpr int scanline_pages = 3;  // Write_scanline writes pages 0, 1 and 2

// Opens a picture or map file into `file`; fatal error 1 with the reason when it cannot be.
void Open_picture(const char* file_name, platform::Scoped_file& file) {
    if (const platform::File_error error = platform::Open_for_reading(file_name, file.file))
        Fatal_error(FATAL_FILE, file_name, platform::Describe(error));
}

// The file's bytes through a 2500-byte block: a block is read whenever the last one is used
// up, and the position carries over from frame to frame.
// Hardened: data that runs out is reported at once as a damaged file (fatal error 2) instead
// of decoding the block's old bytes again.
class Block_reader {
public:
    Block_reader(platform::File file, const char* file_name) : file_(file), file_name_(file_name) {}

    uint8_t Next() {
        if (position_ == filled_) {
            const platform::File_error error =
                platform::Read_bytes(file_, block_, block_size, filled_);
            position_ = 0;
            // A read that fails says why, like an open.
            if (filled_ == 0 && error.fault == platform::FILE_SYSTEM)
                Fatal_error(FATAL_FILE, file_name_, platform::Describe(error));
            if (filled_ == 0) Fatal_error(FATAL_CORRUPT_IMAGE, file_name_);
        }
        return block_[position_++];
    }

    void Read(uint8_t* out, int count) {
        for (int i = 0; i < count; ++i) out[i] = Next();
    }

private:
    platform::File file_;
    const char* file_name_;
    uint8_t block_[block_size];
    size_t filled_ = 0;
    size_t position_ = 0;
};

// Run-length data: a byte of 0xC0 or more is a count (its low 6 bits) of the byte after it;
// any other byte stands for itself. `put` receives every data byte produced until `total`
// have been produced; the surplus of the last run is dropped.
template <typename Put>
void Decode_runs(Block_reader& in, uint32_t total, Put put) {
    uint32_t produced = 0;
    while (produced < total) {
        uint8_t b = in.Next();
        int count = 1;
        if ((b & run_marker) == run_marker) {
            count = b & run_count_mask;
            b = in.Next();
        }
        for (int i = 0; i < count && produced < total; ++i, ++produced) put(b);
    }
}

uint16_t Le16(const uint8_t* header, int at) {
    return static_cast<uint16_t>(header[at] | header[at + 1] << 8);
}

void Read_header(Block_reader& in, uint8_t (&header)[header_size], const char* file_name) {
    in.Read(header, header_size);
    if (header[0] != pcx_manufacturer) Fatal_error(FATAL_CORRUPT_IMAGE, file_name);
}

Frame& New_frame() {
    try {
        return pictures.frames.emplace_back();
    } catch (const std::bad_alloc&) {
        Fatal_error(FATAL_NO_MEMORY, "Read_image");
    }
}

// Decodes one frame (header and data) from the reader.
void Read_frame(Block_reader& in, Frame& frame, const char* file_name) {
    uint8_t header[header_size];
    Read_header(in, header, file_name);
    uint16_t xmin = Le16(header, header_xmin), xmax = Le16(header, header_xmax);
    uint16_t ymin = Le16(header, header_ymin), ymax = Le16(header, header_ymax);
    uint16_t line_bytes = Le16(header, header_bytes_per_line);
    // Hardened: a size the frame fields cannot hold is a damaged file.
    int width = xmax - xmin + 1, height = ymax - ymin + 1;
    if (xmax < xmin || width > max_frame_width || height < 1 || height > max_frame_height)
        Fatal_error(FATAL_CORRUPT_IMAGE, file_name);

    const int row_bytes = (width + 7) / 8;
    const uint32_t total = uint32_t{line_bytes} * height * plane_count;
    const int size = row_bytes * height * plane_count;
    try {
        frame.planes.assign(size, 0);
        frame.mask.assign(size / plane_count, 0);
    } catch (const std::bad_alloc&) {
        Fatal_error(FATAL_NO_MEMORY, "Read_image");
    }

    // Each plane line holds line_bytes bytes, of which the first row_bytes are kept.
    int column = 0, destination = 0;
    Decode_runs(in, total, [&](uint8_t b) {
        if (destination < size) frame.planes[destination] = b;
        if (column < row_bytes) ++destination;
        if (++column >= line_bytes) column = 0;
    });

    // Pixels beyond the width in each plane row's last byte get colour 0.
    if (width % 8) {
        uint8_t keep = static_cast<uint8_t>(0xFF << (8 - width % 8));
        for (int line = 0; line < height * plane_count; ++line)
            frame.planes[line * row_bytes + row_bytes - 1] &= keep;
    }

    frame.bytes_per_row = static_cast<uint16_t>(row_bytes);
    frame.height = static_cast<uint16_t>(height);
    frame.x1 = static_cast<uint8_t>(row_bytes * 8);
    frame.x2 = 0;
    frame.y1 = static_cast<uint8_t>(height);
    frame.y2 = 0;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < row_bytes; ++c) {
            uint8_t opaque = 0;
            for (int p = 0; p < plane_count; ++p)
                opaque |= frame.planes[(r * plane_count + p) * row_bytes + c];
            frame.mask[r * row_bytes + c] = static_cast<uint8_t>(~opaque);
            if (!opaque) continue;
            frame.y1 = std::min<uint8_t>(frame.y1, static_cast<uint8_t>(r));
            frame.y2 = std::max<uint8_t>(frame.y2, static_cast<uint8_t>(r));
            frame.x1 =
                std::min<uint8_t>(frame.x1, static_cast<uint8_t>(c * 8 + Leftmost_pixel(opaque)));
            frame.x2 =
                std::max<uint8_t>(frame.x2, static_cast<uint8_t>(c * 8 + Rightmost_pixel(opaque)));
        }
    }
}

}  // namespace

void Reset_pictures() {
    pictures.frames.clear();
    maps = Screen_maps{};
}

void Read_image(const char* file_name, Object& object) {
    if (object.sequence_count == 0) return;
    platform::Scoped_file file;
    Open_picture(file_name, file);
    Block_reader in(file.file, file_name);
    const int sequence_count = std::min<int>(object.sequence_count, std::size(object.sequences));
    Frame* last = nullptr;
    for (int s = 0; s < sequence_count; ++s) {
        Sequence& sequence = object.sequences[s];
        Frame* previous = nullptr;
        for (int i = 0; i < sequence.frame_count; ++i) {
            Frame& frame = New_frame();
            (previous ? previous->next : sequence.first) = &frame;
            previous = &frame;
            Read_frame(in, frame, file_name);
        }
        if (previous) {
            previous->next = sequence.first;  // close the circle
            last = previous;
        }
    }
    if (object.anim_mode >= ANIM_HIDDEN && object.anim_mode <= ANIM_FORWARD)
        object.frame = object.sequences[0].first;
    else if (object.anim_mode == ANIM_BACKWARD)
        object.frame = last;
}

void Read_object_picture(Object& object) {
    char file_name[file_name_size];
    std::snprintf(file_name, sizeof file_name, "%s.PIX",
                  object.names ? object.names->canonical() : "");
    Read_image(file_name, object);
}

void Read_background(const char* file_name) {
    platform::Scoped_file file;
    Open_picture(file_name, file);
    Block_reader in(file.file, file_name);
    uint8_t header[header_size];
    Read_header(in, header, file_name);
    uint8_t line[scanline_bytes];
    int filled = 0;
    int16_t row = 0;
    Decode_runs(in, background_bytes, [&](uint8_t b) {
        line[filled++] = b;
        if (filled == scanline_bytes) {
            Write_scanline(row++, line, 0);
            filled = 0;
        }
    });
    platform::Close_file(file.file);
    Copy_page(0, 1);
    Copy_page(0, 2);
}

// Hardened: a map file that cannot be opened or read (a directory in its place) is fatal error
// 1 with the system's reason, like the pictures; no empty file is created in the data
// directory.
void Read_bitmap(const char* file_name, uint8_t (&buffer)[map_bytes]) {
    platform::Scoped_file file;
    Open_picture(file_name, file);
    std::size_t done = 0;
    const platform::File_error error = platform::Read_bytes(file.file, buffer, map_bytes, done);
    if (error.fault == platform::FILE_SYSTEM)
        Fatal_error(FATAL_FILE, file_name, platform::Describe(error));
}

void Load_screen_pictures(int screen) {
    if (screen < 0 || screen >= screen_count) return;
    const char* name = the_story.screen_names[screen];
    char file_name[file_name_size];
    std::snprintf(file_name, sizeof file_name, "%s.ART", name);
    Read_background(file_name);
    std::snprintf(file_name, sizeof file_name, "%s.B", name);
    Read_bitmap(file_name, maps.boundary_bitmap);
    std::snprintf(file_name, sizeof file_name, "%s.O", name);
    Read_bitmap(file_name, maps.overlay_bitmap);
    std::snprintf(file_name, sizeof file_name, "%s.OB", name);
    Read_bitmap(file_name, maps.overlay_base_bitmap);
}

void Write_scanline(int16_t row, const uint8_t (&line)[scanline_bytes], int16_t target) {
    if (row < 0 || row >= platform::screen_height) return;
    for (int page = 0; page < scanline_pages; ++page) {
        if (target != page && target != all_display_pages) continue;
        for (int p = 0; p < plane_count; ++p)
            std::memcpy(&platform::video.pages[page].planes[p][row * bytes_per_line],
                        &line[p * bytes_per_line], bytes_per_line);
    }
}

void Copy_page(int16_t from, int16_t to) {
    if (from < 0 || from >= platform::page_count || to < 0 || to >= platform::page_count) return;
    platform::video.pages[to] = platform::video.pages[from];
}
