/*
 * Encodes frames of palette indices into an animated GIF held in memory. The constructor writes
 * the header, colour table and loop block, AddFrame appends the part of a picture that changed,
 * and Finish closes the stream and moves the bytes out. What giflib writes passes through a
 * callback into the encoder's string. The first giflib failure is stored there, turns later frames
 * into no-ops and comes out at Finish, while a caller's mistake aborts the program.
 */
#include "platform/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/file_write.h"
#include "platform/graphics_screen.h"

namespace orb::platform {

// giflib's writer, its bytes gathered in memory, and the first failure it had.
struct GifEncoder {
  // Null when opening failed and again after Finish, which keeps the destructor from closing it
  // twice.
  GifFileType* gif = nullptr;
  std::string bytes;
  std::string error;
  int transparent = NO_TRANSPARENT_COLOR;  // the index after the palette, where one is free
};

namespace {

// giflib takes a return value other than size as a failed write.
int AppendGifBytes(GifFileType* gif, const GifByteType* bytes, int size) {
  auto* encoder = static_cast<GifEncoder*>(gif->UserData);
  encoder->bytes.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
  return size;
}

// The caller's fault, which no input can cause: no frame may go out other than it was given.
[[noreturn]] void CallerFault(const char* what) {
  std::fprintf(stderr, "orb: GIF animation: %s\n", what);
  std::abort();
}

// The smallest rectangle that holds every pixel where frame differs from previous; none when
// they are the same.
struct Rectangle {
  int left = 0, top = 0, width = 0, height = 0;
};
std::optional<Rectangle> ChangedRectangle(const std::vector<uint8_t>& frame,
                                          const std::vector<uint8_t>& previous, int width,
                                          int height) {
  // The bounds start inside out, so the first differing row sets them all, and right stays -1 when
  // no row differs.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * width;
    int first = 0;
    while (first < width && frame[row + first] == previous[row + first]) ++first;
    if (first == width) continue;
    // Needs no lower bound, as it stops at first at the latest. If only row 3 differs, at columns
    // 2 and 5, the result is left 2, top 3, width 4, height 1.
    int last = width - 1;
    while (frame[row + last] == previous[row + last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return std::nullopt;
  return Rectangle{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

std::vector<Rgb> ScreenPalette(int mode) {
  const int colours = mode == graphics_mode::kMono720 ? 2 : 16;
  std::vector<Rgb> palette;
  palette.reserve(colours);
  for (int c = 0; c < colours; ++c) palette.push_back(PixelColour(mode, static_cast<uint8_t>(c)));
  return palette;
}

GifAnimation::GifAnimation(int width, int height, std::vector<Rgb> palette)
    : width_(width),
      height_(height),
      colours_(static_cast<int>(palette.size())),
      encoder_(std::make_unique<GifEncoder>()) {
  if (width < 1 || height < 1 || width > 65535 || height > 65535 || colours_ < 1 ||
      colours_ > 256) {
    CallerFault("the animation's size or palette is out of range");
  }
  // One index more than the palette for the unchanged pixels of a frame, where there is room.
  if (colours_ < 256) encoder_->transparent = colours_;
  const int entries = colours_ + (colours_ < 256 ? 1 : 0);
  // A GIF colour table has a power of two entries: 16 colours and the transparent index make 17,
  // so 5 bits and 32 entries, the spare ones black.
  const int bits = std::max(1, GifBitSize(entries));
  std::vector<GifColorType> colours(static_cast<size_t>(1) << bits, GifColorType{0, 0, 0});
  for (int c = 0; c < colours_; ++c) {
    colours[c] = GifColorType{palette[c].r, palette[c].g, palette[c].b};
  }
  int error = 0;
  encoder_->gif = EGifOpen(encoder_.get(), AppendGifBytes, &error);
  if (encoder_->gif == nullptr) {
    encoder_->error = GifErrorString(error);
    return;
  }
  GifFileType* gif = encoder_->gif;
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  // The loop extension: an application block "NETSCAPE2.0" whose sub-block 1 gives the number
  // of repeats, 0 for ever.
  const GifByteType loop[3] = {1, 0, 0};
  // Has to come before the screen descriptor, because that call writes the version into the
  // header.
  EGifSetGifVersion(gif, true);
  if (map == nullptr || EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_ERROR ||
      EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
      EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR) {
    encoder_->error =
        map == nullptr ? GifErrorString(E_GIF_ERR_NOT_ENOUGH_MEM) : GifErrorString(gif->Error);
  }
  // giflib keeps its own copy of the map, so this one is freed on success and failure alike.
  GifFreeMapObject(map);
}

GifAnimation::~GifAnimation() {
  // For an animation dropped without Finish. Closing still writes to the encoder, which as a
  // member outlives this body.
  if (encoder_->gif != nullptr) EGifCloseFile(encoder_->gif, nullptr);
}

void GifAnimation::AddFrame(const std::vector<uint8_t>& pixels, int delay) {
  if (pixels.size() != static_cast<size_t>(width_) * height_)
    CallerFault("not of the picture's size");
  if (delay < 0 || delay > 65535) CallerFault("a delay out of range");
  // With 16 colours, the value 16 would be the transparent index and let the previous frame show
  // through.
  for (const uint8_t p : pixels) {
    if (p >= colours_) CallerFault("a pixel value outside the palette");
  }
  if (finished_) CallerFault("added after the animation was finished");
  ++frame_count_;
  if (!encoder_->error.empty()) return;
  // The first frame whole; each later one where it changed, or one unchanged pixel when
  // nothing did, so that it still takes its time on the screen.
  Rectangle area{0, 0, width_, height_};
  // A frame has at least one pixel, so an empty previous_ can only mean that none was encoded yet.
  const bool first = previous_.empty();
  const int transparent = first ? NO_TRANSPARENT_COLOR : encoder_->transparent;
  if (!first)
    area = ChangedRectangle(pixels, previous_, width_, height_).value_or(Rectangle{0, 0, 1, 1});
  // Each frame is left in place when its time is up, since the next one's transparent pixels and
  // the area outside its rectangle rely on it.
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, transparent};
  GifByteType extension[4];
  const size_t extension_size = EGifGCBToExtension(&control, extension);
  GifFileType* gif = encoder_->gif;
  bool written = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension_size),
                                  extension) != GIF_ERROR &&
                 EGifPutImageDesc(gif, area.left, area.top, area.width, area.height, false,
                                  nullptr) != GIF_ERROR;
  std::vector<GifPixelType> line(static_cast<size_t>(area.width));
  for (int y = area.top; written && y < area.top + area.height; ++y) {
    const size_t row = static_cast<size_t>(y) * width_;
    for (int x = 0; x < area.width; ++x) {
      // Maps a column of the rectangle to the full picture: at width 320, left 10 and top 5, the
      // first pixel is 5 * 320 + 10 = 1610.
      const size_t at = row + area.left + x;
      // The test for a transparent index comes first, as previous_ is empty during the first
      // frame.
      const bool unchanged = transparent != NO_TRANSPARENT_COLOR && pixels[at] == previous_[at];
      line[x] = unchanged ? static_cast<GifPixelType>(transparent) : pixels[at];
    }
    written = EGifPutLine(gif, line.data(), area.width) != GIF_ERROR;
  }
  if (!written) encoder_->error = GifErrorString(gif->Error);
  // The whole picture is kept, not just the rectangle, because the next comparison covers every
  // pixel.
  previous_ = pixels;
}

std::optional<std::string> GifAnimation::Finish(std::string* error) {
  if (finished_) CallerFault("the animation was finished already");
  finished_ = true;
  int close_error = 0;
  // Closing appends the trailer to bytes, so it must precede the move below. An encoder that never
  // opened counts as closed, its error being set already.
  const bool closed =
      encoder_->gif == nullptr || EGifCloseFile(encoder_->gif, &close_error) != GIF_ERROR;
  // Cleared whatever the result, as the handle must not be closed again.
  encoder_->gif = nullptr;
  if (closed && encoder_->error.empty()) return std::move(encoder_->bytes);
  if (error != nullptr) {
    *error = "cannot make the GIF: " +
             (encoder_->error.empty() ? std::string(GifErrorString(close_error)) : encoder_->error);
  }
  return std::nullopt;
}

bool WriteGif(const std::string& bytes, const std::string& path, std::string* error) {
  const auto failed = WriteFileText(path, WriteTarget::kFileOrStream, bytes);
  if (failed && error != nullptr) *error = failed->message;
  return !failed;
}

}  // namespace orb::platform
