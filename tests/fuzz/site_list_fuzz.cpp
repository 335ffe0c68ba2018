// Fuzz target: the sites file reader. Any text gives sites or one line naming the problem in
// the file; and the text read in pieces, as a pipe gives it, reads as the text whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "calc/site_list.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const calc::SiteListResult whole = calc::ParseSiteList(text, "sites.csv");
  if (const auto* problem = std::get_if<std::string>(&whole)) {
    fuzzing::Check(problem->starts_with("sites.csv"));
    fuzzing::Check(problem->find('\n') == std::string::npos);
  } else {
    const auto& sites = std::get<std::vector<calc::Site>>(whole);
    fuzzing::Check(!sites.empty());
    for (const calc::Site& s : sites)
      fuzzing::Check(std::isfinite(s.Lat) && std::isfinite(s.Lloc) && std::isfinite(s.Lst));
  }
  // Pieces of 1 to 7 bytes, their lengths taken from the text itself.
  size_t at = 0;
  const std::function<std::string_view()> pieces = [&] {
    if (at >= text.size()) return std::string_view();
    const size_t n = 1 + static_cast<unsigned char>(text[at]) % 7;
    const std::string_view piece = text.substr(at, n);
    at += piece.size();
    return piece;
  };
  fuzzing::Check(calc::ParseSiteList(pieces, "sites.csv") == whole);
  return 0;
}
