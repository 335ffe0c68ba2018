#include "viewer/frames.h"

#include "viewer/text_writer.h"

namespace orb::viewer {
namespace {

constexpr std::array<FrameStyle, kFrameStyleCount> kFrameStyles = {{
    {{0xD5, 0xCD, 0xB8, 0xB3, 0xBE, 0xCD, 0xD4, 0xB3}},
    {{0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA}},
    {{0xDC, 0xDC, 0xDC, 0xDE, 0xDF, 0xDF, 0xDF, 0xDD}},
    {{0, 0, 0, 0, 0, 0, 0, 0}},
    {{0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA}},
}};

}  // namespace

const FrameStyle& FrameStyleOf(int style) {
  return kFrameStyles[style >= 0 && style < kFrameStyleCount ? style : 0];
}

void DrawFrame(ScreenLayer& s, int x, int y, int width, int height, uint8_t attr,
               const FrameStyle& style) {
  if (width <= 0 || height <= 0) return;
  const int right = x + width - 1;
  const int bottom = y + height - 1;
  put_cell(s, x, y, attr, style.top_left());
  fill_cells(s, style.top(), attr, x + 1, y, width - 2);
  if (width > 1) put_cell(s, right, y, attr, style.top_right());
  for (int row = y + 1; row < bottom; ++row) {
    put_cell(s, x, row, attr, style.left());
    if (width > 1) put_cell(s, right, row, attr, style.right());
  }
  if (height > 1) {
    put_cell(s, x, bottom, attr, style.bottom_left());
    fill_cells(s, style.bottom(), attr, x + 1, bottom, width - 2);
    if (width > 1) put_cell(s, right, bottom, attr, style.bottom_right());
  }
}

}  // namespace orb::viewer
