/*
 * Shows ZOD's settings as a form and turns the typed values back into settings. SettingsForm
 * builds the form from the current settings, runs it and passes the values to SettingsFromForm,
 * which returns either new settings or the text of a problem. Values are found by the position of
 * their line, so SettingsFormSpec and SettingsFromForm have to keep the same order.
 */
#include "zod/settings_form.h"

#include <cmath>

#include "runtime/number_argument.h"
#include "runtime/number_value.h"
#include "ui/notice.h"

namespace orb::zod {
namespace {

constexpr int kFormCol = 12;
constexpr int kFormRow = 6;

ui::FormLine ValueLine(const char* text, char hot, const std::string& value, float lowest,
                       float highest) {
  ui::FormLine line;
  line.item = {text, hot, ""};
  line.value = value;
  line.max = ui::Limit::Parse(runtime::NumberText(highest));
  line.min = ui::Limit::Parse(runtime::NumberText(lowest));
  return line;
}

}  // namespace

ui::FormSpec SettingsFormSpec(const ZodSettings& s) {
  ui::FormSpec form{"ZOD settings", kFormCol, kFormRow, {}};
  // The lower limit is 0 so that "this year" can be typed; years between 0 and kFirstYear are
  // turned away later, in SettingsFromForm.
  form.lines.push_back(ValueLine("Year of the precise sun (0 this year)   ", 'Y',
                                 std::to_string(s.year), 0, static_cast<float>(kLastYear)));
  form.lines.push_back(ValueLine("Sun of the pictures: 0 ORB's, 1 precise ", 'S',
                                 s.sun == SunChoice::kPackage ? "0" : "1", 0, 1));
  form.lines.push_back(ValueLine("Altitude of the site above the sea, m   ", 'A',
                                 runtime::NumberText(s.altitude), 0, kHighestAltitude));
  form.lines.push_back(ValueLine("Climate 1 tropical, 2 mid-lat. summer,  ", 'C',
                                 std::to_string(static_cast<int>(s.climate)), 1, 4));
  ui::FormLine note;
  note.item = {"        3 subarctic summer, 4 mid-lat. winter", 0, ""};
  note.kind = ui::FormLine::Kind::kSeparator;
  form.lines.push_back(note);
  form.lines.push_back(
      ValueLine("Clearness index of the day, Kt          ", 'K', runtime::NumberText(s.Kt), 0, 1));
  form.lines.push_back(
      ValueLine("Ground reflectance                      ", 'G', runtime::NumberText(s.Rho), 0, 1));
  ui::FormLine back;
  back.item = {"Back to ZOD's menu", 'B', ""};
  back.kind = ui::FormLine::Kind::kExit;
  form.lines.push_back(back);
  return form;
}

FormSettings SettingsFromForm(const std::vector<std::string>& values, const ZodSettings& before) {
  // Starts from the earlier settings, so a field the form has no line for keeps its value.
  FormSettings result{before, {}};
  ZodSettings& s = result.settings;
  const auto value = [&](size_t k) { return runtime::Val(values[k]); };
  const float year = value(0);
  if (year != std::trunc(year) || (year != 0 && year < static_cast<float>(kFirstYear))) {
    return {before, "The precise sun is offered for " + std::to_string(kFirstYear) + " to " +
                        std::to_string(kLastYear) + " (0 for this year)"};
  }
  if (value(1) != 0 && value(1) != 1) return {before, "The sun is 0 (ORB's) or 1 (precise)"};
  const float climate = value(3);
  if (climate != std::trunc(climate)) return {before, "The climate is one of 1, 2, 3 and 4"};
  s.year = static_cast<int>(year);
  s.sun = value(1) == 0 ? SunChoice::kPackage : SunChoice::kPrecise;
  s.altitude = value(2);
  // Only a fraction such as 2.5 is refused above; the range 1 to 4 rests on the limits of the
  // form's line.
  s.climate = static_cast<Climate>(static_cast<int>(climate));
  // Element 4 belongs to the separator line that continues the climate text, so Kt is element 5.
  s.Kt = value(5);
  s.Rho = value(6);
  return result;
}

void SettingsForm(Zod& z) {
  for (;;) {
    const ui::FormSpec form = SettingsFormSpec(z.settings);
    const ui::FormResult result = ui::FormMenu(z.ui, form);
    if (!result.values) return;
    const FormSettings taken = SettingsFromForm(*result.values, z.settings);
    if (!taken.problem.empty()) {
      ui::Notice(z.ui, 23, 5, taken.problem, 1);
      // The form is built again from z.settings, so it reopens with the settings as they were
      // before the refused entry.
      continue;
    }
    // Nothing changed, so the file is not written.
    if (taken.settings == z.settings) return;
    z.settings = taken.settings;
    if (const auto failure = SaveSettings(z.settings_path, z.settings)) {
      // The settings hold for this run; the file keeps what it had.
      ui::Notice(z.ui, 23, 5, *failure, 1);
    }
    return;
  }
}

}  // namespace orb::zod
