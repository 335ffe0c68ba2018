// The real orbexe with options, run in a folder of its own: what it prints, its exit status,
// and that the parameter file is never touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/batch_report.h"
#include "tests/calc/batch/orbexe_process.h"
#include "tests/support/shell.h"

namespace orb::calc {
namespace {
namespace fs = std::filesystem;

using orb::testing::Lines;
using orb::testing::ProcessRun;
using orb::testing::ReadFile;
using orb::testing::TempDir;
using orb::testing::WriteFile;

constexpr const char* kUsage =
    "usage: orbexe [--report a|b|c|d [OPTION]...] | --init | --help | --version";

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder holding the delivered orb.dft and the files the cases name.
struct OrbexeFolder : ::testing::Test {
  OrbexeFolder() {
    WriteFile(dir.File("orb.dft"), delivered);
    WriteFile(dir.File("sites.csv"),
              "latitude,longitude,standard meridian\n40.78,73.97,75\n"
              "\n-33.9,-151.2,-150\r\n64.1,21.9,0\n");
    WriteFile(dir.File("late_bad_row.csv"), "40,74,75\n41,74,75\n42,74\n");
    WriteFile(dir.File("bad.dft"), "abc\r\n");
    WriteFile(dir.File("short.dft"), " 40.5 \r\n 74.5 \r\n");
    // Saved by the form, which takes any latitude.
    WriteFile(dir.File("far.dft"), " 100 " + delivered.substr(delivered.find('\r')));
  }
  ProcessRun Run(const std::vector<std::string>& args, const std::string& out = "") {
    return orb::testing::RunProgram(ORB_ORBEXE, args, dir.path().string(), out);
  }
  const std::string delivered = ReadFile(ORB_DELIVERED_DFT);
  TempDir dir;
};

TEST_F(OrbexeFolder, EachLineEndsWithItsStatusAndOutputAndLeavesTheFolderAsItWas) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;  // the first line on standard error; with status 2 the usage follows
    bool prints;        // anything on standard output
  };
  const std::string d_table = ReportTableNames('d').back();
  const Case cases[] = {
      {{"--report", "d"}, 0, "", true},
      {{"--report=d", "--csv"}, 0, "", true},
      {{"--report", "D", "--date", "3/21", "--dst", "on", "--tilt", "30"}, 0, "", true},
      {{"--report", "d", "--csv", "--table", d_table}, 0, "", true},
      {{"--report", "d", "--param-file", "orb.dft", "--lat", "-33.9", "--azimuth", "180"},
       0,
       "",
       true},
      {{"--report", "d", "--sites", "sites.csv"}, 0, "", true},
      {{"--report", "a", "--kt", "0.5", "--rho", "0.3", "--tilt", "30"}, 0, "", true},
      {{"--report", "a", "--ground", "20", "--date", "3/21"}, 0, "", true},
      {{"--report", "b", "--csv", "--sites", "sites.csv"}, 0, "", true},
      {{"--report", "c", "--table", ReportTableNames('c').back()}, 0, "", true},
      // The report's own refusal: more at the ground than at the top of the atmosphere.
      {{"--report", "a", "--ground", "100"}, 2, "orbexe: a daily total of 100 MJ/m2", false},
      {{"--version"}, 0, "", true},
      {{"--help"}, 0, "", true},
      {{"--report", "e"}, 2, "orbexe: --report: \"e\" is no report (a, b, c or d)", false},
      {{"--lat", "40", "--csv"}, 2, "orbexe: --lat: needs --report", false},
      {{"--report", "d", "--lat", "abc"}, 2, "orbexe: --lat: \"abc\" is not a number", false},
      {{"--report", "d", "--tilt=1e39"},
       2,
       "orbexe: --tilt: \"1e39\" is beyond single precision",
       false},
      {{"--report", "a", "--kt", "2"}, 2, "orbexe: --kt: \"2\" is out of range (0 to 1)", false},
      {{"--report", "d", "--frobnicate"}, 2, "orbexe: --frobnicate: no such option", false},
      {{"--report", "d", "--param-file", "none.dft"},
       2,
       "orbexe: File not found (none.dft)",
       false},
      {{"--report", "d", "--param-file", "bad.dft"},
       2,
       "orbexe: Type mismatch (bad.dft, line 1: \"abc\")",
       false},
      {{"--report", "d", "--param-file", "short.dft"},
       2,
       "orbexe: Input past end of file (short.dft)",
       false},
      {{"--report", "d", "--param-file", "far.dft"},
       2,
       "orbexe: far.dft: the latitude 100 is out of range (-90 to 90)",
       false},
      // A latitude given for the run stands in for the file's.
      {{"--report", "d", "--param-file", "far.dft", "--lat", "40"}, 0, "", true},
      {{"--report", "d", "--param-file", "."},
       2,
       "orbexe: Path/File access error (. is a folder, not a file)",
       false},
      {{"--report", "b", "--sites", "/dev/zero"},
       2,
       "orbexe: /dev/zero: a device, not a file",
       false},
      // Standard input is /dev/null here.
      {{"--report", "d", "--sites", "-"}, 2, "orbexe: standard input: no sites in the file", false},
      {{"--report", "d", "--sites", "none.csv"},
       2,
       "orbexe: none.csv: No such file or directory",
       false},
      // Two sites' reports are made before the bad third row is found: none is printed.
      {{"--report", "d", "--sites", "late_bad_row.csv"},
       2,
       "orbexe: late_bad_row.csv, line 3: 2 fields, a site has 3 (latitude, longitude, standard "
       "meridian) and may have a 4th, its name",
       false},
      {{"--report", "d", "--table", "No such table"},
       2,
       "orbexe: --table: \"No such table\" is no table of report d (",
       false},
      {{"--init"},
       1,
       "orbexe: orb.dft is already here; --init never replaces it (remove it first to start "
       "again from the delivered parameters)",
       false},
  };
  const std::vector<std::string> files = Names(dir.path());
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const ProcessRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status);
    const std::vector<std::string> errors = Lines(run.err);
    if (c.error.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      ASSERT_FALSE(errors.empty());
      EXPECT_EQ(errors[0].substr(0, c.error.size()), c.error);
      EXPECT_EQ(errors.size(), c.status == 2 ? 2u : 1u);
      if (c.status == 2 && errors.size() == 2) {
        EXPECT_EQ(errors[1], kUsage);
      }
    }
    EXPECT_EQ(!run.out.empty(), c.prints);
    EXPECT_EQ(ReadFile(dir.File("orb.dft")), delivered);
    EXPECT_EQ(Names(dir.path()), files);
  }
}

TEST_F(OrbexeFolder, VersionAndHelpAnswerOnStandardOutput) {
  EXPECT_EQ(Run({"--version"}).out,
            "orbexe (ORB) " ORB_VERSION
            "\n"
            "Copyright (c) 2026 the ORB developers\n"
            "License: MIT (free to use, change and pass on; no warranty)\n");
  const std::string help = Run({"--help"}).out;
  EXPECT_EQ(Lines(help).front(), kUsage);
  for (const char* option :
       {"--report",    "--param-file", "--lat",    "--lon",  "--std-lon", "--date",
        "--tilt",      "--azimuth",    "--dst",    "--kt",   "--ground",  "--rho",
        "--csv",       "--table",      "--sites",  "--init", "--help",    "--version",
        "ORB_ADAPTER", "COMSPEC",      "ESCDELAY", "PAGER",  "ORB_MOUSE"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // The limits are the forms' own.
  EXPECT_NE(help.find("month 0 to 12, day 0 to 31"), std::string::npos);
  for (const char report : {'a', 'b', 'c', 'd'})
    for (const std::string& name : ReportTableNames(report))
      EXPECT_NE(help.find("\"" + name + "\""), std::string::npos) << name;
}

// Each site's tables are the report for its coordinates, as one run with them would print.
TEST_F(OrbexeFolder, EverySiteGetsItsHeadingAndTheTablesOfItsOwnRun) {
  struct SiteRun {
    const char *lat, *lon, *lst;
  };
  const SiteRun sites[] = {
      {"40.78", "73.97", "75"}, {"-33.9", "-151.2", "-150"}, {"64.1", "21.9", "0"}};
  for (const bool csv : {false, true}) {
    std::vector<std::string> common = {"--report", "d", "--date", "12/21", "--tilt", "60"};
    if (csv) common.push_back("--csv");
    std::string expected;
    int n = 0;
    for (const SiteRun& s : sites) {
      std::vector<std::string> one = common;
      one.insert(one.end(), {"--lat", s.lat, "--lon", s.lon, "--std-lon", s.lst});
      const ProcessRun run = Run(one);
      ASSERT_EQ(run.status, 0) << run.err;
      ++n;
      if (n > 1) expected += csv ? "\r\n" : "\n";
      const std::string number = std::to_string(n);
      expected += csv ? "site,latitude [degree],longitude [degree],standard meridian [degree]"
                        "\r\n" +
                            number + "," + s.lat + "," + s.lon + "," + s.lst + "\r\n\r\n"
                      : "Site " + number + ": latitude " + s.lat + ", longitude " + s.lon +
                            ", standard meridian " + s.lst + "\n";
      expected += run.out;
    }
    std::vector<std::string> all = common;
    all.insert(all.end(), {"--sites", "sites.csv"});
    const ProcessRun run = Run(all);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected) << (csv ? "CSV" : "text");
  }
}

TEST_F(OrbexeFolder, ANamedSiteIsNamedInItsHeadingAndItsTable) {
  WriteFile(dir.File("named.csv"), "40.78,73.97,75,\"New York, NY\"\n64.1,21.9,0\n");
  const std::vector<std::string> text = Lines(Run({"--report", "d", "--sites", "named.csv"}).out);
  EXPECT_EQ(text.front(),
            "Site 1 (New York, NY): latitude 40.78, longitude 73.97, standard "
            "meridian 75");
  EXPECT_NE(std::find(text.begin(), text.end(),
                      "Site 2: latitude 64.1, longitude 21.9, standard meridian 0"),
            text.end());
  const std::string csv = Run({"--report", "d", "--csv", "--sites", "named.csv"}).out;
  EXPECT_EQ(csv.substr(0, csv.find("\r\n\r\n")),
            "site,name,latitude [degree],longitude [degree],standard meridian [degree]\r\n"
            "1,\"New York, NY\",40.78,73.97,75");
  EXPECT_NE(csv.find("\r\n\r\nsite,latitude [degree],longitude [degree],standard meridian "
                     "[degree]\r\n2,64.1,21.9,0\r\n\r\n"),
            std::string::npos);
}

TEST_F(OrbexeFolder, SitesFromStandardInputAreReadAsFromAFile) {
  const std::string in_folder = "cd " + orb::testing::Quote(dir.path().string()) + " && ";
  const std::string orbexe = orb::testing::Quote(ORB_ORBEXE) + " --report b --csv --sites ";
  int status = -1;
  const std::string piped =
      orb::testing::RunShell(in_folder + "cat sites.csv | " + orbexe + "-", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(piped, orb::testing::RunShell(in_folder + orbexe + "sites.csv"));
}

TEST_F(OrbexeFolder, AFullStandardOutputIsSaidAndEndsWithStatusOne) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--report", "d"}, std::vector<std::string>{"--help"}}) {
    const ProcessRun run = Run(args, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "orbexe: cannot write standard output: No space left on device\n");
  }
}

TEST(OrbexeInit, CopiesTheDeliveredFileIntoAnEmptyFolderAndNeverOverwrites) {
  TempDir dir;
  const ProcessRun run = orb::testing::RunProgram(ORB_ORBEXE, {"--init"}, dir.path().string());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(dir.File("orb.dft")), ReadFile(ORB_DELIVERED_DFT));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"orb.dft"});
  EXPECT_NE(run.out.find("orb.dft copied from "), std::string::npos) << run.out;

  // Edited since: a second --init keeps the edits.
  WriteFile(dir.File("orb.dft"), " 1 \r\n");
  const ProcessRun again = orb::testing::RunProgram(ORB_ORBEXE, {"--init"}, dir.path().string());
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(ReadFile(dir.File("orb.dft")), " 1 \r\n");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"orb.dft"});
}

// The ordinary user runs a copy of orbexe with its delivered file beside it, laid out as
// installed under /tmp: the build tree may lie where that user cannot enter (root's home).
TEST(OrbexeInit, AFolderThatTakesNoFileIsSaid) {
  TempDir layout, dir;
  fs::create_directories(layout.File("bin"));
  fs::create_directories(layout.File("share/orb"));
  fs::copy_file(ORB_ORBEXE, layout.File("bin/orbexe"));
  fs::copy_file(ORB_DELIVERED_DFT, layout.File("share/orb/orb.dft"));
  fs::create_directory(dir.File("locked"));
  fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
  if (!orb::testing::CanRunAsOrdinaryUser()) GTEST_SKIP() << "no user to give root's place to";
  const ProcessRun run =
      orb::testing::RunProgram(layout.File("bin/orbexe"), {"--init"}, dir.File("locked"), "",
                               orb::testing::RunAs::kOrdinaryUser);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "orbexe: cannot make orb.dft: Permission denied\n");
}

// A first report in a new folder: the way to begin, on the line that names the problem.
TEST(OrbexeReport, WithoutOrbDftItSaysHowToBegin) {
  TempDir dir;
  const ProcessRun run =
      orb::testing::RunProgram(ORB_ORBEXE, {"--report", "d"}, dir.path().string());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "orbexe: no orb.dft here to read the parameters from: \"orbexe --init\" copies the "
            "delivered one into this folder, or --param-file FILE names another\n" +
                std::string(kUsage) + "\n");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Names(dir.path()).empty());
}

// The build tree holds share/orb/orb.dft beside bin/, as an installation does.
TEST(OrbexeStart, WithoutOrbDftWhereTheDeliveredOneIsAtHandItSaysHowToStart) {
  TempDir dir;
  const ProcessRun run = orb::testing::RunProgram(ORB_ORBEXE, {}, dir.path().string());
  EXPECT_EQ(run.status, 1);
  const std::string delivered =
      (fs::path(ORB_ORBEXE).parent_path().parent_path() / "share/orb/orb.dft").string();
  EXPECT_EQ(run.err,
            "orbexe: no orb.dft in this folder, where the calculator keeps its parameters.\n"
            "\"orbexe --init\" copies the delivered one here to start from:\n  " +
                delivered + "\n");
  EXPECT_TRUE(Names(dir.path()).empty());
}

// An orbexe with no delivered file beside it (copied on its own) starts as it always has,
// and ends on the missing file ("File not found") only once it has a screen; here, with no
// terminal, it ends before that, and never with the advice.
TEST(OrbexeStart, WithoutADeliveredFileTheMissingFileIsNotAnsweredByAdvice) {
  TempDir layout, dir;
  fs::create_directory(layout.File("bin"));
  const std::string alone = layout.File("bin/orbexe");
  fs::copy_file(ORB_ORBEXE, alone);
  const ProcessRun run = orb::testing::RunProgram(alone, {}, dir.path().string());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.find("--init"), std::string::npos) << run.err;
  EXPECT_TRUE(Names(dir.path()).empty());
}

}  // namespace
}  // namespace orb::calc
