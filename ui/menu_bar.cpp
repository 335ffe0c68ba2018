#include "ui/menu_bar.h"

#include <cctype>
#include <cstdio>

#include "ui/menu_keys.h"

namespace orb::ui {
namespace {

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
    ui.PrintAt(24, 81 - static_cast<int>(ui.frame_tag.size()), ui.frame_tag);
  }
}

// The bar, its hot letters, the marked item and the help row (empty when help is null).
void DrawBar(Ui& ui, int row, const BarLayout& bar, int sel, const std::string* help) {
  ui.SlotColor(0, 3);
  ui.PrintAt(row, 1, std::string(80, ' '));
  ui.PrintAt(row, 69, DateText(ui.machine.clock.Now()));
  ui.PrintAt(row, 1, bar.text);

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

BarLayout BarLayout::From(int n, const std::string& bar_text) {
  BarLayout bar;
  bar.text = "  ";
  for (int i = 1; i <= n; ++i) {
    const std::string number = std::to_string(i);
    std::string label;
    const size_t at = bar_text.find(number);
    if (at != std::string::npos) {
      const size_t start = std::min(bar_text.size(), at + number.size() + 1);
      label = bar_text.substr(start, bar_text.find('@', start) - start);
    }
    int hot = 0;
    for (size_t k = 0; k < label.size() && hot == 0; ++k) {
      if (label[k] >= 'A' && label[k] <= 'Z') hot = static_cast<int>(k) + 1;
    }
    bar.text += label + "  ";
    if (hot > 0) {
      const char letter = label[hot - 1];
      char entry[8];
      std::snprintf(entry, sizeof entry, "%c%c%02d@", letter,
                    static_cast<char>(std::tolower(static_cast<unsigned char>(letter))), i % 100);
      bar.hot_code += entry;
    }
    bar.labels.push_back(std::move(label));
    bar.hot.push_back(hot);
  }
  return bar;
}

int BarLayout::HotColumn(int i) const {
  // X(i) = X(i-1) + Len(i-1) + Hot(i) - Hot(i-1) + 2, from X(0) = Len(0) = Hot(0) = 0.
  int x = 0;
  int prev_len = 0;
  int prev_hot = 0;
  for (int k = 1; k <= i; ++k) {
    x = x + prev_len + hot[k - 1] - prev_hot + 2;
    prev_len = static_cast<int>(labels[k - 1].size());
    prev_hot = hot[k - 1];
  }
  return x;
}

int BarLayout::MarkColumn(int i) const {
  int x = 2;
  for (int k = 1; k < i; ++k) x += static_cast<int>(labels[k - 1].size()) + 2;
  return x;
}

void MenuBarShow(Ui& ui, int Row, int N, int Sel, const std::string& BarText) {
  const BarLayout bar = BarLayout::From(N, BarText);
  DrawFrame(ui);
  DrawBar(ui, Row, bar, Sel, nullptr);
}

int MenuBar(Ui& ui, int Row, int N, int Sel, const std::string& BarText, ItemArray& Items) {
  const int n = N;
  const BarLayout bar = BarLayout::From(n, BarText);
  int sel = Sel;
  if (sel < 1 || sel > n) sel = 1;
  DrawFrame(ui);
  DrawBar(ui, Row, bar, sel, &Items[sel]);

  MenuKeyReader reader(ui.machine);
  for (;;) {
    const std::string key = reader.Next();
    if (const int item = HotKeyItem(key, bar.hot_code, n); item != 0) {
      sel = item;
    } else if (IsPreviousKey(key)) {
      sel = sel <= 1 ? n : sel - 1;
    } else if (IsNextKey(key)) {
      sel = sel >= n ? 1 : sel + 1;
    } else if (IsEnterKey(key)) {
      break;
    }
    DrawBar(ui, Row, bar, sel, &Items[sel]);
  }

  ui.SlotColor(0, 3);
  ui.PrintAt(Row, bar.MarkColumn(sel), " " + bar.labels[sel - 1] + " ");
  ui.SlotColor(3, 0);
  for (int i = 1; i <= n; ++i) Items[i] = bar.labels[i - 1];
  return sel;
}

}  // namespace orb::ui
