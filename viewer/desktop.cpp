#include "viewer/desktop.h"

#include <string>

#include "viewer/text_writer.h"
#include "viewer/windows.h"

namespace orb::viewer {

uint8_t DesktopTitleAttr(const ScreenLayer& s, const ReadmeHeader& header) {
  if (s.mono) return kMonoTitleAttr;
  const auto attr = static_cast<uint8_t>(header.title_attr & 0xFF);
  return attr != 0 ? attr : kDefaultTitleAttr;
}

void PaintDesktop(ScreenLayer& s, const ReadmeHeader& header) {
  clear_screen(s);
  for (int y = 0; y < s.screen_rows; ++y) fill_cells(s, kDesktopShade, 7, 0, y, s.cols);
  const uint8_t title_attr = DesktopTitleAttr(s, header);
  fill_cells(s, ' ', title_attr, 0, 0, s.cols);
  put_text_at(s, 0, 1, title_attr | text_flag::kCentred, std::string(TitleText(header.title)));
}

void ClearDesktop(ScreenLayer& s) {
  close_all_windows(s);
  s.cur_attr = 7;
  clear_screen(s);
}

}  // namespace orb::viewer
