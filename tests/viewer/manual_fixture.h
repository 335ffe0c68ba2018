// A small manual written into a file the way the build attaches one, opened for the viewer,
// a viewer screen layer on a headless machine to run it on, and a printer on LPT1.
#pragma once

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_printer.h"
#include "tests/support/temp_dir.h"
#include "tests/viewer/block_bytes.h"
#include "tests/viewer/screen_fixture.h"
#include "viewer/printer_channel.h"
#include "viewer/readme.h"

namespace orb::testing {

struct ManualEntry {
  uint16_t parent_id = 0;
  uint16_t group_id = 0;
  std::string title;
  std::string text;  // code page 437
  int width = -1;    // -1: the longest line + 1, as the packer writes it
  uint16_t frame_attr = 0;
  uint16_t text_attr = 0;
};

// Lines joined by line feeds: n lines give a text the page viewer cuts into n lines.
inline std::string LinesText(int count, int length = 20) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    if (n > 1) text += '\n';
    std::string line = "line " + std::to_string(n);
    line.resize(static_cast<size_t>(std::max<int>(length, static_cast<int>(line.size()))), '.');
    text += line;
  }
  return text;
}

inline int LongestLine(const std::string& text) {
  int longest = 0;
  int run = 0;
  for (char c : text) {
    run = c == '\n' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// A DOS load image with the block behind it.
inline std::string ManualBytes(const std::string& title, const std::vector<ManualEntry>& entries,
                               uint16_t title_attr = 0) {
  std::string block = HeaderBytes(title, static_cast<int16_t>(entries.size()), title_attr);
  uint32_t offset =
      static_cast<uint32_t>(viewer::kHeaderSize + viewer::kTopicRecordSize * entries.size());
  std::string texts;
  for (const ManualEntry& e : entries) {
    RawRecord r;
    r.text_offset = offset;
    r.text_length = static_cast<uint32_t>(e.text.size());
    r.parent_id = e.parent_id;
    r.group_id = e.group_id;
    r.width = static_cast<uint16_t>(e.width >= 0 ? e.width : LongestLine(e.text) + 1);
    r.frame_attr = e.frame_attr;
    r.text_attr = e.text_attr;
    r.title = e.title;
    block += RecordBytes(r);
    texts += e.text;
    offset += r.text_length;
  }
  return DosImage(1000) + block + texts;
}

// n topics at the top level titled "Topic 1", "Topic 2", ...
inline std::vector<ManualEntry> FlatTopics(int n, int lines = 3) {
  std::vector<ManualEntry> entries;
  for (int k = 1; k <= n; ++k)
    entries.push_back({0, 0, "Topic " + std::to_string(k), LinesText(lines)});
  return entries;
}

struct ViewerFixture : viewer::testing::ScreenFixture {
  explicit ViewerFixture(const std::vector<ManualEntry>& entries, platform::Bios bios = {},
                         uint16_t title_attr = 0, const std::string& title = "STUDENT GUIDE")
      : ScreenFixture(bios) {
    const std::string path = dir.File("orbhelp");
    std::ofstream(path, std::ios::binary) << ManualBytes(title, entries, title_attr);
    opened = viewer::open_readme(readme, path, messages);
  }

  std::vector<platform::Cell> Cells() const {
    std::vector<platform::Cell> cells;
    for (int row = 1; row <= platform::kTextRows; ++row)
      for (int col = 1; col <= platform::kTextCols; ++col)
        cells.push_back(t.machine.screen.at(row, col));
    return cells;
  }

  TempDir dir;
  viewer::Readme readme;
  std::ostringstream messages;
  bool opened = false;
  std::unique_ptr<RecordingPrinter> lpt1 = std::make_unique<RecordingPrinter>();
  RecordingPrinter& printer = *lpt1;  // what LPT1 prints
  viewer::PrinterChannel printers{std::move(lpt1)};
};

}  // namespace orb::testing
