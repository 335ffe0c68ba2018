#include "params/param_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <csignal>

#include "runtime/program_end.h"
#include "tests/params/param_file_cases.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace orb::params {
namespace {

using orb::testing::ReadFile;
using orb::testing::TempDir;
using orb::testing::WriteFile;

TEST(ParamFile, TheDeliveredFileIsTheDefaults) {
  EXPECT_EQ(ReadFile(ORB_DELIVERED_DFT), kDelivered);
  ParamSet defaults;
  ParamDefaults(defaults);
  EXPECT_EQ(ParamFileText(defaults), kDelivered);
}

TEST(ParamFile, LoadAndSaveGiveTheSameBytesBack) {
  TempDir dir;
  const std::string path = dir.File("orb.dft");
  WriteFile(path, kDelivered);
  ParamSet p;
  model::WorkingCopies w;
  ParamLoad(path, p, w);
  ParamSave(path, p);
  EXPECT_EQ(ReadFile(path), kDelivered);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// A start and quit with no edit never changes the file, also after the start has bounded the
// latitude range: the bounded count goes into the file with the first latitude, step and count
// the next start reads back, though these may need more than the file's seven digits.
TEST(ParamFile, ABoundedRangeIsSavedAsTheNextStartBoundsIt) {
  const std::string kRange = " 0 \r\n 10 \r\n 5 \r\n";
  const std::string head = kDelivered.substr(0, kDelivered.size() - kRange.size());
  for (const char* range : {
           "0\r\n1.6731366E-06\r\n1E+09\r\n",      // the step read with eight digits
           "40\r\n.004088736\r\n12229.71771\r\n",  // the count read back a little larger
           "5\r\n4.2503295E-05\r\n6.7E+08\r\n",
       }) {
    TempDir dir;
    const std::string path = dir.File("orb.dft");
    WriteFile(path, head + range);
    ParamSet p;
    model::WorkingCopies w;
    ParamLoad(path, p, w);
    ParamSave(path, p);
    const std::string saved = ReadFile(path);
    ParamLoad(path, p, w);
    ParamSave(path, p);
    EXPECT_EQ(ReadFile(path), saved) << range;
  }
}

TEST(ParamFile, LoadMakesTheWorkingCopies) {
  TempDir dir;
  const std::string path = dir.File("orb.dft");
  // Free format: blanks, commas, a leading zero and the exponent form are all read.
  WriteFile(path,
            "-33.9,-151.2 -150\n6.5\n7.5\n30 10 300 1100 0.0121 .7395 9 18 1 97 297 "
            "0 10 5\n");
  ParamSet p;
  model::WorkingCopies w;
  ParamLoad(path, p, w);
  EXPECT_FLOAT_EQ(w.LatW, -33.9f);
  EXPECT_FLOAT_EQ(w.LlocW, -151.2f);
  EXPECT_FLOAT_EQ(w.LstW, -150);
  EXPECT_EQ(w.MonthW, 6);  // halves go to the even neighbour
  EXPECT_EQ(w.DayW, 8);
  EXPECT_FLOAT_EQ(w.TiltW, 30);
  EXPECT_FLOAT_EQ(w.DstOnW, 1);
  EXPECT_EQ(p.Month(), 6.5f);  // the parameter itself keeps its value
  ParamSave(path, p);
  const std::string text = ReadFile(path);
  EXPECT_EQ(text.substr(0, 31), "-33.9 \r\n-151.2 \r\n-150 \r\n 6.5 \r\n");
}

// Files that load, and the latitude they give.
TEST(ParamFile, LoadsTheFirstNumberAsWritten) {
  struct Case {
    const char* what;
    std::string first_line;
    float lat;
  };
  const std::string rest = kDelivered.substr(kDelivered.find('\n') + 1);
  for (const Case& c : {Case{"the largest single", " 3.4028235E+38 \r\n", FLT_MAX},
                        Case{"its negative", "-3.4028235e38\r\n", -FLT_MAX},
                        Case{"a byte order mark", "\xEF\xBB\xBF 40.5 \r\n", 40.5f}}) {
    TempDir dir;
    const std::string path = dir.File("orb.dft");
    WriteFile(path, c.first_line + rest);
    ParamSet p;
    model::WorkingCopies w;
    EXPECT_EQ(LoadMessage(path, p, w), "") << c.what;
    EXPECT_EQ(p.Lat(), c.lat) << c.what;
  }
}

TEST(ParamFile, FailuresEndWithTheirMessages) {
  TempDir dir;
  ParamSet p;
  model::WorkingCopies w;
  EXPECT_EQ(LoadMessage(dir.File("orb.dft"), p, w).rfind("File not found", 0), 0u);

  const std::string short_file = dir.File("short.dft");
  WriteFile(short_file, kDelivered.substr(0, kDelivered.size() - 5));
  EXPECT_EQ(LoadMessage(short_file, p, w).rfind("Input past end of file", 0), 0u);

  const std::string bad = dir.File("bad.dft");
  WriteFile(bad, " 40.5 \r\n 1e40 \r\n" + kDelivered);
  EXPECT_EQ(LoadMessage(bad, p, w).rfind("Overflow", 0), 0u);
}

TEST(ParamFile, AFailingSaveLeavesTheOldFileIntact) {
  if (geteuid() == 0) {
    // root writes through permissions; a file size limit stops its write instead.
    TempDir dir;
    const std::string path = dir.File("orb.dft");
    WriteFile(path, kDelivered);
    ParamSet p;
    ParamDefaults(p);
    p.Lat() = 1;
    const orb::testing::ChildOutcome save = orb::testing::RunInChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{10, 10};
      setrlimit(RLIMIT_FSIZE, &limit);
      try {
        ParamSave(path, p);
      } catch (const runtime::ProgramEnd& end) {
        return std::string(end.what());
      }
      return std::string();
    });
    EXPECT_TRUE(save.finished);
    EXPECT_EQ(save.result, "Path/File access error (" + path + ")");
    EXPECT_EQ(ReadFile(path), kDelivered);
    return;
  }
  TempDir dir;
  const std::string path = dir.File("orb.dft");
  WriteFile(path, kDelivered);
  chmod(path.c_str(), 0444);
  ParamSet p;
  ParamDefaults(p);
  p.Lat() = 1;
  try {
    ParamSave(path, p);
    FAIL() << "the save of a read-only file went through";
  } catch (const runtime::ProgramEnd& end) {
    EXPECT_EQ(std::string(end.what()).rfind("Permission denied", 0), 0u);
  }
  EXPECT_EQ(ReadFile(path), kDelivered);
}

TEST(LatitudeRangeBound, DropsCurvesAbove90) {
  struct Case {
    float low, step, curves, expected;
  };
  for (const Case c :
       {Case{60, 10, 5, 4}, Case{0, 10, 5, 5}, Case{0, 10, 10, 10}, Case{0, 10, 11, 10},
        Case{80, 5, 3, 3}, Case{95, 0, 5, 0}, Case{95, -10, 5, 5}, Case{95, -10, 0.5f, 0},
        Case{0, 1, 1e9f, 91}, Case{0, 10, 5.5f, 5.5f}, Case{90, 10, 3, 1}}) {
    ParamSet p;
    ParamDefaults(p);
    p.LatLow() = c.low;
    p.LatStep() = c.step;
    p.LatCurves() = c.curves;
    ApplyLatitudeRangeBound(p);
    EXPECT_EQ(p.LatCurves(), c.expected) << c.low << " " << c.step << " " << c.curves;
  }
}

}  // namespace
}  // namespace orb::params
