#include "platform/png_snapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/graphics_screen.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

TEST(Png, ColourScreenReadsBackAtItsResolution) {
  testing::TempDir dir;
  GraphicsScreen g;
  g.PSet(0, 0, 15);
  g.Line(10, 20, 30, 20, 12);
  g.PSet(639, 349, 6);
  std::string error;
  ASSERT_TRUE(WritePng(g, dir.File("ega.png"), &error)) << error;
  const auto image = ReadPng(dir.File("ega.png"), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 350);
  EXPECT_EQ(image->at(0, 0), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image->at(20, 20), (Rgb{0xFF, 0x55, 0x55}));
  EXPECT_EQ(image->at(639, 349), (Rgb{0xAA, 0x55, 0x00}));  // brown
  EXPECT_EQ(image->at(1, 0), (Rgb{0, 0, 0}));
  // Nothing beside it: the file was written under another name and renamed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Each screen pixel becomes a square of scale x scale; stretched to 4:3, each of the stretched
// rows is repeated as well.
TEST(Png, ScaledPixelsAreSquaresOfTheirColour) {
  testing::TempDir dir;
  GraphicsScreen g;
  g.PSet(1, 2, 12);
  g.PSet(639, 349, 6);
  std::string error;
  ASSERT_TRUE(WritePng(g, dir.File("big.png"), &error, SnapshotShape::kNative, 3)) << error;
  const auto image = ReadPng(dir.File("big.png"), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 1920);
  EXPECT_EQ(image->height, 1050);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool in_square = x >= 3 && x < 6 && y >= 6 && y < 9;
      EXPECT_EQ(image->at(x, y), in_square ? (Rgb{0xFF, 0x55, 0x55}) : (Rgb{0, 0, 0}))
          << x << ", " << y;
    }
  }
  EXPECT_EQ(image->at(1917, 1047), (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(image->at(1916, 1047), (Rgb{0, 0, 0}));
  ASSERT_TRUE(WritePng(g, dir.File("tall.png"), &error, SnapshotShape::kFourByThree, 2)) << error;
  const auto tall = ReadPng(dir.File("tall.png"), &error);
  ASSERT_TRUE(tall) << error;
  EXPECT_EQ(tall->width, 1280);
  EXPECT_EQ(tall->height, 960);
  EXPECT_EQ(tall->at(1279, 959), (Rgb{0xAA, 0x55, 0x00}));
}

TEST(Png, MonochromeScreenIsBlackAndWhite) {
  testing::TempDir dir;
  GraphicsScreen g;
  g.SetMode(graphics_mode::kMono720);
  g.Locate(1, 1);
  g.Print("\xDB");  // a full block: the whole 9 x 14 cell lit
  std::string error;
  ASSERT_TRUE(WritePng(g, dir.File("mono.png"), &error)) << error;
  const auto image = ReadPng(dir.File("mono.png"), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 720);
  EXPECT_EQ(image->height, 348);
  EXPECT_EQ(image->at(8, 13), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image->at(9, 13), (Rgb{0, 0, 0}));
  EXPECT_EQ(image->at(8, 14), (Rgb{0, 0, 0}));
}

// The pHYs chunk of a PNG file: pixels per unit across and down; {0, 0} when it has none.
std::pair<uint32_t, uint32_t> PixelsPerUnit(const std::string& png) {
  const size_t at = png.find("pHYs");
  if (at == std::string::npos || at + 12 > png.size()) return {0, 0};
  const auto word = [&](size_t from) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(png[from + i]);
    return v;
  };
  return {word(at + 4), word(at + 8)};
}

// Native snapshots keep their pixels and say how tall each is on the 4:3 monitor (350 lines
// of 640: 4/640 wide over 3/350 high is 35 over 48); stretched ones are 4:3 in square pixels,
// each row of the screen repeated, none lost.
TEST(Png, PixelAspectOfTheMonitorOrStretchedToIt) {
  struct Case {
    int mode;
    SnapshotShape shape;
    int width, height;
    uint32_t across, down;  // pixels per unit
  };
  for (const Case& c :
       {Case{graphics_mode::kEga640, SnapshotShape::kNative, 640, 350, 48, 35},
        Case{graphics_mode::kMono720, SnapshotShape::kNative, 720, 348, 45, 29},
        Case{graphics_mode::kEga640, SnapshotShape::kFourByThree, 640, 480, 1, 1},
        Case{graphics_mode::kMono720, SnapshotShape::kFourByThree, 720, 540, 1, 1}}) {
    testing::TempDir dir;
    GraphicsScreen g;
    g.SetMode(c.mode);
    for (int y = 0; y < g.height(); y += 2) g.Line(0, y, 0, y, 1);  // every other row lit
    g.PSet(g.width() - 1, g.height() - 1, 1);
    std::string error;
    ASSERT_TRUE(WritePng(g, dir.File("s.png"), &error, c.shape)) << error;
    EXPECT_EQ(PixelsPerUnit(testing::ReadFile(dir.File("s.png"))), std::pair(c.across, c.down))
        << c.width << " x " << c.height;
    const auto image = ReadPng(dir.File("s.png"), &error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, c.width);
    ASSERT_EQ(image->height, c.height);
    const Rgb lit = PixelColour(c.mode, 1);
    int lit_runs = 0;
    for (int y = 0; y < c.height; ++y) {
      lit_runs += image->at(0, y) == lit && (y == 0 || image->at(0, y - 1) != lit);
    }
    EXPECT_EQ(lit_runs, (g.height() + 1) / 2);
    EXPECT_EQ(image->at(c.width - 1, c.height - 1), lit);
  }
}

TEST(Png, ShapeSetting) {
  EXPECT_EQ(SnapshotShapeFromSetting("4:3"), SnapshotShape::kFourByThree);
  for (const char* other : {static_cast<const char*>(nullptr), "", "native", "16:9", "4:3x"}) {
    EXPECT_EQ(SnapshotShapeFromSetting(other), SnapshotShape::kNative) << (other ? other : "unset");
  }
}

TEST(Png, UnwritablePlaceIsReported) {
  GraphicsScreen g;
  std::string error;
  EXPECT_FALSE(WritePng(g, "/nonexistent-folder/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
  EXPECT_FALSE(ReadPng("/nonexistent-folder/x.png", &error));
}

TEST(Snapshots, OnlyChangedPicturesAreWrittenAndNumbered) {
  testing::TempDir dir;
  SnapshotWriter writer(dir.path().string());
  GraphicsScreen g;
  g.PSet(5, 5, 9);
  EXPECT_EQ(writer.Take(g, "graph_a"), dir.File("graph_a_001.png"));
  EXPECT_EQ(writer.Take(g, "graph_a"), "");  // the same picture again
  g.Locate(2, 2);                            // a cursor move changes no pixel
  EXPECT_EQ(writer.Take(g, "graph_a"), "");
  g.PSet(6, 5, 9);
  EXPECT_EQ(writer.Take(g, "graph_a"), dir.File("graph_a_002.png"));
  g.PSet(7, 5, 9);
  EXPECT_EQ(writer.Take(g, "graph_b"), dir.File("graph_b_001.png"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("graph_a_002.png")));
}

TEST(Snapshots, NamesAlreadyTakenAreKept) {
  testing::TempDir dir;
  testing::WriteFile(dir.File("graph_c_001.png"), "from an earlier run");
  SnapshotWriter writer(dir.path().string());
  GraphicsScreen g;
  EXPECT_EQ(writer.Take(g, "graph_c"), dir.File("graph_c_002.png"));
  EXPECT_EQ(testing::ReadFile(dir.File("graph_c_001.png")), "from an earlier run");
}

TEST(Snapshots, OffWithoutAFolderAndReportedWhenItFails) {
  GraphicsScreen g;
  SnapshotWriter off;
  EXPECT_FALSE(off.enabled());
  EXPECT_EQ(off.Take(g, "x"), "");
  SnapshotWriter broken("/nonexistent-folder");
  EXPECT_EQ(broken.Take(g, "x"), "");
  EXPECT_FALSE(broken.error().empty());
}

TEST(Snapshots, HeadlessFrontEndWritesWhenAProgramWaitsOnAGraphicsScreen) {
  testing::TempDir dir;
  testing::TestMachine t;
  t.keys.TakeSnapshots(dir.path().string());
  t.keys.Type({"a", "b", "c", "d"});
  Machine& m = t.machine;

  m.ReadKey();  // text mode: no snapshot
  m.SetScreenMode(graphics_mode::kEga640);
  m.snapshot_label = "graph_e";
  m.graphics.Circle(320, 175, 100, 14);
  m.ReadKey();
  m.Inkey();  // polling is not waiting
  m.graphics.PSet(1, 1, 2);
  m.Inkey();
  m.ReadKey();
  ASSERT_EQ(t.keys.snapshots().size(), 2u);
  EXPECT_EQ(t.keys.snapshots()[0], dir.File("graph_e_001.png"));
  std::string error;
  const auto image = ReadPng(t.keys.snapshots()[1], &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->at(420, 175), (Rgb{0xFF, 0xFF, 0x55}));  // the circle's right end
  EXPECT_EQ(image->at(1, 1), (Rgb{0x00, 0xAA, 0x00}));
  EXPECT_TRUE(t.keys.snapshot_error().empty());
}

}  // namespace
}  // namespace orb::platform
