#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/screen_fixture.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

using std::chrono::microseconds;

// The rectangle of a frame found on a shown screen: the cells in the frame attribute.
struct Box {
  int left = 0, right = 0, top = 0, bottom = 0;  // 1-based; 0 when none
  bool operator==(const Box&) const = default;
};

Box FrameIn(const platform::TextScreen& screen, uint8_t frame_attr) {
  Box box;
  for (int row = 1; row <= platform::kTextRows; ++row) {
    for (int col = 1; col <= platform::kTextCols; ++col) {
      if (screen.at(row, col).attr != frame_attr) continue;
      if (box.left == 0 || col < box.left) box.left = col;
      if (col > box.right) box.right = col;
      if (box.top == 0) box.top = row;
      box.bottom = row;
    }
  }
  return box;
}

// A 40 x 9 window at column 20, row 8: 9 steps of a three-row line growing across its centre
// row (row 12, column 40 at the centre), then 3 steps growing up and down: each one shown, and
// one pause slept after it.
TEST(WindowAnimation, OpeningShowsEachStepAndSleepsOnePauseAfterIt) {
  testing::ScreenFixture f;
  f.t.keys.KeepShownScreens(f.t.machine.screen);
  open_window(f.s, 20, 8, 40, 9, 0x4E, 0x17, ' ');
  const auto& shown = f.t.keys.shown_screens();
  ASSERT_EQ(shown.size(), 12u);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(FrameIn(shown[i - 1], 0x4E), (Box{40 - 2 * i, 40 + 2 * i, 11, 13})) << "step " << i;
    EXPECT_EQ(shown[i - 1].at(11, 40 - 2 * i).ch, 0xD5) << "step " << i;
  }
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(FrameIn(shown[8 + i], 0x4E), (Box{20, 59, 12 - i, 12 + i})) << "step " << 9 + i;
  }
  // Between the steps the centre row is blacked out.
  EXPECT_EQ(shown[9].at(12, 30).attr, 0);
  EXPECT_EQ(f.t.clock.sleeps(), std::vector<microseconds>(12, f.s.delay_unit));
  EXPECT_EQ(f.t.keys.syncs(), 0);  // no key was read meanwhile
  // The window itself after the last step.
  EXPECT_EQ(FrameIn(f.t.machine.screen, 0x4E), (Box{20, 59, 8, 16}));
}

TEST(WindowAnimation, ClosingShrinksTheFrameAndGivesTheCellsBackStepByStep) {
  testing::ScreenFixture f;
  f.Scribble();
  f.t.keys.KeepShownScreens(f.t.machine.screen);
  const platform::TextScreen before = f.t.machine.screen;
  open_window(f.s, 20, 8, 40, 9, 0x4E, 0x17, ' ');
  const size_t opening = f.t.keys.shown_screens().size();
  close_window(f.s);
  const auto& shown = f.t.keys.shown_screens();
  // Three steps shrinking to the centre row, then eight narrowing to a width of 9.
  ASSERT_EQ(shown.size() - opening, 11u);
  for (int n = 3; n >= 1; --n) {
    const platform::TextScreen& step = shown[opening + 3 - n];
    EXPECT_EQ(FrameIn(step, 0x4E), (Box{20, 59, 12 - n, 12 + n})) << n;
    // The rows outside it are the screen's own again.
    EXPECT_EQ(step.RowText(12 - n - 1), before.RowText(12 - n - 1)) << n;
    EXPECT_EQ(step.RowText(12 + n + 1), before.RowText(12 + n + 1)) << n;
  }
  for (int n = 9; n >= 2; --n) {
    const platform::TextScreen& step = shown[opening + 3 + 9 - n];
    EXPECT_EQ(FrameIn(step, 0x4E), (Box{40 - 2 * n, 40 + 2 * n, 11, 13})) << n;
    // What the wider frames of the steps before covered is the screen's own again.
    for (int row = 11; row <= 13; ++row) {
      for (int col = 22; col < 40 - 2 * n; ++col)
        EXPECT_EQ(step.at(row, col), before.at(row, col)) << n << " " << row << "," << col;
      for (int col = 40 + 2 * n + 1; col <= 58; ++col)
        EXPECT_EQ(step.at(row, col), before.at(row, col)) << n << " " << row << "," << col;
    }
  }
  EXPECT_EQ(f.t.clock.sleeps().size(), 12u + 11u);
  for (int row = 1; row <= platform::kTextRows; ++row) {
    EXPECT_EQ(f.t.machine.screen.RowText(row), before.RowText(row)) << row;
    EXPECT_EQ(f.t.machine.screen.RowAttributes(row), before.RowAttributes(row)) << row;
  }
}

TEST(WindowAnimation, StepsFollowTheWindowsSize) {
  struct Case {
    int width, height;
    size_t opening_steps, closing_steps;
  };
  const Case cases[] = {
      {40, 9, 9 + 3, 3 + 8}, {50, 3, 11 + 0, 0 + 10}, {77, 22, 18 + 10, 10 + 17},
      {7, 4, 0 + 1, 1 + 0},  {8, 5, 1 + 1, 1 + 0},    {2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    testing::ScreenFixture f;
    open_window(f.s, 2, 2, c.width, c.height, 0x0F, 0x07, ' ');
    EXPECT_EQ(f.t.keys.shows(), static_cast<int>(c.opening_steps)) << c.width << "x" << c.height;
    close_window(f.s);
    EXPECT_EQ(f.t.keys.shows(), static_cast<int>(c.opening_steps + c.closing_steps))
        << c.width << "x" << c.height;
    EXPECT_EQ(f.t.clock.sleeps().size(), c.opening_steps + c.closing_steps);
  }
}

TEST(WindowAnimation, NoneWithoutAnimation) {
  testing::ScreenFixture f;
  open_window(f.s, 20, 8, 40, 9, window_flag::kNoAnimation | 0x4E, 0x17, ' ');
  close_window(f.s);
  EXPECT_EQ(f.t.keys.shows(), 0);
  EXPECT_TRUE(f.t.clock.sleeps().empty());
}

}  // namespace
}  // namespace orb::viewer
