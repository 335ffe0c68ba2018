// An animated GIF, made in memory frame by frame: a screen's pictures in its palette's colours,
// shown in turn and over again (the NETSCAPE2.0 loop), the file a teacher drops into a slide.
//
// Each frame after the first keeps only the rectangle where it differs from the one before,
// drawn over it, and inside that rectangle the pixels that stayed as they were are transparent,
// so that a small moving thing over a still picture costs little. A reader that shows the
// frames in order sees each frame's pixels exactly as they were given.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics_palette.h"

namespace orb::platform {

struct GifEncoder;

// A frame's time on the screen by default, hundredths of a second: ten frames a second.
inline constexpr int kGifFrameDelay = 10;

// The colours of a graphics mode's pixel values, as its PNG pictures have them: the EGA's 16
// colours in mode 9, black and white in mode 3.
std::vector<Rgb> ScreenPalette(int mode);

class GifAnimation {
 public:
  // Frames of width x height pixel values, each below palette.size() (1 to 256 colours).
  GifAnimation(int width, int height, std::vector<Rgb> palette);
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // Adds a frame of width * height pixel values, row by row, shown for delay hundredths of a
  // second (0 to 65535). Another size, or a value outside the palette, is a fault of the
  // caller and ends the program.
  void AddFrame(const std::vector<uint8_t>& pixels, int delay = kGifFrameDelay);
  int frame_count() const { return frame_count_; }

  // The file's bytes, the frames given so far closed by the trailer, once; no frame may follow.
  // None, with *error set, when giflib failed (it is short of memory).
  std::optional<std::string> Finish(std::string* error);

 private:
  int width_;
  int height_;
  int colours_;
  std::unique_ptr<GifEncoder> encoder_;
  bool finished_ = false;
  std::vector<uint8_t> previous_;  // the last frame as given
  int frame_count_ = 0;
};

// Writes an animation's bytes to path through file_write.h (a device or named pipe where it
// is, "-" the standard output). False, with *error set, when it cannot be written.
bool WriteGif(const std::string& bytes, const std::string& path, std::string* error);

}  // namespace orb::platform
