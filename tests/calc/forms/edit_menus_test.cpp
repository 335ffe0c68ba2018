/*
 * Sends scripted keys through EditMenus and its four forms and checks the boxes drawn, the
 * messages for refused values, and where accepted values end up. An accepted value goes into
 * calc.params, while the rounded copies in calc.working are refreshed form by form. A script that
 * returns normally leaves the form with q and then the bar with b; one that stops earlier ends in
 * ScriptEnded with the screen kept for checking. Some tests skip the keys and call the form layout
 * or the limit readers directly, and one goes through RunCalculator to follow an edit into the
 * file and back.
 */
#include "calc/edit_menus.h"

#include <gtest/gtest.h>

#include "calc/main_menu.h"
#include "tests/calc/forms/calc_fixture.h"

namespace orb::calc {
namespace {

using namespace forms_testing;
using platform::MakeAttribute;

struct EditMenusTest : CalcFixture, ::testing::Test {};

TEST_F(EditMenusTest, TheEditBarShowsItsItemsAndHelpLines) {
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);
  EXPECT_EQ(Cells(t, 1, 1, 50), "  Parameters  Daylight  Waveband  Latitude  Back  ");
  EXPECT_EQ(Line(t, 2), "  Edit the major parameters");
  EXPECT_EQ(t.Attr(1, 3), MakeAttribute(15, 12));  // Parameters marked on entry

  // The second call opens on Parameters again, the first item, so a single step left wraps round
  // to the last.
  t.keys.Type(keys::kLeft);  // round to Back
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);
  EXPECT_EQ(Line(t, 2), "  Back to previous menu");
}

TEST_F(EditMenusTest, BackReturnsWithTheParametersAsTheyWere) {
  const params::ParamSet before = calc.params;
  Choose("b");
  EditMenus(calc);
  EXPECT_EQ(calc.params, before);
}

TEST_F(EditMenusTest, TheMainFormShowsLabelsAndValuesInItsBox) {
  t.keys.Type(keys::kEnter);
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);
  const int w = 51;  // longest label 42, longest value 4, plus 5
  // The title has 24 characters, which leaves 27 of the 51 cells blank; the odd one goes to the
  // right, giving 13 and 14.
  EXPECT_EQ(Cells(t, 5, 10, w),
            std::string(13, ' ') + "PARAMETERS CHANGING MENU" + std::string(14, ' '));
  EXPECT_EQ(Cells(t, 6, 10, w), "▌" + std::string(49, '-') + "▐");
  EXPECT_EQ(Cells(t, 7, 10, w), "▌ 1.  Latitude, in degree                    40.5 ▐");
  EXPECT_EQ(Cells(t, 8, 10, w), "▌ 2.  Longitude, (East< 0°, West > 0°)       74.5 ▐");
  EXPECT_EQ(Cells(t, 10, 10, w), "▌ 4.  Month of the year                      6    ▐");
  EXPECT_EQ(Cells(t, 13, 10, w), "▌ 7.  Surface Azimuth angle, (due South=0°)  0    ▐");
  EXPECT_EQ(Cells(t, 14, 10, w), "▌                                            ^    ▐");
  EXPECT_EQ(Cells(t, 15, 10, w), "▌ Q. -----RETURN TO MAIN MENU------------    >>>  ▐");
  EXPECT_EQ(Cells(t, 16, 10, w), "   Use ←↑↓→ to move then press <Enter> to select   ");
  EXPECT_EQ(t.Attr(15, 11), MakeAttribute(0, 10));  // the return line marked first
}

TEST(ParamFormSpec, ShortestTextsWithoutTheSignBlank) {
  // Seven values for nine lines: the last two are the separator and the return line, whose value
  // texts stay empty. A fraction drops its leading zero (.0121), and a very small number changes
  // to exponent form (1E-07).
  const std::vector<float> values{40.5f, -74.5f, 75, .0121f, 1e-7f, 0, 45};
  const ui::FormSpec form_spec = ParamFormSpec(MainParamForm(), values);
  std::vector<std::string> shown;
  for (const ui::FormLine& line : form_spec.lines) shown.push_back(line.value);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"40.5", "-74.5", "75", ".0121", "1E-07", "0", "45", "", ""}));
  EXPECT_EQ(form_spec.lines[7].kind, ui::FormLine::Kind::kSeparator);
  EXPECT_EQ(form_spec.lines[8].kind, ui::FormLine::Kind::kExit);
}

// File position (1-19) of item `item` of form `form`.
int FileIndex(char form, int item) {
  // The file does not follow the order of the forms: form 1 holds positions 1-7, form 3 holds
  // 8-13, form 2 holds 14-16 and form 4 holds 17-19. Item 4 of form 3 is therefore 7 + 4 = 11. Any
  // other character is taken as form 4, so callers must pass '1' to '4'.
  switch (form) {
    case '1':
      return item;
    case '2':
      return 13 + item;
    case '3':
      return 7 + item;
    default:
      return 16 + item;
  }
}

struct RangeCase {
  char form;
  int item;
  const char* typed;
  std::string message;
};

TEST(EditMenusRange, RefusedValuesBlinkTheirMessageAndKeepTheOldValue) {
  const std::string above = "The input value exceeds the maximum range--";
  const std::string below = "The input value lower than the minimum range--";
  // The limit is printed as the form's own text, so the month shows "00" and the daylight item
  // keeps the blanks of "0  ". Where a form sets no limit on that side, the largest float takes
  // its place. The last case breaks both kinds of limit, and the form's own 0 is the one named.
  const std::vector<RangeCase> cases = {
      {'1', 4, "13", above + "12"},
      {'1', 5, "32", above + "31"},
      {'1', 4, "-1", below + "00"},
      {'1', 1, "1e40", above + "3.402823E+38"},  // no limit, but too large to keep
      {'1', 2, "-1E400", below + "-3.402823E+38"},
      {'2', 1, "2", above + "1"},
      {'2', 3, "366", above + "365"},
      {'2', 2, "-1", below + "0  "},
      {'3', 3, "-0.1", below + "0"},
      {'3', 6, "1e40", above + "3.402823E+38"},
      {'4', 2, "-5", below + "0"},
      {'4', 3, "-1e40", below + "0"},
  };
  for (const RangeCase& c : cases) {
    const std::string item = std::to_string(c.item);
    {  // the message while it waits for a key
      CalcFixture f;
      f.Choose(std::string(1, c.form));
      f.Edit(item, c.typed);
      EXPECT_THROW(EditMenus(f.calc), platform::ScriptEnded);
      // size() counts bytes and Cells counts screen cells; the two agree because these messages
      // are plain ASCII.
      EXPECT_EQ(Cells(f.t, 24, 5, static_cast<int>(c.message.size())), c.message) << c.typed;
      EXPECT_EQ(f.t.Attr(24, 5), MakeAttribute(31, 0)) << c.typed;
    }
    {  // a key takes it away; the form goes on and the value is the old one
      CalcFixture f;
      const params::ParamSet before = f.calc.params;
      f.Choose(std::string(1, c.form));
      f.Edit(item, c.typed);
      // This key is used up by the message. The q after it is the first one the form sees, so the
      // script would go wrong if the message did not wait.
      f.t.keys.Type("x");
      f.Choose("q");
      f.Choose("b");
      EditMenus(f.calc);
      EXPECT_EQ(f.calc.params, before) << c.form << " " << c.item << " " << c.typed;
      EXPECT_EQ(Line(f.t, 24).find("The input"), std::string::npos);
    }
  }
}

// Here value is the number the parameter must hold afterwards, which can differ from the typed
// text: "abc" is taken as 0.
struct AcceptCase {
  char form;
  int item;
  const char* typed;
  float value;
};

TEST(EditMenusAccept, AcceptedValuesReachTheirParameterAndNoOther) {
  // The limits themselves are accepted: 0 and 12 for the month, 1 for the first daylight item, 365
  // for its third. Blanks after a number do no harm.
  const std::vector<AcceptCase> cases = {
      {'1', 4, "0", 0},          {'1', 5, "0", 0},
      {'1', 4, "12", 12},        {'1', 4, "abc", 0},
      {'1', 1, "40.5", 40.5f},   {'1', 6, "90  ", 90},
      {'1', 7, "-45.5", -45.5f}, {'2', 1, "1", 1},
      {'2', 2, "0", 0},          {'2', 3, "365", 365},
      {'3', 1, "400", 400},      {'3', 4, ".6949", .6949f},
      {'3', 6, "24", 24},        {'4', 1, "-10", -10},
      {'4', 3, "12", 12},        {'3', 1, "0.0000001", 1e-7f},  // typed past column 80
  };
  for (const AcceptCase& c : cases) {
    CalcFixture f;
    params::ParamSet expected = f.calc.params;
    // One field is changed in a copy and the whole set is compared, so a value that lands in the
    // wrong parameter fails as well. For item 3 of form 2 the field is 13 + 3 = 16.
    expected.ByFileIndex(FileIndex(c.form, c.item)) = c.value;
    f.Choose(std::string(1, c.form));
    f.Edit(std::to_string(c.item), c.typed);
    f.Choose("q");
    f.Choose("b");
    EditMenus(f.calc);
    EXPECT_EQ(f.calc.params, expected) << c.form << " " << c.item << " " << c.typed;
  }
}

TEST_F(EditMenusTest, EachFormRefreshesTheWorkingCopiesOfItsOwnGroup) {
  calc.params.DstOn() = 1;  // as after the defaults came back: not yet in the copies
  Choose("1");
  Edit("4", "7.5");
  Edit("6", "30");
  Choose("q");
  t.keys.Type(keys::kRight);  // the bar stays on Parameters; on to Daylight
  t.keys.Type(keys::kEnter);
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);  // in the daylight form
  // The copy is a whole number, and a half goes to the even neighbour. The parameter itself keeps
  // 7.5, so the fraction is not lost from the file.
  EXPECT_EQ(calc.working.MonthW, 8);                     // 7.5 rounds to the even 8
  EXPECT_EQ(calc.params.Month(), 7.5f);
  EXPECT_EQ(calc.working.TiltW, 30);
  EXPECT_EQ(calc.working.DstOnW, 0);  // form 1 leaves the daylight copies alone

  Choose("2");
  // Leaving the form is enough to refresh its copies, with no edit made. The first call was cut
  // off inside this form, and DstOnW was still 0 then.
  Choose("q");
  Choose("b");
  EditMenus(calc);
  EXPECT_EQ(calc.working.DstOnW, 1);
}

TEST_F(EditMenusTest, TheWaveBandFormStandsAboveTheSpectralTable) {
  Choose("3");
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);
  EXPECT_EQ(Cells(t, 11, 3, 5), "┌────");
  EXPECT_EQ(Cells(t, 12, 3, 13), "│240nm: .0014");
  EXPECT_NE(Line(t, 1).find("Assigned Wave Band and Time Frame"), std::string::npos);
  // Labels 55 wide, values 5 (".0121"): the box is 65 wide and reaches column 79.
  EXPECT_EQ(Cells(t, 3, 15, 65),
            "▌ 1. Lower Bound (L.B) of Waveband, nm  ╔═════════════╗   300   ▐");
  // No separator: the return line follows line 6 at once.
  EXPECT_NE(Cells(t, 9, 15, 62).find("RETURN   TO   MAIN   MENU ------------   >>>"),
            std::string::npos);
}

TEST_F(EditMenusTest, ALongWaveBandValueIsCutAtTheFrameAtColumnEighty) {
  Choose("3");
  Edit("1", "123456789");  // kept as 1.234568E+08, 12 characters
  Choose("q");
  // The form is opened a second time because the width of its box depends on the value just
  // stored.
  Choose("3");
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);
  // The literal is rounded to a float just as the typed digits are, so the comparison can be
  // exact.
  EXPECT_EQ(calc.params.WbLow(), 123456789.f);
  // Uncut, the box would be 55 + 12 + 5 = 72 wide and run from column 15 to 86. The value starts
  // at column 73, so seven of its characters fit before the frame at column 80.
  EXPECT_EQ(Cells(t, 3, 15, 66),
            "▌ 1. Lower Bound (L.B) of Waveband, nm  ╔═════════════╗   1.23456▐");
  // Text running past column 80 could turn up at the start of the next row; these cells left of
  // the box show that none did.
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(Cells(t, r, 1, 14), std::string(14, ' ')) << r;
}

TEST_F(EditMenusTest, TheLatitudeFormHasItsTitleAtRowTen) {
  Choose("4");
  EXPECT_THROW(EditMenus(calc), platform::ScriptEnded);
  EXPECT_EQ(Cells(t, 10, 15, 46), " Assigned Latitude Rang (Northern Hemisphere) ");
  // The title (44) is wider than labels (38) and values (2) with their 5: the box is 46.
  EXPECT_EQ(Cells(t, 12, 15, 46), "▌ 1. Lower Bound of Latitude, (> 0°)     0   ▐");
}

TEST_F(EditMenusTest, EditsAreSavedByTheMainMenuAndShownAtTheNextStart) {
  t.keys.Type(keys::kEnter);  // Edit
  t.keys.Type(keys::kEnter);  // Parameters
  Edit("1", "-33.9");
  Edit("2", "-151.2");
  Choose("q");
  Choose("b");
  // Quitting is what writes the file; leaving the Edit bar has only brought the program back to
  // the main bar.
  Choose("9");
  RunCalculator(calc);

  const std::string saved = ReadFile(calc.param_path);
  const std::string delivered = ReadFile(ORB_DELIVERED_DFT);
  EXPECT_EQ(FileLine(saved, 1), "-33.9 ");
  EXPECT_EQ(FileLine(saved, 2), "-151.2 ");
  for (int k = 3; k <= 19; ++k) EXPECT_EQ(FileLine(saved, k), FileLine(delivered, k)) << k;
  EXPECT_EQ(saved.substr(saved.find(FileLine(saved, 3))),
            delivered.substr(delivered.find(FileLine(delivered, 3))));

  // A second machine and calculator share nothing with the first but the file, so the values seen
  // below must have come from it.
  orb::testing::TestMachine next;
  Calculator again(next.machine);
  again.param_path = calc.param_path;
  next.keys.Type({keys::kEnter, keys::kEnter});
  EXPECT_THROW(RunCalculator(again), platform::ScriptEnded);
  // Values begin at column 55 whatever their length. The longer -151.2 widens the box to 42 + 6 +
  // 5 = 53, but only to the right.
  EXPECT_EQ(Cells(next, 7, 55, 5), "-33.9");
  EXPECT_EQ(Cells(next, 8, 55, 6), "-151.2");
}

// The command line takes its limits from these texts, so a misread field would let a value
// through that the form refuses (or refuse one it takes).
TEST(FormLimits, EachLineGivesItsOwnLowerAndUpperLimitOrNone) {
  struct Case {
    const ParamForm& form;
    int line;
    std::optional<float> lower, upper;
  };
  const Case cases[] = {
      {MainParamForm(), 1, std::nullopt, std::nullopt},  // latitude
      {MainParamForm(), 4, 0.0f, 12.0f},                 // month
      {MainParamForm(), 5, 0.0f, 31.0f},                 // day
      {MainParamForm(), 7, std::nullopt, std::nullopt},  // azimuth
      {DaylightForm(), 1, 0.0f, 1.0f},
      {DaylightForm(), 3, 0.0f, 365.0f},  // "0  ": blanks after the number
      {WaveBandForm(), 6, 0.0f, std::nullopt},
      {LatitudeRangeForm(), 1, std::nullopt, std::nullopt},
      {LatitudeRangeForm(), 2, 0.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LowerLimit(c.form, c.line), c.lower) << c.form.title << " line " << c.line;
    EXPECT_EQ(UpperLimit(c.form, c.line), c.upper) << c.form.title << " line " << c.line;
  }
}

}  // namespace
}  // namespace orb::calc
