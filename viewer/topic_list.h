// The topic lists: one window per level of the manual's topic tree, cascading right and down as
// they nest; a heading opens the level below it, a topic its page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/list_picker.h"
#include "viewer/viewer_run.h"

namespace orb::viewer {

// Titles are shown in at most this many characters.
inline constexpr int kListTitleWidth = 50;
inline constexpr int kListRowsShown = 10;
inline constexpr uint8_t kScrollUpMark = 0x1E;
inline constexpr uint8_t kScrollDownMark = 0x1F;

// The deepest list that opens (the top-level list is 0): the one whose place in the cascade
// still leaves room on the screen for a list of one row. A heading below it opens nothing, so
// the lists nest no deeper than the screen shows them, whatever depth the table holds.
int DeepestList(const ScreenLayer& s);

// The records under parent_id as a list titled title, until it is left; a level without
// records draws nothing.
void show_topics(ViewerRun& run, uint16_t parent_id, std::string_view title);

// A row's text: the title padded or cut to 50 characters, then cut to fit the list's window.
// With kFirstRow it draws the up mark when items lie above, with kLastRow the down mark when
// items lie below (a blank otherwise), beside the rows.
std::string format_topic_row(ScreenLayer& s, const ListPicker& picker, size_t item, int row_flags);

// Enter on a heading opens its level, on a topic its page; other keys do nothing.
uint16_t topic_chosen(ViewerRun& run, uint16_t key, const TopicRecord& record);

}  // namespace orb::viewer
