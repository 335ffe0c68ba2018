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
  // between them, or a character set aside) takes a row a character from first_row, or half its
  // letters would be lost.
  bool spread = false;
  int first_row = 0;
};

// The cell rows a label takes, first to last.
struct Rows {
  int top = 0;
  int bottom = 0;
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

// A label down sets a marked character one glyph right of its column, level with the one before
// it give or take a mark's shift: the comma after "LATITUDE". It reads after that one.
bool StandsAside(const DrawnCharacter& start, const DrawnCharacter& base,
                 const DrawnCharacter& next) {
  return next.colour == start.colour && OnePitch(start.x, next.x) &&
         std::abs(next.y - base.y) <= kMarkShift;
}

int RowOf(const DrawnCharacter& d) {
  return FloorDiv(d.y + kGlyphHalf, kCellHeight);
}

// The first of `n` rows centred under pixels `from` to `to`, kept within rows `top` to
// `bottom` where they fit there, else on the screen.
int CentredRows(int from, int to, int n, int top, int bottom) {
  const int row = FloorDiv(from + to - n * kCellHeight + kCellHeight, 2 * kCellHeight);
  if (bottom - top + 1 < n) {
    top = 0;
    bottom = kRows - 1;
  }
  return std::max(top, std::min(row, bottom - n + 1));
}

// Marks a label down as spread when two of its characters that show would share a row, or one
// stands aside, and centres its rows under its glyphs, on the screen where they fit.
void SpreadIfCrowded(const DrawnCharacters& characters, Label& label) {
  int last_row = -1;
  bool crowded = false;
  for (size_t k = label.first; k < label.first + label.count; ++k) {
    if (IsBlankCharacter(characters[k].ch)) continue;
    const int row = RowOf(characters[k]);
    crowded = crowded || row == last_row || characters[k].x != label.line;
    last_row = row;
  }
  if (!crowded) return;
  label.spread = true;
  label.first_row = CentredRows(label.from, label.to, static_cast<int>(label.count), 0, kRows - 1);
}

// The labels in the order they were drawn, blanks at their ends left off.
std::vector<Label> FindLabels(const DrawnCharacters& characters) {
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
      const DrawnCharacter* base = &start;  // the last one in the label's own column
      while (end < characters.size()) {
        const DrawnCharacter& next = characters[end];
        if (Continues(direction, start, *base, next)) {
          base = &next;
        } else if (direction != Direction::kDown || !StandsAside(start, *base, next)) {
          break;
        }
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
  Placer(const GraphicsScreen& screen, std::vector<Label>& labels)
      : characters_(screen.drawn_characters()), cell_width_(screen.cell_width()), labels_(labels) {
    for (const Label& label : labels_) rows_.push_back(RowsUnder(label));
    owner_.fill(-1);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        const GraphicsTextCell& text = screen.TextAt(row + 1, col + 1);
        text_[row * kCols + col] = text.written && !IsBlankCharacter(text.ch);
      }
    }
  }

  void PlaceAll() {
    for (Label& label : labels_) Place(label);
  }

  void Shown(DrawnCellMap& shown) const {
    for (size_t cell = 0; cell < shown.size(); ++cell) {
      const int own = owner_[cell];
      shown[cell] = own >= 0 && !IsBlankCharacter(characters_[own].ch) ? own : -1;
    }
  }

 private:
  void Place(Label& label) {
    if (label.direction == Direction::kSingle) {
      Put(label, {});
      return;
    }
    const int base = BaseLine(label);
    const int lines = label.direction == Direction::kAcross ? kRows : kCols;
    if (base < 0 || base >= lines) return;  // off the screen, as its characters are
    if (label.spread) KeepInOrder(label);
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

  // The rows a label takes where it stays under its glyphs.
  Rows RowsUnder(const Label& label) const {
    switch (label.direction) {
      case Direction::kSingle:
        return {RowOf(characters_[label.first]), RowOf(characters_[label.first])};
      case Direction::kAcross:
        return {BaseLine(label), BaseLine(label)};
      case Direction::kDown:
        break;
    }
    if (label.spread) return {label.first_row, label.first_row + static_cast<int>(label.count) - 1};
    return {RowOf(characters_[label.first]), RowOf(characters_[label.first + label.count - 1])};
  }

  // A label down that takes a row a character runs past its glyphs; it keeps below the labels
  // drawn over its column above its glyphs and above those drawn under them (the month letters
  // under a chart), wherever they are placed, or it would read into them.
  void KeepInOrder(Label& label) {
    int top = 0;
    int bottom = kRows - 1;
    for (size_t i = 0; i < labels_.size(); ++i) {
      const Label& other = labels_[i];
      if (&other == &label) continue;
      const bool down = other.direction == Direction::kDown;
      const int left = down ? other.line : other.from;
      const int right = down ? other.line + kGlyph : other.to;
      if (right <= label.line - kGlyphHalf || left >= label.line + kGlyph + kGlyphHalf) continue;
      const int over = down ? other.from : other.line;
      const int under = down ? other.to : other.line + kGlyph;
      if (under <= label.from) top = std::max(top, rows_[i].bottom + 1);
      if (over >= label.to) bottom = std::min(bottom, rows_[i].top - 1);
    }
    label.first_row = CentredRows(label.from, label.to, static_cast<int>(label.count), top, bottom);
    rows_[&label - labels_.data()] = RowsUnder(label);
  }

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
    if (apart && label.spread) {
      // Nor the cells just over and under its run, down its column, where labels still to come
      // count too: an axis title's run reads into the "N" drawn over it after it.
      const int col = BaseLine(label) + move.lines;
      for (const int row : {label.first_row - 1, label.first_row + static_cast<int>(label.count)}) {
        if (row < 0 || row >= kRows) continue;
        const int cell = row * kCols + col;
        if (Foreign(label, cell, true) || Awaits(label, cell)) return false;
      }
    }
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

  // Whether a label drawn after this one would show a character in the cell, left where it was
  // drawn.
  bool Awaits(const Label& label, int cell) const {
    for (const Label* later = &label + 1; later < labels_.data() + labels_.size(); ++later) {
      for (size_t k = 0; k < later->count; ++k) {
        if (CellOf(*later, k, {}) == cell && !IsBlankCharacter(characters_[later->first + k].ch)) {
          return true;
        }
      }
    }
    return false;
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
    Rows& taken = rows_[&label - labels_.data()];
    bool first = true;
    for (size_t k = 0; k < label.count; ++k) {
      const int cell = CellOf(label, k, move);
      if (cell < 0) continue;
      const int row = cell / kCols;
      taken = first ? Rows{row, row} : Rows{std::min(taken.top, row), std::max(taken.bottom, row)};
      first = false;
      const int index = static_cast<int>(label.first + k);
      // A blank holds a free cell for its label and takes no other character's.
      if (!IsBlankCharacter(characters_[index].ch) || owner_[cell] < 0) {
        owner_[cell] = index;
        owner_label_[cell] = &label;
      }
    }
  }

  const DrawnCharacters& characters_;
  int cell_width_;
  std::vector<Label>& labels_;
  std::vector<Rows> rows_;  // the rows each label takes, once placed; before, under it
  std::array<bool, size_t{kRows} * kCols> text_{};
  DrawnCellMap owner_{};
  std::array<const Label*, size_t{kRows} * kCols> owner_label_{};  // the label owner_ belongs to
};

}  // namespace

bool IsBlankCharacter(uint8_t ch) {
  return ch == ' ' || ch == 0 || ch == 0xFF;
}

void PlaceDrawnCharacters(const GraphicsScreen& screen, DrawnCellMap& shown) {
  std::vector<Label> labels = FindLabels(screen.drawn_characters());
  Placer placer(screen, labels);
  placer.PlaceAll();
  placer.Shown(shown);
}

}  // namespace orb::platform::terminal
