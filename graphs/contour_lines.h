// The global view's contour lines, stored as text: per line a pair of texts X and Y of
// 3-character fields, right-aligned numbers (" 81", "160", "-67"), field k of X the day of
// point k and field k of Y its latitude. They come from data/global_view_contours.txt,
// embedded at build time (made by tools/contours).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb::graphs {

struct PackedContour {
  std::string X;  // days
  std::string Y;  // latitudes, degree
};

// The lines of the data file, line 1 first.
const std::vector<PackedContour>& GlobalViewContours();

// The lines of a data text: "<number> X \"<fields>\"" and "<number> Y \"<fields>\"" in
// turn; lines starting with "#" and empty lines are notes.
std::vector<PackedContour> ParseContours(std::string_view data);

// The point count of a packed text: CINT(length / 3).
int PointCount(std::string_view packed);

// The value of field k (from 0): VAL of its 3 characters.
float FieldValue(std::string_view packed, int k);

// The level of line k (from 1), MJ/m2 per day, and the colour slot it is drawn in.
struct ContourLevel {
  float level;
  int slot;
};
ContourLevel LevelOf(int line);

}  // namespace orb::graphs
