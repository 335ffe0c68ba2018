#include "viewer/list_picker.h"

#include <algorithm>

#include "viewer/key_reader.h"
#include "viewer/text_writer.h"

namespace orb::viewer {
namespace {

constexpr uint8_t kDefaultNormalAttr = 7;
constexpr uint8_t kDefaultBarAttr = 0x70;

class Picking {
 public:
  Picking(ScreenLayer& s, ListPicker& p) : s_(s), p_(p) {}

  void Run() {
    DrawPage();
    for (;;) {
      DrawRow(current_, Bar(), row_flag::kBar | (current_ == top_ ? row_flag::kFirstRow : 0));
      uint16_t key = get_key(s_);
      // A click on a row is a move there and Enter; anywhere else it is nothing.
      if (key == key::kClick) {
        const std::optional<size_t> item = ClickedItem();
        if (!item) continue;
        MoveTo(*item);
        key = key::kEnter;
        DrawRow(current_, Bar(), row_flag::kBar | (current_ == top_ ? row_flag::kFirstRow : 0));
      }
      // A key that an action hands back is taken as if pressed, until one is not.
      for (;;) {
        if (Move(key)) break;
        if (key == key::kEsc) return End(key::kEsc, std::nullopt);
        if (key == key::kCtrlEnter) {
          if (p_.on_key) return End(key::kEnter, current_);
          break;
        }
        if (!p_.on_key) {
          if (key == key::kEnter) return End(key::kEnter, current_);
          break;
        }
        const uint16_t answer = p_.on_key(key, static_cast<int>(current_ - top_), p_, current_);
        DrawPage();
        if (answer < 2) break;
        key = (key == key::kEnter && answer == key::kEnter) ? key::kDown : answer;
      }
    }
  }

 private:
  uint8_t Normal() const { return p_.normal_attr != 0 ? p_.normal_attr : kDefaultNormalAttr; }
  uint8_t Bar() const { return p_.bar_attr != 0 ? p_.bar_attr : kDefaultBarAttr; }
  size_t Count() const { return p_.items.size(); }
  size_t Rows() const { return static_cast<size_t>(std::max<int16_t>(p_.rows, 1)); }
  bool OnPage(size_t item) const { return item >= top_ && item < top_ + Rows(); }

  int PlainFlags(size_t item) const {
    int flags = 0;
    if (item == top_) flags |= row_flag::kFirstRow;
    if (item == top_ + Rows() - 1 || item + 1 == Count()) flags |= row_flag::kLastRow;
    return flags;
  }

  void DrawRow(size_t item, uint8_t attr, int flags) {
    const int row = p_.row + static_cast<int>(item - top_);
    clear_run(s_, p_.column, row, p_.width);
    const std::string text = p_.format_row ? p_.format_row(p_, item, flags) : std::string();
    put_text_at(s_, p_.column, row, attr, text);
  }

  void DrawPage() {
    for (size_t item = top_; item < Count() && item < top_ + Rows(); ++item)
      DrawRow(item, Normal(), PlainFlags(item));
  }

  // The cursor keys; false for any other key.
  bool Move(uint16_t key) {
    const int page = static_cast<int>(Rows()) - 1;
    switch (key) {
      case key::kUp:
      case key::kLeft:
        Step(-1);
        return true;
      case key::kDown:
      case key::kRight:
        Step(1);
        return true;
      case key::kPgUp:
        Step(-page);
        return true;
      case key::kPgDn:
        Step(page);
        return true;
      default:
        return false;
    }
  }

  // The item on the row shown where the last click was, in the current window's rows and
  // columns; none off them.
  std::optional<size_t> ClickedItem() const {
    const std::optional<platform::Click> at = s_.machine.last_click();
    if (!at) return std::nullopt;
    const Window& w = CurrentWindow(s_);
    const int row = at->row - w.y - p_.row;
    const int col = at->col - w.x;
    if (row < 0 || row >= static_cast<int>(Rows()) || col < p_.column ||
        col >= p_.column + p_.width)
      return std::nullopt;
    const size_t item = top_ + static_cast<size_t>(row);
    if (item >= Count()) return std::nullopt;
    return item;
  }

  // Puts the bar on an item shown.
  void MoveTo(size_t item) {
    if (item == current_) return;
    DrawRow(current_, Normal(), PlainFlags(current_));
    current_ = item;
  }

  // Steps one item at a time, stopping at either end of the list.
  void Step(int steps) {
    const size_t old = current_;
    for (int k = 0; k < std::abs(steps); ++k) {
      if (steps < 0 && current_ > 0) --current_;
      if (steps > 0 && current_ + 1 < Count()) ++current_;
    }
    if (OnPage(current_)) {
      if (old != current_) DrawRow(old, Normal(), PlainFlags(old));
      return;
    }
    top_ = current_ < top_ ? current_ : current_ + 1 - Rows();
    DrawPage();
  }

  void End(uint16_t key, std::optional<size_t> item) {
    p_.exit_key = key;
    p_.exit_item = item;
  }

  ScreenLayer& s_;
  ListPicker& p_;
  size_t current_ = 0;
  size_t top_ = 0;
};

}  // namespace

void run_picker(ScreenLayer& s, ListPicker& picker) {
  picker.exit_key = 0;
  picker.exit_item.reset();
  if (picker.items.empty()) {
    picker.exit_key = key::kEsc;
    return;
  }
  Picking(s, picker).Run();
}

}  // namespace orb::viewer
