#include "zod/ground_day.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "calc/batch_report.h"
#include "model/calendar.h"
#include "model/plane_trig.h"
#include "model/sky_models_day.h"
#include "model/sun_day.h"
#include "params/param_set.h"
#include "zod/ground_pages.h"

namespace orb::zod {
namespace {

struct Site {
  float Lat, Lloc, Lst, Month, Day, Tilt, SurfAz;
};

params::ParamSet ParamsAt(const Site& s) {
  params::ParamSet p;
  params::ParamDefaults(p);
  p.Lat() = s.Lat;
  p.Lloc() = s.Lloc;
  p.Lst() = s.Lst;
  p.Month() = s.Month;
  p.Day() = s.Day;
  p.Tilt() = s.Tilt;
  p.SurfAz() = s.SurfAz;
  return p;
}

GroundDay DayOf(const params::ParamSet& p, const GroundRequest& r) {
  auto day = ComputeGroundDay(p, r);
  if (const auto* problem = std::get_if<std::string>(&day)) ADD_FAILURE() << *problem;
  return std::get<GroundDay>(day);
}

// The numbers of a report line, as the report writes them.
std::vector<std::string> NumbersOf(const std::string& line) {
  static const std::regex number("-?[0-9]*\\.[0-9]+");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.push_back(it->str());
  }
  return out;
}

// The lines of one table of orbexe's report a, without a screen.
std::vector<std::string> ReportALines(const params::ParamSet& p, const GroundRequest& r,
                                      const char* table) {
  calc::BatchReport job;
  job.report = 'a';
  job.table = table;
  job.ground.Rho = r.Rho;
  if (r.measuredMJ) {
    job.ground.GroundMJ = r.measuredMJ;
  } else {
    job.ground.Kt = r.Kt;
  }
  std::string text;
  calc::AppendBatchReport(p, job, text);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const Site kDelivered{40.5f, 74.5f, 75.0f, 6, 21, 45.0f, 0.0f};

// The isotropic column is report a's tilted page, hour by hour and in its sums, digit for digit:
// north and south of the equator, a plane turned off south, winter and summer, a polar day, a
// measured total in place of Kt, and the ends of Kt.
TEST(GroundDay, IsotropicColumnIsReportAsTiltedPage) {
  struct Case {
    Site site;
    GroundRequest request;
  } cases[] = {
      {kDelivered, {0.5f, {}, 0.2f}},
      {kDelivered, {0.75f, {}, 0.7f}},
      {{40.5f, 74.5f, 75.0f, 1, 3, 60.0f, 30.0f}, {0.3f, {}, 0.2f}},
      {{-33.9f, -151.2f, -150.0f, 6, 21, 30.0f, 180.0f}, {0.6f, {}, 0.2f}},
      {{-33.9f, -151.2f, -150.0f, 12, 1, 90.0f, -40.0f}, {0.6f, {}, 0.4f}},
      {{70.0f, -20.0f, -15.0f, 6, 21, 70.0f, 0.0f}, {0.55f, {}, 0.2f}},
      {kDelivered, {0.0f, 18.0f, 0.2f}},
      {kDelivered, {0.0f, {}, 0.2f}},
      {kDelivered, {1.0f, {}, 0.2f}},
  };
  for (const Case& c : cases) {
    const params::ParamSet p = ParamsAt(c.site);
    const TablePage page = TiltedHoursPage(DayOf(p, c.request));
    const std::vector<std::string> hours = ReportALines(p, c.request, "tilted");
    const std::vector<std::string> sums = ReportALines(p, c.request, "tilted-sums");
    std::vector<std::vector<std::string>> report;
    for (const std::string& line : hours) {
      if (std::regex_search(line, std::regex("[0-9]+:[0-9]0 - ")))
        report.push_back(NumbersOf(line));
    }
    report.push_back(NumbersOf(sums.back()));
    ASSERT_EQ(page.rows.size(), report.size()) << c.site.Lat << " " << c.site.Month;
    ASSERT_GT(report.size(), 1u);
    for (size_t k = 0; k < report.size(); ++k) {
      const std::vector<std::string>& cells = page.rows[k].cells;
      // The report's numbers: the two times' minutes aside, direct, diffuse, reflected, total.
      const std::vector<std::string>& r = report[k];
      const size_t first = k + 1 < report.size() ? r.size() - 7 : 0;
      for (size_t part = 0; part < 4; ++part) {
        EXPECT_EQ(cells[1 + part], r[first + part])
            << c.site.Lat << " " << c.site.Month << "/" << c.site.Day << " row " << k;
      }
    }
  }
}

double Number(const std::string& cell) {
  return std::stod(cell);
}

// HDKR's parts add up to its total in every hour and over the day, as shown; its beam and
// ground parts are the isotropic sky's, and the day's sums are those of the hours.
TEST(GroundDay, HdkrPartsSumToItsTotal) {
  for (const float Kt : {0.3f, 0.5f, 0.75f, 1.0f}) {
    const TablePage page = TiltedHoursPage(DayOf(ParamsAt(kDelivered), {Kt, {}, 0.3f}));
    ASSERT_EQ(page.rows.size(), 16u);
    double sky = 0.0, total = 0.0;
    for (size_t k = 0; k < page.rows.size(); ++k) {
      const std::vector<std::string>& c = page.rows[k].cells;
      EXPECT_EQ(c[5], c[1]) << Kt << " row " << k;  // beam
      EXPECT_EQ(c[7], c[3]) << Kt << " row " << k;  // ground
      EXPECT_NEAR(Number(c[5]) + Number(c[6]) + Number(c[7]), Number(c[8]), 0.0015)
          << Kt << " row " << k;
      if (k + 1 < page.rows.size()) {
        sky += Number(c[6]);
        total += Number(c[8]);
      }
    }
    const std::vector<std::string>& day = page.rows.back().cells;
    EXPECT_NEAR(Number(day[6]), sky, 15 * 0.0005 + 0.0005) << Kt;
    EXPECT_NEAR(Number(day[8]), total, 15 * 0.0005 + 0.0005) << Kt;
  }
}

// On a clear winter day HDKR's sky gives the plane facing the equator more than the isotropic
// one: the circumsolar share comes in at the beam's Rb, above 1 with the sun low, and the
// horizon band adds to it. On a clear summer day at 45 degrees the sun is behind the plane in
// the morning and evening and Rb is below 1 at noon, and the circumsolar share goes with the
// sun: the HDKR sky is below the isotropic. Beam and ground are the same on both skies.
TEST(GroundDay, HdkrSkyOnAClearDayFollowsTheBeamsRb) {
  struct Case {
    Site site;
    double ratio_from, ratio_to;  // HDKR's sky over the isotropic sky
  } cases[] = {
      {{40.5f, 74.5f, 75.0f, 12, 21, 60.0f, 0.0f}, 1.1, 4.0},
      {{40.5f, 74.5f, 75.0f, 1, 3, 45.0f, 0.0f}, 1.1, 4.0},
      {{-33.9f, -151.2f, -150.0f, 6, 21, 30.0f, 180.0f}, 1.1, 4.0},
      {kDelivered, 0.9, 0.995},
  };
  for (const Case& c : cases) {
    const GroundDay g = DayOf(ParamsAt(c.site), {0.75f, {}, 0.2f});
    const double ratio = g.hdkr_day.sky / g.isotropic_day.sky;
    EXPECT_GT(ratio, c.ratio_from) << c.site.Lat << " " << c.site.Month;
    EXPECT_LT(ratio, c.ratio_to) << c.site.Lat << " " << c.site.Month;
    EXPECT_EQ(g.hdkr_day.beam, g.isotropic_day.beam);
    EXPECT_EQ(g.hdkr_day.ground, g.isotropic_day.ground);
  }
}

// Where the split gives an hour no beam (all of its global radiation diffuse, as in the
// overcast day's first and last hours), HDKR has Ai = 0 and f = 0 and its sky is the isotropic
// one; over an overcast day the two stay within a per cent.
TEST(GroundDay, HdkrSkyIsTheIsotropicWhereThereIsNoBeam) {
  const GroundDay g = DayOf(ParamsAt(kDelivered), {0.1f, {}, 0.2f});
  const TablePage page = TiltedHoursPage(g);
  int without_beam = 0;
  for (size_t k = 0; k < g.hours.size(); ++k) {
    const GroundHour& h = g.hours[k];
    if (h.I - h.Id > 1e-9) continue;
    ++without_beam;
    EXPECT_EQ(h.Ai, 0.0) << k;
    EXPECT_EQ(h.f, 0.0) << k;
    EXPECT_NEAR(h.hdkr.sky, h.isotropic.sky, 1e-6) << k;
    EXPECT_EQ(page.rows[k].cells[6], page.rows[k].cells[2]) << k;
  }
  EXPECT_GE(without_beam, 4);
  EXPECT_NEAR(g.hdkr_day.total, g.isotropic_day.total, 0.01 * g.isotropic_day.total);
}

// The hours' E.T. radiation from the package's hourly integral and its Rb give the HDKR day the
// lab's double-precision evaluation over the same split gives, with its own Io and Rb.
TEST(GroundDay, HdkrDayAgreesWithTheLabsOwnIntegration) {
  for (const Site& site : {kDelivered, Site{40.5f, 74.5f, 75.0f, 1, 3, 60.0f, 30.0f},
                           Site{-33.9f, -151.2f, -150.0f, 6, 21, 30.0f, 180.0f}}) {
    const GroundDay g = DayOf(ParamsAt(site), {0.6f, {}, 0.2f});
    params::ParamSet p = ParamsAt(site);
    model::WorkingCopies w;
    params::MakeWorkingCopies(p, w);
    model::SolarDay d;
    d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
    model::SunDay(w, d);
    w.TiltW = site.Tilt;
    w.AzW = site.SurfAz;
    model::PlaneTrig(w, d);
    const model::SkyModelDay lab = model::SkyModelsOverTheSplit(d, g.split, g.Hg, g.Hdf, g.Rho);
    ASSERT_EQ(lab.hours.size(), g.hours.size());
    for (size_t k = 0; k < g.hours.size(); ++k) {
      EXPECT_NEAR(g.hours[k].Io, lab.hours[k].Io, 0.002 * lab.hours[k].Io + 1e-6) << k;
    }
    EXPECT_NEAR(g.hdkr_day.total, lab.hdkr.total, 0.002) << site.Lat << " " << site.Month;
  }
}

// The day's diffuse fraction on the screen's rows against the lab's reference evaluation
// (docs/reference_values.py): Erbs in summer and in winter (sunset hour angle above and below
// 81.4 degrees), the ends of Kt (a Kt of 0 is taken as 0.0001, as the calculator takes it).
// The package's row gives report a's own diffuse total.
TEST(GroundDay, DiffuseFractionRows) {
  struct Case {
    Site site;
    float Kt;
    const char *orb, *cpr, *erbs, *lj;
  } cases[] = {
      {kDelivered, 0.5f, "0.515", "0.603", "0.608", "0.474"},
      {{40.5f, 74.5f, 75.0f, 12, 21, 45.0f, 0.0f}, 0.3f, nullptr, "0.887", "0.892", "0.772"},
      {kDelivered, 0.75f, nullptr, "0.227", "0.175", "0.166"},
      {kDelivered, 0.0f, "0.952", "0.990", "1.000", "1.000"},
      {kDelivered, 1.0f, "0.172", "0.200", "0.175", "0.166"},
  };
  for (const Case& c : cases) {
    const params::ParamSet p = ParamsAt(c.site);
    const GroundRequest r{c.Kt, {}, 0.2f};
    const TablePage page = DiffuseFractionPage(DayOf(p, r));
    ASSERT_EQ(page.rows.size(), 4u);
    if (c.orb != nullptr) {
      EXPECT_EQ(page.rows[0].cells[1], c.orb) << c.Kt;
    }
    EXPECT_EQ(page.rows[1].cells[1], c.cpr) << c.Kt;
    EXPECT_EQ(page.rows[2].cells[1], c.erbs) << c.Kt;
    EXPECT_EQ(page.rows[3].cells[1], c.lj) << c.Kt;
    // Report a's record of the answers ends with the day's diffuse total at ground level.
    calc::BatchReport job;
    job.report = 'a';
    job.table = "ground";
    job.format = calc::ReportFormat::kCsv;
    job.ground.Kt = c.Kt;
    job.ground.Rho = 0.2f;
    std::string csv;
    calc::AppendBatchReport(p, job, csv);
    const std::string record = csv.substr(csv.find('\n') + 1);
    const std::string last = record.substr(record.rfind(',') + 1);
    EXPECT_NEAR(Number(page.rows[0].cells[2]), Number(last), 0.0005) << c.Kt << " " << csv;
    for (const TableRow& row : page.rows) EXPECT_FALSE(row.working.empty());
  }
}

// A measured total above the day's E.T. total is refused in the words of orbexe's report a.
TEST(GroundDay, AMeasuredTotalAboveTheETTotalIsRefusedAsReportARefusesIt) {
  const params::ParamSet p = ParamsAt(kDelivered);
  const GroundRequest r{0.5f, 45.0f, 0.2f};
  const auto day = ComputeGroundDay(p, r);
  ASSERT_TRUE(std::holds_alternative<std::string>(day));
  try {
    ReportALines(p, r, "tilted");
    FAIL() << "report a took it";
  } catch (const calc::BatchInputError& e) {
    EXPECT_EQ(std::get<std::string>(day), e.what());
  }
  EXPECT_EQ(std::get<std::string>(day),
            "a daily total of 45 MJ/m2 at ground level against 41.475 MJ/m2 at the top of the "
            "atmosphere gives a clearness index of 1.084989, outside 0-1");
}

// A date the calendar rejects is refused as orbexe's report a refuses it.
TEST(GroundDay, ADateTheCalendarRejectsIsRefusedAsReportARefusesIt) {
  const params::ParamSet p = ParamsAt({40.5f, 74.5f, 75.0f, 2, 30, 45.0f, 0.0f});
  const GroundRequest r{0.5f, {}, 0.2f};
  const auto day = ComputeGroundDay(p, r);
  ASSERT_TRUE(std::holds_alternative<std::string>(day));
  EXPECT_EQ(std::get<std::string>(day), "Error entry, no such day in this month: 02/30");
  EXPECT_THROW(
      {
        try {
          ReportALines(p, r, "tilted");
        } catch (const calc::BatchInputError& e) {
          EXPECT_EQ(std::get<std::string>(day), e.what());
          throw;
        }
      },
      calc::BatchInputError);
}

// A polar night has no hours: the day's row alone, with nothing on the plane, and what it says;
// a measured total finds no E.T. total to be compared with and Kt stays 0.75, as in report a.
TEST(GroundDay, APolarNightHasNoHours) {
  const params::ParamSet p = ParamsAt({70.0f, -20.0f, -15.0f, 12, 21, 45.0f, 0.0f});
  const GroundDay g = DayOf(p, {0.0f, 5.0f, 0.2f});
  EXPECT_EQ(g.H0, 0.0f);
  EXPECT_EQ(g.Kt, 0.75f);
  EXPECT_TRUE(g.hours.empty());
  const TablePage page = TiltedHoursPage(g);
  ASSERT_EQ(page.rows.size(), 1u);
  EXPECT_EQ(page.rows[0].cells,
            (std::vector<std::string>{"Day MJ/m²", "0.000", "0.000", "0.000", "0.000", "0.000",
                                      "0.000", "0.000", "0.000"}));
  EXPECT_EQ(page.rows[0].working, "");
  EXPECT_EQ(page.notes.back(), "No sun on this day: the split has no hours.");
  for (const DiffuseRow& row : DayOf(p, {0.0f, 5.0f, 0.2f}).diffuse) EXPECT_EQ(row.HdMJ, 0.0);
}

}  // namespace
}  // namespace orb::zod
