#include "zod/lab_numbers.h"

#include <cstdio>

#include "runtime/format_template.h"
#include "runtime/trimming.h"

namespace orb::zod {

std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string s = text;
  if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string PackageText(std::string_view tmpl, float v) {
  return runtime::Trimmed(runtime::Using(tmpl, {v}));
}

}  // namespace orb::zod
