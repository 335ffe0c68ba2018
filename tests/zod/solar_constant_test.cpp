// The solar-constant page: its 1353 column is the calculator's own digits (reports a and b run
// on the same parameter sets), and the other constants scale the package's totals as the
// integrals' linearity says, with the differences taken against 1361 W/m2.
#include <gtest/gtest.h>

#include <string>

#include "calc/batch_report.h"
#include "runtime/trimming.h"
#include "tests/zod/working_cases.h"
#include "zod/solar_constant_screen.h"

namespace orb::zod {
namespace {

constexpr size_t kDayRows = 3;  // horizontal, vertical, tilted; then the twelve months

enum Column {
  kQuantity,
  k1353,
  k1367,
  k1361,
  kPackageDiff,
  kPackagePerCent,
  kWrcDiff,
  kWrcPerCent
};

TablePage PageFor(params::ParamSet p) {
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  return SolarConstantPage(w, p.Tilt(), p.SurfAz());
}

// The number the calculator's text writes after `label` in report `report`'s table `table`.
std::string CalculatorNumber(const params::ParamSet& p, char report, const std::string& table,
                             const std::string& label) {
  calc::BatchReport job;
  job.report = report;
  job.table = table;
  std::string text;
  calc::AppendBatchReport(p, job, text);
  const size_t at = text.find(label);
  EXPECT_NE(at, std::string::npos) << text;
  if (at == std::string::npos) return "";
  const size_t from = at + label.size();
  return runtime::Trimmed(text.substr(from, text.find("MJ", from) - from));
}

double Cell(const TablePage& page, size_t row, Column column) {
  return std::stod(page.rows.at(row).cells.at(column));
}

class SolarConstantTest : public ::testing::TestWithParam<testing::WorkingCase> {
 protected:
  params::ParamSet Params() const {
    params::ParamSet p = GetParam().params;
    p.Month() = GetParam().month;
    p.Day() = GetParam().day;
    return p;
  }
};

TEST_P(SolarConstantTest, The1353ColumnHasTheCalculatorsDigits) {
  const params::ParamSet p = Params();
  const TablePage page = PageFor(p);
  ASSERT_EQ(page.rows.size(), kDayRows + 12);
  const char* planes[] = {"horizontal", "vertical", "tilted"};
  for (size_t k = 0; k < kDayRows; ++k) {
    SCOPED_TRACE(planes[k]);
    EXPECT_EQ(page.rows[k].cells[k1353], CalculatorNumber(p, 'a', planes[k], "plane is"));
  }
  for (int16_t month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    params::ParamSet of_month = p;
    of_month.Month() = month;
    of_month.Day() = 1;
    EXPECT_EQ(page.rows[kDayRows + static_cast<size_t>(month) - 1].cells[k1353],
              CalculatorNumber(of_month, 'b', "month-sums", "Average ET solar Radiation  :"));
  }
}

// H(Gsc) = H(1353) Gsc / 1353 on every row; the differences and per cents are against 1361,
// so a wrong constant or a per cent of the wrong total shows here. The columns are rounded to
// 0.001, which bounds how far the shown values may stand from the relations.
TEST_P(SolarConstantTest, TheOtherConstantsScaleThePackagesTotals) {
  const TablePage page = PageFor(Params());
  for (size_t row = 0; row < page.rows.size(); ++row) {
    SCOPED_TRACE(page.rows[row].cells[kQuantity]);
    const double H = Cell(page, row, k1353);
    EXPECT_NEAR(Cell(page, row, k1367), H * 1367.0 / 1353.0, 0.0012);
    EXPECT_NEAR(Cell(page, row, k1361), H * 1361.0 / 1353.0, 0.0012);
    EXPECT_NEAR(Cell(page, row, kPackageDiff), H * (1353.0 - 1361.0) / 1353.0, 0.0012);
    EXPECT_NEAR(Cell(page, row, kWrcDiff), H * (1367.0 - 1361.0) / 1353.0, 0.0012);
    if (H == 0.0) {
      // A polar night: no total, no per cent of it.
      EXPECT_EQ(page.rows[row].cells[kPackagePerCent], "-");
      EXPECT_EQ(page.rows[row].cells[kWrcPerCent], "-");
    } else {
      EXPECT_EQ(page.rows[row].cells[kPackagePerCent], "-0.588");  // 100 (1353 - 1361) / 1361
      EXPECT_EQ(page.rows[row].cells[kWrcPerCent], "0.441");       // 100 (1367 - 1361) / 1361
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, SolarConstantTest, ::testing::ValuesIn(testing::WorkingCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::zod
