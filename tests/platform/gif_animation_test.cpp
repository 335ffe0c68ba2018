#include "platform/gif_animation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "tests/support/gif_read_back.h"
#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

using testing::ReadBack;
using testing::ReadGif;

std::vector<uint8_t> Blank(int width, int height, uint8_t value = 0) {
  return std::vector<uint8_t>(static_cast<size_t>(width) * height, value);
}

void Paint(std::vector<uint8_t>& frame, int width, int left, int top, int w, int h, uint8_t value) {
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) frame[static_cast<size_t>(y) * width + x] = value;
}

std::string Written(GifAnimation& animation, const testing::TempDir& dir) {
  std::string error;
  const auto bytes = animation.Finish(&error);
  EXPECT_TRUE(bytes) << error;
  std::string path = dir.File("day.gif");
  EXPECT_TRUE(WriteGif(bytes.value_or(""), path, &error)) << error;
  return path;
}

// A screen of the EGA's size whose frames change in small places, in whole and not at all:
// each frame the reader composes is the frame given, in the order given.
TEST(GifAnimation, FramesReadBackInOrderWithTheirPixels) {
  testing::TempDir dir;
  const int w = kEgaWidth, h = kEgaHeight;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<uint8_t> frame = Blank(w, h, 1);
  Paint(frame, w, 0, 0, w, 14, 7);  // a text row
  frames.push_back(frame);
  for (int step = 0; step < 6; ++step) {  // a disc moving over the picture, the clock's text
    Paint(frame, w, 100 + 30 * step, 200 - 10 * step, 9, 7, 14);
    Paint(frame, w, 600, 340, 8, 10, static_cast<uint8_t>(step + 8));
    frames.push_back(frame);
  }
  frames.push_back(frame);            // nothing changed
  frames.push_back(Blank(w, h, 15));  // everything did
  frame = frames.back();
  frame[static_cast<size_t>(h - 1) * w + w - 1] = 0;  // the last pixel alone
  frames.push_back(frame);
  frame[0] = 3;  // the first alone
  frames.push_back(frame);

  GifAnimation animation(w, h, ScreenPalette(graphics_mode::kEga640));
  for (const auto& f : frames) animation.AddFrame(f);
  EXPECT_EQ(animation.frame_count(), static_cast<int>(frames.size()));
  const ReadBack gif = ReadGif(Written(animation, dir));
  ASSERT_EQ(gif.error, "");
  EXPECT_EQ(gif.width, w);
  EXPECT_EQ(gif.height, h);
  ASSERT_EQ(gif.frames.size(), frames.size());
  for (size_t i = 0; i < frames.size(); ++i)
    EXPECT_TRUE(gif.frames[i] == frames[i]) << "frame " << i;
  EXPECT_TRUE(gif.loops_forever);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(gif.delays[i], kGifFrameDelay) << "frame " << i;
    EXPECT_EQ(gif.disposals[i], DISPOSE_DO_NOT) << "frame " << i;  // each drawn over the last
  }
}

// The palettes are the screen's colours, pixel value for pixel value, as its PNG has them.
TEST(GifAnimation, PaletteIsTheScreenModesColours) {
  for (const int mode : {graphics_mode::kEga640, graphics_mode::kMono720}) {
    testing::TempDir dir;
    const int w = mode == graphics_mode::kMono720 ? kMonoWidth : kEgaWidth;
    const int h = mode == graphics_mode::kMono720 ? kMonoHeight : kEgaHeight;
    const std::vector<Rgb> palette = ScreenPalette(mode);
    ASSERT_EQ(palette.size(), mode == graphics_mode::kMono720 ? 2u : 16u);
    GifAnimation animation(w, h, palette);
    std::vector<uint8_t> frame = Blank(w, h);
    animation.AddFrame(frame);
    Paint(frame, w, 10, 10, 5, 5, static_cast<uint8_t>(palette.size() - 1));
    animation.AddFrame(frame);
    const ReadBack gif = ReadGif(Written(animation, dir));
    ASSERT_EQ(gif.error, "");
    ASSERT_GE(gif.palette.size(), palette.size());
    for (size_t c = 0; c < palette.size(); ++c) {
      EXPECT_EQ(gif.palette[c], PixelColour(mode, static_cast<uint8_t>(c))) << mode << " " << c;
    }
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_TRUE(gif.frames[1] == frame) << mode;
  }
}

// Each frame keeps its own delay; a still picture under a small change costs little more than
// the change itself.
TEST(GifAnimation, DelaysPerFrameAndSmallChangesCostLittle) {
  testing::TempDir dir;
  const int w = kEgaWidth, h = kEgaHeight;
  GifAnimation one(w, h, ScreenPalette(graphics_mode::kEga640));
  GifAnimation many(w, h, ScreenPalette(graphics_mode::kEga640));
  std::vector<uint8_t> frame = Blank(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) frame[static_cast<size_t>(y) * w + x] = (x * 7 + y * 3) % 16;
  one.AddFrame(frame);
  many.AddFrame(frame, 50);
  for (int step = 1; step <= 20; ++step) {
    Paint(frame, w, 20 * step, 100, 6, 6, 15);
    many.AddFrame(frame, step == 20 ? 300 : kGifFrameDelay);
  }
  std::string error;
  const auto one_bytes = one.Finish(&error);
  ASSERT_TRUE(one_bytes) << error;
  const std::string path = Written(many, dir);
  const ReadBack gif = ReadGif(path);
  ASSERT_EQ(gif.error, "");
  ASSERT_EQ(gif.delays.size(), 21u);
  EXPECT_EQ(gif.delays.front(), 50);
  EXPECT_EQ(gif.delays[10], kGifFrameDelay);
  EXPECT_EQ(gif.delays.back(), 300);
  // Twenty whole frames would be twenty times the first; twenty small rectangles are not.
  EXPECT_LT(testing::ReadFile(path).size(), one_bytes->size() + size_t{20} * 200);
}

TEST(GifAnimation, UnwritablePlaceIsReported) {
  std::string error;
  EXPECT_FALSE(WriteGif("GIF89a", "/nonexistent-folder/day.gif", &error));
  EXPECT_NE(error.find("/nonexistent-folder/day.gif"), std::string::npos) << error;
}

}  // namespace
}  // namespace orb::platform
