// Fuzz target for the parsers of outside data: typed numbers, the parameter file and the
// format templates. Any input must neither crash nor break the number text's round trip.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/format_template.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/number_value.h"
#include "runtime/visible_text.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

using orb::fuzzing::Check;

using namespace orb::runtime;

void CheckValue(std::string_view input) {
  const NumberValue n = ParseNumber(input);
  const float v = Val(input);
  Check(v == n.single);
  Check(std::isfinite(v));
  Check(n.length <= input.size());
  Check(n.found || (n.length == 0 && v == 0));
  // What fits rounds to a finite single: below FLT_MAX plus half a unit in its last place.
  Check(!n.fits_single || std::fabs(n.value) < static_cast<double>(FLT_MAX) + 0x1p103);
  Check(n.fits_single || std::fabs(n.value) >= static_cast<double>(FLT_MAX));

  // One trip through the text may round to 7 digits; from then on the value is stable.
  const float once = Val(Str(v));
  Check(std::fabs(static_cast<double>(once) - v) <= std::fabs(static_cast<double>(v)) * 6e-7);
  Check(Val(Str(once)) == once);
}

void CheckReader(std::string_view input) {
  NumberReader reader{std::string(input)};
  for (size_t reads = 0;; ++reads) {
    Check(reads <= input.size() + 1);  // every read moves on
    const NumberRead r = reader.Next();
    if (r.status == ReadStatus::kEnd) break;
    if (r.ok()) Check(std::isfinite(r.value));
    // A field shown in a message keeps no byte a terminal would act on.
    for (const char c : VisibleExcerpt(r.field)) {
      const auto byte = static_cast<unsigned char>(c);
      Check(byte >= 0x20 && byte != 0x7F);
    }
  }
}

// A number field shaped by the first bytes: its text is the field's width or an overflow,
// and it reads back as the value rounded to the field's decimals.
void CheckNumberField(std::string_view input, float v) {
  if (input.size() < 2) return;
  const int whole = static_cast<unsigned char>(input[0]) % 12;
  const int decimals = static_cast<unsigned char>(input[1]) % 12;
  const bool point = (static_cast<unsigned char>(input[0]) & 0x80) != 0;
  std::string field(whole, '#');
  if (point) field += "." + std::string(decimals, '#');
  if (field.find('#') == std::string::npos) return;
  const std::string text = Using(field, {v});
  const size_t width = field.size();
  Check(text.size() == width || text[0] == '%');
  if (text[0] == '%') return;
  const double shown = Val(text);
  const double places = point ? decimals : 0;
  Check(std::fabs(shown - v) <= 0.5 * std::pow(10.0, -places) + std::fabs(v) * 1e-6);
}

void CheckTemplate(std::string_view input, float v) {
  const size_t cut = input.find('\n');
  const std::string_view tmpl = input.substr(0, cut);
  const std::string_view rest = cut == std::string_view::npos ? "" : input.substr(cut + 1);
  const std::string out = Using(tmpl, {v, rest, -v, std::string_view(input)});
  (void)out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckValue(input);
  CheckReader(input);
  const float v = Val(input.substr(std::min<size_t>(2, size)));
  CheckNumberField(input, v);
  CheckTemplate(input, v);
  return 0;
}
