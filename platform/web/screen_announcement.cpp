#include "platform/web/screen_announcement.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/cp437.h"
#include "platform/web/screen_picture.h"

namespace orb::platform {
namespace {

// The shades, the box lines and the blocks (░ to ▀) and the small block ■: the frames, shadows
// and bars the screens are drawn with, which a reader would only spell out.
bool IsFrameGlyph(uint8_t c) {
  return (c >= 0xB0 && c <= 0xDF) || c == 0xFE;
}

bool IsBlank(uint8_t c) {
  return c == ' ' || c == 0 || c == 0xFF || IsFrameGlyph(c);
}

// Three or more of these in a row are a rule drawn across a box, not text.
bool IsRuleCharacter(uint8_t c) {
  return c == '-' || c == '=' || c == '_';
}

std::string RowCharacters(const TextScreen& screen, int row, int first_col, int last_col) {
  std::string cp437;
  for (int col = first_col; col <= last_col; ++col)
    cp437 += static_cast<char>(screen.at(row, col).ch);
  return cp437;
}

bool RowCharactersChanged(const TextScreen& before, const TextScreen& after, int row) {
  for (int col = 1; col <= kTextCols; ++col)
    if (before.at(row, col).ch != after.at(row, col).ch) return true;
  return false;
}

// Cells of one row, first_col to last_col, that changed from colours `was` to `is` (the cells
// between may keep or swap their own colours: a hot letter inside an item).
struct Stretch {
  int row = 0;
  int first_col = 0;
  int last_col = 0;
  uint8_t is = 0;
  uint8_t was = 0;
  int cells() const { return last_col - first_col + 1; }
};

bool ColoursChanged(const TextScreen& before, const TextScreen& after, int row, int col) {
  return before.at(row, col).attr != after.at(row, col).attr;
}

// The stretches of a row whose characters stayed: the groups of cells that changed colours
// (cells two or more unchanged cells apart are separate items), each group split by the
// attribute its cells took.
void AddStretches(const TextScreen& before, const TextScreen& after, int row,
                  std::vector<Stretch>& stretches) {
  for (int col = 1; col <= kTextCols;) {
    if (!ColoursChanged(before, after, row, col)) {
      ++col;
      continue;
    }
    int last = col;
    for (int next = col + 1; next <= kTextCols && next <= last + 2; ++next)
      if (ColoursChanged(before, after, row, next)) last = next;
    std::vector<uint8_t> taken;
    for (int c = col; c <= last; ++c) {
      const uint8_t is = after.at(row, c).attr;
      if (ColoursChanged(before, after, row, c) &&
          std::find(taken.begin(), taken.end(), is) == taken.end())
        taken.push_back(is);
    }
    for (const uint8_t is : taken) {
      Stretch s{row, 0, 0, is, 0};
      std::array<int, 256> cells_that_were{};
      for (int c = col; c <= last; ++c) {
        if (!ColoursChanged(before, after, row, c) || after.at(row, c).attr != is) continue;
        if (s.first_col == 0) s.first_col = c;
        s.last_col = c;
        ++cells_that_were[before.at(row, c).attr];
      }
      s.was =
          static_cast<uint8_t>(std::max_element(cells_that_were.begin(), cells_that_were.end()) -
                               cells_that_were.begin());
      stretches.push_back(s);
    }
    col = last + 1;
  }
}

// Cells in attribute attr among a stretch's neighbours of its kind: the rest of its row (the
// other items of a bar) when across, its columns in the other rows (the other lines of a list
// or form) when down.
int NeighboursIn(const TextScreen& screen, const Stretch& s, uint8_t attr, bool across, bool down) {
  int n = 0;
  for (int col = 1; across && col <= kTextCols; ++col)
    if ((col < s.first_col || col > s.last_col) && screen.at(s.row, col).attr == attr) ++n;
  for (int row = 1; down && row <= kTextRows; ++row)
    for (int col = s.first_col; row != s.row && col <= s.last_col; ++col)
      if (screen.at(row, col).attr == attr) ++n;
  return n;
}

// Where the mark moved, one item took the colours another gave up. The marked one is the item
// whose new colours few of its neighbours wear; the one left behind wears what they wear. The
// two lie in one row (a bar) or one above the other (a list), and their neighbours are looked
// for that way. The other item is the widest stretch that swapped the other way (not a hot
// letter inside this one).
bool TookTheMark(const TextScreen& after, const Stretch& s, const std::vector<Stretch>& all) {
  const Stretch* partner = nullptr;
  for (const Stretch& other : all) {
    const bool inside =
        other.row == s.row && other.first_col >= s.first_col && other.last_col <= s.last_col;
    if (other.is == s.was && other.was == s.is && !inside &&
        (partner == nullptr || other.cells() > partner->cells()))
      partner = &other;
  }
  const bool across = partner == nullptr || partner->row == s.row;
  const bool down = partner == nullptr || partner->row != s.row;
  return NeighboursIn(after, s, s.is, across, down) < NeighboursIn(after, s, s.was, across, down);
}

int ReadableCharacters(std::string_view cp437) {
  int n = 0;
  for (char c : cp437) n += IsBlank(static_cast<uint8_t>(c)) ? 0 : 1;
  return n;
}

// The newly marked item: the widest stretch that took the mark with at least two characters
// to read (a lone hot letter that took the marked colours when its line lost the mark is not
// an item).
std::string MarkedItem(const TextScreen& before, const TextScreen& after) {
  std::vector<Stretch> stretches;
  for (int row = 1; row <= kTextRows; ++row)
    if (!RowCharactersChanged(before, after, row)) AddStretches(before, after, row, stretches);
  Stretch widest;
  std::string text;
  for (const Stretch& s : stretches) {
    const std::string cp437 = RowCharacters(after, s.row, s.first_col, s.last_col);
    if (s.cells() > widest.cells() && ReadableCharacters(cp437) >= 2 &&
        TookTheMark(after, s, stretches)) {
      widest = s;
      text = SpokenText(cp437);
    }
  }
  return text;
}

void AddLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  if (!text.empty()) text += '\n';
  text += line;
}

}  // namespace

TextScreen TextOnShow(const Machine& machine) {
  if (machine.screen_mode() == graphics_mode::kText) return machine.screen;
  TextScreen screen;
  const std::vector<std::string> rows = ScreenRows(machine);
  for (int row = 1; row <= kTextRows && row <= static_cast<int>(rows.size()); ++row) {
    const std::string cp437 = Utf8ToCp437(rows[row - 1]);
    for (int col = 1; col <= kTextCols && col <= static_cast<int>(cp437.size()); ++col)
      screen.Put(row, col, Cell{static_cast<uint8_t>(cp437[col - 1]), 0x07});
  }
  return screen;
}

std::string SpokenText(std::string_view cp437) {
  std::string kept(cp437);
  for (size_t i = 0; i < kept.size();) {
    size_t end = i;
    while (end < kept.size() && kept[end] == kept[i]) ++end;
    const auto c = static_cast<uint8_t>(kept[i]);
    if (IsBlank(c) || (IsRuleCharacter(c) && end - i >= 3)) kept.replace(i, end - i, end - i, ' ');
    i = end;
  }
  std::string words;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == ' ') continue;
    if (!words.empty() && kept[i - 1] == ' ') words += ' ';
    words += kept[i];
  }
  return Cp437ToUtf8(words);
}

std::string Announcement(const TextScreen& before, const TextScreen& after) {
  std::string text = MarkedItem(before, after);
  for (int row = 1; row <= kTextRows; ++row)
    if (RowCharactersChanged(before, after, row))
      AddLine(text, SpokenText(RowCharacters(after, row, 1, kTextCols)));
  return text;
}

std::string ScreenReading(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    if (row > 1) text += '\n';
    text += SpokenText(RowCharacters(screen, row, 1, kTextCols));
  }
  return text;
}

}  // namespace orb::platform
