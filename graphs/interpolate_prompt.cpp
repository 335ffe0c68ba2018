#include "graphs/interpolate_prompt.h"

#include <string>

#include "program/day_number_notice.h"
#include "runtime/line_input.h"
#include "runtime/number_value.h"
#include "runtime/rounding.h"

namespace orb::graphs {

void InterpolatePrompt(ui::Ui& ui, const std::function<void(const InterpolatedDate&)>& show) {
  for (;;) {
    ui.PrintAt(22, 8, std::string(69, ' '));
    ui.PrintAt(22, 8, kInterpolationPrompt);
    const std::string text = runtime::LineInput(ui.machine);
    const size_t slash = text.find('/');
    if (slash == std::string::npos) break;
    const int16_t month = runtime::Cint(runtime::Val(text.substr(0, slash)));
    const int16_t day = runtime::Cint(runtime::Val(text.substr(slash + 1)));
    const int16_t n = program::DayNumberWithNotice(ui, month, day);
    if (n <= 0) continue;
    show({month, day, n});
  }
  ui.machine.SetTextMode();
}

void InterpolatePrompt(ui::Ui& ui, const std::function<void(int16_t n)>& show) {
  InterpolatePrompt(ui, [&](const InterpolatedDate& date) { show(date.n); });
}

}  // namespace orb::graphs
