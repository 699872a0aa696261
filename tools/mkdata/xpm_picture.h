// Reading a sprite frame from an XPM file into palette indices.
#pragma once

#include <string>

#include "display/pcx.h"

// Reads the XPM at `path`. "None" and black are colour 0 (transparent in sprites); every other
// colour must be one of the 16 palette colours written as #RGB, #RRGGBB or #RRRRGGGGBBBB (or
// "white"). Throws a Data_error naming `path` for a file that is not a valid XPM or a pixel of
// another colour (its position and colour are named).
Pcx_picture Read_xpm(const std::string& path);
