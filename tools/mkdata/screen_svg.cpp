// Screen SVGs through librsvg and cairo, one group at a time, without antialiasing.
#include "screen_svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "data_error.h"
#include "palette_match.h"

// Turns one SVG into a palette-index picture and three bit maps. Read_screen_svg loads the file,
// sets the hard-edge style and checks the size, then has Render_group draw one group at a time on
// a fresh surface. The art pixels go through Palette_index, while the map pixels are reduced to
// painted or not. Problems end in a Data_error with the SVG's path. Both arrays here are indexed
// by Map_kind, so their order must follow that enum.
const char* const map_group_ids[map_kind_count] = {"walls", "overlay", "overlay-base"};
const char* const map_extensions[map_kind_count] = {".B", ".O", ".OB"};

namespace {

// Every shape and embedded image is drawn with hard edges, whatever the file asks for.
constexpr const char crisp_style[] =
    "* { shape-rendering: crispEdges !important; image-rendering: optimizeSpeed !important; }";

// Alpha of a fully painted pixel; art with a lower, non-zero alpha is refused.
constexpr uint32_t alpha_opaque = 0xFF;

// Owns one cairo surface and destroys it when the layer goes out of scope. It can be moved but not
// copied.
struct Rendered_layer {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        nullptr, &cairo_surface_destroy};
    // The result is 0xAARRGGBB in the machine's byte order, with colour premultiplied by alpha. At
    // alpha 255 the colour is unchanged, so it can be compared with the palette.
    uint32_t pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        int stride = cairo_image_surface_get_stride(surface.get());
        // The stride counts bytes, so the row offset is added before the cast and `x` then counts
        // 32-bit pixels.
        return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    }
};

// Takes ownership of `error` and frees it, so the caller must not use it afterwards. Newlines
// become spaces to keep the message on one line.
std::string Glib_message(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

Rendered_layer Render_group(RsvgHandle* handle, const std::string& path, const char* id) {
    std::string element = std::string("#") + id;
    // librsvg wants the id with a leading '#', as in "#walls".
    if (!rsvg_handle_has_sub(handle, element.c_str())) {
        throw Data_error(path, std::string("has no group with id \"") + id + "\"");
    }
    Rendered_layer layer;
    layer.surface.reset(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture_width, picture_height));
    cairo_t* cr = cairo_create(layer.surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The viewport equals the surface size, which gives one SVG unit per pixel once
    // Read_screen_svg has checked the dimensions.
    RsvgRectangle viewport{0, 0, picture_width, picture_height};
    GError* error = nullptr;
    bool ok = rsvg_handle_render_layer(handle, cr, element.c_str(), &viewport, &error);
    // The context goes before the error check so that the throw cannot leak it; the surface
    // belongs to `layer`.
    cairo_destroy(cr);
    if (!ok)
        throw Data_error(
            path, "group \"" + std::string(id) + "\" cannot be drawn: " + Glib_message(error));
    // Cairo requires pending drawing to be flushed before the pixel memory is read directly.
    cairo_surface_flush(layer.surface.get());
    return layer;
}

}  // namespace

Screen_sources Read_screen_svg(const std::string& path) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_file(path.c_str(), &error), &g_object_unref);
    if (!handle) throw Data_error(path, "is not a readable SVG: " + Glib_message(error));
    // The style has to be in place before the first group is rendered. The length leaves out the
    // string's closing zero byte.
    if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(crisp_style),
                                    sizeof crisp_style - 1, &error)) {
        throw Data_error(path, "cannot take the crisp-edge style: " + Glib_message(error));
    }
    double width = 0;
    double height = 0;
    // The call returns false when the size cannot be worked out in pixels, for example with
    // percentages. Rounding accepts 319.6 as 320.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) ||
        std::lround(width) != picture_width || std::lround(height) != picture_height) {
        throw Data_error(path, "must be 320 x 200 pixels (width=\"320\" height=\"200\")");
    }
    gboolean has_width, has_height, has_viewbox;
    RsvgLength length_w, length_h;
    RsvgRectangle viewbox;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &has_width, &length_w, &has_height,
                                         &length_h, &has_viewbox, &viewbox);
    // A file without a viewBox passes, since its units are then pixels. Another viewBox would
    // scale or shift the groups.
    if (has_viewbox && (viewbox.x != 0 || viewbox.y != 0 || viewbox.width != picture_width ||
                        viewbox.height != picture_height)) {
        throw Data_error(path, "must be drawn at 1:1 (viewBox=\"0 0 320 200\")");
    }

    Screen_sources sources;
    sources.art = Pcx_picture(picture_width, picture_height);
    Rendered_layer art = Render_group(handle.get(), path, art_group_id);
    for (int y = 0; y < picture_height; ++y) {
        for (int x = 0; x < picture_width; ++x) {
            uint32_t argb = art.pixel(x, y);
            uint32_t alpha = argb >> 24;
            if (alpha == 0) continue;  // unpainted: black
            uint8_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            // Partly transparent pixels get -1 without a lookup, so they fail even if their colour
            // bytes match a palette entry.
            int index = alpha == alpha_opaque ? Palette_index(r, g, b) : -1;
            if (index < 0) {
                std::string colour = Colour_text(r, g, b);
                if (alpha != alpha_opaque)
                    colour += " at opacity " + std::to_string(alpha) + "/255";
                throw Data_error(path, "art pixel (" + std::to_string(x) + ", " +
                                           std::to_string(y) + ") has colour " + colour +
                                           ", not one of the 16 palette colours");
            }
            sources.art.at(x, y) = static_cast<uint8_t>(index);
        }
    }
    for (int kind = 0; kind < map_kind_count; ++kind) {
        Rendered_layer layer = Render_group(handle.get(), path, map_group_ids[kind]);
        Screen_map& map = sources.maps[kind];
        // The loop below only sets bits, and the array has no defined contents before this.
        map.fill(0);
        for (int y = 0; y < picture_height; ++y) {
            for (int x = 0; x < picture_width; ++x) {
                // Alpha alone decides, whatever the colour. Pixel (10, 2) is byte 2 * 40 + 1 = 81,
                // bit 0x80 >> 2 = 0x20.
                if (layer.pixel(x, y) >> 24)
                    map[y * (picture_width / 8) + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return sources;
}
