/*
 * Shows a topic in a window and moves a cursor over its lines. FitPage cuts the text into lines
 * and sizes the window and the view; the key loop in view_topic then hands keys to MovePageCursor,
 * which changes the view without drawing, and redraws the whole text area or just the cursor's
 * line. The top line shown is not stored: it is current - cursor_row, so moving both keeps the
 * text still, and moving one alone scrolls it.
 */
#include "viewer/page_view.h"

#include <algorithm>

#include "viewer/cursor.h"
#include "viewer/key_reader.h"
#include "viewer/print_section.h"
#include "viewer/text_writer.h"
#include "viewer/window_geometry.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

constexpr int kScreenWidth = 80;
constexpr int kFullTextRows = 20;
constexpr int kFullTextColumns = 73;
constexpr int kFullWidthRecord = 75;  // a record width from which the window is 77 wide
constexpr int kNarrowestWindow = 25;
constexpr uint8_t kHintAttr = 7;

// The default colours for one kind of screen; FitPage lets a nonzero byte in the topic record
// replace either of them.
struct PageColours {
  uint16_t frame_attr;
  uint8_t attr;
};
constexpr PageColours kMonoPageColours{7, 7};
constexpr PageColours kColourPageColours{0x1E, 0x17};

// The arrows, and the P shown with its intensity toggled.
constexpr char kHint[] = "\x18\x19 PgUp/Dn: \x01P\x01=print";

int LineLength(const PageView& v, int line) {
  return static_cast<int>(v.lines[static_cast<size_t>(line)].size());
}

// Keeps the column within the cursor line after a change of line; it may stand just past the last
// character, but no further.
void CutColumn(PageView& v) {
  v.cursor_col = std::min(v.cursor_col, LineLength(v, v.current));
}

// Up or Down by one line; true when the area scrolled.
bool LineStep(PageView& v, int step) {
  const int next = v.current + step;
  if (next < 0 || next >= v.line_total) return false;
  v.current = next;
  v.cursor_row += step;
  CutColumn(v);
  // Past an edge the row is put back while current keeps its step, which scrolls the text. With
  // height 20, Down on row 19 gives row 20, put back to 19, and the top line goes up by one.
  if (v.cursor_row < 0 || v.cursor_row > v.height - 1) {
    v.cursor_row = v.cursor_row < 0 ? 0 : v.height - 1;
    return true;
  }
  return false;
}

// PgUp and PgDn: a page on from the edge row, else to the edge row, in single steps.
void PageStep(PageView& v, int step) {
  const int edge = step > 0 ? v.height - 1 : 0;
  // With height 20, PgDn on row 5 takes 14 steps to row 19; on row 19 it takes 19 steps, so the
  // old bottom line becomes the top one. At either end of the text LineStep does nothing, so the
  // count needs no limit here.
  const int steps = v.cursor_row == edge ? v.height - 1 : std::abs(edge - v.cursor_row);
  v.display_on = false;
  for (int k = 0; k < steps; ++k) LineStep(v, step);
  v.display_on = true;
}

// Keeps the cursor's column in the columns shown; true when hscroll changed or may have.
bool FollowColumn(PageView& v) {
  if (v.cursor_col <= v.width && v.hscroll == 0) return false;
  // A cursor at column 80 with width 73 needs hscroll to be at least 80 - 73 - 1 = 6. hscroll
  // changes only when the cursor would leave the columns shown, on either side.
  if (v.hscroll < v.cursor_col - v.width - 1)
    v.hscroll = static_cast<uint8_t>(v.cursor_col - v.width - 1);
  if (v.hscroll > v.cursor_col) v.hscroll = static_cast<uint8_t>(v.cursor_col);
  return true;
}

void DrawRow(ScreenLayer& s, PageView& v, int row, int line) {
  const int window_row = v.top + row;
  // The row is cleared first, so a row with no line, or one whose text ends left of hscroll, comes
  // out blank.
  clear_run(s, v.left, window_row, InnerWidth(s, CurrentWindow(s)));
  if (line < 0 || line >= v.line_total) return;
  const std::string& text = v.lines[static_cast<size_t>(line)];
  // substr throws when it starts past the end of the text, so a line scrolled out of sight must
  // stop here.
  if (v.hscroll >= text.size()) return;
  put_text_at(s, v.left, window_row, v.text_attr,
              std::string_view(text).substr(v.hscroll, static_cast<size_t>(v.width) + 1));
}

void PlaceCursor(ScreenLayer& s, const PageView& v) {
  const Window& w = CurrentWindow(s);
  set_cursor(s, w.x + v.left + v.cursor_col - v.hscroll, w.y + v.top + v.cursor_row);
}

void DrawCursorLine(ScreenLayer& s, PageView& v) {
  hide_cursor(s);
  DrawRow(s, v, v.cursor_row, v.current);
  show_cursor(s);
  PlaceCursor(s, v);
}

void ShowLineNumber(ScreenLayer& s, const PageView& v) {
  const Window& w = CurrentWindow(s);
  // The position is taken before the write and put back after it, so the cursor stays on the text
  // whatever the write does to it.
  const int col = cursor_col(s);
  const int row = cursor_row(s);
  PutFormattedAt(s, w.width - 18, w.height - 1, kHintAttr, " Line %d of %d ", v.current + 1,
                 v.line_total);
  set_cursor(s, col, row);
}

}  // namespace

PageView::PageView(ScreenLayer& s, std::string text_in) : text(std::move(text_in)) {
  // A mono screen keeps the member's default of 7.
  if (!s.mono) text_attr = kColourPageColours.attr;
}

PageWindow FitPage(const ScreenLayer& s, PageView& view, const TopicRecord& record) {
  const PageColours& colours = s.mono ? kMonoPageColours : kColourPageColours;
  PageWindow w;
  w.frame_attr = colours.frame_attr;
  w.attr = colours.attr;
  // Only the low byte is a colour, and zero keeps the default. The value is later ORed with window
  // and text flags, so higher bits of the record must not get through.
  if ((record.frame_attr & 0xFF) != 0) w.frame_attr = record.frame_attr & 0xFF;
  if ((record.text_attr & 0xFF) != 0) {
    w.attr = static_cast<uint8_t>(record.text_attr & 0xFF);
    view.text_attr = w.attr;
  }

  TopicLines cut = split_lines(view.text, view.tab_width);
  view.lines = std::move(cut.lines);
  view.line_total = static_cast<int>(view.lines.size());

  // The lines have to be cut before this, as their count sets the height: 6 lines give a window of
  // 8 rows, two of them for the frame.
  if (view.line_total < kFullTextRows) {
    w.height = view.line_total + 2;
    w.y = (kScreenRows - w.height) / 2 + 1;
    view.height = static_cast<int16_t>(view.line_total);
  } else {
    view.height = kFullTextRows;
  }
  if (record.width < kFullWidthRecord) {
    // A damaged record may give any width: the text area never goes below none.
    const int text_width = std::max<int>(record.width, 0);
    w.width = text_width + 4;
    // A record 40 wide gives a window of 44, starting at column (80 - 44) / 2 + 1 = 19.
    w.x = (kScreenWidth - w.width) / 2 + 1;
    view.width = static_cast<int16_t>(text_width);
  } else {
    view.width = kFullTextColumns;
  }
  w.width = std::max(w.width, kNarrowestWindow);
  return w;
}

PageMove MovePageCursor(PageView& v, uint16_t key) {
  PageMove m{true, false};
  switch (key) {
    case key::kUp:
      m.redraw_area = LineStep(v, -1);
      break;
    case key::kDown:
      m.redraw_area = LineStep(v, 1);
      break;
    case key::kPgUp:
      PageStep(v, -1);
      m.redraw_area = true;
      break;
    case key::kPgDn:
      PageStep(v, 1);
      m.redraw_area = true;
      break;
    case key::kHome:
      v.cursor_col = 0;
      break;
    case key::kEnd:
      v.cursor_col = LineLength(v, v.current);
      break;
    case key::kCtrlPgUp:
      v.current = 0;
      v.cursor_col = 0;
      v.cursor_row = 0;
      m.redraw_area = true;
      break;
    case key::kCtrlPgDn:
      if (v.line_total > 1) {
        v.current = v.line_total - 1;
        v.cursor_row = std::min(v.height - 1, v.line_total - 1);
        v.cursor_col = LineLength(v, v.current);
      }
      m.redraw_area = true;
      break;
    case key::kCtrlW:
      if (v.cursor_row < v.height - 1) {
        ++v.cursor_row;
      } else if (v.current > 0) {
        --v.current;
      }
      CutColumn(v);
      m.redraw_area = true;
      break;
    case key::kCtrlZ:
      if (v.cursor_row > 0) {
        --v.cursor_row;
      } else if (v.current + 1 < v.line_total - 1) {
        ++v.current;
      }
      CutColumn(v);
      m.redraw_area = true;
      break;
    default:
      return PageMove{};
  }
  // Home and End leave the rows alone but can shift the columns, and then every row has to be
  // drawn again.
  if (FollowColumn(v)) m.redraw_area = true;
  return m;
}

void DrawPageArea(ScreenLayer& s, PageView& v) {
  // A row greater than the line number would put the top line below 0 and draw blank rows above
  // the text.
  v.cursor_row = std::min(v.cursor_row, v.current);
  const int first = v.current - v.cursor_row;
  hide_cursor(s);
  for (int row = 0; row < v.height; ++row) DrawRow(s, v, row, first + row);
  show_cursor(s);
  PlaceCursor(s, v);
}

void view_topic(ViewerRun& run, PageView& view, const TopicRecord& record) {
  ScreenLayer& s = run.screen;
  const PageWindow pw = FitPage(s, view, record);
  WindowLayout layout;
  layout.x = static_cast<int16_t>(pw.x);
  layout.y = static_cast<int16_t>(pw.y);
  layout.width = static_cast<int16_t>(pw.width);
  layout.height = static_cast<int16_t>(pw.height);
  layout.flags = window_flag::kShadow | window_flag::kNoAnimation | pw.frame_attr;
  layout.attr = pw.attr;
  layout.fill = ' ';
  layout.style = 3;
  OpenWindowLayout(s, layout);
  DrawPageArea(s, view);
  // Centred on a window narrower than itself, the title would start left of the window, on
  // cells that closing it does not give back: it is cut to the frame's inside.
  std::string title(TitleText(record.title));
  // A window 25 wide leaves 21 characters for the title, 23 with the blank on each side.
  title.resize(std::min<size_t>(title.size(), static_cast<size_t>(std::max(pw.width - 4, 0))));
  put_text_at(s, 0, 0, pw.frame_attr | text_flag::kCentred, " " + title + " ");
  put_text_at(s, 2, pw.height - 1, kHintAttr, kHint);
  PlaceCursor(s, view);

  for (;;) {
    ShowLineNumber(s, view);
    const uint16_t key = get_key(s);
    if (key == key::kEnter || key == key::kCtrlEnter || key == key::kEsc) break;
    if (key == 'P' || key == 'p') {
      print_section(s, run.printer, view.lines);
      continue;
    }
    const PageMove m = MovePageCursor(view, key);
    if (!m.moved) continue;
    if (m.redraw_area) {
      DrawPageArea(s, view);
    } else {
      // The cursor's line is drawn in the same colour as the others, so the line it left needs no
      // redraw.
      DrawCursorLine(s, view);
    }
  }
  view.lines.clear();
  close_window(s);
}

}  // namespace orb::viewer
