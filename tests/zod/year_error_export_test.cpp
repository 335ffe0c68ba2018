// `zod --error-year --csv` and `zod --graph`: the CSV's rows against the models they come from,
// the pictures written without a screen, and bad input refused.
#include "zod/year_error_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/precise_sun.h"
#include "model/sun_day.h"
#include "params/param_file.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "tests/zod/year_error_site.h"
#include "zod/year_error_graph.h"

namespace orb::zod {
namespace {

namespace fs = std::filesystem;
using orb::testing::Quote;
using orb::testing::ReadFile;

// Checks the year's CSV by parsing it back and comparing cells, found by date and column name,
// with the models called directly and with the graphs' own lines. Split and Csv do the parsing for
// both kinds of CSV test: those that call ErrorYearCsv in the process, and those that run the
// built program through a shell in a temporary folder. The picture tests instead call RunZodBatch
// on a test machine and look into the files it writes.
std::vector<std::string> Split(std::string line) {
  // Reading up to the line feed leaves the CR of the CR LF, which would otherwise stick to the
  // last cell and keep the last column's name from matching.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  // getline yields no cell after a final comma: "a,b," gives two, and the third, empty one is
  // added here so that the row keeps its full width.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The first line becomes the header and the others the rows, so rows[0] is the first day. Cells
// stay text, which lets a test tell an empty cell from a zero.
struct Csv {
  explicit Csv(const std::string& text) {
    std::stringstream in(text);
    std::string line;
    std::getline(in, line);
    header = Split(line);
    while (std::getline(in, line)) rows.push_back(Split(line));
  }
  // An unknown name fails the test but does not stop it: the lookup goes on with column 0, the
  // date.
  int Column(const std::string& name) const {
    for (size_t k = 0; k < header.size(); ++k) {
      if (header[k] == name) return static_cast<int>(k);
    }
    ADD_FAILURE() << name;
    return 0;
  }
  // An unknown date is a failure too, and the first row stands in for it, so the CSV must have at
  // least one row.
  const std::vector<std::string>& Row(const std::string& date) const {
    for (const auto& row : rows) {
      if (row[0] == date) return row;
    }
    ADD_FAILURE() << date;
    return rows.front();
  }
  // For filled cells only: std::stod throws on an empty one, such as a sunrise on a polar day.
  double Value(const std::string& date, const std::string& column) const {
    return std::stod(Row(date)[static_cast<size_t>(Column(column))]);
  }
  // The date of the largest value by size in a column, the first of equal ones.
  std::string ArgMax(const std::string& column) const {
    std::string date;
    // Below the size of any number, so the first filled cell is taken even if it is 0. The strict
    // comparison then keeps the earliest of equal sizes, and a column without values returns an
    // empty date.
    double largest = -1;
    for (const auto& row : rows) {
      const std::string& cell = row[static_cast<size_t>(Column(column))];
      if (!cell.empty() && std::fabs(std::stod(cell)) > largest) {
        largest = std::fabs(std::stod(cell));
        date = row[0];
      }
    }
    return date;
  }
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// RFC 4180, as orbexe's and zod --compare's CSV: CR LF after every record.
TEST(ErrorYearCsv, HeaderAndARowADay) {
  const model::WorkingCopies w = testing::SiteAtLatitude(40.5f);
  const std::string text = ErrorYearCsv(2024, YearErrors(2024, w), w);
  EXPECT_EQ(text.substr(text.find('\n') - 1, 2), "\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const Csv csv(text);
  EXPECT_EQ(csv.header.size(), 14u);
  EXPECT_EQ(csv.header[0], "date");
  EXPECT_EQ(csv.header[1], "day_number");
  ASSERT_EQ(csv.rows.size(), 366u);
  EXPECT_EQ(csv.rows.front()[0], "2024-01-01");
  // Day numbers leave 29 February out of the count, so it shares 60 with 1 March (31 + 28 + 1).
  EXPECT_EQ(csv.Row("2024-02-29")[1], "60");
  EXPECT_EQ(csv.Row("2024-03-01")[1], "60");
  EXPECT_EQ(csv.rows.back()[0], "2024-12-31");
  for (const auto& row : csv.rows) EXPECT_EQ(row.size(), 14u) << row[0];
}

// An equinox's and a solstice's row hold the models' own values: the precise sun's of the date,
// the package's formulas of its day number, and Spencer's series.
TEST(ErrorYearCsv, RowsRecomputeFromTheModels) {
  model::WorkingCopies w = testing::SiteAtLatitude(40.5f);
  // Daylight saving runs from day 97 to day 297, so 20 March (31 + 28 + 20 = 79) lies outside it
  // and 21 June (172) inside. The two rows thus cover both clocks.
  w.DstOnW = 1;
  w.DstStartW = 97;
  w.DstEndW = 297;
  const Csv csv(ErrorYearCsv(2026, YearErrors(2026, w), w));
  const model::PreciseSite site{40.5, 74.5, 75.0};
  struct Day {
    const char* date;
    int month, day;
    int16_t xn;
    float dst;
  };
  for (const Day& d : {Day{"2026-03-20", 3, 20, 79, 0}, Day{"2026-06-21", 6, 21, 172, 1}}) {
    const model::PreciseDay p = model::PreciseSunDay(2026, d.month, d.day, site);
    EXPECT_EQ(csv.Row(d.date)[1], std::to_string(d.xn));
    // The tolerances are half a unit of the fourth decimal for degrees and minutes, and of the
    // fifth for hours.
    EXPECT_NEAR(csv.Value(d.date, "precise_declination_deg"), p.Sd, 5e-5) << d.date;
    EXPECT_NEAR(csv.Value(d.date, "precise_eot_min"), p.EofT, 5e-5) << d.date;
    // The model's times are standard time and the column's are clock time, hence the added hour in
    // June.
    EXPECT_NEAR(csv.Value(d.date, "precise_sunrise_h"), p.Rise + d.dst, 5e-6) << d.date;
    EXPECT_NEAR(csv.Value(d.date, "precise_sunset_h"), p.Set + d.dst, 5e-6) << d.date;
    EXPECT_NEAR(csv.Value(d.date, "package_declination_minus_precise_deg"),
                model::Declination(d.xn) - p.Sd, 5e-5)
        << d.date;
    EXPECT_NEAR(csv.Value(d.date, "package_eot_minus_precise_min"),
                model::EquationOfTime(d.xn) - p.EofT, 5e-5)
        << d.date;
  }
  // Unlike the checks above, this one does not lean on the model: at an equinox the declination is
  // close to 0.
  EXPECT_NEAR(csv.Value("2026-03-20", "precise_declination_deg"), 0.0, 0.1);
}

// Each difference column's largest entry is on the date the graphs print for that curve.
TEST(ErrorYearCsv, LargestErrorsOnTheGraphsDates) {
  const model::WorkingCopies w = testing::SiteAtLatitude(40.5f);
  // The CSV and the graph lines are made from the same days, so a difference can only come from
  // how each picks or writes its values.
  const std::vector<YearErrorDay> days = YearErrors(2026, w);
  const Csv csv(ErrorYearCsv(2026, days, w));
  const std::pair<ErrorQuantity, const char*> quantities[] = {
      {ErrorQuantity::kDeclination, "declination_minus_precise_deg"},
      {ErrorQuantity::kEquationOfTime, "eot_minus_precise_min"},
      {ErrorQuantity::kSunrise, "sunrise_minus_precise_min"},
      {ErrorQuantity::kSunset, "sunset_minus_precise_min"},
  };
  for (const auto& [q, column] : quantities) {
    for (const auto& [source, prefix] :
         {std::pair{ErrorSource::kPackage, "package_"}, {ErrorSource::kSpencer, "spencer_"}}) {
      const std::string date = csv.ArgMax(std::string(prefix) + column);
      const std::string line = LargestErrorLine(days, q, source);
      // The line ends in month/day, so "2026-03-06" is recut to "03/06" before the two are
      // compared.
      EXPECT_EQ(line.substr(line.size() - 5), date.substr(5, 2) + "/" + date.substr(8, 2))
          << prefix << column;
    }
  }
  EXPECT_EQ(csv.ArgMax("package_declination_minus_precise_deg"), "2026-03-06");
}

TEST(ErrorYearCsv, NoTimesOnPolarDays) {
  const model::WorkingCopies w = testing::SiteAtLatitude(70.0f);
  const Csv csv(ErrorYearCsv(2026, YearErrors(2026, w), w));
  // At 70 degrees north the sun does not set on this date, so there is no time to write and no
  // difference to take.
  const auto& midsummer = csv.Row("2026-06-21");
  for (const char* column :
       {"precise_sunrise_h", "precise_sunset_h", "package_sunrise_minus_precise_min",
        "spencer_sunset_minus_precise_min"}) {
    EXPECT_EQ(midsummer[static_cast<size_t>(csv.Column(column))], "") << column;
  }
  // The equation of time needs no sunrise, so its cell stays filled.
  EXPECT_FALSE(midsummer[static_cast<size_t>(csv.Column("package_eot_minus_precise_min"))].empty());
}

// A folder with the delivered "orb.dft", where zod runs.
struct ZodFolder {
  ZodFolder() { orb::testing::WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT)); }
  // Returns what the program wrote to standard output and puts its error text in err. The
  // arguments go to the shell unquoted, so that one string can hold several options.
  std::string Zod(const std::string& args, int* status, std::string* err) const {
    const std::string err_file = dir.File("err.txt");
    std::string out =
        orb::testing::RunShell("cd " + Quote(dir.path().string()) + " && " + Quote(ORB_ZOD) + " " +
                                   args + " 2>" + Quote(err_file),
                               status);
    *err = ReadFile(err_file);
    // Removed after it is read, so that the folder is left with the test's own files.
    fs::remove(err_file);
    return out;
  }
  orb::testing::TempDir dir;
};

TEST(ZodErrorYearProgram, WritesTheYearOfZodDftOrOfYear) {
  ZodFolder folder;
  int status = -1;
  std::string err;
  orb::testing::WriteFile(folder.dir.File("zod.dft"), "year=2000\r\n");
  Csv csv(folder.Zod("--error-year --csv", &status, &err));
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(err, "");
  // 2000 is a leap year, being divisible by 400; the second run's 365 rows show that --year wins
  // over zod.dft.
  ASSERT_EQ(csv.rows.size(), 366u);
  EXPECT_EQ(csv.rows.front()[0], "2000-01-01");
  csv = Csv(folder.Zod("--error-year --csv --year 2026", &status, &err));
  EXPECT_EQ(status, 0) << err;
  ASSERT_EQ(csv.rows.size(), 365u);
  EXPECT_EQ(csv.rows.front()[0], "2026-01-01");
}

// The site given on the command line over orb.dft's, read as orbexe reads it.
TEST(ZodErrorYearProgram, TheSiteOverTheFile) {
  ZodFolder folder;
  int status = -1;
  std::string err;
  const Csv polar(folder.Zod("--error-year --csv --year 2026 --lat=70", &status, &err));
  EXPECT_EQ(status, 0) << err;
  // The empty cell proves that 70 took the place of the file's latitude, 40.5, where the sun rises
  // every day.
  EXPECT_EQ(polar.Row("2026-06-21")[static_cast<size_t>(polar.Column("precise_sunrise_h"))], "");
  EXPECT_EQ(folder.Zod("--error-year --csv --lat 91", &status, &err), "");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.substr(0, err.find('\n')), "zod: --lat: \"91\" is out of range (-90 to 90)");
}

TEST(ZodErrorYearProgram, BadInputEndsWithOneLine) {
  ZodFolder folder;
  int status = -1;
  std::string err;
  // Each refusal here leaves standard output empty and ends with status 2, so no part of a CSV
  // comes out.
  EXPECT_EQ(folder.Zod("--error-year", &status, &err), "");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.substr(0, err.find('\n')), "zod: --error-year: needs --csv");
  EXPECT_EQ(folder.Zod("--error-year --csv --param-file nothing.dft", &status, &err), "");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err, "zod: File not found (nothing.dft)\n");
  orb::testing::WriteFile(folder.dir.File("zod.dft"), "year=3000\r\n");
  EXPECT_EQ(folder.Zod("--error-year --csv", &status, &err), "");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err.substr(0, 14), "zod: zod.dft, ");
}

// Runs the batch in the test's own process. The command is ready but for its graph, which each
// test fills in before it calls Run.
struct GraphExport : ::testing::Test {
  GraphExport() {
    orb::testing::WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT));
    command.action = ZodCommand::Action::kGraph;
    command.compare.param_file = dir.File("orb.dft");
    command.compare.year = 2026;
  }
  int Run() {
    std::FILE* errors = std::tmpfile();
    const int status = RunZodBatch(t.machine, command, errors);
    // The stream was just written to, so it must go back to its start before it can be read.
    std::rewind(errors);
    char text[512] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, errors);
    // Replaces the text of an earlier run, so message belongs to the latest one. At most 511 bytes
    // are kept.
    message.assign(text, n);
    std::fclose(errors);
    return status;
  }
  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  ZodCommand command;
  std::string message;
};

TEST_F(GraphExport, EveryGraphAsPngAndSvg) {
  for (const YearGraphEntry& e : YearGraphEntries()) {
    command.graph = {e.name, dir.File(std::string(e.name) + ".png"),
                     dir.File(std::string(e.name) + ".svg"), 1};
    EXPECT_EQ(Run(), 0) << message;
    // A PNG file opens with one byte that is not text, followed by the letters PNG, so the check
    // starts at the second byte.
    EXPECT_EQ(ReadFile(command.graph.png_path).substr(1, 3), "PNG") << e.name;
    const std::string svg = ReadFile(command.graph.svg_path);
    EXPECT_NE(svg.find("over 2026: the package and Spencer minus the precise sun"),
              std::string::npos)
        << e.name;
    EXPECT_NE(svg.find("largest error"), std::string::npos) << e.name;
  }
}

TEST_F(GraphExport, AFileThatCannotBeWrittenIsSaid) {
  // The folder does not exist, so the picture cannot be opened for writing. That ends with status
  // 1, where bad input gives 2.
  command.graph = {"declination", dir.File("no/such/folder/d.png"), "", 1};
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(message.substr(0, 5), "zod: ");
  EXPECT_NE(message.find("d.png"), std::string::npos) << message;
}

}  // namespace
}  // namespace orb::zod
