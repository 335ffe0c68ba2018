#include "calc/site_list.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace orb::calc {
namespace {

std::vector<Site> Sites(std::string_view text) {
  const auto parsed = ParseSiteList(text, "sites.csv");
  EXPECT_TRUE(std::holds_alternative<std::vector<Site>>(parsed)) << std::get<std::string>(parsed);
  return std::holds_alternative<std::vector<Site>>(parsed) ? std::get<std::vector<Site>>(parsed)
                                                           : std::vector<Site>{};
}

std::string Problem(std::string_view text) {
  const auto parsed = ParseSiteList(text, "sites.csv");
  return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "(none)";
}

TEST(SiteList, RowsInOrderWithHeaderBlankLinesQuotesAndAnyLineEnd) {
  const std::vector<Site> expected = {
      {40.78f, 73.97f, 75.0f}, {-33.9f, -151.2f, -150.0f}, {64.1f, 21.9f, 0.0f}};
  const std::string_view texts[] = {
      "40.78,73.97,75\n-33.9,-151.2,-150\n64.1,21.9,0\n",
      // A spreadsheet's export: byte order mark, header, CR LF, quoted fields, no last end.
      "\xEF\xBB\xBFlatitude,\"longitude, west > 0\",standard meridian\r\n"
      "\"40.78\",73.97,75\r\n-33.9,\"-151.2\",-150\r\n64.1,21.9,0",
      // Blank lines anywhere, blanks around numbers, lone CR.
      "\n  \n40.78 , 73.97 ,75\r\n\r\n-33.9,-151.2,-150\r64.1,\t21.9,0\n\n",
  };
  for (std::string_view text : texts) EXPECT_EQ(Sites(text), expected) << text;
}

TEST(SiteList, ABadRowIsNamedByItsLine) {
  struct Case {
    std::string_view text;
    std::string problem;
  };
  const Case cases[] = {
      {"40,74,75\n\n41,abc,75\n", "sites.csv, line 3: longitude: \"abc\" is not a number"},
      {"40,74,75\n41,74\n",
       "sites.csv, line 2: 2 fields, a site has 3 (latitude, longitude, "
       "standard meridian)"},
      {"40,74,75,\n",
       "sites.csv, line 1: 4 fields, a site has 3 (latitude, longitude, "
       "standard meridian)"},
      {"lat,lon,std\n40,74,75\nlat,lon,std\n",
       "sites.csv, line 3: latitude: \"lat\" is not a number"},  // only the first row is a header
      {"lat,74,75\n", "sites.csv, line 1: latitude: \"lat\" is not a number"},
      {"40,74,1e39\n", "sites.csv, line 1: standard meridian: \"1e39\" is beyond single precision"},
      {"40,74,\"75\"x\n", "sites.csv, line 1: standard meridian: \"75x\" is not a number"},
      // A line end inside quotes belongs to the field; the next row's line counts it.
      {"\"40\n\",74,75\n", "sites.csv, line 1: latitude: \"40\\x0A\" is not a number"},
      {"\"a\nb\",c,d\n41,x,75\n", "sites.csv, line 3: longitude: \"x\" is not a number"},
      {"40,74,75\n\"41,74,75\n", "sites.csv, line 2: a quote is not closed"},
      {"", "sites.csv: no sites in the file"},
      {"latitude,longitude,standard meridian\n\n", "sites.csv: no sites in the file"},
  };
  for (const Case& c : cases) EXPECT_EQ(Problem(c.text), c.problem) << c.text;
}

TEST(SiteList, AFileThatCannotBeReadIsAProblemNamingIt) {
  orb::testing::TempDir dir;
  const std::string missing = dir.File("none.csv");
  EXPECT_EQ(std::get<std::string>(LoadSiteList(missing)), missing + ": No such file or directory");
  EXPECT_EQ(std::get<std::string>(LoadSiteList(dir.path().string())),
            dir.path().string() + ": a folder, not a file");
  orb::testing::WriteFile(dir.File("s.csv"), "1,2,3\n");
  const auto loaded = LoadSiteList(dir.File("s.csv"));
  ASSERT_TRUE(std::holds_alternative<std::vector<Site>>(loaded));
  EXPECT_EQ(std::get<std::vector<Site>>(loaded).size(), 1u);
}

}  // namespace
}  // namespace orb::calc
