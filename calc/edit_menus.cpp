#include "calc/edit_menus.h"

#include "calc/wave_band.h"
#include "platform/cp437.h"
#include "runtime/number_text.h"
#include "runtime/number_value.h"
#include "runtime/rounding.h"
#include "ui/limit.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"
#include "ui/split_at.h"

namespace orb::calc {
namespace {

void FillEditHelpLines(ui::ItemArray& Items) {
  Items[1] = "Edit the major parameters";
  Items[2] = "the DayLight SAVING for solar and local time conversion ";
  Items[3] = "the assigned WAVEBAND for energy calculation";
  Items[4] = "the assigned LATITUDE range for ET radiant calculation";
  Items[5] = "Back to previous menu";
}

std::span<float> Group(auto& array) {
  return std::span<float>(array).subspan(1);
}

// The bound line k (from 1) of a limit text sets; none where it sets none or has no field.
std::optional<float> LimitOfLine(std::string_view limits, int k) {
  const std::vector<ui::Limit> lines = ui::ParseLimits(limits);
  if (k < 1 || k > static_cast<int>(lines.size())) return std::nullopt;
  return lines[k - 1].Bound();
}

}  // namespace

const ParamForm& MainParamForm() {
  static const ParamForm form{
      "PARAMETERS CHANGING MENU",
      {" 1.  Latitude, in degree ", " 2.  Longitude, (East< 0°, West > 0°)",
       " 3.  Standard longitude, (E<0°, W>0°)", " 4.  Month of the year         ",
       " 5.  Day   of the month        ", " 6.  Surface Tilted angle,  in degree ",
       " 7.  Surface Azimuth angle, (due South=0°)", "",
       " Q. -----RETURN TO MAIN MENU------------ "},
      10,
      5,
      "^@>>>@",
      "X@X@X@12@31@X@X@^@Q@",
      "X@X@X@00@00@X@X@^@Q@",
      "Aa101@Bb202@cC303@dD404@eE505@fF606@gG707@hH808@Qq909@"};
  return form;
}

const ParamForm& DaylightForm() {
  static const ParamForm form{"about DayLight saving",
                              {" 1.  included daylight saving hour in calculation <1.Y/0.N>",
                               " 2.  If Yes, starting Julian date for D.Light Saving ",
                               " 3.  If Yes, ending   Julian date for D.Light Saving ", "",
                               " Q. ------------  RETURN  TO  MAIN  MENU ----------------- "},
                              10,
                              5,
                              "^@>>>@",
                              "1@365@365@^@Qq@",
                              "0@0  @0  @^@X@",
                              "Aa101@Bb202@cC303@dD404@Qq505@"};
  return form;
}

const ParamForm& WaveBandForm() {
  static const ParamForm form{"Assigned Wave Band and Time Frame",
                              {" 1. Lower Bound (L.B) of Waveband, nm  ╔═════════════╗ ",
                               " 2. Upper Bound (U.B) of Waveband, nm  ║ refer to the║ ",
                               " 3. Fraction of L.B of Waveband, deci. ║ table below ║ ",
                               " 4. Fraction of U.B of Waveband, deci. ╚═════════════╝ ",
                               " 5. L.B. of the Time Frame, local time, hourly basis   ",
                               " 6. U.B. of the Time Frame, local time, hourly basis   ",
                               " Q. ----------  RETURN   TO   MAIN   MENU ------------ "},
                              15,
                              1,
                              ">>>@",
                              "X@X@X@X@X@X@X@Q@",
                              "0@0@0@0@0@0@0@Q@",
                              "Aa101@Bb202@cC303@dD404@eE505@Ff606@Qq707@",
                              true};
  return form;
}

const ParamForm& LatitudeRangeForm() {
  static const ParamForm form{
      "Assigned Latitude Rang (Northern Hemisphere)",
      {" 1. Lower Bound of Latitude, (> 0°) ", " 2. Interval of Latitude,    (> 0°)",
       " 3. Number of curves on graph ", "", " Q. ---- RETURN TO MAIN  MENU ------- "},
      15,
      10,
      "^@>>>@",
      "X@X@X@^@Q@",
      "X@0@0@^@Q@",
      "Aa101@Bb202@cC303@dD404@Qq505@"};
  return form;
}

std::optional<float> LowerLimit(const ParamForm& form, int k) {
  return LimitOfLine(form.min_limits, k);
}

std::optional<float> UpperLimit(const ParamForm& form, int k) {
  return LimitOfLine(form.max_limits, k);
}

std::string FormValueText(std::span<const float> values, const char* closing) {
  std::string text;
  for (const float v : values) {
    std::string number = runtime::Str(v);
    if (number.starts_with(' ')) number.erase(0, 1);
    text += number + "@";
  }
  return text + closing;
}

void RunParamForm(ui::Ui& ui, const ParamForm& form, std::span<float> values,
                  const std::function<void()>& after_pass) {
  const int n = static_cast<int>(form.lines.size());
  int chosen = 0;
  do {
    if (form.shows_wave_table) ShowWaveFrac(ui);
    std::string style = FormValueText(values, form.closing);
    ui.Items[0] = platform::Cp437(form.title);
    for (int k = 1; k <= n; ++k) ui.Items[k] = platform::Cp437(form.lines[k - 1]);
    chosen = ui::ListMenu(ui, form.col, form.row, n, ui.Items, style, form.max_limits,
                          form.min_limits, form.item_keys);
    ui::SplitAt(style, ui.Items);
    for (size_t k = 1; k <= values.size(); ++k) values[k - 1] = runtime::Val(ui.Items[k]);
    if (after_pass) after_pass();
  } while (chosen != n);
}

void EditMenus(Calculator& calc) {
  ui::Ui& ui = calc.ui;
  params::ParamSet& p = calc.params;
  int sel = 1;
  for (;;) {
    FillEditHelpLines(ui.Items);
    sel = ui::MenuBar(ui, 1, 5, sel, kEditBarText, ui.Items);
    switch (sel) {
      case 1:
        RunParamForm(ui, MainParamForm(), Group(p.MainPar),
                     // The reports read the working copies: each form refreshes its group's.
                     [&] { params::MakeMainWorkingCopies(p, calc.working); });
        break;
      case 2:
        RunParamForm(ui, DaylightForm(), Group(p.DstPar),
                     [&] { params::MakeDaylightWorkingCopies(p, calc.working); });
        break;
      case 3:
        RunParamForm(ui, WaveBandForm(), Group(p.WavePar));
        break;
      case 4:
        RunParamForm(ui, LatitudeRangeForm(), Group(p.LatPar));
        break;
      default:
        return;
    }
  }
}

}  // namespace orb::calc
