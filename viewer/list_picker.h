// The list picker: a list of items drawn as rows inside the current window, one of them under a
// bar that the cursor keys move, paging when the bar runs off the rows shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewer/readme_layout.h"
#include "viewer/screen_layer.h"

namespace orb::viewer {

// Row flags handed to format_row.
namespace row_flag {
inline constexpr int kBar = 0x01;       // the row under the bar
inline constexpr int kFirstRow = 0x40;  // the first row shown
inline constexpr int kLastRow = 0x80;   // the last row shown, or the last item
}  // namespace row_flag

struct ListPicker;

// The text of item's row; it may draw around the row itself (the scroll marks).
using RowFormatter = std::function<std::string(ListPicker& picker, size_t item, int row_flags)>;
// What a key does to the item under the bar (row: its row, 0-based): a result below 2 goes on
// with the list, 2 or more is taken as that key pressed.
using KeyAction = std::function<uint16_t(uint16_t key, int row, ListPicker& picker, size_t item)>;

struct ListPicker {
  std::vector<TopicRecord> items;
  RowFormatter format_row;
  KeyAction on_key;    // none: Enter chooses, other keys are ignored
  int16_t column = 3;  // where the rows start, in window coordinates
  int16_t row = 1;
  int16_t width = 0;                // cells cleared for each row
  int16_t rows = 0;                 // rows shown
  uint16_t exit_key = 0;            // 13 chosen, 27 left
  std::optional<size_t> exit_item;  // the item chosen
  uint8_t normal_attr = 0;          // 0: 7
  uint8_t bar_attr = 0;             // 0: 0x70
};

// Runs the list until an item is chosen (exit_key 13) or it is left with Esc (27).
void run_picker(ScreenLayer& s, ListPicker& picker);

}  // namespace orb::viewer
