#include "calc/day_summary.h"

#include "calc/report_page.h"
#include "model/conversions.h"
#include "model/sun_day.h"
#include "params/day_number_notice.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"

namespace orb::calc {

using platform::Cp437;
using runtime::Using;

namespace {

void DrawBox(ui::Ui& ui) {
  constexpr int kCol = 7;
  ui.PrintAt(9, kCol, Cp437("╒") + Repeated("═", 37) + Cp437("╤") + Repeated("═", 28) + Cp437("╕"));
  const std::string side = Cp437("│") + std::string(66, ' ') + Cp437("│");
  for (int row = 10; row <= 20; ++row) ui.PrintAt(row, kCol, side);
  ui.PrintAt(21, kCol, Cp437("╘") + Repeated("═", 66) + Cp437("╛"));
}

}  // namespace

void DaySummary(ui::Ui& ui, const model::WorkingCopies& w, model::SolarDay& d) {
  d.xn = params::DayNumberWithNotice(ui, w.MonthW, w.DayW);
  BlankCells(ui, 22, 5, 70);
  BlankCells(ui, 23, 5, 70);
  DrawBox(ui);
  model::SunDay(w, d);

  constexpr int kCol = 10;
  const auto line = [&](int row, const char* tmpl, std::initializer_list<runtime::UsingArg> args) {
    ui.PrintAt(row, kCol, Using(Cp437(tmpl), args));
  };
  line(10, "Local Latitude   : #####.## degree │        Date:   ##/##", {w.LatW, w.MonthW, w.DayW});
  line(11, "      Longitude  : #####.## degree │ Julian date:    ### ", {w.LlocW, d.xn});
  line(12, "Std.  Longitude  : #####.## degree │ \\   \\ daylight saving ", {w.LstW, d.DstTag});
  ui.PrintAt(13, 7, Cp437("╞") + Repeated("═", 37) + Cp437("╧") + Repeated("═", 28) + Cp437("╡"));
  line(15, "Sun's declination angle : ####.#### rad =  ####.#### degree ",
       {model::fnrad(d.Sd), d.Sd});
  line(16, "E.T. radiation on plane NORMAL to sun ray : ######.##  W/m² ", {d.Gsc});
  line(17, "the Sun Set Hour Angle  :  ###.###  degree", {d.SunsetHA});
  line(18, "Sun Rise at   <###:###>  Sun Set at <###:###>, local time",
       {d.RiseH, d.RiseM, d.SetH, d.SetM});
  line(19, "Solar Noon at <###:###>  Day Length :  ## hrs ## min ",
       {d.NoonH, d.NoonM, d.DayLenH, d.DayLenM});
  BlinkingStop(ui, 22, 25, std::string(" ") + kPressEnter);
}

}  // namespace orb::calc
