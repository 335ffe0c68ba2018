#include "calc/ground_level_report.h"

#include "calc/day_summary.h"
#include "calc/ground_level_dialogue.h"
#include "calc/plane_colour.h"
#include "calc/report_page.h"
#include "model/ground_level.h"
#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::calc {

using model::Plane;
using platform::Cp437;
using runtime::Using;

namespace {

// The day's E.T. radiation on the horizontal plane and on the plane of the page, MJ/m2. The
// plane's products stay in d.Trig for the hourly split.
struct PlaneDay {
  float H0 = 0.0f;
  float Hplane = 0.0f;
};

PlaneDay IntegratePlane(Calculator& calc, model::SolarDay& d, Plane plane, float DayK) {
  model::WorkingCopies& w = calc.working;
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
    w.TiltW = calc.params.Tilt();
    model::PlaneTrig(w, d);
    day.Hplane = model::Hday(d, Plane::Tilted, DayK);
  }
  return day;
}

void ShowHead(Calculator& calc, Plane plane, const GroundAnswers& g, float Hplane) {
  ui::Ui& ui = calc.ui;
  params::ParamSet& p = calc.params;
  const model::WorkingCopies& w = calc.working;
  const std::string tail = "   Hourly data at GROUND  LEVEL     " + Cp437("│");
  ui.console().Clear();
  ui.SlotColor(PlaneSlot(plane), 0);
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
      title =
          Using(Cp437("│ Date: ##/## «««« Tilted     ##.#° »»»»"), {w.MonthW, w.DayW, p.Tilt()});
      daily = Using(
          Cp437("│ Daily E.T. Solar radiation on Tilted ##.##° plane is ####.###  MJ/m²-day  │"),
          {p.Tilt(), Hplane});
      break;
  }
  ui.PrintAt(1, 1, title + tail);
  ui.SlotColor(3, 0);
  ui.PrintAt(
      2, 1,
      Using(Cp437("│ Azimuth:####.##°  Clearness Index: #.##  Diffuse trans. coefficient: #.## │"),
            {p.SurfAz(), g.Kt, g.Cd}));
  ui.PrintAt(3, 1, daily);
  ui.PrintAt(
      4, 1, Cp437("┌─────────────┬────────────────────────┬──────────┬─────────────┬───────────┐"));
  ui.PrintAt(
      5, 1, Cp437("│ Solar Time  │ Direct |Diffuse|Reflect│  Total   │  Rt  |  Rd  │   PAR     │"));
  ui.PrintAt(
      6, 1, Cp437("├─────────────┼────────|───────|───────┼──────────┼──────|──────┼─ Mole/m²──┤"));
}

// Lines below the head from row 7; a line that would go below row 22 waits at "Enter any key
// to continue " and starts a fresh screenful at row 7.
class HourLines {
 public:
  explicit HourLines(ui::Ui& ui) : ui_(ui) {}
  void Add(const std::string& line) {
    if (row_ > 22) {
      PlainStop(ui_, 24, 25, "Enter any key to continue ");
      for (int r = 7; r <= 24; ++r) BlankCells(ui_, r, 1, 80);
      row_ = 7;
    }
    Follow(line);
  }
  // A line that goes with the one before it, on the next row whatever it is.
  void Follow(const std::string& line) { ui_.PrintAt(row_++, 1, line); }

 private:
  ui::Ui& ui_;
  int row_ = 7;
};

void ShowHours(ui::Ui& ui, const model::GroundHours& h) {
  // Intervals are centred on whole solar hours when the day has an odd number of hours.
  const std::string tmpl =
      Cp437(h.N % 2 == 1
                ? "│##:30 - ##:30│ ###.###|###.###|###.###│ ####.### │##.###|##.###│  ###.###  │"
                : "│##:00 - ##:00│ ###.###|###.###|###.###│ ####.### │##.###|##.###│  ###.###  │");
  float direct = 0.0f, diffuse = 0.0f, reflect = 0.0f, total = 0.0f, par = 0.0f;
  HourLines lines(ui);
  for (int k = 1; k <= h.N; ++k) {
    const int h1 = h.L0 + k - 1;
    lines.Add(Using(tmpl, {h1, h1 + 1, h.Direct[k], h.Diffuse[k], h.Reflect[k], h.Total[k], h.Rt[k],
                           h.Rd[k], h.ParRow[k]}));
    direct += h.Direct[k];
    diffuse += h.Diffuse[k];
    reflect += h.Reflect[k];
    total += h.Total[k];
    par += h.ParRow[k];
  }
  // The closing line takes the page check too, so that the sums never run into the stop on
  // row 24.
  lines.Add(Cp437("├─────────────┴────────────────────────┼──────────┼─────────────┴───────────┤"));
  lines.Follow(
      Using(Cp437("│   MJ/m²-day : ###.### ###.### ###.###│ ####.### │  Mole/m²-day: ####.###  │"),
            {direct, diffuse, reflect, total, par}));
  BlinkingStop(ui, 24, 27, kPressEnter);
}

}  // namespace

void GroundLevelReport(Calculator& calc) {
  model::SolarDay d;
  DaySummary(calc.ui, calc.working, d);
  calc.ui.console().Clear();
  const float DayK = model::DayK(d.Gsc);
  calc.working.AzW = calc.params.SurfAz();
  GroundAnswers answers;
  for (const Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
    model::HourTable(calc.working, d, calc.params.Tilt(), calc.params.SurfAz());
    const PlaneDay day = IntegratePlane(calc, d, plane, DayK);
    if (plane == Plane::Horizontal) answers = AskGroundAnswers(calc.ui, day.H0);
    const float Hg = answers.Kt * day.H0;
    const float Hdf = day.H0 * answers.Cd;
    ShowHead(calc, plane, answers, day.Hplane);
    ShowHours(calc.ui, SplitIntoHours(d, Hg, Hdf, answers.Rho));
  }
}

}  // namespace orb::calc
