// The manual's sources in data/manual/ as the viewer needs them: an outline that parses,
// titles that fit the topic lists, texts that fit the page window and code page 437, and a
// topic for every screen of the package.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The characters of a UTF-8 text, or nothing when it is not UTF-8.
std::optional<std::u32string> DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    if (extra < 0 || i + extra >= text.size()) return std::nullopt;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

// What is wrong with one title (empty when nothing is).
std::string TitleFault(const std::string& title, size_t max_chars) {
  const auto chars = DecodeUtf8(title);
  if (!chars) return "not UTF-8";
  if (chars->empty()) return "empty";
  if (chars->size() > max_chars) return "longer than " + std::to_string(max_chars);
  for (const char32_t c : *chars) {
    if (c < 0x20 || platform::UnicodeToCp437(c) < 0) return "a character CP437 lacks";
  }
  return {};
}

// What is wrong with one topic text (empty when nothing is): the page window shows lines of
// up to 60 characters, the packer converts to CP437, and the viewer's line splitter expects
// a line feed at both ends and no carriage returns; bytes 1 to 3 are the text writer's
// attribute toggles.
std::string TextFault(const std::string& text) {
  const auto chars = DecodeUtf8(text);
  if (!chars) return "not UTF-8";
  if (chars->size() < 2 || chars->front() != U'\n') return "does not start with a line feed";
  if (chars->back() != U'\n') return "does not end with a line feed";
  int line = 1;
  size_t length = 0;
  bool has_words = false;
  for (const char32_t c : *chars) {
    const std::string at = " in line " + std::to_string(line);
    if (c == U'\n') {
      ++line;
      length = 0;
      continue;
    }
    if (c == U'\r') return "a carriage return" + at;
    if (c == U'\t') return "a tab" + at;
    if (c < 0x20) return "a control character" + at;
    if (platform::UnicodeToCp437(c) < 0) return "a character CP437 lacks" + at;
    if (++length > 60) return "more than 60 characters" + at;
    if (c != U' ') has_words = true;
  }
  return has_words ? std::string() : "no text";
}

struct OutlineEntry {
  int level = 0;
  bool is_group = false;
  std::string stem;
  std::string title;
};

struct Outline {
  std::string title;
  std::vector<OutlineEntry> entries;
  std::vector<std::string> faults;
};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

bool IsAttributeField(const std::string& field, const char* name) {
  const std::string prefix = std::string(name) + "=0x";
  return field.size() == prefix.size() + 2 && field.starts_with(prefix) &&
         std::isxdigit(static_cast<unsigned char>(field[prefix.size()])) &&
         std::isxdigit(static_cast<unsigned char>(field[prefix.size() + 1]));
}

Outline ParseOutline(const std::string& text) {
  Outline outline;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string at = "line " + std::to_string(number) + ": ";
    if (line.empty() || line.starts_with('#')) continue;
    const size_t indent = line.find_first_not_of(' ');
    const std::vector<std::string> f = SplitTabs(line.substr(indent));
    if (outline.title.empty()) {
      if (indent != 0 || f.size() < 2 || f[0] != "title" ||
          (f.size() == 3 && !IsAttributeField(f[2], "attr")) || f.size() > 3) {
        outline.faults.push_back(at + "the first line is not the title line");
        outline.title = "?";
      } else {
        outline.title = f[1];
      }
      continue;
    }
    if (indent % 2 != 0) outline.faults.push_back(at + "indent not a multiple of two");
    OutlineEntry e;
    e.level = static_cast<int>(indent / 2);
    if (f.size() == 2 && f[0] == "group") {
      e.is_group = true;
      e.title = f[1];
    } else if ((f.size() == 3 || f.size() == 5) && f[0] == "topic") {
      e.stem = f[1];
      e.title = f[2];
      if (f.size() == 5 && !(IsAttributeField(f[3], "frame") && IsAttributeField(f[4], "text")))
        outline.faults.push_back(at + "colours not frame=0xNN text=0xNN");
    } else {
      outline.faults.push_back(at + "neither a group nor a topic");
      continue;
    }
    const int before = outline.entries.empty() ? 0 : outline.entries.back().level;
    const bool opens = !outline.entries.empty() && outline.entries.back().is_group;
    if (e.level > before + (opens ? 1 : 0))
      outline.faults.push_back(at + "deeper than its place allows");
    if (opens && e.level != before + 1)
      outline.faults.push_back(at + "the group before it is empty");
    outline.entries.push_back(e);
  }
  if (!outline.entries.empty() && outline.entries.back().is_group)
    outline.faults.push_back("the last group is empty");
  if (outline.title.empty()) outline.faults.push_back("no title line");
  return outline;
}

const fs::path kManual = ORB_MANUAL_DIR;

Outline TheOutline() {
  return ParseOutline(ReadWhole(kManual / "outline.txt"));
}

TEST(ManualCheck, FindsEachFaultOfAText) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const std::string sixty(60, 'x');
  const std::string long_line = "\n" + sixty + "y\n";
  const std::string full_line = "\n" + sixty + "\n";
  const std::string degrees = "\n" + std::string(58, 'x') + "°²\n";  // 60 characters
  for (const Case& c : {
           Case{"\nA line.\n", ""},
           Case{full_line.c_str(), ""},
           Case{degrees.c_str(), ""},
           Case{"\n┌─┐ ░▒▓ Sd = 23.45° «»\n", ""},
           Case{"A line.\n", "does not start with a line feed"},
           Case{"\nA line.", "does not end with a line feed"},
           Case{"\n", "does not start with a line feed"},
           Case{"\n\n\n", "no text"},
           Case{long_line.c_str(), "more than 60 characters in line 2"},
           Case{"\nOne\r\n", "a carriage return in line 2"},
           Case{"\nA\tB\n", "a tab in line 2"},
           Case{"\nA \x01P\x01 key\n", "a control character in line 2"},
           Case{"\nA\n\xE2\x80\x9Cquoted\xE2\x80\x9D\n", "a character CP437 lacks in line 3"},
           Case{"\nA \xE2\x80\x94 dash\n", "a character CP437 lacks in line 2"},
           Case{"\n\xC3(\n", "not UTF-8"},
       }) {
    EXPECT_EQ(TextFault(c.text), c.fault) << c.text;
  }
}

TEST(ManualCheck, FindsEachFaultOfAnOutline) {
  struct Case {
    const char* text;
    const char* fault;  // the first fault, or empty
  };
  for (const Case& c : {
           Case{"# c\n\ntitle\tT\ngroup\tA\n  topic\ta\tA.1\ntopic\tb\tB\n", ""},
           Case{"title\tT\tattr=0x1E\ngroup\tA\n  group\tA.1\n    topic\ta\tx\n", ""},
           Case{"title\tT\ntopic\ta\tA\tframe=0x1E\ttext=0x17\n", ""},
           Case{"group\tA\n  topic\ta\tA.1\n", "line 1: the first line is not the title line"},
           Case{"title\tT\ngroup\tA\ntopic\ta\tB\n", "line 3: the group before it is empty"},
           Case{"title\tT\ntopic\ta\tA\n  topic\tb\tB\n", "line 3: deeper than its place allows"},
           Case{"title\tT\n topic\ta\tA\n", "line 2: indent not a multiple of two"},
           Case{"title\tT\ntopic a A\n", "line 2: neither a group nor a topic"},
           Case{"title\tT\ntopic\ta\tA\tframe=1E\ttext=17\n",
                "line 2: colours not frame=0xNN text=0xNN"},
           Case{"title\tT\ntopic\ta\tA\ngroup\tB\n", "the last group is empty"},
       }) {
    const Outline o = ParseOutline(c.text);
    EXPECT_EQ(o.faults.empty() ? std::string() : o.faults.front(), c.fault) << c.text;
  }
}

TEST(ManualSource, OutlineParsesAndTitlesFitTheirFields) {
  const Outline o = TheOutline();
  for (const std::string& fault : o.faults) ADD_FAILURE() << "outline.txt " << fault;
  // The header's title field holds 60 bytes with the closing NUL; lists show 50 characters.
  EXPECT_EQ(TitleFault(o.title, 59), "") << o.title;
  for (const OutlineEntry& e : o.entries) EXPECT_EQ(TitleFault(e.title, 50), "") << e.title;
}

TEST(ManualSource, EveryTopicHasItsTextAndEveryTextItsTopic) {
  std::set<std::string> stems;
  for (const OutlineEntry& e : TheOutline().entries) {
    if (e.is_group) continue;
    EXPECT_TRUE(stems.insert(e.stem).second) << "two topics share " << e.stem;
    EXPECT_TRUE(fs::is_regular_file(kManual / (e.stem + ".txt"))) << e.stem << ".txt missing";
  }
  for (const fs::directory_entry& f : fs::directory_iterator(kManual)) {
    const fs::path name = f.path().filename();
    if (name == "outline.txt" || name.extension() != ".txt") continue;
    EXPECT_TRUE(stems.contains(name.stem().string())) << name << " is in no topic";
  }
}

TEST(ManualSource, EveryTextFitsThePageWindowAndCodePage437) {
  for (const OutlineEntry& e : TheOutline().entries) {
    if (e.is_group) continue;
    EXPECT_EQ(TextFault(ReadWhole(kManual / (e.stem + ".txt"))), "") << e.stem;
  }
}

TEST(ManualSource, HasThirtyTopicsInFiveGroupsAndANestedGroup) {
  int topics = 0;
  int groups = 0;
  bool nested = false;
  for (const OutlineEntry& e : TheOutline().entries) {
    (e.is_group ? groups : topics) += 1;
    if (e.is_group && e.level > 0) nested = true;
  }
  EXPECT_GE(topics, 30);
  EXPECT_GE(groups, 5);
  EXPECT_TRUE(nested);
}

// All topic texts as one, with every run of blanks and line ends made one blank, so that a
// screen text wrapped over two lines is still found.
std::string AllTextsFolded() {
  std::string folded;
  for (const OutlineEntry& e : TheOutline().entries) {
    if (e.is_group) continue;
    for (const char c : ReadWhole(kManual / (e.stem + ".txt"))) {
      const bool blank = c == ' ' || c == '\n';
      if (!blank) {
        folded += c;
      } else if (!folded.empty() && folded.back() != ' ') {
        folded += ' ';
      }
    }
    folded += ' ';
  }
  return folded;
}

// Every menu item, form, report, graph and message a user meets is named in the manual, in
// the words of the screen, so a student can look up what the screen says.
TEST(ManualSource, NamesEveryScreenOfThePackage) {
  const std::string all = AllTextsFolded();
  for (const char* screen_text :
       {// the main menu bar
        "Edit", "Run", "Code", "Help", "Dos", "Graphs", "zOd", "vesPer", "Quit",
        // the Edit bar and its four forms
        "Parameters Daylight Waveband Latitude Back", "PARAMETERS CHANGING MENU",
        "about DayLight saving", "Assigned Wave Band and Time Frame",
        "Assigned Latitude Rang (Northern Hemisphere)",
        "The input value exceeds the maximum range--",
        "The input value lower than the minimum range--",
        // the Run list and the reports' questions
        "a. Hourly Radiation/day (E.T. & Ground Level)",
        "b. Daily Radiation/month (E.T. Horizontal Plane)",
        "c. E.T. Radiation on Hori/Verti/Tilted Planes",
        "d. Solar (Surface) Angles on Horiz/Verti/Tilted Planes",
        "Please enter the Daily Clearness Index value.", "Reflectance (albedo)",
        "Error entry, no such day in this month",
        // the Dos list
        "a. resume default data", "b. gateway to DOS", "c. List any text file",
        // the graphs menu
        "a. Sun Path Diagram: Overhead & East sideview", "b. Sun Path Diagram: North sideview",
        "c. Solar Declination", "d. Equation of Time / THE ANALEMMA",
        "e. ET radiant on a NORMAL plane, W/m²", "f. ET radiant on a Tilted plane, MJ/m²-day",
        "g. ET rad.: HORIZ. plane, different latitude",
        "h. ET rad.: VERTI. plane, different latitude",
        "i. ET rad.: TILTED plane, different latitude", "j. ET rad.: HORIZ. plane, GLOBAL view",
        "Interpolation: enter date in <mm/dd> format, else to EXIT",
        // the viewer's printing
        "Ready printer and press a key (ESC to cancel)", "Printer error",
        // the ends of a run
        "File not found", "Permission denied", "Input past end of file", "Type mismatch",
        "Overflow", "Path/File access error", "Disk full", "ORB needs a terminal",
        "ORB needs a terminal of at least 80 x 25",
        // ZOD, the lab: its bar, its forms and its messages
        "Compare", "Year", "cOnstant", "Ground", "cLear", "Working", "Vesper", "Settings",
        "[ZOD lab]", "ZOD settings", "Ground level of the day", "Back to ZOD's menu",
        "Back to ZOD's bar", "zod.dft", "The defaults are used; Settings saves new ones.",
        "The precise sun is offered for 1800 to 2200 (0 for this year)",
        "The sun is 0 (ORB's) or 1 (precise)", "The climate is one of 1, 2, 3 and 4",
        // VESPER: its views' texts and its help line
        "Looking up: E left, W right", "Noon sun to the north", "Sun below the horizon",
        "Polar day: no sunset", "Polar night: no sunrise", "Shadow length", "noon line",
        "Dots: the whole clock hours", "Sun below horizon: no shadow", "Polar night: no sun today",
        "sun behind the plane", "no sun on the plane", "Noon sun overhead",
        "noon shadow points north", "Loop: on", "Loop: off", "Speed: 5 min",
        // the settings
        "ORB_ADAPTER", "ORB_GRAPHICS", "ORB_SNAPSHOTS", "ORB_SNAPSHOT_ASPECT", "ORB_PRINTER",
        "ESCDELAY", "COMSPEC", "PAGER", "MMMODE", "ORB_MOUSE"}) {
    EXPECT_NE(all.find(screen_text), std::string::npos) << "no topic says \"" << screen_text << '"';
  }
}

// The manual is ORB's own guide: the block's ident names the packing tool of its format, and
// that name means nothing to a reader.
TEST(ManualSource, NamesNoToolBehindTheBlock) {
  const std::string all = AllTextsFolded();
  for (const char* word : {"TXPK", "Data file generated"}) {
    EXPECT_EQ(all.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace orb
