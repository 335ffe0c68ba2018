#include "ui/notice.h"

namespace orb::ui {
namespace {
constexpr int kBlinkingWhite = 31;
}  // namespace

void Notice(Ui& ui, int Row, int Col, std::string& Msg, int Mode) {
  auto& screen = ui.console();
  const int row = Row;
  const int col = Col;
  const auto wipe = [&](size_t extra) {
    ui.PrintAt(row, col, std::string(Msg.size() + extra, ' '));
  };

  switch (Mode) {
    case 0:
      ui.PrintAt(row, col, Msg);
      // The original drew the block over and over while it polled; drawn once, it looks the
      // same and the wait needs no processor.
      ui.PrintAt(row, col + static_cast<int>(Msg.size()) + 2, "\xDB");
      ui.machine.ReadKey();
      wipe(4);
      break;
    case 1:
      screen.SetColor(kBlinkingWhite, 0);
      ui.PrintAt(row, col, Msg);
      ui.machine.ReadKey();
      screen.SetColor(7, 0);
      wipe(2);
      break;
    case 2:
      if (Msg.empty()) Msg = kPressReturn;
      screen.SetColor(kBlinkingWhite, 0);
      ui.PrintAt(row, col, Msg);
      ui.machine.ReadKey();
      screen.SetColor(7, 0);
      break;
    case 3:
      screen.SetColor(kBlinkingWhite, 0);
      ui.PrintAt(row, col, Msg);
      screen.SetColor(7, 0);
      break;
    case 4:
      screen.SetColor(0, 7);
      ui.PrintAt(row, col, Msg);
      ui.machine.ReadKey();
      screen.SetColor(7, 0);
      wipe(2);
      break;
    default:
      ui.machine.ReadKey();
      break;
  }
}

}  // namespace orb::ui
