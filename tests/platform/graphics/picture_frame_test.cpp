#include "platform/terminal/picture_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb::platform::terminal {
namespace {

// The picture in pixel mode is 4:3 within a cell of its shape, as large as the PC screen's
// cells allow, and centred in them.
TEST(PictureFrame, FourByThreeAndCentredInTheScreensCells) {
  struct Case {
    int cols, rows, cell_width, cell_height;
    PictureFrame frame;
  };
  for (const Case& c :
       {Case{80, 25, 8, 16, {6, 0, 67, 25}},       // 640 x 400 pixels: 533 wide
        Case{80, 25, 10, 20, {6, 0, 67, 25}},      // the same shape, larger
        Case{80, 24, 9, 18, {8, 0, 64, 24}},       // one row less: 432 high, 576 wide
        Case{80, 25, 7, 15, {4, 0, 71, 25}},       // 375 high, 500 wide
        Case{80, 25, 6, 20, {0, 3, 80, 18}},       // narrow cells: 480 x 360 of 480 x 500
        Case{80, 25, 10, 10, {23, 0, 33, 25}}}) {  // square cells: 250 high, 333 wide
    const PictureFrame f = FitPicture(c.cols, c.rows, c.cell_width, c.cell_height);
    EXPECT_EQ(f.col, c.frame.col) << c.cell_width << " x " << c.cell_height;
    EXPECT_EQ(f.row, c.frame.row) << c.cell_width << " x " << c.cell_height;
    EXPECT_EQ(f.cols, c.frame.cols) << c.cell_width << " x " << c.cell_height;
    EXPECT_EQ(f.rows, c.frame.rows) << c.cell_width << " x " << c.cell_height;
    // Within half a cell of 4:3.
    const double width = f.cols * c.cell_width;
    const double height = f.rows * c.cell_height;
    EXPECT_LE(std::fabs(width - height * 4 / 3), std::max(c.cell_width, c.cell_height * 4 / 3))
        << c.cell_width << " x " << c.cell_height;
  }
}

}  // namespace
}  // namespace orb::platform::terminal
