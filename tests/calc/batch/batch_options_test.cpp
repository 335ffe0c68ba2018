#include "calc/batch_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace orb::calc {
namespace {

std::variant<CommandLine, std::string> Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

std::string Problem(const std::vector<std::string_view>& args) {
  const auto parsed = Parse(args);
  return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "(none)";
}

ReportRequest Request(const std::vector<std::string_view>& args) {
  const auto parsed = Parse(args);
  EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  if (!std::holds_alternative<CommandLine>(parsed)) return {};
  EXPECT_EQ(std::get<CommandLine>(parsed).kind, CommandKind::kReport);
  return std::get<CommandLine>(parsed).report;
}

TEST(OrbexeCommandLine, TheKindOfRunFollowsTheFirstDecidingOption) {
  struct Case {
    std::vector<std::string_view> args;
    CommandKind kind;
  };
  const Case cases[] = {
      {{}, CommandKind::kInteractive},
      {{"--help"}, CommandKind::kHelp},
      {{"-h"}, CommandKind::kHelp},
      {{"--version"}, CommandKind::kVersion},
      {{"--init"}, CommandKind::kInit},
      {{"--report", "d"}, CommandKind::kReport},
      // Help answers whatever follows it, even a line that would be wrong.
      {{"--report", "d", "--help", "--lat", "abc"}, CommandKind::kHelp},
      // "--" ends the options: nothing after it is one.
      {{"--report", "d", "--"}, CommandKind::kReport},
      {{"--"}, CommandKind::kInteractive},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<CommandLine>(parsed).kind, c.kind) << c.args.size();
  }
}

TEST(OrbexeCommandLine, ValuesComeAfterABlankOrAnEqualsSign) {
  ReportRequest expected;
  expected.report = 'a';
  expected.csv = true;
  expected.table = "Horizontal";
  expected.Kt = 0.5f;
  expected.Rho = 0.7f;
  expected.param_file = "my.dft";
  expected.overrides.Lat = -33.9f;
  expected.overrides.Lloc = -151.2f;
  expected.overrides.Lst = -150.0f;
  expected.overrides.Month = 12.0f;
  expected.overrides.Day = 1.0f;
  expected.overrides.Tilt = 30.0f;
  expected.overrides.SurfAz = 180.0f;
  expected.overrides.DstOn = 1.0f;
  EXPECT_EQ(
      Request({"--report",  "a",         "--csv",        "--table", "Horizontal", "--kt",   "0.5",
               "--rho",     ".7",        "--param-file", "my.dft",  "--lat",      "-33.9",  "--lon",
               "-151.2",    "--std-lon", "-150",         "--date",  "12/01",      "--tilt", "30",
               "--azimuth", "180",       "--dst",        "on"}),
      expected);
  EXPECT_EQ(Request({"--report=A", "--csv", "--table=Horizontal", "--kt=0.5", "--rho=.7",
                     "--param-file=my.dft", "--lat=-33.9", "--lon=-151.2", "--std-lon=-150",
                     "--date=12/1", "--tilt=30", "--azimuth=180", "--dst=ON"}),
            expected);
}

// Numbers read as the forms read them: blanks around them, a leading point, either exponent
// letter; single precision as the parameters hold it.
TEST(OrbexeCommandLine, NumbersAreReadAsTheFormsReadThem) {
  struct Case {
    std::string_view text;
    float value;
  };
  const Case cases[] = {{"1E+20", 1e20f}, {"  40.5 ", 40.5f}, {"-.5", -0.5f},
                        {"1D2", 100.0f},  {"+7", 7.0f},       {"0.1", 0.1f}};
  for (const Case& c : cases)
    EXPECT_EQ(Request({"--report", "d", "--tilt", c.text}).overrides.Tilt, c.value) << c.text;
}

TEST(OrbexeCommandLine, ABadLineNamesItsProblem) {
  struct Case {
    std::vector<std::string_view> args;
    std::string problem;
  };
  const Case cases[] = {
      {{"--report", "d", "--lat", "abc"}, "--lat: \"abc\" is not a number"},
      {{"--report", "d", "--lat", "12abc"}, "--lat: \"12abc\" is not a number"},
      {{"--report", "d", "--lat", "1e"}, "--lat: \"1e\" is not a number"},
      {{"--report", "d", "--lat="}, "--lat: \"\" is not a number"},
      {{"--report", "d", "--lat", "nan"}, "--lat: \"nan\" is not a number"},
      {{"--report", "d", "--tilt", "inf"}, "--tilt: \"inf\" is not a number"},
      {{"--report", "d", "--tilt", "1e40"}, "--tilt: \"1e40\" is beyond single precision"},
      {{"--report", "d", "--azimuth", "-1E+39"},
       "--azimuth: \"-1E+39\" is beyond single precision"},
      {{"--report", "d", "--lat"}, "--lat: needs a value"},
      {{"--report", "e"}, "--report: \"e\" is no report (a, b, c or d)"},
      {{"--report", "ab"}, "--report: \"ab\" is no report (a, b, c or d)"},
      {{"--report", "d", "--date", "13/01"}, "--date: month \"13\" is out of range (0 to 12)"},
      {{"--report", "d", "--date", "06/32"}, "--date: day \"32\" is out of range (0 to 31)"},
      {{"--report", "d", "--date", "6.5/21"}, "--date: month \"6.5\" is not a whole number"},
      {{"--report", "d", "--date", "04/31"}, "--date: \"04/31\": no such day in this month"},
      {{"--report", "d", "--date", "0621"}, "--date: \"0621\" is not a date MM/DD"},
      {{"--report", "d", "--date", "6/2/1"}, "--date: \"6/2/1\" is not a date MM/DD"},
      {{"--report", "d", "--date", "/21"}, "--date: month \"\" is not a number"},
      {{"--report", "d", "--dst", "yes"}, "--dst: \"yes\" is neither on nor off"},
      {{"--report", "a", "--kt", "1.5"}, "--kt: \"1.5\" is out of range (0 to 1)"},
      // The form takes any latitude; a run without a screen takes the Earth's.
      {{"--report", "d", "--lat", "90.5"}, "--lat: \"90.5\" is out of range (-90 to 90)"},
      {{"--report", "b", "--lat=-1E+3"}, "--lat: \"-1E+3\" is out of range (-90 to 90)"},
      {{"--report", "a", "--rho", "-0.1"}, "--rho: \"-0.1\" is out of range (0 to 1)"},
      {{"--report", "a", "--ground", "-3"}, "--ground: \"-3\" is below the minimum 0"},
      {{"--report", "b", "--kt", "0.5"}, "--kt: only for report a"},
      {{"--report", "d", "--rho", "0.5"}, "--rho: only for report a"},
      {{"--report", "a", "--kt", "0.5", "--ground", "20"},
       "--ground: not with --kt (the clearness index is computed from it)"},
      {{"--report", "b", "--sites", "s.csv", "--lon", "3"},
       "--lon: not with --sites (each row gives its own)"},
      {{"--report", "d", "--lat", "1", "--lat", "2"}, "--lat: given twice"},
      {{"--lat", "40"}, "--lat: needs --report"},
      {{"--csv"}, "--csv: needs --report"},
      {{"--report", "d", "--csv=yes"}, "--csv: takes no value"},
      {{"--init", "--csv"}, "--csv: not with --init"},
      {{"--report", "d", "--init"}, "--report: not with --init"},
      {{"--bogus"}, "--bogus: no such option"},
      {{"-x"}, "\"-x\": no such option"},
      {{"-hx"}, "\"-hx\": no such option"},
      {{"report"}, "\"report\": not an option (orbexe takes options only)"},
      {{"--report", "d", "--", "--help"}, "\"--help\": not an option (orbexe takes options only)"},
      {{"--", "-h"}, "\"-h\": not an option (orbexe takes options only)"},
      {{"--report", "d", "--param-file="}, "--param-file: needs a file name"},
      {{"--report", "d", "--lat", "\x1b]2;x\x07"}, "--lat: \"\\x1B]2;x\\x07\" is not a number"},
  };
  for (const Case& c : cases) EXPECT_EQ(Problem(c.args), c.problem);
}

TEST(OrbexeCommandLine, TheFormLimitsAreInclusive) {
  const ReportRequest low = Request({"--report", "a", "--date", "0/0", "--kt", "0", "--rho", "0"});
  EXPECT_EQ(low.overrides.Month, 0.0f);
  EXPECT_EQ(low.overrides.Day, 0.0f);
  const ReportRequest high =
      Request({"--report", "a", "--date", "12/31", "--kt", "1", "--rho", "1"});
  EXPECT_EQ(high.overrides.Month, 12.0f);
  EXPECT_EQ(high.overrides.Day, 31.0f);
  EXPECT_EQ(Request({"--report", "a", "--ground", "0"}).GroundMJ, 0.0f);
  EXPECT_EQ(Request({"--report", "d", "--lat", "90"}).overrides.Lat, 90.0f);
  EXPECT_EQ(Request({"--report", "d", "--lat", "-90"}).overrides.Lat, -90.0f);
  // Whole numbers as the forms read them, as orbgraph reads its date too.
  EXPECT_EQ(Request({"--report", "d", "--date", "06.0/ 21"}).overrides.Month, 6.0f);
  // 29 February is a day the calendar takes (as 1 March).
  EXPECT_EQ(Request({"--report", "d", "--date", "2/29"}).overrides.Day, 29.0f);
}

TEST(OrbexeCommandLine, OverridesReplaceOnlyTheParametersGiven) {
  params::ParamSet p;
  params::ParamDefaults(p);
  params::ParamSet expected = p;
  ParamOverrides o;
  o.Lat = 10.0f;
  o.DstOn = 1.0f;
  ApplyOverrides(o, p);
  expected.Lat() = 10.0f;
  expected.DstOn() = 1.0f;
  EXPECT_EQ(p, expected);
}

}  // namespace
}  // namespace orb::calc
