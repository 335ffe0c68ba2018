#include "calc/ground_level_tables.h"

#include "calc/column_names.h"
#include "calc/plane_name.h"
#include "model/ground_level.h"
#include "model/plane_trig.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::calc {

using model::Plane;
using platform::Cp437;
using runtime::Using;
using Cell = ReportCell;

PlaneDay IntegratePlane(model::WorkingCopies& w, model::SolarDay& d, Plane plane, float DayK,
                        float Tilt) {
  PlaneDay day;
  w.TiltW = 0.0f;
  model::PlaneTrig(w, d);
  day.H0 = model::Hday(d, Plane::Horizontal, DayK);
  day.Hplane = day.H0;
  if (plane == Plane::Vertical) {
    w.TiltW = 90.0f;
    model::PlaneTrig(w, d);
    day.Hplane = model::Hday(d, Plane::Vertical, DayK);
  } else if (plane == Plane::Tilted) {
    w.TiltW = Tilt;
    model::PlaneTrig(w, d);
    day.Hplane = model::Hday(d, Plane::Tilted, DayK);
  }
  return day;
}

ReportTable GroundAnswersTable(const GroundAnswers& g, float H0) {
  ReportTable t;
  t.name = "ground";
  t.columns = {column::kClearnessIndex,      column::kReflectance,
               column::kDiffuseTransmission, column::kHorizontalDayRadiation,
               column::kGlobalAtGround,      column::kDiffuseAtGround};
  t.head = {std::string(kClearnessCol - 1, ' ') + ClearnessLine(g.Kt),
            std::string(kReflectanceCol - 1, ' ') + ReflectanceLine(g.Rho)};
  t.records = {{Cell::Number(g.Kt), Cell::Number(g.Rho), Cell::Number(g.Cd), Cell::Number(H0),
                Cell::Number(g.Kt * H0), Cell::Number(H0 * g.Cd)}};
  return t;
}

namespace {

std::vector<std::string> Head(const model::WorkingCopies& w, Plane plane, const GroundAnswers& g,
                              float Hplane, float Tilt, float SurfAz) {
  const std::string tail = "   Hourly data at GROUND  LEVEL     " + Cp437("│");
  std::string title, daily;
  switch (plane) {
    case Plane::Horizontal:
      title = Using(Cp437("│ Date: ##/## «««« Horizontal Plane »»»»"), {w.MonthW, w.DayW});
      daily = Using(
          Cp437("│ Daily E.T. Solar radiation on Horizontal plane is ####.###  MJ/m²-day     │"),
          {Hplane});
      break;
    case Plane::Vertical:
      title = Using(Cp437("│ Date: ##/## «««« Vertical   Plane »»»»"), {w.MonthW, w.DayW});
      daily = Using(
          Cp437("│ Daily E.T. Solar radiation on Vertical   plane is ####.###  MJ/m²-day     │"),
          {Hplane});
      break;
    case Plane::Tilted:
      title = Using(Cp437("│ Date: ##/## «««« Tilted     ##.#° »»»»"), {w.MonthW, w.DayW, Tilt});
      daily = Using(
          Cp437("│ Daily E.T. Solar radiation on Tilted ##.##° plane is ####.###  MJ/m²-day  │"),
          {Tilt, Hplane});
      break;
  }
  return {
      title + tail,
      Using(Cp437("│ Azimuth:####.##°  Clearness Index: #.##  Diffuse trans. coefficient: #.## │"),
            {SurfAz, g.Kt, g.Cd}),
      daily,
      Cp437("┌─────────────┬────────────────────────┬──────────┬─────────────┬───────────┐"),
      Cp437("│ Solar Time  │ Direct |Diffuse|Reflect│  Total   │  Rt  |  Rd  │   PAR     │"),
      Cp437("├─────────────┼────────|───────|───────┼──────────┼──────|──────┼─ Mole/m²──┤")};
}

}  // namespace

ReportTables GroundPlaneTables(const model::WorkingCopies& w, const model::SolarDay& d, Plane plane,
                               const GroundAnswers& g, const PlaneDay& day, float Tilt,
                               float SurfAz) {
  const float Hg = g.Kt * day.H0;
  const float Hdf = day.H0 * g.Cd;
  const model::GroundHours h = model::SplitIntoHours(d, Hg, Hdf, g.Rho);

  ReportTable t;
  t.name = PlaneName(plane);
  t.head = Head(w, plane, g, day.Hplane, Tilt, SurfAz);
  t.columns = {column::kFromSolarTime,
               column::kToSolarTime,
               column::kDirectHour.On(plane),
               column::kDiffuseHour.On(plane),
               column::kReflectedHour.On(plane),
               column::kTotalHour.On(plane),
               column::kGlobalShare,
               column::kDiffuseShare,
               column::kParHour.On(plane)};
  // Intervals are centred on whole solar hours when the day has an odd number of hours.
  const bool odd = h.N % 2 == 1;
  t.row_template =
      Cp437(odd ? "│##:30 - ##:30│ ###.###|###.###|###.###│ ####.### │##.###|##.###│  ###.###  │"
                : "│##:00 - ##:00│ ###.###|###.###|###.###│ ####.### │##.###|##.###│  ###.###  │");
  const int minute = odd ? 30 : 0;
  float direct = 0.0f, diffuse = 0.0f, reflect = 0.0f, total = 0.0f, par = 0.0f;
  for (int k = 1; k <= h.N; ++k) {
    const int h1 = h.L0 + k - 1;
    t.AddRow({Cell::HourAt(h1, minute), Cell::HourAt(h1 + 1, minute), Cell::Number(h.Direct[k]),
              Cell::Number(h.Diffuse[k]), Cell::Number(h.Reflect[k]), Cell::Number(h.Total[k]),
              Cell::Number(h.Rt[k]), Cell::Number(h.Rd[k]), Cell::Number(h.ParRow[k])});
    direct += h.Direct[k];
    diffuse += h.Diffuse[k];
    reflect += h.Reflect[k];
    total += h.Total[k];
    par += h.ParRow[k];
  }
  t.foot = {Cp437("├─────────────┴────────────────────────┼──────────┼─────────────┴───────────┤")};

  ReportTable sums;
  sums.name = t.name + "-sums";
  sums.placement = TablePlacement::kFollows;
  sums.columns = {column::kDirectDay.On(plane), column::kDiffuseDay.On(plane),
                  column::kReflectedDay.On(plane), column::kTotalDay.On(plane),
                  column::kParDay.On(plane)};
  sums.head = {sums.Summary(
      Cp437("│   MJ/m²-day : ###.### ###.### ###.###│ ####.### │  Mole/m²-day: ####.###  │"),
      {Cell::Number(direct), Cell::Number(diffuse), Cell::Number(reflect), Cell::Number(total),
       Cell::Number(par)})};
  // Moved in one by one: a braced list would copy the tables.
  ReportTables tables;
  tables.push_back(std::move(t));
  tables.push_back(std::move(sums));
  return tables;
}

}  // namespace orb::calc
