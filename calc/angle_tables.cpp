#include "calc/angle_tables.h"

#include "calc/column_names.h"
#include "platform/cp437.h"

namespace orb::calc {

using platform::Cp437;
using Cell = ReportCell;

namespace {

ReportTable HourAngleTable(const char* name, int col, const std::vector<const char*>& head) {
  ReportTable t;
  t.name = name;
  t.col = col;
  for (const char* line : head) t.head.push_back(Cp437(line));
  t.columns = {column::kLocalTime, column::kSolarTime, column::kHourAngle};
  return t;
}

}  // namespace

ReportTable SolarAngleTable(const model::SolarDay& d) {
  ReportTable t = HourAngleTable("solar-angles", 10,
                                 {"┌─────┬───────┬────────┐┌──── S O L A R   A N G L E  ─────┐",
                                  "│Local│ Solar │ Hour   ││ Sun's    │ Sun's    │ Sun's     │",
                                  "│Time │ Time  │ Angle  ││ Zenith   │ Azimuth  │ Altitude  │",
                                  "├─────┼───────┼────────┤├──────────┼──────────┼───────────┤"});
  t.columns.insert(t.columns.end(), {column::kZenith, column::kAzimuth, column::kAltitude});
  t.row_template = Cp437("│#### │ ##:## │ ####.##││ ####.##° │ ####.##° │  ####.##° │");
  t.head_gap = d.FirstRow;
  for (int16_t r = d.FirstRow; r <= d.LastRow; ++r) {
    t.AddRow({Cell::Number(d.LocalTime[r]), Cell::Clock(d.SolH[r], d.SolM[r]),
              Cell::Number(d.HA[r]), Cell::Number(d.Zenith[r]), Cell::Number(d.SunAz[r]),
              Cell::Number(90.0f - d.Zenith[r])});
  }
  t.foot.push_back(Cp437("└─────┴───────┴────────┘└──────────┴──────────┴───────────┘"));
  return t;
}

ReportTable IncidenceTable(const model::SolarDay& d) {
  ReportTable t = HourAngleTable("incidence", 5,
                                 {"┌─────┬───────┬────────┐┌─── A N G L E    OF  INCIDENCE ───┐",
                                  "│Local│ Solar │ Hour   ││ HORIZONTAL │ VERTICAL │  TILTED  │",
                                  "│Time │ Time  │ Angle  ││   PLANE    │  PLANE   │  PLANE   │",
                                  "├─────┼───────┼────────┤├────────────┼──────────┼──────────┤"});
  t.columns.insert(t.columns.end(), {column::kHorizontalIncidence, column::kVerticalIncidence,
                                     column::kTiltedIncidence});
  t.row_template = Cp437("│#### │ ##:## │ ####.##││  ####.##°  │ ####.##° │ ####.##° │");
  t.head_gap = d.FirstRow;
  for (int16_t r = d.FirstRow; r <= d.LastRow; ++r) {
    t.AddRow({Cell::Number(d.LocalTime[r]), Cell::Clock(d.SolH[r], d.SolM[r]),
              Cell::Number(d.HA[r]), Cell::Number(d.Zenith[r]), Cell::Number(d.IncVert[r]),
              Cell::Number(d.IncTilt[r])});
  }
  t.foot.push_back(Cp437("└─────┴───────┴────────┘└────────────┴──────────┴──────────┘"));
  return t;
}

ReportTable PlaneBoxTable(float Tilt, float SurfAz) {
  ReportTable t;
  t.name = "plane";
  t.col = 66;
  t.placement = TablePlacement::kBeside;
  t.columns = {column::kTilt, column::kAzimuth};
  const char* lines[] = {
      "╔═════════════╗", "║ The TILTED  ║", "║ ANGLE of    ║", "║ the Tilted  ║", "║ Plane is    ║",
      "║    ###.##°  ║", "╠═════════════╣", "║ The AZIMUTH ║", "║ ANGLE (away ║", "║ from due    ║",
      "║ South) of   ║", "║ both the    ║", "║ Vertical &  ║", "║ Tilted      ║", "║ Plane is    ║",
      "║    ###.##°  ║", "╚═════════════╝",
  };
  for (int i = 0; i < 17; ++i) {
    const int row = i + 1;
    if (row == 6) {
      t.head.push_back(t.Summary(Cp437(lines[i]), {Cell::Number(Tilt)}));
    } else if (row == 16) {
      t.head.push_back(t.Summary(Cp437(lines[i]), {Cell::Number(SurfAz)}));
    } else {
      t.head.push_back(Cp437(lines[i]));
    }
  }
  return t;
}

}  // namespace orb::calc
