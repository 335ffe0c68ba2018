#include "runtime/line_input.h"

#include <algorithm>
#include <string_view>

namespace orb::runtime {
namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEscape = 27;

// Gives the cursor back its visibility also when the key script of a test runs out.
class CursorShown {
 public:
  explicit CursorShown(platform::Console& screen)
      : screen_(screen), was_visible_(screen.cursor_visible()) {
    screen_.SetCursorVisible(true);
  }
  ~CursorShown() { screen_.SetCursorVisible(was_visible_); }
  CursorShown(const CursorShown&) = delete;
  CursorShown& operator=(const CursorShown&) = delete;

 private:
  platform::Console& screen_;
  bool was_visible_;
};

// The cells from the cursor that show the typed text: its end when it is longer than they are.
class TextView {
 public:
  TextView(platform::Console& screen, int width)
      : screen_(screen),
        row_(screen.row()),
        start_(std::min(screen.col(), screen.cols())),
        width_(static_cast<size_t>(std::clamp(width, 1, screen.cols() + 1 - start_))) {}

  // A character typed at the end of text (which already holds it).
  void Append(const std::string& text) {
    if (text.size() <= width_) {
      screen_.Print(text.substr(text.size() - 1));
      shown_ = text.size();
    } else {
      Show(text);
    }
  }

  void Show(std::string_view text) {
    const std::string_view tail = text.substr(text.size() - std::min(text.size(), width_));
    screen_.Locate(row_, start_);
    screen_.Print(tail);
    if (tail.size() < shown_) {
      screen_.Print(std::string(shown_ - tail.size(), ' '));
      screen_.Locate(row_, start_ + static_cast<int>(tail.size()));
    }
    shown_ = tail.size();
  }

  int row() const { return row_; }

 private:
  platform::Console& screen_;
  int row_;
  int start_;
  size_t width_;
  size_t shown_ = 0;  // cells showing typed characters
};

}  // namespace

std::string LineInput(platform::Machine& m) {
  return LineInput(m, m.console().cols());
}

std::string LineInput(platform::Machine& m, int width) {
  platform::Console& screen = m.console();
  CursorShown cursor(screen);
  screen.Print("? ");
  TextView view(screen, width);
  std::string text;
  for (;;) {
    const std::string key = m.ReadKey();
    if (key.size() != 1) continue;  // extended keys
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      view.Show(text);
    } else if (c == kEscape) {
      if (text.empty()) continue;
      text.clear();
      view.Show(text);
    } else if (c >= ' ' && text.size() < kMaxLineInput) {
      text += key;
      view.Append(text);
    }
  }
  screen.Locate(std::min(view.row() + 1, screen.rows()), 1);
  return text;
}

}  // namespace orb::runtime
