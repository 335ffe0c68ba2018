// A complete headless machine for screen tests: scripted keys, typed as a person types (an
// empty poll between two), a clock that stands still on 30 December 2026, 14:05:09, and an
// interpreter that records the command lines it is given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace orb::testing {

// n cells from (row, col) as UTF-8, cut at column 80: a stretch of the screen counted in
// cells, whatever bytes its characters take.
inline std::string Cells(const platform::TextScreen& screen, int row, int col, int n) {
  std::string bytes;
  for (int c = col; c < col + n && c <= 80; ++c) bytes += static_cast<char>(screen.at(row, c).ch);
  return platform::Cp437ToUtf8(bytes);
}

class RecordingShell : public platform::CommandRunner {
 public:
  void Run(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

struct TestMachine {
  explicit TestMachine(platform::Bios bios = {})
      : clock(platform::DateTime{2026, 12, 30, 14, 5, 9, 0}),
        machine(clock, shell, bios),
        keys(machine, platform::HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys) {}

  static platform::Bios Mono() { return platform::Bios{platform::equipment::kVideoMono80}; }

  std::string Row(int row) const { return machine.screen.RowText(row); }
  std::string Cells(int row, int col, int n) const {
    return orb::testing::Cells(machine.screen, row, col, n);
  }
  uint8_t Attr(int row, int col) const { return machine.screen.at(row, col).attr; }

  platform::FixedClock clock;
  RecordingShell shell;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
};

}  // namespace orb::testing
