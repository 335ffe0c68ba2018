// A GIF read back with giflib's own reader (DGifSlurp), for the tests of the animations.
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics_palette.h"

namespace orb::testing {

// An animation as giflib's own reader finds it: the frames composed as a viewer shows them,
// each drawn over the last within its rectangle, its transparent pixels leaving what was there.
struct ReadBack {
  int width = 0;
  int height = 0;
  std::vector<platform::Rgb> palette;  // the global colour map
  std::vector<std::vector<uint8_t>> frames;
  std::vector<int> delays;
  std::vector<int> disposals;
  bool loops_forever = false;
  std::string error;
};

struct GifFileCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

inline ReadBack ReadGif(const std::string& path) {
  ReadBack out;
  int error = 0;
  std::unique_ptr<GifFileType, GifFileCloser> gif(DGifOpenFileName(path.c_str(), &error));
  if (!gif) {
    out.error = GifErrorString(error);
    return out;
  }
  if (DGifSlurp(gif.get()) == GIF_ERROR) {
    out.error = GifErrorString(gif->Error);
    return out;
  }
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  for (int c = 0; gif->SColorMap != nullptr && c < gif->SColorMap->ColorCount; ++c) {
    const GifColorType colour = gif->SColorMap->Colors[c];
    out.palette.push_back(platform::Rgb{colour.Red, colour.Green, colour.Blue});
  }
  std::vector<uint8_t> canvas(static_cast<size_t>(out.width) * out.height, 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
          next.Bytes[0] == 1) {
        out.loops_forever = next.Bytes[1] == 0 && next.Bytes[2] == 0;
      }
    }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    out.delays.push_back(control.DelayTime);
    out.disposals.push_back(control.DisposalMode);
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const uint8_t p = image.RasterBits[static_cast<size_t>(y) * d.Width + x];
        if (p != control.TransparentColor) {
          canvas[static_cast<size_t>(d.Top + y) * out.width + d.Left + x] = p;
        }
      }
    }
    out.frames.push_back(canvas);
  }
  return out;
}

}  // namespace orb::testing
