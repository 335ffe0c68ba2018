#include "calc/wave_band.h"

#include <string>

#include "calc/column_names.h"
#include "calc/plane_colour.h"
#include "calc/plane_name.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::calc {

using model::WaveFrac;
using model::WaveFracEntry;
using platform::Cp437;
using runtime::Using;

namespace {

// Width of each table column and the blanks after its fraction. The wave length and "nm:"
// are padded so that the fractions of a column line up; in the fourth column a four-digit
// wave length takes the blank after the colon.
struct FracColumn {
  int width;
  int trailing;
};
constexpr std::array<FracColumn, 5> kFracColumns = {{{12, 0}, {12, 0}, {12, 0}, {13, 1}, {14, 1}}};

std::string FracCell(const WaveFracEntry& entry, const FracColumn& column) {
  constexpr int kFractionWidth = 5;  // ".0014"
  std::string cell = std::to_string(entry.nm) + "nm:";
  cell.resize(static_cast<size_t>(column.width - column.trailing - kFractionWidth), ' ');
  cell += Using(".####", {entry.fraction});
  cell.resize(static_cast<size_t>(column.width), ' ');
  return cell;
}

// "┌───┬───┐" style rules across the five columns.
std::string FracRule(const char* left, const char* join, const char* right) {
  std::string line = Cp437(left);
  for (size_t c = 0; c < kFracColumns.size(); ++c) {
    if (c > 0) line += Cp437(join);
    line += std::string(static_cast<size_t>(kFracColumns[c].width), '\xC4');  // ─
  }
  return line + Cp437(right);
}

const char* PlaneLine(model::Plane plane) {
  switch (plane) {
    case model::Plane::Horizontal:
      return "║ Horizontal plane, in <MJ/m²> ║";
    case model::Plane::Vertical:
      return "║   Vertical plane, in <MJ/m²> ║";
    case model::Plane::Tilted:
      return "║  TILTED    plane, in <MJ/m²> ║";
  }
  return "";
}

}  // namespace

void ShowWaveFrac(ui::Ui& ui) {
  constexpr int kRow = 11, kCol = 3, kRowsPerColumn = 12;
  ui.console().Clear();
  ui.PrintAt(kRow, kCol, FracRule("┌", "┬", "┐"));
  const std::string bar = Cp437("│");
  for (int i = 0; i < kRowsPerColumn; ++i) {
    std::string line = bar;
    for (size_t c = 0; c < kFracColumns.size(); ++c) {
      line += FracCell(WaveFrac[c * kRowsPerColumn + static_cast<size_t>(i)], kFracColumns[c]);
      line += bar;
    }
    ui.PrintAt(kRow + 1 + i, kCol, line);
  }
  ui.PrintAt(kRow + 1 + kRowsPerColumn, kCol, FracRule("└", "┴", "┘"));
}

ReportTable WaveBoxTable(params::ParamSet& params, model::Plane plane, float SumAll, float Hday,
                         float SumFrame) {
  using Cell = ReportCell;
  ReportTable t;
  t.col = 47;
  t.columns = {column::kSumOfTheHours.On(plane),
               column::kDailyIntegral.On(plane),
               column::kTimeFrame.On(plane),
               column::kWaveBand.On(plane),
               column::kWaveBandInTheTimeFrame.On(plane),
               column::kBroadBand.On(plane),
               column::kParBand.On(plane),
               column::kParBandMoles.On(plane),
               column::kTimeFrameShare,
               column::kWaveBandInTheTimeFrameShare,
               column::kTimeFrameFrom,
               column::kTimeFrameTo,
               column::kWaveBandFrom,
               column::kWaveBandTo};
  std::vector<std::string>& lines = t.head;
  const auto line = [&](const char* text) { lines.push_back(Cp437(text)); };
  const auto value = [&](const char* tmpl, float v) {
    lines.push_back(t.Summary(Cp437(tmpl), {Cell::Number(v)}));
  };
  // The fractions are typed by hand; a band given upside down gives negative values.
  const float band = params.FracHigh() - params.FracLow();
  // No energy has none in any band, also where fractions typed far apart overflow their
  // difference, which times no energy would be no number at all.
  const auto in_band = [band](float energy) { return energy == 0.0f ? 0.0f : band * energy; };

  line("╔══════════════════════════════╗");
  line("║ E.T. solar insolation on the ║");
  line(PlaneLine(plane));
  line("║  Wave Band TimeFrame  Values ║");
  line("╠═ ═════════ ═════════ ════════╣");
  value("║1. Total     Total▀    ###.## ║", SumAll);
  value("║2. Total     Total▒    ###.## ║", Hday);
  value("║3. Total     Assig.«   ###.## ║", SumFrame);
  value("║4. Assig.»   Total     ###.## ║", in_band(SumAll));
  value("║5. Assig.    Assig.    ###.## ║", in_band(SumFrame));
  value("║6. 300-1100  Total     ###.## ║", SumAll * model::kFrac300To1100);
  value("║7. 400- 700  Total     ###.## ║", SumAll * model::kFrac400To700);
  value("║8. 400- 700  Total   (####.##)║", SumAll * model::ParPerMJ);
  line("╟══════════════════════════════╢");
  if (SumAll != 0.0f) {
    value("║9. Ratio  :  3/1 =  ###.## %  ║", 100.0f * SumFrame / SumAll);
    value("║A. Ratio  :  5/1 =  ###.## %  ║", in_band(SumFrame) * 100.0f / SumAll);
  } else {
    // No energy, no ratios: blank on the screen, empty in CSV.
    lines.push_back(t.Summary(Cp437("║                              ║"), {Cell::Blank()}));
    lines.push_back(t.Summary(Cp437("║                              ║"), {Cell::Blank()}));
  }
  line("╟──────────────────────────────╢");
  line("║ Total▀  : sum of hourly cal. ║");
  line("║ Total▒  : direct calculation ║");
  lines.push_back(t.Summary(Cp437("║ Assig.« : ##:00 to ##:00     ║"),
                            {Cell::Number(params.TfStart()), Cell::Number(params.TfEnd())}));
  lines.push_back(t.Summary(Cp437("║ Assig.» : ####  to #### nm   ║"),
                            {Cell::Number(params.WbLow()), Cell::Number(params.WbHigh())}));
  line("║ (....)  :  in mole/m²        ║");
  line("╙──────────────────────────────╜");
  return t;
}

void ShowWaveBox(ui::Ui& ui, params::ParamSet& params, model::Plane plane, float SumAll, float Hday,
                 float SumFrame) {
  ShowWaveBoxTable(ui, WaveBoxTable(params, plane, SumAll, Hday, SumFrame), plane);
}

void ShowWaveBoxTable(ui::Ui& ui, const ReportTable& box, model::Plane plane) {
  auto& screen = ui.console();
  const int fg = screen.foreground(), bg = screen.background();
  int row = 1;
  for (const std::string& line : box.head) {
    // The plane's name in the plane's colour.
    if (row == 3) ui.SlotColor(PlaneSlot(plane), 0);
    ui.PrintAt(row, box.col, line);
    if (row == 3) screen.SetColor(fg, bg);
    ++row;
  }
}

}  // namespace orb::calc
