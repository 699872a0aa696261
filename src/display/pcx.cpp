// PCX encoder and decoder for 4-plane, 1-bit pictures (see pcx.h).
#include "display/pcx.h"

#include <algorithm>

namespace {

// Header field offsets.
constexpr int pcx_version_at = 1;
constexpr int pcx_encoding_at = 2;
constexpr int pcx_bits_at = 3;
constexpr int pcx_xmin_at = 4;
constexpr int pcx_ymin_at = 6;
constexpr int pcx_xmax_at = 8;
constexpr int pcx_ymax_at = 10;
constexpr int pcx_hdpi_at = 12;
constexpr int pcx_vdpi_at = 14;
constexpr int pcx_colour_map_at = 16;
constexpr int pcx_planes_at = 65;
constexpr int pcx_bytes_per_line_at = 66;
constexpr int pcx_palette_info_at = 68;

constexpr uint8_t pcx_version_with_palette = 5;
constexpr uint8_t pcx_encoding_rle = 1;
constexpr uint8_t pcx_palette_colour = 1;
constexpr int pcx_resolution = 72;        // dots per inch written in the header
constexpr uint8_t pcx_count_flag = 0xC0;  // both top bits: a count byte
constexpr uint8_t pcx_count_mask = 0x3F;

void Put_le16(std::vector<uint8_t>& out, int at, int value) {
    out[at] = static_cast<uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

int Get_le16(const uint8_t* data, int at) { return data[at] | (data[at + 1] << 8); }

// One plane line of `picture`: bit 7 of byte 0 is the leftmost pixel.
void Pack_plane_line(const Pcx_picture& picture, int y, int plane, std::vector<uint8_t>& line) {
    std::fill(line.begin(), line.end(), 0);
    for (int x = 0; x < picture.width; ++x) {
        if ((picture.at(x, y) >> plane) & 1) line[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
}

// Run-length codes one plane line: runs of equal bytes up to 63 long; a single byte below 0xC0
// stands for itself, any other byte goes out as a run of one.
void Encode_line(const std::vector<uint8_t>& line, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < line.size()) {
        uint8_t value = line[i];
        size_t run = 1;
        while (i + run < line.size() && line[i + run] == value && run < pcx_run_limit) ++run;
        if (run > 1 || value >= pcx_count_flag)
            out.push_back(static_cast<uint8_t>(pcx_count_flag | run));
        out.push_back(value);
        i += run;
    }
}

}  // namespace

int Pcx_bytes_per_line(int width) {
    int bytes = (width + 7) / 8;
    return bytes + (bytes % 2);
}

std::vector<uint8_t> Encode_pcx(const Pcx_picture& picture) {
    std::vector<uint8_t> out(pcx_header_size, 0);
    int bytes_per_line = Pcx_bytes_per_line(picture.width);
    out[0] = pcx_manufacturer;
    out[pcx_version_at] = pcx_version_with_palette;
    out[pcx_encoding_at] = pcx_encoding_rle;
    out[pcx_bits_at] = 1;
    Put_le16(out, pcx_xmin_at, 0);
    Put_le16(out, pcx_ymin_at, 0);
    Put_le16(out, pcx_xmax_at, picture.width - 1);
    Put_le16(out, pcx_ymax_at, picture.height - 1);
    Put_le16(out, pcx_hdpi_at, pcx_resolution);
    Put_le16(out, pcx_vdpi_at, pcx_resolution);
    for (int i = 0; i < pcx_colour_count; ++i) {
        out[pcx_colour_map_at + 3 * i] = pcx_palette[i].r;
        out[pcx_colour_map_at + 3 * i + 1] = pcx_palette[i].g;
        out[pcx_colour_map_at + 3 * i + 2] = pcx_palette[i].b;
    }
    out[pcx_planes_at] = pcx_plane_count;
    Put_le16(out, pcx_bytes_per_line_at, bytes_per_line);
    Put_le16(out, pcx_palette_info_at, pcx_palette_colour);

    std::vector<uint8_t> line(bytes_per_line);
    for (int y = 0; y < picture.height; ++y) {
        for (int plane = 0; plane < pcx_plane_count; ++plane) {
            Pack_plane_line(picture, y, plane, line);
            Encode_line(line, out);
        }
    }
    return out;
}

bool Decode_pcx(const uint8_t* data, size_t size, Pcx_picture& picture, size_t& consumed,
                std::string& error) {
    if (size < pcx_header_size) {
        error = "the file ends inside a picture header";
        return false;
    }
    if (data[0] != pcx_manufacturer) {
        error = "a picture header does not start with 10";
        return false;
    }
    if (data[pcx_bits_at] != 1 || data[pcx_planes_at] != pcx_plane_count) {
        error = "a picture is not of 4 planes of 1 bit";
        return false;
    }
    int width = Get_le16(data, pcx_xmax_at) - Get_le16(data, pcx_xmin_at) + 1;
    int height = Get_le16(data, pcx_ymax_at) - Get_le16(data, pcx_ymin_at) + 1;
    int bytes_per_line = Get_le16(data, pcx_bytes_per_line_at);
    if (width <= 0 || height <= 0 || bytes_per_line < (width + 7) / 8) {
        error = "a picture header gives an impossible size";
        return false;
    }

    // Runs may cross plane lines and scan lines; decoding ends with the run that completes the
    // picture, whose surplus is dropped.
    size_t total = static_cast<size_t>(height) * bytes_per_line * pcx_plane_count;
    // Two bytes of data give at most one run of 63: a header that asks for more than the data
    // could hold is refused before anything is allocated for it.
    const size_t data_size = size - pcx_header_size;
    if (total > data_size / 2 * pcx_count_mask + data_size % 2) {
        error = "the file ends inside a picture's data";
        return false;
    }
    std::vector<uint8_t> lines(total);
    size_t produced = 0;
    size_t at = pcx_header_size;
    while (produced < total) {
        if (at >= size) {
            error = "the file ends inside a picture's data";
            return false;
        }
        uint8_t byte = data[at++];
        size_t count = 1;
        if ((byte & pcx_count_flag) == pcx_count_flag) {
            if (at >= size) {
                error = "the file ends inside a picture's data";
                return false;
            }
            count = byte & pcx_count_mask;
            byte = data[at++];
        }
        for (size_t i = 0; i < count && produced < total; ++i) lines[produced++] = byte;
    }
    consumed = at;

    picture = Pcx_picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t index = 0;
            for (int plane = 0; plane < pcx_plane_count; ++plane) {
                size_t line = (static_cast<size_t>(y) * pcx_plane_count + plane) * bytes_per_line;
                if ((lines[line + x / 8] >> (7 - x % 8)) & 1)
                    index |= static_cast<uint8_t>(1 << plane);
            }
            picture.at(x, y) = index;
        }
    }
    return true;
}
