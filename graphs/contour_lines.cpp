#include "graphs/contour_lines.h"

#include <array>

#include "runtime/number_value.h"
#include "runtime/rounding.h"

namespace orb::data {
std::string_view GlobalViewContours();
}

namespace orb::graphs {

std::vector<PackedContour> ParseContours(std::string_view data) {
  std::vector<PackedContour> lines;
  while (!data.empty()) {
    const size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const size_t open = line.find('"'), close = line.rfind('"');
    if (open == std::string_view::npos || close <= open) continue;
    const std::string_view fields = line.substr(open + 1, close - open - 1);
    if (line.substr(0, open).find('X') != std::string_view::npos) {
      lines.push_back({std::string(fields), {}});
    } else if (!lines.empty()) {
      lines.back().Y = std::string(fields);
    }
  }
  return lines;
}

const std::vector<PackedContour>& GlobalViewContours() {
  static const std::vector<PackedContour> lines = ParseContours(data::GlobalViewContours());
  return lines;
}

int PointCount(std::string_view packed) {
  return static_cast<int>(runtime::Cint(static_cast<float>(packed.size()) / 3.0f));
}

float FieldValue(std::string_view packed, int k) {
  const size_t from = static_cast<size_t>(k) * 3;
  if (from >= packed.size()) return 0.0f;
  return runtime::Val(packed.substr(from, 3));
}

ContourLevel LevelOf(int line) {
  // The last line of each level and its colour slot; the 30 and 35 levels have more pieces
  // than the others, where their lines run along the edges of the year.
  struct Range {
    int last;
    ContourLevel level;
  };
  static constexpr std::array<Range, 10> kRanges = {{{4, {0, 7}},
                                                     {8, {5, 1}},
                                                     {12, {10, 2}},
                                                     {16, {15, 6}},
                                                     {20, {20, 4}},
                                                     {24, {25, 3}},
                                                     {30, {30, 5}},
                                                     {38, {35, 4}},
                                                     {42, {40, 1}},
                                                     {46, {45, 6}}}};
  for (const Range& r : kRanges) {
    if (line <= r.last) return r.level;
  }
  return kRanges.back().level;
}

}  // namespace orb::graphs
