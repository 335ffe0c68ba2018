#include "platform/terminal/colour_table.h"

#include <array>

namespace orb::platform::terminal {
namespace {

// The PC counts its colours blue = 1, red = 4; terminals count red = 1, blue = 4.
constexpr std::array<short, 8> kTerminalColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// One way of showing the 16 foregrounds and 8 backgrounds.
struct Scheme {
  std::array<short, 16> fg_colour;  // terminal colour of each PC foreground
  std::array<bool, 16> fg_bold;     // drawn in bold to look bright
  int pair_stride;                  // colour pairs per background; 0 when there are no colours
  bool reverse_on_background;       // a background other than black shows as reverse video
};

constexpr std::array<bool, 16> kNoBold = {};
constexpr std::array<bool, 16> kBoldBright = {false, false, false, false, false, false,
                                              false, false, true,  true,  true,  true,
                                              true,  true,  true,  true};

constexpr Scheme kSchemes[] = {
    // kSixteen: pair = background * 16 + foreground.
    {{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15}, kNoBold, 16, false},
    // kEight: pair = background * 8 + (foreground & 7).
    {{0, 4, 2, 6, 1, 5, 3, 7, 0, 4, 2, 6, 1, 5, 3, 7}, kBoldBright, 8, false},
    // kMonochrome.
    {{}, kBoldBright, 0, true},
};

const Scheme& SchemeOf(ColourDepth depth) {
  return kSchemes[static_cast<int>(depth)];
}

}  // namespace

ColourDepth ChooseColourDepth(bool has_colours, int colours, int pairs) {
  if (!has_colours) return ColourDepth::kMonochrome;
  if (colours >= 16 && pairs >= PairCount(ColourDepth::kSixteen)) return ColourDepth::kSixteen;
  if (colours >= 8 && pairs >= PairCount(ColourDepth::kEight)) return ColourDepth::kEight;
  return ColourDepth::kMonochrome;
}

int PairCount(ColourDepth depth) {
  const int stride = SchemeOf(depth).pair_stride;
  return stride == 0 ? 1 : stride * 8;
}

PairColours ColoursOfPair(ColourDepth depth, int pair) {
  const Scheme& scheme = SchemeOf(depth);
  if (scheme.pair_stride == 0 || pair < 0 || pair >= PairCount(depth)) return {};
  return {scheme.fg_colour[pair % scheme.pair_stride],
          kTerminalColourOfPc[pair / scheme.pair_stride]};
}

CellStyle StyleOf(uint8_t attribute, ColourDepth depth) {
  const Scheme& scheme = SchemeOf(depth);
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  CellStyle style;
  style.pair = scheme.pair_stride == 0 ? 0 : bg * scheme.pair_stride + fg % scheme.pair_stride;
  style.bold = scheme.fg_bold[fg];
  style.blink = (attribute & 0x80) != 0;
  style.reverse = scheme.reverse_on_background && bg != 0;
  return style;
}

}  // namespace orb::platform::terminal
