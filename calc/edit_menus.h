// Main-menu item 1 ("Edit"): a second bar of four forms, one per parameter group (the main
// parameters, daylight saving, the wave band and time frame, the latitude range).
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "ui/list_menu.h"

namespace orb::calc {

inline constexpr const char* kEditBarText = "1.Parameters@2.Daylight@3.Waveband@4.Latitude@5.Back@";

// One parameter form: its texts (UTF-8, as in the sources), its place and its limits.
struct ParamForm {
  const char* title;
  // One line per value of the group, then a separator line (if any) and the exit line.
  std::vector<const char*> lines;
  int col, row;
  const char* max_limits;
  const char* min_limits;
  const char* hot_keys;  // the hot letter of each line
  // The spectral table is drawn (on a cleared screen) before every pass, for the fractions.
  bool shows_wave_table = false;
};

// The four forms, in the order of the Edit bar.
const ParamForm& MainParamForm();
const ParamForm& DaylightForm();
const ParamForm& WaveBandForm();
const ParamForm& LatitudeRangeForm();

// The lower and upper limits a form puts on its line k (from 1); none for a line marked "X".
std::optional<float> LowerLimit(const ParamForm& form, int k);
std::optional<float> UpperLimit(const ParamForm& form, int k);

// The form over `values`: a line per value, shown as its shortest text without the sign
// blank, then the separator, if any, and the exit line, each with its hot letter and limits.
ui::FormSpec ParamFormSpec(const ParamForm& form, std::span<const float> values);

// Runs one form over `values` until it is left through its last line; each pass writes the
// edited values back (a text that is no number gives 0) and then calls after_pass.
void RunParamForm(ui::Ui& ui, const ParamForm& form, std::span<float> values,
                  const std::function<void()>& after_pass = {});

// The Edit bar and its forms, until "Back".
void EditMenus(Calculator& calc);

}  // namespace orb::calc
