#include "calc/title_screen.h"

#include <algorithm>

#include "runtime/rounding.h"
#include "ui/screen_frame.h"

namespace orb::calc {
namespace {

constexpr char kLowerHalf = '\xDC';  // ▄
constexpr char kLeftHalf = '\xDD';   // ▌
constexpr char kRightHalf = '\xDE';  // ▐
constexpr char kUpperHalf = '\xDF';  // ▀
constexpr char kFull = '\xDB';       // █

std::string Cell(const std::string& text, size_t width) {
  std::string cell = text.substr(0, width);
  cell.resize(width, ' ');
  return cell;
}

}  // namespace

void CenterBox(ui::Ui& ui, int16_t& Row, int N, const std::vector<std::string>& Lines) {
  size_t longest = 22;
  for (int i = 0; i < N && i < static_cast<int>(Lines.size()); ++i) {
    longest = std::max(longest, Lines[i].size());
  }
  const int w = static_cast<int>(longest) + 8;
  const int c = runtime::Cint(39 - w / 2.0f);
  const std::string side = ui::Framed(kLeftHalf, std::string(w, ' '), kRightHalf);

  ui.PrintAt(Row, c, std::string(w + 2, kLowerHalf));
  ui.PrintAt(Row + 1, c, side);
  Row = static_cast<int16_t>(Row + 1);
  for (int i = 1; i <= N; ++i) {
    const std::string& line = i <= static_cast<int>(Lines.size()) ? Lines[i - 1] : std::string();
    ui.PrintAt(Row + i, c, side);
    ui.PrintAt(Row + i, c, std::string(1, kLeftHalf));
    ui.PrintAt(Row + i, runtime::Cint(39 - line.size() / 2.0f), line);
  }
  ui.PrintAt(Row + N + 1, c, side);
  ui.PrintAt(Row + N + 2, c, std::string(w + 2, kUpperHalf));
}

void TitleScreen(ui::Ui& ui, const TitleTexts& texts) {
  ui.machine.SetTextMode();
  auto& screen = ui.console();
  screen.Clear();
  screen.SetColor(ui.display.title_text, ui.slot(0));

  int16_t row = 3;
  CenterBox(ui, row, 1, {texts.title});
  row = 6;
  CenterBox(ui, row, static_cast<int>(texts.about.size()), texts.about);

  const std::string top = std::string(" ") + kFull + std::string(31, kUpperHalf) + kFull + kFull +
                          std::string(43, kUpperHalf) + kFull;
  std::string bottom = top;
  std::replace(bottom.begin(), bottom.end(), kUpperHalf, kLowerHalf);
  ui.PrintAt(19, 1, top);
  ui.PrintAt(
      20, 2,
      ui::Framed(kLeftHalf, Cell(texts.credit_left, 31) + kLeftHalf + Cell(texts.credit_right, 43),
                 kRightHalf));
  ui.PrintAt(
      21, 2,
      ui::Framed(kLeftHalf, Cell(texts.school_left, 31) + kLeftHalf + Cell(texts.school_right, 43),
                 kRightHalf));
  ui.PrintAt(22, 1, bottom);
  ui.PrintAt(23, 4, texts.languages);

  ui::DrawScreenFrame(ui);

  ui.SlotColor(0, 3);
}

}  // namespace orb::calc
