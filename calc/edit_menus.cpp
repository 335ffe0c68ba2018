#include "calc/edit_menus.h"

#include <array>

#include "calc/wave_band.h"
#include "platform/cp437.h"
#include "program/main_form_limits.h"
#include "runtime/number_text.h"
#include "runtime/number_value.h"
#include "runtime/rounding.h"
#include "ui/limit.h"
#include "ui/list_menu.h"
#include "ui/menu_bar.h"

namespace orb::calc {
namespace {

std::span<float> Group(auto& array) {
  return std::span<float>(array).subspan(1);
}

// One item of the Edit bar: its help line, its form and the parameter group the form edits.
struct EditItem {
  const char* help;
  const ParamForm& (*form)();  // null: back to the main menu
  std::span<float> (*group)(params::ParamSet&);
  // The reports read the working copies: a form refreshes its group's after each pass.
  void (*refresh)(params::ParamSet&, model::WorkingCopies&);
};

constexpr int kEditItems = 5;

const std::array<EditItem, kEditItems>& EditItems() {
  static const std::array<EditItem, kEditItems> kItems = {{
      {"Edit the major parameters", MainParamForm,
       [](params::ParamSet& p) { return Group(p.MainPar); }, params::MakeMainWorkingCopies},
      {"the DayLight SAVING for solar and local time conversion ", DaylightForm,
       [](params::ParamSet& p) { return Group(p.DstPar); }, params::MakeDaylightWorkingCopies},
      {"the assigned WAVEBAND for energy calculation", WaveBandForm,
       [](params::ParamSet& p) { return Group(p.WavePar); }, nullptr},
      {"the assigned LATITUDE range for ET radiant calculation", LatitudeRangeForm,
       [](params::ParamSet& p) { return Group(p.LatPar); }, nullptr},
      {"Back to previous menu", nullptr, nullptr, nullptr},
  }};
  return kItems;
}

// The Edit bar's labels and hot letters from its text, and each item's help line.
const ui::BarSpec& EditBar() {
  static const ui::BarSpec bar = [] {
    ui::BarSpec with_help = ui::ParseBarText(kEditBarText, kEditItems);
    for (int k = 1; k <= kEditItems; ++k) with_help.items[k - 1].help = EditItems()[k - 1].help;
    return with_help;
  }();
  return bar;
}

// A value as a form shows it: its shortest text without the sign blank.
std::string ValueText(float v) {
  std::string number = runtime::Str(v);
  if (number.starts_with(' ')) number.erase(0, 1);
  return number;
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
      program::kMainFormMaxLimits,
      program::kMainFormMinLimits,
      "ABCDEFGHQ"};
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
                              "1@365@365@^@Qq@",
                              "0@0  @0  @^@X@",
                              "ABCDQ"};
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
                              "X@X@X@X@X@X@X@Q@",
                              "0@0@0@0@0@0@0@Q@",
                              "ABCDEFQ",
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
      "X@X@X@^@Q@",
      "X@0@0@^@Q@",
      "ABCDQ"};
  return form;
}

std::optional<float> LowerLimit(const ParamForm& form, int k) {
  return LimitOfLine(form.min_limits, k);
}

std::optional<float> UpperLimit(const ParamForm& form, int k) {
  return LimitOfLine(form.max_limits, k);
}

ui::FormSpec ParamFormSpec(const ParamForm& form, std::span<const float> values) {
  ui::FormSpec form_spec{platform::Cp437(form.title), form.col, form.row, {}};
  const std::vector<ui::Limit> max = ui::ParseLimits(form.max_limits);
  const std::vector<ui::Limit> min = ui::ParseLimits(form.min_limits);
  for (size_t k = 0; k < form.lines.size(); ++k) {
    ui::FormLine line;
    line.item = {platform::Cp437(form.lines[k]), form.hot_keys[k], ""};
    if (k + 1 == form.lines.size()) {
      line.kind = ui::FormLine::Kind::kExit;
    } else if (k < values.size()) {
      line.value = ValueText(values[k]);
    } else {
      line.kind = ui::FormLine::Kind::kSeparator;
    }
    line.max = k < max.size() ? max[k] : ui::Limit::Parse("");
    line.min = k < min.size() ? min[k] : ui::Limit::Parse("");
    form_spec.lines.push_back(std::move(line));
  }
  return form_spec;
}

void RunParamForm(ui::Ui& ui, const ParamForm& form, std::span<float> values,
                  const std::function<void()>& after_pass) {
  const int n = static_cast<int>(form.lines.size());
  int chosen = 0;
  do {
    if (form.shows_wave_table) ShowWaveFrac(ui);
    const ui::FormSpec form_spec = ParamFormSpec(form, values);
    const ui::FormResult result = ui::FormMenu(ui, form_spec);
    chosen = result.line;
    // Every pass reads the values back from their texts, taken or shown.
    for (size_t k = 0; k < values.size(); ++k) {
      values[k] = runtime::Val(result.values ? (*result.values)[k] : form_spec.lines[k].value);
    }
    if (after_pass) after_pass();
  } while (chosen != n);
}

void EditMenus(Calculator& calc) {
  int sel = 1;
  for (;;) {
    sel = ui::MenuBar(calc.ui, EditBar(), sel);
    const EditItem& item = EditItems()[sel - 1];
    if (item.form == nullptr) return;
    params::ParamSet& p = calc.params;
    const auto refresh = item.refresh;
    RunParamForm(calc.ui, item.form(), item.group(p), [&] {
      if (refresh != nullptr) refresh(p, calc.working);
    });
  }
}

}  // namespace orb::calc
