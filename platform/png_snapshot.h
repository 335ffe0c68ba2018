// The graphics screen as a PNG file, and the snapshots that ORB_SNAPSHOTS asks for: one each
// time a program waits for a key on a graphics screen whose picture changed, named after the
// program's label and a counter.
//
// The adapters' pixels are taller than wide: their pictures filled a 4:3 monitor. A snapshot
// keeps the screen's own pixels (640 x 350 or 720 x 348) and says in its pHYs chunk how tall
// they are, so that a viewer that reads it shows round circles round; or, with
// ORB_SNAPSHOT_ASPECT=4:3, it is stretched to square pixels (640 x 480 or 720 x 540).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics_palette.h"

namespace orb::platform {

class GraphicsScreen;

enum class SnapshotShape {
  kNative,       // the screen's pixels, their aspect in pHYs
  kFourByThree,  // rows repeated to 4:3 in square pixels
};

// ORB_SNAPSHOT_ASPECT's value: "4:3", or anything else (unset too) for native pixels.
SnapshotShape SnapshotShapeFromSetting(const char* value);
SnapshotShape SnapshotShapeFromEnvironment();

// Writes the screen's pixels in its palette's colours, each as a square of scale x scale pixels
// (scale from 1 to kMaxPngScale). The file appears whole or not at all (file_write.h: beside
// its place and renamed, or into a device or named pipe where it is). False, with *error set,
// when it cannot be written.
inline constexpr int kMaxPngScale = 8;
bool WritePng(const GraphicsScreen& screen, const std::string& path, std::string* error,
              SnapshotShape shape = SnapshotShape::kNative, int scale = 1);

// A PNG read back as colours, for tests and tools.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row
  Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
std::optional<RgbImage> ReadPng(const std::string& path, std::string* error);

// The folder ORB_SNAPSHOTS names, or empty when snapshots are off.
std::string SnapshotDirectoryFromEnvironment();

class SnapshotWriter {
 public:
  // Snapshots go to `directory` (which must exist); none when it is empty.
  explicit SnapshotWriter(std::string directory = {}, SnapshotShape shape = SnapshotShape::kNative)
      : directory_(std::move(directory)), shape_(shape) {}
  // As ORB_SNAPSHOTS and ORB_SNAPSHOT_ASPECT say.
  static SnapshotWriter FromEnvironment();

  bool enabled() const { return !directory_.empty(); }

  // Writes <directory>/<label>_001.png, _002, ... (skipping names already taken) when the
  // picture differs from the last one written. Returns the file written, or empty.
  std::string Take(const GraphicsScreen& screen, const std::string& label);

  // The last failure to write, for a front end to report; empty when all went well.
  const std::string& error() const { return error_; }

 private:
  std::string directory_;
  SnapshotShape shape_ = SnapshotShape::kNative;
  std::map<std::string, int> last_number_;
  int last_mode_ = -1;
  std::vector<uint8_t> last_pixels_;
  std::string error_;
};

}  // namespace orb::platform
