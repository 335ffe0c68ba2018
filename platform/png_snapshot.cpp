#include "platform/png_snapshot.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string_view>

#include "platform/file_write.h"
#include "platform/graphics_screen.h"

namespace orb::platform {

namespace {

// The monitor the adapters were made for: 4 wide to 3 high.
constexpr int kMonitorWidth = 4;
constexpr int kMonitorHeight = 3;

// libpng's output: the file, and the errno of a write that failed there, so that a full disk
// is told as such and not as libpng's own failure.
struct PngOutput {
  FILE* file = nullptr;
  int error = 0;
};

void WritePngBytes(png_structp png, png_bytep bytes, png_size_t size) {
  auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
  if (std::fwrite(bytes, 1, size, output->file) != size) {
    output->error = errno != 0 ? errno : EIO;
    png_error(png, "write failed");
  }
}

void FlushPngBytes(png_structp) {}

// libpng's own handler prints its message; the caller says what failed instead.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Writes the rows through libpng; its errors come back by longjmp, so nothing here owns
// anything that needs destroying. False, with message set (or output->error, for a failing
// write), on an error.
bool EncodePng(PngOutput* output, int width, int height, int bit_depth, const png_color* palette,
               int colours, png_uint_32 across, png_uint_32 down, png_bytepp rows,
               const char** message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarning);
  if (png == nullptr) {
    *message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    *message = "libpng failed";
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, output, WritePngBytes, FlushPngBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               bit_depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, colours);
  png_set_pHYs(png, info, across, down, PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  png_set_packing(png);  // a byte a pixel in, packed to the bit depth in the file
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

SnapshotShape SnapshotShapeFromSetting(const char* value) {
  return value != nullptr && std::string_view(value) == "4:3" ? SnapshotShape::kFourByThree
                                                              : SnapshotShape::kNative;
}

SnapshotShape SnapshotShapeFromEnvironment() {
  return SnapshotShapeFromSetting(std::getenv("ORB_SNAPSHOT_ASPECT"));
}

bool WritePng(const GraphicsScreen& screen, const std::string& path, std::string* error,
              SnapshotShape shape, int scale) {
  scale = std::clamp(scale, 1, kMaxPngScale);
  const bool mono = screen.mode() == graphics_mode::kMono720;
  const int colours = mono ? 2 : 16;
  png_color palette[16];
  for (int c = 0; c < colours; ++c) {
    const Rgb rgb = PixelColour(screen.mode(), static_cast<uint8_t>(c));
    palette[c] = png_color{rgb.r, rgb.g, rgb.b};
  }
  const int screen_width = screen.width();
  // Pixels per unit across and down in the ratio of a pixel's height to its width; stretched,
  // each output row is the screen row nearest its centre, so every screen row appears.
  int screen_rows = screen.height();
  png_uint_32 across = 1;
  png_uint_32 down = 1;
  if (shape == SnapshotShape::kFourByThree) {
    screen_rows = screen_width * kMonitorHeight / kMonitorWidth;
  } else {
    const int a = screen_width * kMonitorHeight;
    const int d = screen.height() * kMonitorWidth;
    const int common = std::gcd(a, d);
    across = static_cast<png_uint_32>(a / common);
    down = static_cast<png_uint_32>(d / common);
  }
  const int width = screen_width * scale;
  const int height = screen_rows * scale;
  auto* pixels = const_cast<png_bytep>(screen.pixels().data());  // libpng only reads them
  // Scaled, each screen row is widened once and its copy given to scale rows of the file.
  std::vector<png_byte> widened(scale > 1 ? static_cast<size_t>(width) * screen_rows : 0);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < screen_rows; ++y) {
    const long from = (2L * y + 1) * screen.height() / (2L * screen_rows);
    png_bytep row = pixels + from * screen_width;
    if (scale > 1) {
      png_bytep wide = widened.data() + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) wide[x] = row[x / scale];
      row = wide;
    }
    for (int k = 0; k < scale; ++k) rows[static_cast<size_t>(y) * scale + k] = row;
  }
  const auto failed =
      WriteFile(path, WriteTarget::kFileOrStream, [&](FILE* file, std::string* why) {
        PngOutput output{file};
        const char* message = nullptr;
        if (EncodePng(&output, width, height, mono ? 1 : 4, palette, colours, across, down,
                      rows.data(), &message)) {
          return true;
        }
        if (output.error != 0) {
          errno = output.error;
        } else {
          *why = message;
        }
        return false;
      });
  if (failed && error != nullptr) *error = failed->message;
  return !failed;
}

std::optional<RgbImage> ReadPng(const std::string& path, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    if (error != nullptr) *error = "cannot read " + path + ": " + image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    if (error != nullptr) *error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.reserve(bytes.size() / 3);
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
    out.pixels.push_back(Rgb{bytes[i], bytes[i + 1], bytes[i + 2]});
  }
  return out;
}

std::string SnapshotDirectoryFromEnvironment() {
  const char* directory = std::getenv("ORB_SNAPSHOTS");
  return directory != nullptr ? directory : "";
}

SnapshotWriter SnapshotWriter::FromEnvironment() {
  return SnapshotWriter(SnapshotDirectoryFromEnvironment(), SnapshotShapeFromEnvironment());
}

std::string SnapshotWriter::Take(const GraphicsScreen& screen, const std::string& label) {
  if (!enabled()) return {};
  if (screen.mode() == last_mode_ && screen.pixels() == last_pixels_) return {};
  int& number = last_number_[label];
  std::string path;
  do {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_%03d.png", ++number);
    path = (std::filesystem::path(directory_) / (label + suffix)).string();
  } while (std::filesystem::exists(path));
  if (!WritePng(screen, path, &error_, shape_)) return {};
  error_.clear();
  last_mode_ = screen.mode();
  last_pixels_ = screen.pixels();
  return path;
}

}  // namespace orb::platform
