// orbhelp's own options beside the old switch: help and version answered on standard output,
// an unknown option refused on standard error with the usage line.
#include "viewer/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "viewer/usage.h"

namespace orb::viewer {
namespace {

TEST(CommandLine, ReadsTheFirstArgumentOnly) {
  struct Case {
    const char* argument;
    Request request;
    bool sub_screen;
  };
  // An unmatched word is refused only behind a dash; "/x", "x", "" and a lone "-" fall through to
  // the manual. The switch goes by its first letter, so "/sub" counts, but "--s" does not, and
  // "-help" is refused though "-h" is known.
  const Case cases[] = {
      {"/s", Request::kView, true},
      {"-s", Request::kView, true},
      {"/sub", Request::kView, true},
      {"S", Request::kView, true},
      {"--help", Request::kHelp, false},
      {"-h", Request::kHelp, false},
      // "--" ends the options: the manual is shown, and what follows is not read.
      {"--", Request::kView, false},
      {"--version", Request::kVersion, false},
      {"--s", Request::kUnknownOption, false},
      {"-x", Request::kUnknownOption, false},
      {"--helpme", Request::kUnknownOption, false},
      {"-help", Request::kUnknownOption, false},
      {"-", Request::kView, false},
      {"/x", Request::kView, false},
      {"x", Request::kView, false},
      {"", Request::kView, false},
  };
  for (const Case& c : cases) {
    // The trailing "--bogus" would give kUnknownOption if it were read, so the kView rows also
    // show that reading stops at the first argument.
    const char* argv[] = {"orbhelp", c.argument, "--bogus"};
    const CommandLine line = ReadCommandLine(3, argv);
    EXPECT_EQ(line.request, c.request) << '"' << c.argument << '"';
    EXPECT_EQ(line.sub_screen, c.sub_screen) << '"' << c.argument << '"';
  }
  // With a count of 1 there is no argv[1] in this array, so the reader has to go by the count.
  const char* alone[] = {"orbhelp"};
  EXPECT_EQ(ReadCommandLine(1, alone).request, Request::kView);
  const char* late[] = {"orbhelp", "/s", "--help"};
  EXPECT_TRUE(ReadCommandLine(3, late).sub_screen) << "a later argument is not looked at";
}

// An empty status means that nothing was answered and the manual is to be shown; otherwise it is
// the exit status.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Runs the reader and the answering step on one argument, with separate streams so that text sent
// to the wrong one shows.
Answer AnswerTo(const char* argument) {
  const char* argv[] = {"orbhelp", argument};
  std::ostringstream out;
  std::ostringstream err;
  Answer a;
  a.status = AnswerWithoutViewing(ReadCommandLine(2, argv), out, err);
  a.out = out.str();
  a.err = err.str();
  return a;
}

TEST(CommandLine, HelpListsTheSwitchAndTheSettings) {
  const Answer a = AnswerTo("--help");
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.err, "");
  // rfind from position 0 can match only at the start, so 0 means the usage line comes first.
  EXPECT_EQ(a.out.rfind(std::string(kUsageLine) + "\n", 0), 0u) << a.out;
  for (const char* needed : {"/s", "--version", "MMMODE", "ORB_ADAPTER", "ORB_PRINTER", "ESCDELAY",
                             "ORB_MOUSE", "Exit status"})
    EXPECT_NE(a.out.find(needed), std::string::npos) << needed;
}

TEST(CommandLine, VersionNamesTheProgramAndThePackage) {
  const Answer a = AnswerTo("--version");
  EXPECT_EQ(a.status, 0);
  // ORB_VERSION is joined to its neighbours as adjacent literals, so it has to be a string literal
  // itself.
  EXPECT_EQ(a.out, "orbhelp (ORB) " ORB_VERSION
                   "\n"
                   "Copyright (c) 2026 the ORB developers\n"
                   "License: MIT (free to use, change and pass on; no warranty)\n");
  EXPECT_EQ(a.err, "");
}

TEST(CommandLine, AnUnknownOptionIsOneLineAndTheUsage) {
  const Answer a = AnswerTo("--colour");
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.out, "");
  // The refused argument is quoted back as typed, dashes included.
  EXPECT_EQ(a.err, "orbhelp: unknown option \"--colour\"\n" + std::string(kUsageLine) + "\n");
}

TEST(CommandLine, TheSwitchAndNoArgumentGoOnToTheManual) {
  EXPECT_FALSE(AnswerTo("/s").status.has_value());
  EXPECT_FALSE(AnswerTo("x").status.has_value());
}

}  // namespace
}  // namespace orb::viewer
