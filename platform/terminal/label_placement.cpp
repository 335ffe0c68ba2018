#include "platform/terminal/label_placement.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

namespace orb::platform::terminal {
namespace {

constexpr int kRows = GraphicsScreen::kRows;
constexpr int kCols = GraphicsScreen::kCols;
constexpr int kCellHeight = GraphicsScreen::kCellHeight;
constexpr int kGlyph = 8;      // a glyph's width and height, pixels
constexpr int kGlyphHalf = 4;  // from a glyph's corner to its centre, pixels

// The glyph pitch is 8 units; a window that scales its units makes neighbouring glyphs 7, 8 or
// 9 pixels apart once rounded.
constexpr int kMinPitch = 7;
constexpr int kMaxPitch = 9;
// How far a mark may raise or lower a character in its label: 5 units and its rounding.
constexpr int kMarkShift = 6;

enum class Direction { kSingle, kAcross, kDown };

// Where a label goes from the cells under it: `lines` rows on (across) or columns on (down),
// and `along` cells along its row (across only).
struct Move {
  int lines = 0;
  int along = 0;
};

struct Label {
  size_t first = 0;  // index of its first character that is not blank, in the noted ones
  size_t count = 0;  // characters from there to its last one that is not blank
  Direction direction = Direction::kSingle;
  int line = 0;  // pixel y of a label across or a lone character, pixel x of a label down
  // Pixels along its line from its first glyph to past its last: x across, y down.
  int from = 0;
  int to = 0;
  // A label down whose glyphs would share rows (8-pixel glyphs in 14-pixel rows, no blanks
  // between them) takes a row a character from first_row, or half its letters would be lost.
  bool spread = false;
  int first_row = 0;
};

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool OnePitch(int from, int to) {
  const int step = to - from;
  return step >= kMinPitch && step <= kMaxPitch;
}

bool Continues(Direction direction, const DrawnCharacter& start, const DrawnCharacter& previous,
               const DrawnCharacter& next) {
  if (next.colour != start.colour) return false;
  if (direction == Direction::kAcross) {
    return OnePitch(previous.x, next.x) && std::abs(next.y - start.y) <= kMarkShift;
  }
  return next.x == start.x && OnePitch(previous.y, next.y);
}

int RowOf(const DrawnCharacter& d) {
  return FloorDiv(d.y + kGlyphHalf, kCellHeight);
}

// Marks a label down as spread when two of its characters that show would share a row, and
// centres its rows under its glyphs, on the screen where they fit.
void SpreadIfCrowded(const std::vector<DrawnCharacter>& characters, Label& label) {
  int last_row = -1;
  bool crowded = false;
  for (size_t k = label.first; k < label.first + label.count; ++k) {
    if (IsBlankCharacter(characters[k].ch)) continue;
    const int row = RowOf(characters[k]);
    crowded = crowded || row == last_row;
    last_row = row;
  }
  if (!crowded) return;
  const int n = static_cast<int>(label.count);
  int row = FloorDiv(label.from + label.to - n * kCellHeight + kCellHeight, 2 * kCellHeight);
  row = std::max(0, std::min(row, kRows - n));
  label.spread = true;
  label.first_row = row;
}

// The labels in the order they were drawn, blanks at their ends left off.
std::vector<Label> FindLabels(const std::vector<DrawnCharacter>& characters) {
  std::vector<Label> labels;
  size_t i = 0;
  while (i < characters.size()) {
    const DrawnCharacter& start = characters[i];
    size_t end = i + 1;
    Direction direction = Direction::kSingle;
    if (end < characters.size()) {
      for (const Direction d : {Direction::kAcross, Direction::kDown}) {
        if (Continues(d, start, start, characters[end])) {
          direction = d;
          break;
        }
      }
    }
    if (direction != Direction::kSingle) {
      while (end < characters.size() &&
             Continues(direction, start, characters[end - 1], characters[end])) {
        ++end;
      }
    }
    size_t first = i;
    size_t last = end;
    while (first < last && IsBlankCharacter(characters[first].ch)) ++first;
    while (last > first && IsBlankCharacter(characters[last - 1].ch)) --last;
    if (last - first == 1) {
      const DrawnCharacter& only = characters[first];
      labels.push_back(Label{first, 1, Direction::kSingle, only.y, only.x, only.x + kGlyph});
    } else if (first < last) {
      const bool down = direction == Direction::kDown;
      const DrawnCharacter& a = characters[first];
      const DrawnCharacter& b = characters[last - 1];
      Label label{first,
                  last - first,
                  direction,
                  down ? start.x : start.y,
                  down ? a.y : a.x,
                  (down ? b.y : b.x) + kGlyph};
      if (down) SpreadIfCrowded(characters, label);
      labels.push_back(label);
    }
    i = end;
  }
  return labels;
}

class Placer {
 public:
  explicit Placer(const GraphicsScreen& screen)
      : characters_(screen.drawn_characters()), cell_width_(screen.cell_width()) {
    owner_.fill(-1);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        const GraphicsTextCell& text = screen.TextAt(row + 1, col + 1);
        text_[row * kCols + col] = text.written && !IsBlankCharacter(text.ch);
      }
    }
  }

  void Place(const Label& label) {
    if (label.direction == Direction::kSingle) {
      Put(label, {});
      return;
    }
    const int base = BaseLine(label);
    const int lines = label.direction == Direction::kAcross ? kRows : kCols;
    if (base < 0 || base >= lines) return;  // off the screen, as its characters are
    // Best a place with a blank cell between it and the labels beside it: its own line, the
    // next or the one before, or for a label across a cell aside on its row. Else a line where
    // it at least shares no cell.
    constexpr Move kApart[] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    constexpr Move kTouching[] = {{0, 0}, {1, 0}, {-1, 0}};
    for (const bool apart : {true, false}) {
      for (const Move& move : apart ? std::span<const Move>(kApart) : kTouching) {
        if (base + move.lines < 0 || base + move.lines >= lines) continue;
        if (move.along != 0 &&
            (label.direction != Direction::kAcross || CellOf(label, 0, move) < 0 ||
             CellOf(label, label.count - 1, move) < 0)) {
          continue;
        }
        if (Free(label, move, apart)) {
          Put(label, move);
          return;
        }
      }
    }
    Put(label, {});
  }

  void Shown(DrawnCellMap& shown) const {
    for (size_t cell = 0; cell < shown.size(); ++cell) {
      const int own = owner_[cell];
      shown[cell] = own >= 0 && !IsBlankCharacter(characters_[own].ch) ? own : -1;
    }
  }

 private:
  // The cell row of a label across, the cell column of one down.
  int BaseLine(const Label& label) const {
    if (label.direction == Direction::kAcross) {
      return FloorDiv(label.line + kGlyphHalf, kCellHeight);
    }
    return FloorDiv(label.line + kGlyphHalf, cell_width_);
  }

  // One character to a cell, the cells centred under the glyphs: in 9-pixel cells the 8-pixel
  // glyphs would otherwise share some. The wider run of cells stays on the screen where the
  // glyphs are.
  int FirstColumn(const Label& label) const {
    const DrawnCharacter& first = characters_[label.first];
    const DrawnCharacter& last = characters_[label.first + label.count - 1];
    const int n = static_cast<int>(label.count);
    int col = FloorDiv(first.x + last.x + 2 * kGlyphHalf - n * cell_width_ + cell_width_,
                       2 * cell_width_);
    if (FloorDiv(last.x + kGlyphHalf, cell_width_) < kCols) col = std::min(col, kCols - n);
    if (first.x + kGlyphHalf >= 0) col = std::max(col, 0);
    return col;
  }

  // Where the k-th character of the label goes when it is moved; -1 off the screen.
  int CellOf(const Label& label, size_t k, Move move) const {
    const DrawnCharacter& d = characters_[label.first + k];
    int row = RowOf(d);
    int col = FloorDiv(d.x + kGlyphHalf, cell_width_);
    if (label.direction == Direction::kAcross) {
      row = BaseLine(label) + move.lines;
      col = FirstColumn(label) + static_cast<int>(k) + move.along;
    } else if (label.direction == Direction::kDown) {
      col = BaseLine(label) + move.lines;
      if (label.spread) row = label.first_row + static_cast<int>(k);
    }
    if (row < 0 || row >= kRows || col < 0 || col >= kCols) return -1;
    return row * kCols + col;
  }

  // A cell held by a label on the same line (the same y across, the same x down) does not
  // count: there the program writes over its own glyphs, as it does when it draws a label
  // again. With `apart`, the cells left and right of the label's characters must not show
  // another label's character either, so that two labels never read as one.
  bool Free(const Label& label, Move move, bool apart) const {
    for (size_t k = 0; k < label.count; ++k) {
      const int cell = CellOf(label, k, move);
      if (cell < 0) continue;
      if (text_[cell] || Foreign(label, cell, false)) return false;
      if (!apart) continue;
      const int col = cell % kCols;
      if ((col > 0 && Foreign(label, cell - 1, true)) ||
          (col + 1 < kCols && Foreign(label, cell + 1, true))) {
        return false;
      }
    }
    return true;
  }

  // Whether the cell is held by another label. One on this label's line counts only with
  // `shows` (looking beside the label), and then only when it stands beside this one rather
  // than over it; with `shows` a blank keeps labels apart and does not count either.
  bool Foreign(const Label& label, int cell, bool shows) const {
    const Label* other = owner_label_[cell];
    if (other == nullptr) return false;
    if (shows && IsBlankCharacter(characters_[owner_[cell]].ch)) return false;
    const bool down = label.direction == Direction::kDown;
    const bool same_line =
        (other->direction == Direction::kDown) == down && other->line == label.line;
    if (!same_line) return true;
    return shows && (other->to <= label.from || label.to <= other->from);
  }

  void Put(const Label& label, Move move) {
    for (size_t k = 0; k < label.count; ++k) {
      const int cell = CellOf(label, k, move);
      if (cell < 0) continue;
      const int index = static_cast<int>(label.first + k);
      // A blank holds a free cell for its label and takes no other character's.
      if (!IsBlankCharacter(characters_[index].ch) || owner_[cell] < 0) {
        owner_[cell] = index;
        owner_label_[cell] = &label;
      }
    }
  }

  const std::vector<DrawnCharacter>& characters_;
  int cell_width_;
  std::array<bool, kRows * kCols> text_{};
  DrawnCellMap owner_{};
  std::array<const Label*, kRows * kCols> owner_label_{};  // the label owner_ belongs to
};

}  // namespace

bool IsBlankCharacter(uint8_t ch) {
  return ch == ' ' || ch == 0 || ch == 0xFF;
}

void PlaceDrawnCharacters(const GraphicsScreen& screen, DrawnCellMap& shown) {
  Placer placer(screen);
  const std::vector<Label> labels = FindLabels(screen.drawn_characters());
  for (const Label& label : labels) placer.Place(label);
  placer.Shown(shown);
}

}  // namespace orb::platform::terminal
