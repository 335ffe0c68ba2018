/*
 * Shows the manual's topic tree as nested list windows. show_topics reads one level, opens its
 * window and runs a picker, whose callbacks format the rows and pass keys to topic_chosen; that
 * opens a page or calls show_topics again for a heading. The nesting is therefore recursion, and
 * run.open_groups mirrors it: its size places the next window, and its contents stop loops and
 * excessive depth.
 */
#include "viewer/topic_list.h"

#include <algorithm>

#include "viewer/key_reader.h"
#include "viewer/page_view.h"
#include "viewer/text_writer.h"
#include "viewer/window_geometry.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

// frame_attr is 16 bits wide because it is ORed into the window flags, whose low byte carries it.
struct ListColours {
  uint16_t frame_attr;
  uint8_t window_attr;
  uint8_t normal_attr;  // 0: the picker's defaults
  uint8_t bar_attr;
};

constexpr ListColours kMonoList{7, 7, 0, 0};
constexpr ListColours kColourList{0x7E, 0x71, 0x71, 0x1E};

// Where the top-level list's frame starts, and how far each nested list moves from its parent.
constexpr int kListLeft = 8;
constexpr int kListTop = 5;
constexpr int kColumnsPerLevel = 2;
constexpr int kRowsPerLevel = 1;
// The smallest list: a frame around one row of a title of nothing.
constexpr int kSmallestListHeight = 3;
constexpr int kSmallestListWidth = 7;

constexpr uint8_t kMarkAttr = 15;
constexpr uint8_t kNoMarkAttr = 7;

// A hidden mark is drawn as a blank, which wipes the one left from before scrolling.
void DrawMark(ScreenLayer& s, int row, bool shown, uint8_t mark) {
  const char text[2] = {static_cast<char>(shown ? mark : ' '), '\0'};
  put_text_at(s, 2, row, shown ? kMarkAttr : kNoMarkAttr, text);
}

}  // namespace

// On 25 rows and 80 columns the rows allow 18 levels and the columns 33, so 18 is the result: that
// list starts at row 23 and its three rows end on row 25.
int DeepestList(const ScreenLayer& s) {
  const int by_rows = (s.screen_rows - kSmallestListHeight + 1 - kListTop) / kRowsPerLevel;
  const int by_cols = (s.cols - kSmallestListWidth + 1 - kListLeft) / kColumnsPerLevel;
  return std::min(by_rows, by_cols);
}

std::string format_topic_row(ScreenLayer& s, const ListPicker& picker, size_t item, int row_flags) {
  const Window& w = CurrentWindow(s);
  if ((row_flags & row_flag::kFirstRow) != 0) DrawMark(s, 2, item > 0, kScrollUpMark);
  if ((row_flags & row_flag::kLastRow) != 0)
    DrawMark(s, InnerHeight(s, w), item + 1 < picker.items.size(), kScrollDownMark);
  std::string text(TitleText(picker.items[item].title).substr(0, kListTitleWidth));
  text.resize(kListTitleWidth, ' ');
  // Matches the picker.width set in show_topics: a longest title of 20 gives a window of 27 and a
  // row of 21.
  text.resize(static_cast<size_t>(std::max(w.width - 6, 0)));
  return text;
}

uint16_t topic_chosen(ViewerRun& run, uint16_t key, const TopicRecord& record) {
  if (key != key::kEnter) return 0;
  if (record.IsHeading()) {
    // A damaged table may name a group inside itself; opening it again would nest for ever.
    if (std::find(run.open_groups.begin(), run.open_groups.end(), record.group_id) !=
        run.open_groups.end())
      return 0;
    // The size is the depth the new list would have, so a list at exactly DeepestList still opens.
    if (static_cast<int>(run.open_groups.size()) > DeepestList(run.screen)) return 0;
    // The title is a view into the record, which the outer list's picker owns; that picker
    // outlives the nested call.
    show_topics(run, record.group_id, TitleText(record.title));
    return 0;
  }
  const std::optional<std::string> text = read_topic_text(run.readme, record);
  if (!text) return 0;
  PageView view(run.screen, *text);
  view_topic(run, view, record);
  return 0;
}

void show_topics(ViewerRun& run, uint16_t parent_id, std::string_view title) {
  TopicLevel level = read_topic_level(run.readme, parent_id);
  if (level.records.empty()) return;
  int longest = level.longest_title;
  // A window title wider than every row sets the width, with two columns to spare: 15 against 12
  // gives 17.
  if (static_cast<int>(title.size()) > longest) longest = static_cast<int>(title.size()) + 2;

  ScreenLayer& s = run.screen;
  const ListColours& colours = s.mono ? kMonoList : kColourList;
  const int rows = std::min<int>(static_cast<int>(level.records.size()), kListRowsShown);
  WindowLayout layout;
  const int depth = static_cast<int>(run.open_groups.size());
  layout.x = static_cast<int16_t>(kListLeft + kColumnsPerLevel * depth);
  layout.y = static_cast<int16_t>(kListTop + kRowsPerLevel * depth);
  layout.width = static_cast<int16_t>(longest + 7);
  layout.height = static_cast<int16_t>(rows + 2);
  layout.flags = window_flag::kShadow | window_flag::kNoAnimation | colours.frame_attr;
  layout.attr = colours.window_attr;
  layout.fill = ' ';
  layout.style = 3;
  OpenWindowLayout(s, layout);
  window_title(s, title);

  ListPicker picker;
  // The records move out of level here, so rows and longest have to be worked out before.
  picker.items = std::move(level.records);
  picker.column = 3;
  picker.row = 1;
  picker.width = static_cast<int16_t>(longest + 1);
  picker.rows = static_cast<int16_t>(rows);
  picker.normal_attr = colours.normal_attr;
  picker.bar_attr = colours.bar_attr;
  picker.format_row = [&s](ListPicker& p, size_t item, int flags) {
    return format_topic_row(s, p, item, flags);
  };
  picker.on_key = [&run](uint16_t key, int, ListPicker& p, size_t item) {
    return topic_chosen(run, key, p.items[item]);
  };
  // Pushed only now, after the depth has placed this window, and before the picker runs, so that
  // topic_chosen finds this group among the open ones. The pop keeps the stack in step for the
  // parent list.
  run.open_groups.push_back(parent_id);
  run_picker(s, picker);
  run.open_groups.pop_back();
  close_window(s);
}

}  // namespace orb::viewer
