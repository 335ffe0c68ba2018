// A viewer screen layer on a headless machine, and ways to read its cells back.
#pragma once

#include <string>

#include "platform/cp437.h"
#include "tests/support/test_machine.h"
#include "viewer/screen_init.h"
#include "viewer/screen_layer.h"

namespace orb::viewer::testing {

struct ScreenFixture {
  explicit ScreenFixture(platform::Bios bios = {}, const char* mmmode = nullptr)
      : t(bios), s(t.machine) {
    screen_init(s, mmmode);
  }

  // n cells of a row from a column (both 1-based), as UTF-8.
  std::string Text(int row, int col, int n) const {
    std::string bytes;
    for (int c = col; c < col + n; ++c) bytes += static_cast<char>(t.machine.screen.at(row, c).ch);
    return platform::Cp437ToUtf8(bytes);
  }
  uint8_t Attr(int row, int col) const { return t.machine.screen.at(row, col).attr; }

  // Every cell different from its neighbours, so that a cell put back in the wrong place shows;
  // attributes below 64, so that frames drawn in 0x4E stand out.
  void Scribble() {
    for (int row = 1; row <= platform::kTextRows; ++row) {
      for (int col = 1; col <= platform::kTextCols; ++col) {
        t.machine.screen.Put(row, col,
                             platform::Cell{static_cast<uint8_t>('!' + (row * 7 + col) % 90),
                                            static_cast<uint8_t>((row + col * 3) % 64)});
      }
    }
  }

  orb::testing::TestMachine t;
  ScreenLayer s;
};

}  // namespace orb::viewer::testing
