/*
 * Turns text with inline control bytes into cells of the text page. The window routines resolve
 * the attribute into cur_attr, translate window coordinates to screen ones and hand over to
 * put_text, which starts from cur_attr and moves the cursor. The raw cell routines take attributes
 * as given and leave cur_attr and the cursor alone.
 */
#include "viewer/text_writer.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>

#include "viewer/attributes.h"
#include "viewer/cursor.h"
#include "viewer/video_page.h"
#include "viewer/window_geometry.h"

namespace orb::viewer {
namespace {

constexpr uint8_t kIntensityToggle = 1;
constexpr uint8_t kColourSwap = 2;
constexpr uint8_t kColourCode = 3;
constexpr uint8_t kSkipCode = 4;

// 0x1E becomes 0x69: the colours 6 and 1 change places, the bits of 0x88 stay.
uint8_t SwapColours(uint8_t attr) {
  return static_cast<uint8_t>((attr & 0x88) | ((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

// w.x is 0-based and col 1-based, so their sum is a 1-based screen column. With w.x 10, width 20
// and five characters, right-aligned text takes columns 24 to 28, the last inside the frame;
// centred text starts at 17.
int ScreenColumn(const Window& w, int col, uint16_t attr, std::string_view text) {
  if ((attr & text_flag::kRightAligned) != 0) return w.x + w.width - text_length(text) - 1;
  if ((attr & text_flag::kCentred) != 0) return (w.width - text_length(text)) / 2 + w.x;
  return w.x + col;
}

}  // namespace

void put_text(ScreenLayer& s, int col, int row, std::string_view text, int limit) {
  const uint8_t call_attr = s.cur_attr;
  uint8_t attr = call_attr;
  // The limit column itself stays unwritten: col 75 with limit 80 leaves five cells, 75 to 79.
  const int room = limit > col ? limit - col : INT_MAX;
  int written = 0;
  for (size_t i = 0; i < text.size() && written < room; ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte == 0) break;
    if (byte == kIntensityToggle) {
      attr ^= 0x08;
    } else if (byte == kColourSwap) {
      attr = SwapColours(attr);
    } else if (byte == kColourCode) {
      if (++i >= text.size()) break;
      const auto code = static_cast<uint8_t>(text[i]);
      if (code == 0) break;
      // Only the foreground nibble changes: code 78 gives foreground 14 on the same background.
      if (code > 64) attr = static_cast<uint8_t>((attr & 0xF0) | ((code - 64) & 0x0F));
      if (code == 64) attr = call_attr;
    } else {
      WriteCell(s, col - 1 + written, row - 1, platform::Cell{byte, attr});
      ++written;
    }
  }
  set_cursor(s, col + written, row);
}

int text_length(std::string_view text) {
  int length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte == 0) break;
    if (byte == kColourCode || byte == kSkipCode) {
      if (++i >= text.size() || text[i] == 0) break;
    } else if (byte > kSkipCode) {
      ++length;
    }
  }
  return length;
}

void PutTextAtLimit(ScreenLayer& s, int col, int row, uint16_t attr, int limit,
                    std::string_view text) {
  // Must come before put_text, which takes its starting attribute from cur_attr.
  s.cur_attr = resolve_attr(s, attr);
  const Window& w = CurrentWindow(s);
  put_text(s, ScreenColumn(w, col, attr, text), w.y + row, text, limit);
}

void put_text_at(ScreenLayer& s, int col, int row, uint16_t attr, std::string_view text) {
  PutTextAtLimit(s, col, row, attr, CurrentWindow(s).right_limit, text);
}

void PutFormattedAt(ScreenLayer& s, int col, int row, uint16_t attr, const char* format, ...) {
  char text[80];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  put_text_at(s, col, row, attr, text);
}

void put_cell(ScreenLayer& s, int x, int y, uint8_t attr, uint8_t ch) {
  WriteCell(s, x, y, platform::Cell{ch, attr});
}

void fill_cells(ScreenLayer& s, uint8_t ch, uint8_t attr, int x, int y, int count) {
  for (int i = 0; i < count; ++i) WriteCell(s, x + i, y, platform::Cell{ch, attr});
}

void clear_run(ScreenLayer& s, int col, int row, int count) {
  const Window& w = CurrentWindow(s);
  // Columns count from 1, hence the + 1: an inner width of 18 leaves four cells from column 15.
  const int cells = std::min(count, InnerWidth(s, w) - col + 1);
  if (cells <= 0) return;
  fill_cells(s, w.fill, InsideAttr(w), w.x + col - 1, w.y + row - 1, cells);
}

void clear_screen(ScreenLayer& s) {
  // One run covers all rows, because WriteCell carries cells past a row's end on to the next row.
  fill_cells(s, ' ', InsideAttr(CurrentWindow(s)), 0, 0, s.cols * s.screen_rows);
  set_cursor(s, 1, 1);
}

}  // namespace orb::viewer
