// zod --compare: its options, read as orbexe reads the parameter overrides, and the table it
// writes as text or CSV.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "params/param_file.h"
#include "tests/calc/batch/orbexe_process.h"
#include "tests/support/temp_dir.h"
#include "zod/compare_batch.h"
#include "zod/compare_table.h"
#include "zod/zod_command_line.h"

namespace orb::zod {
namespace {

using orb::testing::ReadFile;
using orb::testing::WriteFile;

// args are the arguments after the program's name. problem is the whole text expected, without the
// "zod: " that the program itself puts in front.
struct BadLine {
  std::vector<std::string> args;
  const char* problem;
};

// Each bad line gets its one line, the override options orbexe's very words.
TEST(CompareCommandLine, ABadLineIsNamedInOneLine) {
  // A value may be an argument of its own or follow an equals sign, and both forms meet the same
  // range check, as 1799 and 2201 show. Single precision comes ahead of the range: 1e40 is more
  // than the 3.4e38 or so a float can hold, and gets that message and not the one for -90 to 90.
  // 04/31 passes the month's range and fails on the day. After -- nothing counts as an option, so
  // --csv there is an unexpected argument.
  const BadLine cases[] = {
      {{"--csv"}, "--csv: needs --compare, --error-year, --constant or --clear-day"},
      {{"--year", "2000"}, "--year: needs --compare, --error-year or --graph"},
      {{"--lat", "40"}, "--lat: needs --compare, --error-year, --graph, --constant or --clear-day"},
      {{"--compare", "--compare"}, "--compare: given twice"},
      {{"--compare=yes"}, "--compare: takes no value"},
      {{"--compare", "--csv=1"}, "--csv: takes no value"},
      {{"--compare", "--year"}, "--year: needs a value"},
      {{"--compare", "--year", "1799"}, "--year: \"1799\" is out of range (1800 to 2200)"},
      {{"--compare", "--year=2201"}, "--year: \"2201\" is out of range (1800 to 2200)"},
      {{"--compare", "--year", "2000.5"}, "--year: \"2000.5\" is not a whole year"},
      {{"--compare", "--year", "MMXX"}, "--year: \"MMXX\" is not a number"},
      {{"--compare", "--year", "2000", "--year", "2001"}, "--year: given twice"},
      {{"--compare", "--param-file="}, "--param-file: needs a file name"},
      {{"--compare", "--lat", "91"}, "--lat: \"91\" is out of range (-90 to 90)"},
      {{"--compare", "--lat", "abc"}, "--lat: \"abc\" is not a number"},
      {{"--compare", "--lat", "1e40"}, "--lat: \"1e40\" is beyond single precision"},
      {{"--compare", "--date", "13/01"}, "--date: month \"13\" is out of range (0 to 12)"},
      {{"--compare", "--date", "04/31"}, "--date: \"04/31\": no such day in this month"},
      {{"--compare", "--date", "6-21"}, "--date: \"6-21\" is not a date MM/DD"},
      {{"--compare", "--dst", "maybe"}, "--dst: \"maybe\" is neither on nor off"},
      {{"--compare", "--kt", "0.5"}, "--kt: needs --ground-level"},
      {{"--compare", "--report", "a"}, "unknown option \"--report\""},
      {{"--compare", "orb.dft"}, "unexpected argument \"orb.dft\""},
      {{"--compare", "--", "--csv"}, "unexpected argument \"--csv\""},
  };
  for (const BadLine& c : cases) {
    const auto parsed = ParseZodCommand(c.args);
    // The parser returns either a command or the text of a problem, so a null pointer here means
    // that the bad line was accepted.
    const std::string* problem = std::get_if<std::string>(&parsed);
    // This has to be an assertion because the next line dereferences the pointer. It ends the
    // test, so the cases after a failing one are not tried.
    ASSERT_NE(problem, nullptr) << c.args.back();
    EXPECT_EQ(*problem, c.problem);
  }
}

TEST(CompareCommandLine, TheOptionsOfACompare) {
  // Both ways of giving a value are mixed. The -33.9 after --lat is taken as its value although it
  // starts with a dash, and ON in capitals counts as on.
  const auto parsed =
      ParseZodCommand({"--compare", "--csv", "--year=1999", "--param-file", "x.dft", "--lat",
                       "-33.9", "--lon=-151.2", "--std-lon", "-150", "--date", "12/15", "--tilt",
                       "30", "--azimuth", "180", "--dst", "ON"});
  // The message is evaluated only when the assertion fails, which is when parsed holds a string;
  // on success this std::get would throw.
  ASSERT_TRUE(std::holds_alternative<ZodCommand>(parsed)) << std::get<std::string>(parsed);
  const ZodCommand& command = std::get<ZodCommand>(parsed);
  EXPECT_EQ(command.action, ZodCommand::Action::kCompare);
  // One option can fill two overrides: --date 12/15 gives Month 12 and Day 15. --dst ON becomes
  // the number 1.
  program::ParamOverrides o;
  o.Lat = -33.9f;
  o.Lloc = -151.2f;
  o.Lst = -150.0f;
  o.Month = 12.0f;
  o.Day = 15.0f;
  o.Tilt = 30.0f;
  o.SurfAz = 180.0f;
  o.DstOn = 1.0f;
  // The whole request is compared, so an option that also changed a field not its own would fail
  // here.
  EXPECT_EQ(command.compare, (CompareRequest{true, 1999, "x.dft", o}));
  // A bare --compare leaves the request at its defaults, so Run({}) in the tests below stands for
  // it.
  EXPECT_EQ(std::get<ZodCommand>(ParseZodCommand({"--compare"})).compare, CompareRequest{});
}

struct CompareBatch : ::testing::Test {
  // Each test gets a fresh copy of the delivered parameters, since one of them saves changed
  // values over it.
  CompareBatch() { WriteFile(dft, ReadFile(ORB_DELIVERED_DFT)); }
  // The request is taken by value because the default file name is replaced by the temporary copy;
  // a request that names another file keeps it. This year is passed in as 2026, so the tests can
  // expect a fixed year.
  CompareOutput Run(CompareRequest request) {
    if (request.param_file == params::kParamFileName) request.param_file = dft;
    return CompareOutputFor(request, dir.File("zod.dft"), 2026);
  }
  // Must stay ahead of dft, whose initialiser uses it: members are initialised in the order of
  // their declaration.
  orb::testing::TempDir dir;
  std::string dft = dir.File("orb.dft");
};

// Splits at newlines and then at commas without regard to quotes, so a quoted field with a comma
// in it would come apart. Empty fields are kept: a,,b gives three.
std::vector<std::vector<std::string>> CsvRecords(const std::string& csv) {
  std::vector<std::vector<std::string>> records;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) {
    // getline removes the \n and leaves the \r, which is checked and then dropped so that it does
    // not stick to the last field. ASSERT_TRUE would not compile in a function that returns a
    // value.
    EXPECT_TRUE(line.ends_with('\r')) << line;
    line.pop_back();
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == ',')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    records.push_back(fields);
  }
  return records;
}

TEST_F(CompareBatch, CsvHasItsHeaderAndARecordPerQuantity) {
  CompareRequest request;
  request.csv = true;
  const CompareOutput out = Run(request);
  ASSERT_EQ(out.problem, "");
  const auto records = CsvRecords(out.text);
  // A header and 13 quantities. Stopping here on a wrong count keeps the fixed indexes below
  // inside the vector.
  ASSERT_EQ(records.size(), 14u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"quantity", "unit", "package", "spencer", "precise",
                                      "package_minus_precise", "spencer_minus_precise"}));
  // A comma inside a name or a value would show up here as an eighth field.
  for (const auto& record : records) EXPECT_EQ(record.size(), 7u) << record[0];
  EXPECT_EQ(records[1][0], "Declination");
  EXPECT_EQ(records[1][2], "23.449783");  // orbexe --csv's text of the float
  EXPECT_EQ(records[5][2], "4:32");       // and its h:mm of a clock time
}

TEST_F(CompareBatch, TheYearChangesOnlyThePreciseSun) {
  CompareRequest request;
  request.csv = true;
  request.year = 1900;
  const auto early = CsvRecords(Run(request).text);
  request.year = 2100;
  const auto late = CsvRecords(Run(request).text);
  ASSERT_EQ(early.size(), late.size());
  int changed = 0;
  // Starts after the header. Fields 0 to 3 are the name, the unit, the package's value and
  // Spencer's, which must not move with the year; field 4 is the precise value, and the two
  // differences after it are not compared.
  for (size_t r = 1; r < early.size(); ++r) {
    for (const size_t k : {0u, 1u, 2u, 3u}) EXPECT_EQ(early[r][k], late[r][k]) << early[r][0];
    changed += early[r][4] != late[r][4] ? 1 : 0;
  }
  // Not all 13 rows have to differ, since a quantity may print as the same text in both years.
  EXPECT_GE(changed, 10);
}

// Without --year the year is zod.dft's, else this year's; a zod.dft it cannot take is said.
TEST_F(CompareBatch, TheYearOfTheSettingsFileOrThisYear) {
  // Only the first 220 characters are searched, so a match further down the table would not count.
  const auto about = [](const CompareOutput& out) { return out.text.substr(0, 220); };
  // No zod.dft has been written yet, so the 2026 that Run passes is used.
  EXPECT_NE(about(Run({})).find("precise sun of 2026"), std::string::npos);
  WriteFile(dir.File("zod.dft"), "year=1977\r\n");
  EXPECT_NE(about(Run({})).find("precise sun of 1977"), std::string::npos);
  // The file's year may run from 0 to 2200, while --year starts at 1800. A value outside is
  // reported with its file and line, not quietly replaced by this year.
  WriteFile(dir.File("zod.dft"), "year=3000\r\n");
  EXPECT_EQ(Run({}).problem, dir.File("zod.dft") +
                                 ", line 1: \"3000\" is out of range (0 to 2200) (--year gives "
                                 "the year without it)");
  // The bad zod.dft is still in place: a year in the request wins, and the table comes out all the
  // same.
  CompareRequest request;
  request.year = 2000;
  EXPECT_NE(about(Run(request)).find("precise sun of 2000"), std::string::npos);
}

// --lat and the rest give the table that the same values in orb.dft give.
TEST_F(CompareBatch, OverridesAreTheSameValuesInTheParameterFile) {
  const auto parsed = ParseZodCommand({"--compare", "--csv", "--lat", "-33.9", "--lon", "-151.2",
                                       "--std-lon", "-150", "--date", "12/15", "--tilt", "30",
                                       "--azimuth", "180", "--dst", "on"});
  const CompareOutput overridden = Run(std::get<ZodCommand>(parsed).compare);
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(dft, p, w);
  p.Lat() = -33.9f;
  p.Lloc() = -151.2f;
  p.Lst() = -150.0f;
  p.Month() = 12;
  p.Day() = 15;
  p.Tilt() = 30;
  p.SurfAz() = 180;
  p.DstOn() = 1;
  // Saved under another name, so that dft keeps the delivered values for the last comparison.
  const std::string edited = dir.File("sydney.dft");
  params::ParamSave(edited, p);
  CompareRequest from_file;
  from_file.csv = true;
  from_file.param_file = edited;
  // Without this, two runs that both failed with an empty text would compare equal.
  ASSERT_EQ(overridden.problem, "");
  EXPECT_EQ(overridden.text, Run(from_file).text);
  CompareRequest delivered;
  delivered.csv = true;
  // Shows that these values change the table at all; if both routes ignored them, the equality
  // above would still hold.
  EXPECT_NE(overridden.text, Run(delivered).text);
}

TEST_F(CompareBatch, AFileItCannotReadOrALatitudeOffTheEarthIsSaid) {
  CompareRequest request;
  request.param_file = dir.File("none.dft");
  EXPECT_EQ(Run(request).problem, "File not found (" + request.param_file + ")");
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(dft, p, w);
  // The file takes a latitude of 100 as it is; the range is enforced when the comparison is run
  // from it.
  p.Lat() = 100;
  params::ParamSave(dft, p);
  EXPECT_EQ(Run({}).problem, dft + ": the latitude 100 is out of range (-90 to 90)");
  // The latitude is put back in range first, so that the date is the problem left to report.
  p.Lat() = 40;
  p.Month() = 2;
  p.Day() = 30;
  params::ParamSave(dft, p);
  EXPECT_EQ(Run({}).problem, "Error entry, no such day in this month: 02/30");
}

// The real program: the text on standard output, a bad line's status 2 with its line and the
// usage, a full disk's status 1.
TEST(CompareProgram, WritesTheTableOrSaysWhatIsWrong) {
  // The program runs in this directory and finds orb.dft there by its default name.
  orb::testing::TempDir dir;
  WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT));
  // The year is given because the precise declination, 23.4377 below, depends on it; otherwise the
  // result would change with the year of the test run.
  const auto run = orb::testing::RunProgram(ORB_ZOD, {"--compare", "--year", "2026"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("Compare: the package's formulas")) << run.out;
  // The leading newline ties the name to the start of a row. The first number is the CSV's
  // 23.449783 rounded to three decimals.
  EXPECT_NE(run.out.find("\nDeclination         degree         23.450   23.4520   23.4377"),
            std::string::npos)
      << run.out;
  const auto bad = orb::testing::RunProgram(ORB_ZOD, {"--compare", "--lat", "91"}, dir.path());
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            std::string("zod: --lat: \"91\" is out of range (-90 to 90)\n") + kZodUsage + "\n");
  EXPECT_EQ(bad.out, "");
  // On Linux, /dev/full can be opened but refuses writes for lack of space, so the program must
  // notice the failure while writing or flushing its output.
  const auto full =
      orb::testing::RunProgram(ORB_ZOD, {"--compare", "--csv"}, dir.path(), "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_TRUE(full.err.starts_with("zod: cannot write standard output")) << full.err;
}

}  // namespace
}  // namespace orb::zod
