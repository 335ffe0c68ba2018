#include "zod/working_text.h"

#include <string_view>

#include "runtime/trimming.h"

namespace orb::zod {
namespace {

using Kind = WorkingLine::Kind;

constexpr int kIndent = 2;
constexpr int kNameWidth = 10;   // an input's or step's name
constexpr int kValueWidth = 10;  // a value, right-aligned
constexpr int kUnitWidth = 8;
// Where a step's value stands: right-aligned up to this column, its unit after it.
constexpr int kStepValueEnd = kWorkingWidth - kUnitWidth - 1;

// Screen cells of a UTF-8 text: one per character.
int Cells(std::string_view text) {
  int n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string PadRight(std::string text, int width) {
  const int room = width - Cells(text);
  if (room > 0) text.append(static_cast<size_t>(room), ' ');
  return text;
}

std::string PadLeft(const std::string& text, int width) {
  const int room = width - Cells(text);
  return room > 0 ? std::string(static_cast<size_t>(room), ' ') + text : text;
}

bool IsOperator(std::string_view word) {
  return word == "+" || word == "-" || word == "x" || word == "*" || word == "/";
}

// text in lines of at most width cells, broken at blanks (a word longer than a line stands
// alone on its line). A text that fits keeps its blanks as they are.
std::vector<std::string> Wrapped(std::string_view text, int width) {
  if (Cells(text) <= width) return {std::string(text)};
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && Cells(line) + 1 + Cells(word) > width) {
      // An operator begins the next line rather than ending this one.
      std::string carried;
      const size_t last = line.rfind(' ');
      if (last != std::string::npos && IsOperator(std::string_view(line).substr(last + 1))) {
        carried = line.substr(last + 1);
        line.erase(last);
      }
      lines.push_back(line);
      line = carried;
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

class Lines {
 public:
  void Add(Kind kind, std::string_view text) {
    lines_.push_back({kind, runtime::RightTrimmed(text)});
  }
  void Blank() { Add(Kind::kText, ""); }
  // text wrapped after a lead of `lead` cells, the lead on the first line only.
  void Hanging(Kind kind, const std::string& lead, std::string_view text, int lead_width) {
    const std::vector<std::string> parts = Wrapped(text, kWorkingWidth - lead_width);
    for (size_t i = 0; i < parts.size(); ++i) {
      Add(kind, PadRight(i == 0 ? lead : "", lead_width) + parts[i]);
    }
  }
  std::vector<WorkingLine> take() { return std::move(lines_); }

 private:
  std::vector<WorkingLine> lines_;
};

std::string Indent() {
  return std::string(kIndent, ' ');
}

std::string DateText(const Working& w) {
  return std::to_string(w.month) + "/" + std::to_string(w.day);
}

// Where an input came from, in words: the parameter's line, the working it is a step of (with
// that step's name where it is another, and its date where that is another), or the constant's
// source.
std::string Origin(const Working& w, const WorkingInput& input) {
  if (input.origin != InputOrigin::kQuantity) return input.where;
  std::string where = "working " + input.where;
  if (input.day != 0 && input.day != w.day) {
    where += " of " + std::to_string(w.month) + "/" + std::to_string(input.day);
  }
  if (input.step != input.name) where += ", " + input.step;
  return where;
}

void AddInputs(Lines& lines, const Working& w) {
  lines.Add(Kind::kHeading, "Inputs");
  constexpr int kTextColumn = kIndent + kNameWidth + kValueWidth + 1 + kUnitWidth + 1;
  for (const WorkingInput& input : w.inputs) {
    const std::string lead = Indent() + PadRight(input.name, kNameWidth) +
                             PadLeft(input.value, kValueWidth) + " " + input.unit;
    const std::string origin = Origin(w, input);
    lines.Hanging(Kind::kText, lead, input.meaning.empty() ? origin : input.meaning + "; " + origin,
                  kTextColumn);
  }
}

void AddSteps(Lines& lines, const Working& w) {
  lines.Add(Kind::kHeading, "Steps");
  const int lead_width = kIndent + kNameWidth;
  for (const WorkingStep& step : w.steps) {
    const std::string value = step.value + (step.unit.empty() ? "" : " " + step.unit);
    // The expression, wrapped to leave room for the value on its last line.
    const int room = kStepValueEnd - kValueWidth - lead_width - 3;
    std::vector<std::string> parts = Wrapped("= " + step.expression, room);
    for (size_t i = 0; i < parts.size(); ++i) {
      // Lines after the first stand under the expression, past its "= ".
      std::string line =
          PadRight(i == 0 ? Indent() + step.name : "", lead_width + (i > 0 ? 2 : 0)) + parts[i];
      if (i + 1 == parts.size()) {
        line = PadRight(line, kStepValueEnd - Cells(step.value));
        line += value;
      }
      lines.Add(Kind::kText, line);
    }
    if (!step.note.empty()) lines.Hanging(Kind::kText, "", "(" + step.note + ")", lead_width + 2);
  }
}

// Whether a step takes or gives an angle, which the note on angles is about.
bool UsesAngles(const Working& w) {
  for (const WorkingStep& step : w.steps) {
    for (const char* f : {"sin(", "cos(", "tan(", "fnrad(", "fndeg("}) {
      if (step.expression.find(f) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<WorkingLine> WorkingLines(const Working& w) {
  Lines lines;
  const std::string when = w.of_month ? "month " + std::to_string(w.month)
                                      : DateText(w) + ", day " + std::to_string(w.n);
  lines.Add(Kind::kTitle, "Working: " + w.title + ", " + when);
  lines.Blank();

  // The headings set the parts apart; a blank line only before the result, so that a day's
  // page keeps to one screen.
  lines.Add(Kind::kHeading, "Formula");
  for (const std::string& line : w.formula) lines.Hanging(Kind::kText, Indent(), line, kIndent);
  AddInputs(lines, w);
  AddSteps(lines, w);
  lines.Blank();

  const int lead_width = kIndent + kNameWidth;
  const std::string result =
      runtime::Trimmed(w.result.text) + (w.result.unit.empty() ? "" : " " + w.result.unit);
  lines.Hanging(Kind::kResult, "Result", result, lead_width);
  lines.Hanging(Kind::kText, "", w.result.shown, lead_width);
  lines.Hanging(Kind::kText, "Source", w.source, lead_width);
  if (UsesAngles(w)) {
    lines.Hanging(Kind::kText, "Angles", w.in_double ? kDoubleAngleNote : kAngleNote, lead_width);
  }
  return lines.take();
}

std::string WorkingText(const Working& w) {
  std::string text;
  for (const WorkingLine& line : WorkingLines(w)) text += line.text + "\n";
  return text;
}

}  // namespace orb::zod
