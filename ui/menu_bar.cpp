/*
 * Draws a one-row menu bar with its help row and the screen frame, and runs the loop in which keys
 * and clicks move the mark until an item is chosen. Drawing and click testing both take their
 * columns from one BarLayout, so they agree on where a label stands. Item numbers count from 1,
 * with 0 for none, while the vectors behind them count from 0.
 */
#include "ui/menu_bar.h"

#include <algorithm>
#include <cstdio>

#include "platform/keys.h"
#include "ui/menu_keys.h"

namespace orb::ui {
namespace {

// A digit marks its item on every bar; only a letter or Esc leaves at once.
bool IsDigit(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

constexpr char kHalfLeft = '\xDD';   // ▌
constexpr char kHalfRight = '\xDE';  // ▐
constexpr char kFull = '\xDB';       // █

std::string DateText(const platform::DateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
  return text;
}

void DrawFrame(Ui& ui) {
  ui.SlotColor(3, 0);
  for (int row = 3; row <= 23; ++row) {
    ui.PrintAt(row, 1, std::string(1, kHalfLeft));
    ui.PrintAt(row, 80, std::string(1, kHalfRight));
  }
  ui.PrintAt(24, 1, std::string(80, kFull));
  if (!ui.frame_tag.empty()) {
    ui.SetColours(ui.display.frame_tag);
    // Right-aligned: a tag of 5 characters starts at column 76 and ends at column 80.
    ui.PrintAt(24, 81 - static_cast<int>(ui.frame_tag.size()), ui.frame_tag);
  }
}

// The bar, its hot letters, the marked item and the help row (empty when help is null).
void DrawBar(Ui& ui, int row, const BarLayout& bar, int sel, const std::string* help) {
  ui.SlotColor(0, 3);
  ui.PrintAt(row, 1, std::string(80, ' '));
  ui.PrintAt(row, 1, bar.text);
  // The date stands in columns 69 to 78 where the labels end by column 67 (the marked label's
  // blank after it in 68); a bar that reaches further keeps its labels whole and goes without.
  constexpr size_t kLabelsEndForDate = 67;
  // The text ends in two blanks after the last label, hence the + 2.
  if (bar.text.size() <= kLabelsEndForDate + 2) {
    ui.PrintAt(row, 69, DateText(ui.machine.clock.Now()));
  }

  // Drawn before the marked item, whose text then covers its own hot letter.
  ui.SetColours(ui.display.bar_hot);
  for (size_t i = 1; i <= bar.labels.size(); ++i) {
    const std::string& label = bar.labels[i - 1];
    const int hot = bar.hot[i - 1];
    if (hot >= 1) ui.PrintAt(row, bar.HotColumn(static_cast<int>(i)), label.substr(hot - 1, 1));
  }

  if (sel >= 1 && sel <= static_cast<int>(bar.labels.size())) {
    ui.SetColours(ui.display.bar_marked);
    ui.PrintAt(row, bar.MarkColumn(sel), " " + bar.labels[sel - 1] + " ");
  }

  ui.SetColours(ui.display.bar_help);
  ui.PrintAt(row + 1, 1, std::string(80, ' '));
  if (help != nullptr) ui.PrintAt(row + 1, 3, *help);
  ui.SlotColor(3, 0);
}

}  // namespace

BarSpec ParseBarText(std::string_view bar_text, int n) {
  BarSpec bar;
  for (int i = 1; i <= n; ++i) {
    const std::string number = std::to_string(i);
    std::string label;
    const size_t at = bar_text.find(number);
    if (at != std::string_view::npos) {
      const size_t start = std::min(bar_text.size(), at + number.size() + 1);
      // In "1 File@2 Edit@" item 2 is found at 7, its label starts at 9, past the number and one
      // more character, and ends before the "@" at 13. Without a closing "@" the label runs to the
      // end of the text.
      label = bar_text.substr(start, bar_text.find('@', start) - start);
    }
    char hot_key = 0;
    for (const char c : label) {
      if (c >= 'A' && c <= 'Z') {
        hot_key = c;
        break;
      }
    }
    // A number not found in the text still adds an item, with an empty label, so item i stays at
    // position i.
    bar.items.push_back({std::move(label), hot_key, ""});
  }
  return bar;
}

BarLayout BarLayout::From(const BarSpec& bar) {
  BarLayout layout;
  layout.text = "  ";
  for (const MenuItem& item : bar.items) {
    const size_t at = item.hot_key == 0 ? std::string::npos : item.text.find(item.hot_key);
    layout.text += item.text + "  ";
    layout.labels.push_back(item.text);
    layout.hot.push_back(at == std::string::npos ? 0 : static_cast<int>(at) + 1);
  }
  return layout;
}

int BarLayout::HotColumn(int i) const {
  // X(i) = X(i-1) + Len(i-1) + Hot(i) - Hot(i-1) + 2, from X(0) = Len(0) = Hot(0) = 0.
  int x = 0;
  int prev_len = 0;
  int prev_hot = 0;
  for (int k = 1; k <= i; ++k) {
    // For "File" and "Edit", both hot at 1, x is 0 + 0 + 1 - 0 + 2 = 3, then 3 + 4 + 1 - 1 + 2 =
    // 9.
    x = x + prev_len + hot[k - 1] - prev_hot + 2;
    prev_len = static_cast<int>(labels[k - 1].size());
    prev_hot = hot[k - 1];
  }
  return x;
}

int BarLayout::MarkColumn(int i) const {
  // The mark begins on the blank before the label, so item 1 is marked from column 2 though its
  // text starts at 3.
  int x = 2;
  for (int k = 1; k < i; ++k) x += static_cast<int>(labels[k - 1].size()) + 2;
  return x;
}

int BarLayout::ItemAt(int col) const {
  for (int i = 1; i <= static_cast<int>(labels.size()); ++i) {
    const int from = MarkColumn(i);
    // The ranges include the blank on either side and meet without a gap: with "File" first,
    // columns 2 to 7 are item 1 and column 8 begins item 2.
    if (col >= from && col <= from + static_cast<int>(labels[i - 1].size()) + 1) return i;
  }
  return 0;
}

void MenuBarShow(Ui& ui, const BarSpec& bar, int sel) {
  DrawFrame(ui);
  DrawBar(ui, bar.row, BarLayout::From(bar), sel, nullptr);
}

int MenuBar(Ui& ui, const BarSpec& bar, int sel) {
  const int n = static_cast<int>(bar.items.size());
  const BarLayout layout = BarLayout::From(bar);
  std::vector<char> hot_keys;
  for (const MenuItem& item : bar.items) hot_keys.push_back(item.hot_key);
  // A mark outside the items falls back to the first; the bar needs at least one item, as its help
  // is read next.
  if (sel < 1 || sel > n) sel = 1;
  DrawFrame(ui);
  DrawBar(ui, bar.row, layout, sel, &bar.items[sel - 1].help);

  MenuKeyReader reader(ui.machine);
  for (;;) {
    const platform::KeyEvent input = reader.Next();
    const std::string& key = input.key;
    if (input.click) {
      // A click on a label is a move there and Enter.
      const int item = input.click->row == bar.row ? layout.ItemAt(input.click->col) : 0;
      if (item == 0) continue;
      sel = item;
      DrawBar(ui, bar.row, layout, sel, &bar.items[sel - 1].help);
      break;
    }
    const int item = HotLetterItem(key, hot_keys);
    // Esc or the leave item's letter ends the loop with that item as the result, wherever the mark
    // stood. A digit only moves the mark there, and a leave_item of 0 turns this exit off.
    if (bar.leave_item != 0 && (key == platform::keys::kEscape || item == bar.leave_item) &&
        !IsDigit(key)) {
      sel = bar.leave_item;
      DrawBar(ui, bar.row, layout, sel, &bar.items[sel - 1].help);
      break;
    }
    if (item != 0) {
      sel = item;
    } else if (IsPreviousKey(key)) {
      sel = sel <= 1 ? n : sel - 1;
    } else if (IsNextKey(key)) {
      sel = sel >= n ? 1 : sel + 1;
    } else if (IsEnterKey(key)) {
      break;
    }
    DrawBar(ui, bar.row, layout, sel, &bar.items[sel - 1].help);
  }

  // Takes the mark off the chosen label by printing it in the bar's plain colours, then leaves
  // slot 3 on slot 0 as the current colours.
  ui.SlotColor(0, 3);
  ui.PrintAt(bar.row, layout.MarkColumn(sel), " " + layout.labels[sel - 1] + " ");
  ui.SlotColor(3, 0);
  return sel;
}

}  // namespace orb::ui
