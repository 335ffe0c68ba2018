/*
 * Turns a canvas pixel into a cell by integer division, with fixed cell sizes in text mode and
 * those of machine.graphics otherwise.
 */
#include "platform/web/canvas_cell.h"

namespace orb::platform {
namespace {
constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 14;
}  // namespace

std::optional<Click> CellAtCanvasPixel(const Machine& machine, int x, int y) {
  const bool text = machine.screen_mode() == graphics_mode::kText;
  const int cell_width = text ? kTextCellWidth : machine.graphics.cell_width();
  const int cell_height = text ? kTextCellHeight : machine.graphics.cell_height();
  const int width = text ? kTextCols * kTextCellWidth : machine.graphics.width();
  const int height = text ? kTextRows * kTextCellHeight : machine.graphics.height();
  // Tested before dividing, because division rounds towards zero: x = -3 would otherwise count as
  // column 1.
  if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  return Click{y / cell_height + 1, x / cell_width + 1};
}

}  // namespace orb::platform
