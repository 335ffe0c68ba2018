// The graphics screen as an SVG picture, from its drawing record (drawing_record.h): lines,
// boxes, circles and arcs as vector shapes, text as text, in the EGA's colours, so that a graph
// prints sharp at any size.
//
// The picture's own coordinates are the screen's pixels (viewBox 0 0 640 350, or 720 348 in
// mode 3). Its size is that of the adapter's 4:3 monitor, 640 x 480 (720 x 540), times scale:
// a viewer stretches the pixels to the height they had on the monitor, as the PNG's pHYs chunk
// says for the pixels themselves, so that circles are round. Texts are monospace at the size of
// their cells, each character placed in its own cell.
#pragma once

#include <string>

namespace orb::platform {

class GraphicsScreen;

inline constexpr int kMaxSvgScale = 8;

// The picture's text (UTF-8). Empty when the screen keeps no drawing record.
std::string SvgPicture(const GraphicsScreen& screen, int scale = 1);

// Writes SvgPicture to path, whole or not at all (file_write.h). False, with *error set, when
// the screen keeps no record or the file cannot be written.
bool WriteSvg(const GraphicsScreen& screen, const std::string& path, std::string* error,
              int scale = 1);

}  // namespace orb::platform
