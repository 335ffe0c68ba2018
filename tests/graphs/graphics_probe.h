// Reading a graphics screen back in tests: its text cells as UTF-8, lit pixels, and the
// pixels a glyph of the 8 x 8 set lights.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/cp437.h"
#include "platform/graphics_screen.h"
#include "tests/support/test_machine.h"

namespace orb::testing {

// len cells of a text row from col, as UTF-8; cells never written read as blanks.
inline std::string CellText(const platform::GraphicsScreen& s, int row, int col, int len) {
  std::string cp437;
  for (int c = col; c < col + len; ++c) {
    const auto& cell = s.TextAt(row, c);
    cp437 += cell.written ? static_cast<char>(cell.ch) : ' ';
  }
  return platform::Cp437ToUtf8(cp437);
}

// A text expected at a row and column of the text cells.
struct TextAt {
  int row, col;
  const char* text;
};

// Checks each text at its place, over as many cells as it has characters.
inline void ExpectTextsAt(const platform::GraphicsScreen& s, const std::vector<TextAt>& texts) {
  for (const TextAt& t : texts) {
    const std::string text(t.text);
    int cells = 0;
    for (const char ch : text) cells += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    EXPECT_EQ(CellText(s, t.row, t.col, cells), text) << "row " << t.row << ", column " << t.col;
  }
}

inline bool Lit(const platform::GraphicsScreen& s, int px, int py) {
  return s.Pixel(px, py) != 0;
}

// Whether (px, py) or one of its vertical neighbours is lit: a steep stretch of a curve may pass
// a row off the value.
inline bool LitNear(const platform::GraphicsScreen& s, int px, int py) {
  return Lit(s, px, py - 1) || Lit(s, px, py) || Lit(s, px, py + 1);
}

inline int Round(float v) {
  return static_cast<int>(std::lround(v));
}

// Whether glyph `code` of the 8 x 8 set, drawn with its cell's left edge at px and top at py,
// lights pixel (x, y).
inline bool GlyphLights(unsigned char code, int px, int py, int x, int y) {
  const int j = y - py, k = x - px - 1;
  if (j < 0 || j > 7 || k < 0 || k > 6) return false;
  return (platform::GraphicsScreen::Glyph8x8(code)[j] >> (7 - k)) & 1;
}

// A fresh program on a headless machine with the delivered parameters, its display values
// set for the adapter of the BIOS.
struct GraphsFixture {
  explicit GraphsFixture(platform::Bios bios = {}) : t(bios), g(t.machine) {
    ui::ScreenSetup(t.machine, g.ui.display);
    params::ParamDefaults(g.params);
    params::MakeWorkingCopies(g.params, g.working);
  }
  void SetSite(float lat, int month, int day) {
    g.params.Lat() = lat;
    g.params.Month() = static_cast<float>(month);
    g.params.Day() = static_cast<float>(day);
    params::MakeWorkingCopies(g.params, g.working);
  }
  platform::GraphicsScreen& screen() { return t.machine.graphics; }
  TestMachine t;
  graphs::Graphs g;
};

}  // namespace orb::testing
