// How the PC's text attributes look on a terminal: the colour pairs to set up, and the pair
// and video attributes each attribute byte is drawn with. Pure tables, so they are tested
// without a terminal.
#pragma once

#include <cstdint>

namespace orb::platform::terminal {

// What the terminal can show, richest first.
enum class ColourDepth {
  kSixteen,     // the 16 PC colours as terminal colours 0-15
  kEight,       // 8 colours: the bright foregrounds 8-15 as their base colour in bold
  kMonochrome,  // no colours: bright text bold, a lit background in reverse video
};

// The richest depth a terminal with `colours` colours and `pairs` colour pairs can hold.
ColourDepth ChooseColourDepth(bool has_colours, int colours, int pairs);

// The colour pairs a depth uses are 0 .. PairCount - 1; pair 0 is black on black.
int PairCount(ColourDepth depth);

// Terminal colour numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white, 8-15 their bright versions).
struct PairColours {
  short fg = 0;
  short bg = 0;
  bool operator==(const PairColours&) const = default;
};
PairColours ColoursOfPair(ColourDepth depth, int pair);

// How one cell is drawn.
struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};
CellStyle StyleOf(uint8_t attribute, ColourDepth depth);

}  // namespace orb::platform::terminal
