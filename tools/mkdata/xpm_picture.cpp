// XPM frames through libXpm, colours matched exactly against the palette.
#include "xpm_picture.h"

#include <X11/xpm.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

#include "data_error.h"
#include "palette_match.h"

namespace {

// Reads an XPM file with libXpm and turns its colour-table entries into palette indices before
// looking at pixels. Entry_index resolves one entry and also gives the text to show if it fails;
// Read_xpm then maps the pixels through those results. A bad entry that no pixel uses does no
// harm.
constexpr int transparent_index = 0;

// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The colour a colour-table entry names: a palette index, or nothing (with `rgb` set to what it
// names when that is a valid colour outside the palette).
std::optional<int> Entry_index(const std::string& spec, std::string& shown) {
    // Holds the text as written until the value is parsed, so an unknown name is reported as the
    // file spells it.
    shown = spec;
    std::string name = Lower(spec);
    if (name == "none" || name == "black") return transparent_index;
    // White is taken to be the last palette entry.
    if (name == "white") return pcx_colour_count - 1;
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    std::string digits = name.substr(1);
    // Digits per channel: 1, 2 or 4. Nine digits would give 3 and are refused.
    size_t per = digits.size() / 3;
    if (digits.size() % 3 != 0 || (per != 1 && per != 2 && per != 4)) return std::nullopt;
    for (char c : digits) {
        // Checked first because stoul throws on a non-digit at the start and stops quietly at a
        // later one.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    uint8_t rgb[3];
    for (int k = 0; k < 3; ++k) {
        unsigned value = std::stoul(digits.substr(k * per, per), nullptr, 16);
        // Repeats the digit to fill a byte: "#F80" gives FF, 88, 00.
        if (per == 1) value *= 0x11;
        // Keeps the high byte of a 16-bit channel: FFFF becomes FF.
        if (per == 4) value >>= 8;
        rgb[k] = static_cast<uint8_t>(value);
    }
    shown = Colour_text(rgb[0], rgb[1], rgb[2]);
    int index = Palette_index(rgb[0], rgb[1], rgb[2]);
    if (index < 0) return std::nullopt;
    return index;
}

const char* Xpm_reason(int status) {
    switch (status) {
        case XpmOpenFailed: return "cannot be opened";
        case XpmFileInvalid: return "is not a valid XPM file";
        case XpmNoMemory: return "is too large to read";
        default: return "cannot be read as XPM";
    }
}

}  // namespace

Pcx_picture Read_xpm(const std::string& path) {
    XpmImage image;
    XpmInfo info;
    int status = XpmReadFileToXpmImage(const_cast<char*>(path.c_str()), &image, &info);
    if (status != XpmSuccess) throw Data_error(path, Xpm_reason(status));

    // Every colour is resolved first; an unusable one is reported at the first pixel using it.
    std::vector<std::optional<int>> indices(image.ncolors);
    std::vector<std::string> shown(image.ncolors);
    for (unsigned i = 0; i < image.ncolors; ++i) {
        const XpmColor& colour = image.colorTable[i];
        // Takes the colour definition if there is one, then greyscale, four-level grey and
        // monochrome.
        const char* spec = colour.c_color    ? colour.c_color
                           : colour.g_color  ? colour.g_color
                           : colour.g4_color ? colour.g4_color
                           : colour.m_color  ? colour.m_color
                                             : "";
        indices[i] = Entry_index(spec, shown[i]);
    }
    Pcx_picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    std::string failure;
    for (unsigned y = 0; y < image.height && failure.empty(); ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            // Pixels are stored row by row as indices into the colour table.
            unsigned entry = image.data[y * image.width + x];
            if (entry >= image.ncolors || !indices[entry]) {
                failure = "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") has colour " +
                          (entry < image.ncolors ? shown[entry] : std::string("?")) +
                          ", not one of the 16 palette colours";
                // Leaves the row; the outer loop's condition then stops the rest, so the first bad
                // pixel is the one reported.
                break;
            }
            picture.at(static_cast<int>(x), static_cast<int>(y)) =
                static_cast<uint8_t>(*indices[entry]);
        }
    }
    // libXpm's structures have no destructors, so they are freed before the throw below. That is
    // why the failure is kept as text until here.
    XpmFreeXpmImage(&image);
    XpmFreeXpmInfo(&info);
    if (!failure.empty()) throw Data_error(path, failure);
    return picture;
}
