/*
 * Reads the outline line by line into a flat list of entries that carry their depth.
 * ParseManualOutline cuts the text at line feeds and feeds OutlineParser, which holds the line
 * count and the entries so far; Finish must come last, as its checks need the whole outline. A
 * fault goes to the problem list and parsing carries on, so the result is fit for use only when
 * nothing was added.
 */
#include "tools/manual/manual_outline.h"

#include <cctype>
#include <optional>

#include "tools/manual/utf8_to_cp437.h"

namespace orb::tools {
namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    // With no further tab the count is far too large and substr stops at the end. There is at
    // least one field, so callers may read f[0] unchecked.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// "name=0xNN": the attribute byte, or nothing when the field is not that.
std::optional<uint8_t> AttributeField(std::string_view field, std::string_view name) {
  const std::string prefix = std::string(name) + "=0x";
  // Exactly two digits must follow, so the value fits a byte: attr=0x1F gives 1 * 16 + 15 = 31.
  if (field.size() != prefix.size() + 2 || !field.starts_with(prefix)) return std::nullopt;
  int value = 0;
  for (const char c : field.substr(prefix.size())) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  return static_cast<uint8_t>(value);
}

bool IsStem(std::string_view stem) {
  if (stem.empty()) return false;
  for (const char c : stem)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

class OutlineParser {
 public:
  OutlineParser(std::string_view file, ManualProblems& problems)
      : file_(file), problems_(problems) {}

  void Line(std::string_view line) {
    ++number_;
    if (line.find_first_not_of(' ') == std::string_view::npos || line.starts_with('#')) return;
    if (!seen_title_) {
      Title(line);
      // Set even when the line was wrong, so the lines after a bad title are still read as
      // entries.
      seen_title_ = true;
      return;
    }
    const size_t indent = line.find_first_not_of(' ');
    if (indent % 2 != 0)
      Problem("an indent of " + std::to_string(indent) + " blanks, not two a level");
    OutlineEntry entry;
    entry.line = number_;
    // An odd indent rounds down, 3 blanks to level 1, so parsing can go on after the fault is
    // noted.
    entry.depth = static_cast<int>(indent / 2);
    const std::vector<std::string_view> f = SplitTabs(line.substr(indent));
    if (f[0] == "group" && f.size() == 2) {
      entry.is_group = true;
    } else if (f[0] == "topic" && (f.size() == 3 || f.size() == 5)) {
      entry.stem = f[1];
      if (!IsStem(entry.stem)) Problem("a text name of letters, digits, '_' and '-' was expected");
      if (f.size() == 5) {
        const auto frame = AttributeField(f[3], "frame"), text = AttributeField(f[4], "text");
        if (!frame || !text) Problem("colours are written frame=0xNN<TAB>text=0xNN");
        entry.frame_attr = frame.value_or(0);
        entry.text_attr = text.value_or(0);
      }
    } else {
      Problem("neither group<TAB>title nor topic<TAB>name<TAB>title");
      // The line leaves no entry, so what is nested under a misspelt group may be reported as too
      // deep as well.
      return;
    }
    entry.title = Text(f[entry.is_group ? 1 : 2], kMaxTopicTitle, "title");
    // Place compares with the last entry stored, so it must run before this one is added.
    Place(entry);
    outline_.entries.push_back(std::move(entry));
  }

  ManualOutline Finish() {
    if (!seen_title_) Problem("no title<TAB>text line");
    if (outline_.entries.empty()) Problem("no topics");
    // Place notices an empty group only when the next entry arrives, so a group at the very end is
    // caught here.
    if (!outline_.entries.empty() && outline_.entries.back().is_group)
      problems_.add(file_, outline_.entries.back().line, "a group with nothing in it");
    return std::move(outline_);
  }

 private:
  void Problem(const std::string& what) { problems_.add(file_, number_, what); }

  void Title(std::string_view line) {
    const std::vector<std::string_view> f = SplitTabs(line);
    if (f[0] != "title" || f.size() < 2 || f.size() > 3) {
      Problem("the first line is title<TAB>text[<TAB>attr=0xNN]");
      return;
    }
    outline_.title = Text(f[1], kMaxManualTitle, "manual title");
    if (f.size() == 3) {
      const auto attr = AttributeField(f[2], "attr");
      if (!attr) Problem("the title's colour is written attr=0xNN");
      outline_.title_attr = attr.value_or(0);
    }
  }

  std::string Text(std::string_view utf8, size_t limit, const char* what) {
    std::string cp437 = ManualUtf8ToCp437(utf8, file_, number_, problems_);
    if (cp437.empty()) Problem(std::string("an empty ") + what);
    if (cp437.find('\t') != std::string::npos) Problem(std::string("a tab in the ") + what);
    // Measured after conversion, where a character is one byte, so an accented letter of two UTF-8
    // bytes counts once.
    if (cp437.size() > limit)
      Problem(std::string("a ") + what + " of " + std::to_string(cp437.size()) +
              " characters; the most is " + std::to_string(limit));
    return cp437;
  }

  // A group's entries sit one level deeper than the group, and a group holds at least one.
  void Place(const OutlineEntry& entry) {
    const OutlineEntry* before = outline_.entries.empty() ? nullptr : &outline_.entries.back();
    // The greatest depth allowed here: 0 for the first entry, one more than a group's own, or the
    // same as a topic's. After a group at depth 1 it is 2: depth 2 goes inside, 3 is refused, and
    // 0 or 1 shows the group was left empty, which is reported at the group's line.
    const int deepest = before ? before->depth + (before->is_group ? 1 : 0) : 0;
    if (entry.depth > deepest)
      Problem(before && !before->is_group ? "indented under a topic, which holds nothing"
                                          : "indented deeper than one level below its group");
    else if (before && before->is_group && entry.depth < deepest)
      problems_.add(file_, before->line, "a group with nothing in it");
  }

  std::string_view file_;
  ManualProblems& problems_;
  int number_ = 0;
  bool seen_title_ = false;
  ManualOutline outline_;
};

}  // namespace

ManualOutline ParseManualOutline(std::string_view text, std::string_view file,
                                 ManualProblems& problems) {
  OutlineParser parser(file, problems);
  // A line feed at the very end starts no further line, while a last line without one is still
  // parsed.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    parser.Line(text.substr(start, end - start));
    start = end + 1;
  }
  return parser.Finish();
}

}  // namespace orb::tools
