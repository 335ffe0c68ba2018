#include "runtime/format_template.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/decimal_digits.h"
#include "runtime/number_text.h"
#include "runtime/number_value.h"

namespace orb::runtime {
namespace {

struct Segment {
  enum class Kind { kLiteral, kNumber, kText } kind = Kind::kLiteral;
  std::string_view literal;
  int whole_places = 0;  // "#" before the point
  bool point = false;
  int decimals = 0;  // "#" after the point
  int width = 0;     // of a text field
};

size_t CountHashes(std::string_view t, size_t i) {
  size_t j = i;
  while (j < t.size() && t[j] == '#') ++j;
  return j - i;
}

std::vector<Segment> ParseTemplate(std::string_view t) {
  std::vector<Segment> segments;
  size_t literal_start = 0;
  auto close_literal = [&](size_t end) {
    if (end > literal_start) {
      Segment literal;
      literal.literal = t.substr(literal_start, end - literal_start);
      segments.push_back(literal);
    }
  };
  size_t i = 0;
  while (i < t.size()) {
    const bool number_field = t[i] == '#' || (t[i] == '.' && i + 1 < t.size() && t[i + 1] == '#');
    if (number_field) {
      close_literal(i);
      Segment s;
      s.kind = Segment::Kind::kNumber;
      size_t j = i;
      s.whole_places = static_cast<int>(CountHashes(t, j));
      j += s.whole_places;
      if (j < t.size() && t[j] == '.') {
        s.point = true;
        ++j;
        s.decimals = static_cast<int>(CountHashes(t, j));
        j += s.decimals;
      }
      segments.push_back(s);
      i = literal_start = j;
      continue;
    }
    if (t[i] == '\\') {
      size_t j = i + 1;
      while (j < t.size() && t[j] == ' ') ++j;
      if (j < t.size() && t[j] == '\\') {
        close_literal(i);
        Segment s;
        s.kind = Segment::Kind::kText;
        s.width = static_cast<int>(j - i + 1);
        segments.push_back(s);
        i = literal_start = j + 1;
        continue;
      }
    }
    ++i;
  }
  close_literal(t.size());
  return segments;
}

// The magnitude's decimal text rounded to the given places: whole digits without leading
// zeros (empty for a zero integer part) and exactly `decimals` fraction digits.
struct RoundedText {
  std::string whole;
  std::string fraction;
};

RoundedText RoundToPlaces(float magnitude, int decimals) {
  RoundedText r;
  std::string all;  // whole digits, then decimals + 1 fraction digits
  int whole_count = 0;
  if (magnitude == 0) {
    all.assign(decimals + 1, '0');
  } else {
    const DecimalDigits d = SevenDigits(magnitude);
    const int s = static_cast<int>(d.digits.size());
    const int point = d.exponent + 1;  // digits before the point
    auto digit_at = [&](int k) { return k >= 0 && k < s ? d.digits[k] : '0'; };
    whole_count = std::max(point, 0);
    for (int k = 0; k < whole_count; ++k) all += digit_at(k);
    for (int k = 0; k <= decimals; ++k) all += digit_at(point + k);
  }
  const bool round_up = all.back() >= '5';
  all.pop_back();
  if (round_up) {
    int k = static_cast<int>(all.size()) - 1;
    for (; k >= 0 && all[k] == '9'; --k) all[k] = '0';
    if (k >= 0) {
      ++all[k];
    } else {
      all.insert(all.begin(), '1');
      ++whole_count;
    }
  }
  r.whole = all.substr(0, whole_count);
  r.fraction = all.substr(whole_count);
  r.whole.erase(0, std::min(r.whole.find_first_not_of('0'), r.whole.size()));
  return r;
}

std::string FormatNumber(const Segment& f, float v) {
  if (std::isnan(v)) return "%NaN";
  if (std::isinf(v)) return v < 0 ? "%-Inf" : "%Inf";
  const bool negative = v < 0;
  const RoundedText r = RoundToPlaces(std::fabs(v), f.decimals);
  const int width = f.whole_places + (f.point ? 1 : 0) + f.decimals;
  auto text_with = [&](bool zero_before_point) {
    std::string text = negative ? "-" : "";
    text += r.whole.empty() ? (zero_before_point ? "0" : "") : r.whole;
    if (f.point) {
      text += '.';
      text += r.fraction;
    }
    return text;
  };
  const bool room_for_zero = f.whole_places - (negative ? 1 : 0) >= 1;
  const std::string text = text_with(room_for_zero);
  if (static_cast<int>(text.size()) > width) {
    std::string overflow(1, '%');
    return overflow + text_with(true);
  }
  return std::string(width - text.size(), ' ') + text;
}

std::string FormatText(int width, std::string_view s) {
  std::string text(s.substr(0, width));
  text.resize(width, ' ');
  return text;
}

std::string FormatField(const Segment& f, const UsingArg& arg) {
  if (f.kind == Segment::Kind::kNumber) {
    return FormatNumber(f, arg.is_text() ? Val(arg.text()) : arg.number());
  }
  if (arg.is_text()) return FormatText(f.width, arg.text());
  return FormatText(f.width, Str(arg.number()));
}

}  // namespace

std::string Using(std::string_view tmpl, std::initializer_list<UsingArg> args) {
  return UsingArgs(tmpl, std::span<const UsingArg>(args.begin(), args.size()));
}

std::string UsingArgs(std::string_view tmpl, std::span<const UsingArg> args) {
  const std::vector<Segment> segments = ParseTemplate(tmpl);
  const bool has_fields = std::any_of(segments.begin(), segments.end(), [](const Segment& s) {
    return s.kind != Segment::Kind::kLiteral;
  });
  if (!has_fields) return std::string(tmpl);
  std::string out;
  auto next = args.begin();
  while (true) {
    for (const Segment& s : segments) {
      if (s.kind == Segment::Kind::kLiteral) {
        out += s.literal;
        continue;
      }
      if (next == args.end()) return out;
      out += FormatField(s, *next++);
    }
    if (next == args.end()) return out;
  }
}

}  // namespace orb::runtime
