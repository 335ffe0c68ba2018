#include "ui/title_line.h"

#include "platform/cp437.h"
#include "runtime/rounding.h"

namespace orb::ui {

std::string CentredText(const std::string& Text, int width) {
  if (width <= 0) return {};
  const int length = static_cast<int>(Text.size());
  if (length >= width) return Text.substr(0, width);
  const int lead = runtime::Cint(static_cast<float>(width - length) / 2);
  std::string line = std::string(lead, ' ') + Text;
  line.resize(width, ' ');
  return line;
}

void TitleLine(Ui& ui, int Row, int Col, int Width, const std::string& Text) {
  const int width = Width;
  if (Text.empty()) {
    ui.PrintAt(Row, Col, std::string(width > 0 ? width : 0, '\xDC'));  // ▄
    return;
  }
  ui.SlotColor(0, 3);
  ui.PrintAt(Row, Col, CentredText(Text, width));
  ui.SlotColor(3, 0);
}

}  // namespace orb::ui
