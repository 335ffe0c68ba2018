// The sites of a run over many places: a CSV file (RFC 4180) with one site a row, its
// latitude, longitude and standard meridian (degrees, west positive, as in the parameter
// set); or the same separated by tabs, when the first row that is not blank is. A first row
// of words (no field a number, nor "nan" or "inf", which are numbers gone wrong) is a header
// and is skipped, and so are blank lines; every other row must hold the three numbers, and
// may hold a fourth field, the site's name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orb::calc {

struct Site {
  float Lat = 0;     // degree, north positive
  float Lloc = 0;    // degree, west positive
  float Lst = 0;     // standard meridian of the time zone, degree, west positive
  std::string name;  // UTF-8 as the file has it, blanks around it dropped; empty for none

  bool operator==(const Site&) const = default;
};

// The longest row a sites file may hold, in bytes, its line end aside (a quoted field's line
// ends count). The file is read row by row, so that no file, however large, is held whole;
// a longer row is refused, naming its line.
inline constexpr size_t kMaxSiteRowBytes = 4096;

// The sites, or one line naming the problem: "<file>, line 4: \"abc\" is not a number".
// file_name is only for the messages.
using SiteListResult = std::variant<std::vector<Site>, std::string>;
SiteListResult ParseSiteList(std::string_view text, const std::string& file_name);

// The same for text that comes in pieces: more() gives the next piece, empty at the end.
SiteListResult ParseSiteList(const std::function<std::string_view()>& more,
                             const std::string& file_name);

// Reads the file and parses it; "-" is standard input, read as a stream. A name that is no
// regular file (a folder, a named pipe, a device) is refused without waiting on it, and a
// file that cannot be read is a problem too ("sites.csv: No such file or directory").
SiteListResult LoadSiteList(const std::string& path);

}  // namespace orb::calc
