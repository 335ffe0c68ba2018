#include "zod/ground_screen.h"

#include <optional>

#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "runtime/number_argument.h"
#include "runtime/number_value.h"
#include "ui/notice.h"
#include "zod/ground_pages.h"
#include "zod/ground_working.h"
#include "zod/table_page.h"
#include "zod/working_page.h"

namespace orb::zod {
namespace {

constexpr int kFormCol = 14;
constexpr int kFormRow = 7;

ui::FormLine ValueLine(const std::string& text, char hot, float value, float lowest,
                       std::optional<float> highest) {
  ui::FormLine line;
  line.item = {platform::Cp437(text), hot, ""};
  line.value = runtime::NumberText(value);
  if (highest) line.max = ui::Limit::Parse(runtime::NumberText(*highest));
  line.min = ui::Limit::Parse(runtime::NumberText(lowest));
  return line;
}

ui::FormLine ExitLine(const char* text, char hot) {
  ui::FormLine line;
  line.item = {text, hot, ""};
  line.kind = ui::FormLine::Kind::kExit;
  return line;
}

// The message, wrapped at blanks over rows 21 and 22, and a key to go back to the form (the
// caller puts back what was under them).
void ShowRefusal(ui::Ui& ui, const std::string& problem) {
  constexpr size_t kWidth = 76;
  std::string rest = problem;
  for (int row = 21; row <= 22 && !rest.empty(); ++row) {
    size_t cut = rest.size();
    if (cut > kWidth) {
      cut = rest.rfind(' ', kWidth);
      if (cut == std::string::npos) cut = kWidth;
    }
    ui.PrintAt(row, 3, rest.substr(0, cut));
    rest = cut < rest.size() ? rest.substr(cut + 1) : "";
  }
  ui::Notice(ui, 23, 3, "Press a key to go back to the form", 1);
}

// The screen the item was opened on (ZOD's bar and home), put back under the form after a table
// has filled the screen.
class ScreenUnderTheForm {
 public:
  explicit ScreenUnderTheForm(const platform::TextScreen& screen) {
    for (int row = 1; row <= platform::kTextRows; ++row) {
      for (int col = 1; col <= platform::kTextCols; ++col) cells_.push_back(screen.at(row, col));
    }
  }
  void PutBack(platform::TextScreen& screen) const {
    size_t k = 0;
    for (int row = 1; row <= platform::kTextRows; ++row) {
      for (int col = 1; col <= platform::kTextCols; ++col) screen.Put(row, col, cells_[k++]);
    }
  }

 private:
  std::vector<platform::Cell> cells_;
};

}  // namespace

ui::FormSpec GroundFormSpec(const GroundRequest& r) {
  ui::FormSpec form{"Ground level of the day", kFormCol, kFormRow, {}};
  form.lines.push_back(ValueLine("Clearness index of the day, Kt      ", 'K', r.Kt, 0, 1.0f));
  form.lines.push_back(ValueLine("or a measured total, MJ/m² (0 none) ", 'M',
                                 r.measuredMJ.value_or(0.0f), 0, std::nullopt));
  form.lines.push_back(ValueLine("Ground reflectance                  ", 'G', r.Rho, 0, 1.0f));
  form.lines.push_back(ExitLine("Diffuse fraction of the day", 'D'));
  form.lines.push_back(ExitLine("Tilted plane hour by hour", 'T'));
  form.lines.push_back(ExitLine("Back to ZOD's menu", 'B'));
  return form;
}

GroundRequest GroundRequestFromForm(const std::vector<std::string>& values) {
  GroundRequest r;
  r.Kt = runtime::Val(values[0]);
  const float measured = runtime::Val(values[1]);
  if (measured != 0.0f) r.measuredMJ = measured;
  r.Rho = runtime::Val(values[2]);
  return r;
}

void GroundLevel(Zod& z) {
  GroundRequest request{z.settings.Kt, std::nullopt, z.settings.Rho};
  const ScreenUnderTheForm under(z.ui.machine.screen);
  for (;;) {
    const ui::FormResult result = ui::FormMenu(z.ui, GroundFormSpec(request));
    if (result.values) request = GroundRequestFromForm(*result.values);
    if (result.line != kDiffuseFractionLine && result.line != kTiltedHoursLine) return;
    const auto computed = ComputeGroundDay(z.params, request);
    if (const auto* problem = std::get_if<std::string>(&computed)) {
      ShowRefusal(z.ui, *problem);
      under.PutBack(z.ui.machine.screen);
      continue;
    }
    const GroundDay& g = std::get<GroundDay>(computed);
    const TablePage page =
        result.line == kDiffuseFractionLine ? DiffuseFractionPage(g) : TiltedHoursPage(g);
    ShowTablePage(z.ui, page, [&](int row) {
      if (const auto w = GroundWorking(g, page.rows[static_cast<size_t>(row)].working)) {
        ShowWorking(z.ui, *w);
      }
    });
    under.PutBack(z.ui.machine.screen);
  }
}

}  // namespace orb::zod
