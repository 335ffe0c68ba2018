/*
 * Checks the wave-band fraction table and the insolation box cell by cell, as text rows and colour
 * attributes. The fixture sets up the screen and loads default parameters; a test then calls one
 * display function and reads the rows back. The box tests pass in the plane's totals directly, so
 * every expected figure follows from those arguments and the band fractions.
 */
#include "calc/wave_band.h"

#include <gtest/gtest.h>

#include "tests/calc/reports/screen_text.h"

namespace orb::calc {
namespace {

using testing::At;
using testing::Line;

struct WaveBandTest : ::testing::Test {
  WaveBandTest() : ui(t.machine) {
    ui::ScreenSetup(t.machine, ui.display);
    params::ParamDefaults(params);
  }
  orb::testing::TestMachine t;
  ui::Ui ui;
  params::ParamSet params;
};

// The wavelengths run down each column, twelve to a column: 240 to 350 nm, then 360 to 470 nm. The
// text left on row 5 shows that the rows above the table are blanked too.
TEST_F(WaveBandTest, FractionTableFillsRows11To24FromColumn3) {
  ui.PrintAt(5, 1, "left over");
  ShowWaveFrac(ui);
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(Line(t, r), "") << r;
  EXPECT_EQ(Line(t, 11),
            At(3, "┌────────────┬────────────┬────────────┬─────────────┬──────────────┐"));
  EXPECT_EQ(Line(t, 12),
            At(3, "│240nm: .0014│360nm: .0532│480nm: .1968│600nm: .3568 │1400nm: .8433 │"));
  EXPECT_EQ(Line(t, 14),
            At(3, "│260nm: .0027│380nm: .0700│500nm: .2260│640nm: .4042 │1800nm: .9159 │"));
  EXPECT_EQ(Line(t, 21),
            At(3, "│330nm: .0293│450nm: .1514│570nm: .3191│900nm: .6337 │3200nm: .9822 │"));
  EXPECT_EQ(Line(t, 22),
            At(3, "│340nm: .0372│460nm: .1665│580nm: .3318│1000nm:.6949 │3400nm: .9850 │"));
  EXPECT_EQ(Line(t, 23),
            At(3, "│350nm: .0452│470nm: .1817│590nm: .3444│1200nm:.7840 │3600nm: .9872 │"));
  EXPECT_EQ(Line(t, 24),
            At(3, "└────────────┴────────────┴────────────┴─────────────┴──────────────┘"));
  EXPECT_EQ(Line(t, 25), "");
}

TEST_F(WaveBandTest, BoxCombinesBandAndTimeFrame) {
  ui.SlotColor(3, 0);
  ShowWaveBox(ui, params, model::Plane::Vertical, 40.0f, 41.5f, 20.0f);
  const std::vector<std::string> expected = {
      "╔══════════════════════════════╗",  //
      "║ E.T. solar insolation on the ║",  //
      "║   Vertical plane, in <MJ/m²> ║",  //
      "║  Wave Band TimeFrame  Values ║",  //
      "╠═ ═════════ ═════════ ════════╣",  //
      "║1. Total     Total▀     40.00 ║",  //
      "║2. Total     Total▒     41.50 ║",  //
      "║3. Total     Assig.«    20.00 ║",  //
      "║4. Assig.»   Total      29.10 ║",  // (.7395 - .0121) * 40
      "║5. Assig.    Assig.     14.55 ║",  //
      "║6. 300-1100  Total      29.09 ║",  //
      "║7. 400- 700  Total      15.26 ║",  //
      "║8. 400- 700  Total   (  70.20)║",  //
      "╟══════════════════════════════╢",  //
      "║9. Ratio  :  3/1 =   50.00 %  ║",  //
      "║A. Ratio  :  5/1 =   36.37 %  ║",  //
      "╟──────────────────────────────╢",  //
      "║ Total▀  : sum of hourly cal. ║",  //
      "║ Total▒  : direct calculation ║",  //
      "║ Assig.« :  9:00 to 18:00     ║",  //
      "║ Assig.» :  300  to 1100 nm   ║",  //
      "║ (....)  :  in mole/m²        ║",  //
      "╙──────────────────────────────╜",
  };
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(Line(t, r), At(47, expected[r - 1])) << r;
  // The plane's name in the vertical plane's colour, the rest as before.
  EXPECT_EQ(t.Attr(3, 48), platform::MakeAttribute(12, 0));
  EXPECT_EQ(t.Attr(4, 48), platform::MakeAttribute(11, 0));
}

TEST_F(WaveBandTest, BoxWithoutSunshineLeavesTheRatiosBlank) {
  params.FracLow() = 0.5f;  // a band typed upside down is taken as it is
  params.FracHigh() = 0.25f;
  ShowWaveBox(ui, params, model::Plane::Tilted, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(Line(t, 3), At(47, "║  TILTED    plane, in <MJ/m²> ║"));
  EXPECT_EQ(t.Attr(3, 48), platform::MakeAttribute(14, 0));
  EXPECT_EQ(Line(t, 6), At(47, "║1. Total     Total▀      0.00 ║"));
  EXPECT_EQ(Line(t, 9), At(47, "║4. Assig.»   Total       0.00 ║"));
  EXPECT_EQ(Line(t, 15), At(47, "║                              ║"));
  EXPECT_EQ(Line(t, 16), At(47, "║                              ║"));

  ShowWaveBox(ui, params, model::Plane::Horizontal, 10.0f, 10.0f, 4.0f);
  EXPECT_EQ(Line(t, 3), At(47, "║ Horizontal plane, in <MJ/m²> ║"));
  EXPECT_EQ(Line(t, 9), At(47, "║4. Assig.»   Total      -2.50 ║"));
  EXPECT_EQ(Line(t, 16), At(47, "║A. Ratio  :  5/1 =  -10.00 %  ║"));
}

}  // namespace
}  // namespace orb::calc
