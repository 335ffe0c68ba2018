// The sites of a run over many places: a CSV file (RFC 4180) with one site a row, its
// latitude, longitude and standard meridian (degrees, west positive, as in the parameter
// set). A first row whose fields are no numbers is a header and is skipped, and so are blank
// lines; every other row must hold exactly the three numbers.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orb::calc {

struct Site {
  float Lat = 0;   // degree, north positive
  float Lloc = 0;  // degree, west positive
  float Lst = 0;   // standard meridian of the time zone, degree, west positive

  bool operator==(const Site&) const = default;
};

// The sites, or one line naming the problem: "<file>, line 4: \"abc\" is not a number".
// file_name is only for the messages.
std::variant<std::vector<Site>, std::string> ParseSiteList(std::string_view text,
                                                           const std::string& file_name);

// Reads the file and parses it; a file that cannot be read is a problem too ("sites.csv:
// No such file or directory").
std::variant<std::vector<Site>, std::string> LoadSiteList(const std::string& path);

}  // namespace orb::calc
