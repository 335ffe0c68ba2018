#include "ui/list_menu.h"

#include <algorithm>
#include <cfloat>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/line_input.h"
#include "runtime/number_text.h"
#include "runtime/number_value.h"
#include "runtime/trimming.h"
#include "ui/max_len.h"
#include "ui/menu_keys.h"
#include "ui/notice.h"
#include "ui/title_line.h"

namespace orb::ui {
namespace {

constexpr char kArrows[] = "\x1B\x18\x19\x1A";  // ←↑↓→

// Layout and colours shared by the drawing of all lines of one menu.
struct ListLayout {
  bool drop_down = false;
  bool form = false;
  int n = 0;
  int col = 1;
  int row = 1;
  int label_w = 0;
  int value_w = 0;
  int box_w = 0;
  char left = '\xB3';  // │
  char right = '\xB3';
  int fg = 0;  // colour of the item text
};

// What one run of a list or form works on, element k for item k (element 0: the title).
// A form line's value decides what the line is while the form runs: "^" a separator, a
// text beginning with ">" the exit.
struct ListModel {
  std::vector<std::string> texts;
  std::vector<char> hot;  // hot[k - 1] marks item k
  std::vector<std::string> values;
  std::vector<Limit> max;
  std::vector<Limit> min;
  bool edited = false;
};

constexpr const char* kSeparatorValue = "^";
constexpr const char* kExitValue = ">>>";

std::string ItemLine(const ListLayout& layout, const std::string& item, const std::string& value) {
  std::string text = item.substr(0, layout.label_w + 1);
  text.resize(layout.label_w + 1, ' ');
  std::string line = std::string(1, layout.left) + text;
  if (layout.form) line += " " + value;
  line.resize(std::max(0, layout.box_w - 1), ' ');
  return line + layout.right;
}

void DrawItem(Ui& ui, const ListLayout& layout, const ListModel& form, int k, bool marked) {
  auto& screen = ui.console();
  const int bg = ui.slot(0);
  const int row = layout.row + k + 1;
  const std::string line = ItemLine(layout, form.texts[k], form.values[k]);
  screen.SetColor(marked ? bg : layout.fg, marked ? layout.fg : bg);
  ui.PrintAt(row, layout.col, line);
  screen.SetColor(marked ? layout.fg : bg, marked ? bg : layout.fg);
  if (line.size() > 2) ui.PrintAt(row, layout.col + 2, line.substr(2, 1));
}

void DrawDropDownFrame(Ui& ui, const ListLayout& layout, const std::string& title) {
  const int title_len = static_cast<int>(title.size());
  ui.PrintAt(1, layout.col, Framed('\xB3', title, '\xB3'));
  ui.PrintAt(2, 1, std::string(80, '\xDC'));
  std::string top = "\xDA\xC1";  // ┌┴
  top += std::string(std::max(0, title_len - 2), '\xC4');
  top += '\xC1';
  top += std::string(std::max(0, layout.label_w - title_len), '\xC4');
  top += '\xBF';
  ui.PrintAt(2, layout.col, top);
}

void DrawBoxTitle(Ui& ui, const ListLayout& layout, const std::string& title) {
  ui.SlotColor(0, 3);
  const int lead = std::max(0, (layout.box_w - static_cast<int>(title.size())) / 2);
  std::string head = std::string(lead, ' ') + title;
  head.resize(layout.box_w, ' ');
  ui.PrintAt(layout.row, layout.col, head);
  ui.PrintAt(layout.row + 1, layout.col,
             Framed('\xDD', std::string(std::max(0, layout.box_w - 2), '-'), '\xDE'));
}

void DrawFoot(Ui& ui, const ListLayout& layout) {
  const int row = layout.row + layout.n + 2;
  ui.console().SetColor(layout.fg, ui.slot(0));
  if (layout.drop_down) {
    ui.PrintAt(row, layout.col, Framed('\xC0', std::string(layout.label_w, '\xC4'), '\xD9'));
  } else {
    TitleLine(ui, row, layout.col, layout.box_w, BoxHelpText(layout.box_w));
  }
}

bool IsSeparator(const ListModel& form, int k) {
  return form.values[k] == kSeparatorValue;
}

// Up and Down in a form step over one separator line. Going down, the wrap past the last
// item comes first and is tested again after the step; going up, the step comes first.
int FormNext(const ListLayout& layout, const ListModel& form, int sel) {
  int next = sel + 1;
  if (next > layout.n) next = 1;
  if (IsSeparator(form, next)) ++next;
  if (next > layout.n) next = 1;
  return next;
}

int FormPrevious(const ListLayout& layout, const ListModel& form, int sel) {
  int next = sel - 1;
  if (next >= 1 && IsSeparator(form, next)) --next;
  if (next < 1) next = layout.n;
  return next;
}

int FrameColumn(const ListLayout& layout) {
  return layout.col + layout.box_w - 1;
}

// The item whose line, frame to frame, holds the cell at, 0 for none.
int ItemAt(const ListLayout& layout, platform::Click at) {
  const int k = at.row - layout.row - 1;
  if (k < 1 || k > layout.n) return 0;
  return at.col >= layout.col && at.col <= FrameColumn(layout) ? k : 0;
}

// Reads a new value for item k in its field, between the value column and the right frame,
// checks it and takes it when it passes. Nothing outside the field changes but the "? ",
// which stands on the label's last column and the blank before the value.
void EditValue(Ui& ui, const ListLayout& layout, ListModel& form, int k) {
  const int row = layout.row + k + 1;
  const int prompt_col = layout.col + layout.label_w + 1;
  const int frame_col = FrameColumn(layout);
  ui.console().Locate(row, prompt_col);
  const std::string typed = runtime::LineInput(ui.machine, frame_col - (prompt_col + 2));
  // "@" closes a field of the value text; a typed one would shift every value after it.
  std::string text = runtime::RightTrimmed(typed.substr(0, typed.find('@')));

  std::string& value = form.values[k];
  if (text.empty() || text == value) return;
  if (const auto refusal = CheckFieldLimits(text, form.max[k], form.min[k])) {
    Notice(ui, 24, 5, refusal->message, refusal->mode);
    return;
  }
  const int wipe = std::min(static_cast<int>(value.size()) + 2, frame_col - prompt_col);
  ui.PrintAt(row, prompt_col, std::string(std::max(0, wipe), ' '));
  value = std::move(text);
  form.edited = true;
}

std::vector<std::string> TrimmedValues(const ListLayout& layout, const ListModel& form) {
  std::vector<std::string> values;
  for (int k = 1; k <= layout.n; ++k) values.push_back(runtime::RightTrimmed(form.values[k]));
  return values;
}

// The largest single-precision value, as a range message shows it.
std::string SingleLimit(bool negative) {
  std::string text = runtime::Str(negative ? -FLT_MAX : FLT_MAX);
  if (text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

std::string BoxHelpText(int BoxW) {
  const std::string a = kArrows;
  if (BoxW < 30) return "  " + a + " then <Enter> to select ";
  if (BoxW <= 46) return " Use " + a + " then press <Enter> to select ";
  if (BoxW <= 54) return " Use " + a + " to move then press <Enter> to select ";
  return " Use " + a + " to move then <Enter> or press <1st char> to select ";
}

std::optional<FieldRefusal> CheckFieldLimits(const std::string& text, const Limit& max,
                                             const Limit& min) {
  const float value = runtime::Val(text);
  if (max.kind == Limit::Kind::kAnswers) {
    if (max.text.find(text) == std::string::npos) return FieldRefusal{kWrongSelection, 2};
  } else if (max.kind == Limit::Kind::kBound && value > max.bound) {
    return FieldRefusal{kAboveMaximum + max.text, 1};
  }
  if (min.kind == Limit::Kind::kBound && value < min.bound) {
    return FieldRefusal{kBelowMinimum + min.text, 1};
  }
  // A number beyond single precision cannot be kept: it is out of range whatever the limits
  // say, and is refused with the limit it broke (a line's own, or single precision's).
  if (!runtime::ParseNumber(text).fits_single) {
    if (value < 0) {
      return FieldRefusal{
          kBelowMinimum + (min.kind == Limit::Kind::kBound ? min.text : SingleLimit(true)), 1};
    }
    return FieldRefusal{
        kAboveMaximum + (max.kind == Limit::Kind::kBound ? max.text : SingleLimit(false)), 1};
  }
  return std::nullopt;
}

namespace {

// Draws the list or form and lets the user mark and choose; returns the item chosen.
int RunList(Ui& ui, ListLayout layout, ListModel& form) {
  const int n = layout.n;
  form.texts.resize(n + 1);
  form.values.resize(n + 1);
  layout.fg = layout.drop_down ? ui.slot(3) : ui.display.box_items;
  ui.console().SetColor(layout.fg, ui.slot(0));

  if (layout.form) layout.value_w = MaxLen(n, form.values);
  layout.label_w = MaxLen(n, form.texts);
  const std::string& title = form.texts[0];
  if (layout.drop_down) {
    layout.box_w = layout.label_w + 2;
    DrawDropDownFrame(ui, layout, title);
  } else {
    // A box wider than the room to the right edge would wrap onto the rows below: it ends
    // at column 80, and what does not fit is cut at its frame.
    layout.box_w =
        std::min(std::max(layout.label_w + layout.value_w + 5, static_cast<int>(title.size()) + 2),
                 81 - layout.col);
    layout.left = '\xDD';
    layout.right = '\xDE';
    DrawBoxTitle(ui, layout, title);
  }
  for (int k = 1; k <= n; ++k) DrawItem(ui, layout, form, k, false);
  DrawFoot(ui, layout);

  int sel = n;
  DrawItem(ui, layout, form, sel, true);
  MenuKeyReader reader(ui.machine);
  for (;;) {
    const platform::KeyEvent input = reader.Next();
    const std::string& key = input.key;
    int next = sel;
    bool enter = IsEnterKey(key);
    if (input.click) {
      // A click on a line is a move there and Enter; anywhere else it is nothing.
      next = ItemAt(layout, *input.click);
      if (next == 0) continue;
      enter = true;
    } else if (const int item = HotLetterItem(key, std::span(form.hot).first(n)); item != 0) {
      next = item;
    } else if (IsPreviousKey(key)) {
      next = layout.form ? FormPrevious(layout, form, sel) : (sel <= 1 ? n : sel - 1);
    } else if (IsNextKey(key)) {
      next = layout.form ? FormNext(layout, form, sel) : (sel >= n ? 1 : sel + 1);
    }
    if (next != sel) {
      DrawItem(ui, layout, form, sel, false);
      sel = next;
      DrawItem(ui, layout, form, sel, true);
    }
    if (enter) {
      if (!layout.form) break;
      if (form.values[sel].starts_with('>')) {
        ui.SlotColor(3, 0);
        break;
      }
      if (!IsSeparator(form, sel)) EditValue(ui, layout, form, sel);
    }
    DrawItem(ui, layout, form, sel, true);
  }
  return sel;
}

ListModel ModelOf(const std::string& title, size_t n) {
  ListModel model;
  model.texts.push_back(title);
  model.values.resize(1);
  model.max.resize(1);
  model.min.resize(1);
  model.hot.reserve(n);
  return model;
}

// An empty list still has one line to mark.
int LineCount(size_t n) {
  return std::max(1, static_cast<int>(n));
}

}  // namespace

int ListMenu(Ui& ui, const ListSpec& list_spec) {
  ListModel model = ModelOf(list_spec.menu.title, list_spec.menu.items.size());
  for (const MenuItem& item : list_spec.menu.items) {
    model.texts.push_back(item.text);
    model.hot.push_back(item.hot_key);
  }
  model.hot.resize(LineCount(list_spec.menu.items.size()));
  ListLayout layout;
  layout.n = LineCount(list_spec.menu.items.size());
  layout.col = list_spec.col;
  layout.row = list_spec.row;
  layout.drop_down = list_spec.place == ListPlace::kDropDown;
  return RunList(ui, layout, model);
}

FormResult FormMenu(Ui& ui, const FormSpec& form_spec) {
  ListModel model = ModelOf(form_spec.title, form_spec.lines.size());
  for (const FormLine& line : form_spec.lines) {
    model.texts.push_back(line.item.text);
    model.hot.push_back(line.item.hot_key);
    switch (line.kind) {
      case FormLine::Kind::kValue:
        model.values.push_back(line.value);
        break;
      case FormLine::Kind::kSeparator:
        model.values.emplace_back(kSeparatorValue);
        break;
      case FormLine::Kind::kExit:
        model.values.emplace_back(kExitValue);
        break;
    }
    model.max.push_back(line.max);
    model.min.push_back(line.min);
  }
  const int n = LineCount(form_spec.lines.size());
  model.hot.resize(n);
  model.max.resize(n + 1, Limit::Parse(""));
  model.min.resize(n + 1, Limit::Parse(""));
  ListLayout layout;
  layout.n = n;
  layout.col = form_spec.col;
  layout.row = form_spec.row;
  layout.form = true;
  FormResult result;
  result.line = RunList(ui, layout, model);
  if (model.edited) result.values = TrimmedValues(layout, model);
  return result;
}

}  // namespace orb::ui
