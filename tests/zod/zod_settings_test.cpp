/*
 * Checks the settings of the lab as text, as a file and as the year they stand for. SettingsText
 * and ReadSettingsText are tried as a pair without any disk; LoadSettings and SaveSettings then
 * add the path and the file errors, each test in a temporary folder of its own. Reading reports
 * through SettingsReading, where an empty problem means success and a refusal leaves the settings
 * at their defaults.
 */
#include "zod/zod_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace orb::zod {
namespace {

using orb::testing::ReadFile;
using orb::testing::WriteFile;

TEST(ZodSettingsText, ReadsBackWhatItWrites) {
  ZodSettings s;
  s.year = 2031;
  s.sun = SunChoice::kPrecise;
  s.altitude = 270;
  s.climate = Climate::kSubarcticSummer;
  s.Kt = 0.62f;
  s.Rho = 0.7f;
  const std::string text = SettingsText(s);
  // Lines end in CR LF, and fractions are written without a leading zero, so the reader has to
  // take ".62" back as the same float.
  EXPECT_EQ(text,
            "year=2031\r\nsun=precise\r\naltitude=270\r\nclimate=subarctic summer\r\nkt=.62\r\n"
            "rho=.7\r\n");
  const SettingsReading back = ReadSettingsText(text);
  EXPECT_EQ(back.problem, "");
  EXPECT_EQ(back.settings, s);
}

TEST(ZodSettingsText, BlankLinesAndLeftOutSettings) {
  // Bare LF ends a line as well, and blanks around the name and the value are dropped.
  const SettingsReading r = ReadSettingsText("\n  kt = 0.3 \n\nyear=1990\n");
  EXPECT_EQ(r.problem, "");
  EXPECT_EQ(r.settings.year, 1990);
  EXPECT_FLOAT_EQ(r.settings.Kt, 0.3f);
  EXPECT_EQ(r.settings.climate, ZodSettings{}.climate);
}

// A line it cannot take names itself, and none of the file's settings is taken.
TEST(ZodSettingsText, RefusedLines) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"kt=2", "line 1: \"2\" is out of range (0 to 1)"},
      {"year=2026\nyear=1700", "line 2: \"1700\" is no year from 1800 to 2200 (0 for this year)"},
      {"year=2026.5", "line 1: \"2026.5\" is no year from 1800 to 2200 (0 for this year)"},
      {"year=9999", "line 1: \"9999\" is out of range (0 to 2200)"},
      {"sun=exact", "line 1: \"exact\" is neither \"package\" nor \"precise\""},
      {"climate=polar",
       "line 1: \"polar\" is no climate (tropical, midlatitude summer, subarctic summer, "
       "midlatitude winter)"},
      {"altitude=abc", "line 1: \"abc\" is not a number"},
      {"colour=red", "line 1: \"colour\" is no setting (year, sun, altitude, climate, kt, rho)"},
      {"rho 0.2", "line 1: \"rho 0.2\" is no \"name=value\" line"},
  };
  for (const auto& c : cases) {
    const SettingsReading r = ReadSettingsText(c.text);
    EXPECT_EQ(r.problem, c.problem) << c.text;
    // Not even the good lines before it are taken.
    EXPECT_EQ(r.settings, ZodSettings{}) << c.text;
  }
}

TEST(ZodSettingsFile, MissingIsTheFirstStart) {
  orb::testing::TempDir dir;
  const SettingsReading r = LoadSettings(dir.File("zod.dft"));
  // A missing file is no problem to report, unlike the unusable ones below.
  EXPECT_EQ(r.problem, "");
  EXPECT_EQ(r.settings, ZodSettings{});
}

TEST(ZodSettingsFile, SavedAndLoaded) {
  orb::testing::TempDir dir;
  ZodSettings s;
  s.year = 1999;
  EXPECT_EQ(SaveSettings(dir.File("zod.dft"), s), std::nullopt);
  EXPECT_EQ(LoadSettings(dir.File("zod.dft")).settings, s);
}

TEST(ZodSettingsFile, UnusableFilesAreNamedAndLeftAlone) {
  orb::testing::TempDir dir;
  const std::string bad = dir.File("bad.dft");
  WriteFile(bad, "year=2026\r\nkt=7\r\n");
  EXPECT_EQ(LoadSettings(bad).problem, bad + ", line 2: \"7\" is out of range (0 to 1)");
  EXPECT_EQ(ReadFile(bad), "year=2026\r\nkt=7\r\n");

  const std::string folder = dir.File("folder.dft");
  mkdir(folder.c_str(), 0700);
  EXPECT_EQ(LoadSettings(folder).problem, folder + " is a folder, not a file");

  const std::string fifo = dir.File("fifo.dft");
  // Opening a named pipe for reading normally waits for a writer, so a load that did not look at
  // the kind of file first could hang here.
  mkfifo(fifo.c_str(), 0600);
  EXPECT_EQ(LoadSettings(fifo).problem, fifo + " is a named pipe, not a file");

  const std::string long_file = dir.File("long.dft");
  // Blank lines are accepted in themselves, so the 5000 bytes are refused for their length alone.
  WriteFile(long_file, std::string(5000, '\n'));
  EXPECT_EQ(LoadSettings(long_file).problem, long_file + " is longer than 4096 bytes");
}

TEST(ZodSettingsFile, AFailedSaveSaysWhy) {
  orb::testing::TempDir dir;
  // The folder in this path does not exist, and saving reports that instead of creating it.
  const std::string path = dir.File("no folder/zod.dft");
  const auto failure = SaveSettings(path, ZodSettings{});
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "Path/File access error (" + path + ")");
}

TEST(ZodSettingsYear, ZeroIsThisYear) {
  ZodSettings s;
  // A fresh ZodSettings holds year 0, so the year passed in comes back; once 1980 is set, the 2026
  // is ignored.
  EXPECT_EQ(YearOf(s, 2026), 2026);
  s.year = 1980;
  EXPECT_EQ(YearOf(s, 2026), 1980);
}

}  // namespace
}  // namespace orb::zod
