// Building a sprite file (<noun>.PIX) from its folder of XPM frames.
//
// Folder convention: one XPM file per frame, named <sequence>-<frame>.xpm with both numbers
// counted from 0 (0-0.xpm, 0-1.xpm, ... 1-0.xpm, ...). Frames of one sequence may differ in size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/pcx.h"

constexpr int frame_max_width = 248;  // the frame box's 8-bit fields, padding included
constexpr int frame_max_height = 200;
constexpr int frame_min_padding = 7;  // the drawing code drops up to 7 right-hand columns

// `frame` widened on the right with transparent columns: at least 7, up to a whole byte.
Pcx_picture Pad_frame(const Pcx_picture& frame);

// The frames of `folder` in file order (sequence 0's first), read and checked: the folder must
// hold exactly `frame_counts[s]` frames for each sequence s and no other XPM files, and every
// frame with its padding must fit 248 x 200. Throws a Data_error naming the folder or the frame.
std::vector<Pcx_picture> Read_sprite_frames(const std::string& folder,
                                            const std::vector<int>& frame_counts);

// The sprite file: the padded frames as PCX images, one after another.
std::vector<uint8_t> Build_sprite_file(const std::vector<Pcx_picture>& frames);

// The path of frame `f` of sequence `s` in `folder`.
std::string Frame_path(const std::string& folder, int s, int f);
