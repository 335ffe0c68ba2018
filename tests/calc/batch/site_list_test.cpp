#include "calc/site_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
      {40.78f, 73.97f, 75.0f, ""}, {-33.9f, -151.2f, -150.0f, ""}, {64.1f, 21.9f, 0.0f, ""}};
  const std::string_view texts[] = {
      "40.78,73.97,75\n-33.9,-151.2,-150\n64.1,21.9,0\n",
      // A spreadsheet's export: byte order mark, header, CR LF, quoted fields, no last end.
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one file, written over two lines
      "\xEF\xBB\xBFlatitude,\"longitude, west > 0\",standard meridian\r\n"
      "\"40.78\",73.97,75\r\n-33.9,\"-151.2\",-150\r\n64.1,21.9,0",
      // Blank lines anywhere, blanks around numbers, lone CR.
      "\n  \n40.78 , 73.97 ,75\r\n\r\n-33.9,-151.2,-150\r64.1,\t21.9,0\n\n",
      // Tab-separated, as a spreadsheet's other export or a paste from one; the first row
      // that is not blank says which.
      "latitude\tlongitude\tstandard meridian\n40.78\t73.97\t75\n-33.9\t-151.2\t-150\n"
      "64.1\t21.9\t0\n",
      "\xEF\xBB\xBF"
      "\n40.78\t73.97\t75\r\n\"-33.9\"\t-151.2\t-150\r\n64.1\t 21.9 \t0",
  };
  for (std::string_view text : texts) {
    EXPECT_EQ(Sites(text), expected) << text;
    // The same text coming a byte at a time, as a slow pipe may give it.
    size_t at = 0;
    const std::function<std::string_view()> bytes = [&] {
      return at < text.size() ? text.substr(at++, 1) : std::string_view();
    };
    const auto parsed = ParseSiteList(bytes, "sites.csv");
    ASSERT_TRUE(std::holds_alternative<std::vector<Site>>(parsed)) << text;
    EXPECT_EQ(std::get<std::vector<Site>>(parsed), expected) << text;
  }
}

TEST(SiteList, AFourthFieldNamesTheSite) {
  const std::vector<Site> expected = {{40.78f, 73.97f, 75.0f, "New York"},
                                      {-33.9f, -151.2f, -150.0f, "Sydney, \"NSW\""},
                                      {64.1f, 21.9f, 0.0f, ""}};
  EXPECT_EQ(Sites("latitude,longitude,standard meridian,name\n40.78,73.97,75, New York \n"
                  "-33.9,-151.2,-150,\"Sydney, \"\"NSW\"\"\"\n64.1,21.9,0\n"),
            expected);
  EXPECT_EQ(Sites("40.78\t73.97\t75\tNew York\n-33.9\t-151.2\t-150\tSydney, \"NSW\"\n"
                  "64.1\t21.9\t0\t\n"),
            expected);
  // A name stands on the site's heading line: it cannot break it.
  EXPECT_EQ(Problem("40,74,75,\"New\nYork\"\n"),
            "sites.csv, line 1: name: \"New\\x0AYork\" holds a line end or another control "
            "character");
}

// A row is read up to its bound and no further, however long the file's line is.
TEST(SiteList, ARowBeyondItsBoundIsNamedByTheLineWhereItPassesIt) {
  // Blanks around a number are allowed, so a row of exactly the bound is a site.
  const std::string full = "40,74,75" + std::string(kMaxSiteRowBytes - 8, ' ');
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {full + "\r\n", "(none)"},
      {full + " \n", "sites.csv, line 1 is too long (a row holds at most 4096 bytes)"},
      {"40,74,75\n\n" + std::string(100000, ' '),
       "sites.csv, line 3 is too long (a row holds at most 4096 bytes)"},
      // A quoted field's line ends belong to the row.
      {"40,74,75\n\"" + std::string(3000, 'a') + "\n" + std::string(3000, 'b') + "\",1,2\n",
       "sites.csv, line 3 is too long (a row holds at most 4096 bytes)"},
      {std::string(5000, '\0'), "sites.csv, line 1 is too long (a row holds at most 4096 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Problem(c.text), c.problem) << c.text.substr(0, 20);
}

TEST(SiteList, ABadRowIsNamedByItsLine) {
  struct Case {
    std::string_view text;
    std::string problem;
  };
  const Case cases[] = {
      {"40,74,75\n\n41,abc,75\n", "sites.csv, line 3: longitude: \"abc\" is not a number"},
      {"40,74,75\n41,74\n",
       "sites.csv, line 2: 2 fields, a site has 3 (latitude, longitude, standard meridian) and may "
       "have a 4th, its name"},
      {"40,74,75,,\n",
       "sites.csv, line 1: 5 fields, a site has 3 (latitude, longitude, standard meridian) and may "
       "have a 4th, its name"},
      {"lat,lon,std\n40,74,75\nlat,lon,std\n",
       "sites.csv, line 3: latitude: \"lat\" is not a number"},  // only the first row is a header
      {"lat,74,75\n", "sites.csv, line 1: latitude: \"lat\" is not a number"},
      {"90,74,75\n-90.001,74,75\n",
       "sites.csv, line 2: latitude: \"-90.001\" is out of range (-90 to 90)"},
      // A header is a row of words: numbers that are not finite, or too large, are numbers
      // gone wrong, and are said to be.
      {"nan,inf,inf\n40,74,75\n", "sites.csv, line 1: latitude: \"nan\" is not a number"},
      {"nan,inf\n40,74,75\n",
       "sites.csv, line 1: 2 fields, a site has 3 (latitude, longitude, standard meridian) and may "
       "have a 4th, its name"},
      {"-Infinity,NaN,inf\n40,74,75\n",
       "sites.csv, line 1: latitude: \"-Infinity\" is not a number"},
      {"1e39,1e39,1e39\n40,74,75\n",
       "sites.csv, line 1: latitude: \"1e39\" is beyond single precision"},
      {"40,nan(1),75\n", "sites.csv, line 1: longitude: \"nan(1)\" is not a number"},
      {"40,74,1e39\n", "sites.csv, line 1: standard meridian: \"1e39\" is beyond single precision"},
      {"40,74,\"75\"x\n", "sites.csv, line 1: standard meridian: \"75x\" is not a number"},
      // A line end inside quotes belongs to the field; the next row's line counts it.
      {"\"40\n\",74,75\n", "sites.csv, line 1: latitude: \"40\\x0A\" is not a number"},
      {"\"a\nb\",c,d\n41,x,75\n", "sites.csv, line 3: longitude: \"x\" is not a number"},
      {"40,74,75\n\"41,74,75\n", "sites.csv, line 2: a quote is not closed"},
      {"40\t74\t75\n41\t74\n",
       "sites.csv, line 2: 2 fields, a site has 3 (latitude, longitude, standard meridian) and may "
       "have a 4th, its name"},
      {"40\t74\t75\n41,74,75\n",
       "sites.csv, line 2: 1 field, a site has 3 (latitude, longitude, standard meridian) and may "
       "have a 4th, its name"},
      {"40,74,75\n41\t74\t75\n",
       "sites.csv, line 2: 1 field, a site has 3 (latitude, longitude, standard meridian) and may "
       "have a 4th, its name"},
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
  // What is no regular file is refused at once: a named pipe without a writer is not waited
  // on, a device not read.
  const std::string pipe = dir.File("pipe.csv");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(std::get<std::string>(LoadSiteList(pipe)), pipe + ": a named pipe, not a file");
  EXPECT_EQ(std::get<std::string>(LoadSiteList("/dev/null")), "/dev/null: a device, not a file");
  orb::testing::WriteFile(dir.File("s.csv"), "1,2,3\n");
  const auto loaded = LoadSiteList(dir.File("s.csv"));
  ASSERT_TRUE(std::holds_alternative<std::vector<Site>>(loaded));
  EXPECT_EQ(std::get<std::vector<Site>>(loaded).size(), 1u);
}

}  // namespace
}  // namespace orb::calc
