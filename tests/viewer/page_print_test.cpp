// The page viewer's P key: the topic on show goes to LPT1 whole, and the page is as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printer_port.h"
#include "tests/viewer/manual_fixture.h"
#include "tests/viewer/viewer_keys.h"
#include "viewer/orbhelp.h"

namespace orb::viewer {
namespace {

using namespace orb::testing::viewer_keys;
using orb::testing::LinesText;
using orb::testing::ViewerFixture;
namespace status = platform::printer_status;

// Thirty lines: more than the page shows, fewer than a printed page holds.
ViewerFixture ThirtyLineTopic() {
  return ViewerFixture({{0, 0, "A.1.  Printing", LinesText(30)}});
}

// What LPT1 gets for the topic: the top margin, three blanks ahead of every line, a form feed.
std::string PrintedBytes(int lines) {
  std::string bytes = "      \n\n";
  for (int n = 1; n <= lines; ++n) {
    std::string line = "line " + std::to_string(n);
    line.resize(20, '.');
    bytes += (n > 1 ? "   " : "") + line + "\r\n";
  }
  return bytes + "   \f";
}

TEST(PagePrint, PPrintsTheWholeTopicAndGivesThePageBack) {
  for (const std::string& p : {std::string("P"), std::string("p")}) {
    ViewerFixture f(ThirtyLineTopic());
    // The page scrolled, so that what is printed is not only what is shown.
    f.t.keys.Type({kEnter, kPgDn, kDown});
    EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
    const auto page = f.Cells();
    const int row = f.t.machine.screen.row();
    const int col = f.t.machine.screen.col();

    ViewerFixture g(ThirtyLineTopic());
    g.t.keys.Type({kEnter, kPgDn, kDown, p, " "});
    EXPECT_THROW(RunOrbHelp(g.s, g.readme, g.printers, true), platform::ScriptEnded);
    ASSERT_EQ(g.printer.printed.size(), 1u) << p;
    EXPECT_EQ(g.printer.printed[0], PrintedBytes(30)) << p;
    EXPECT_EQ(g.Cells(), page) << p;
    EXPECT_EQ(g.t.machine.screen.row(), row);
    EXPECT_EQ(g.t.machine.screen.col(), col);
  }
}

TEST(PagePrint, EscAtThePromptSendsNothing) {
  ViewerFixture f(ThirtyLineTopic());
  f.t.keys.Type({kEnter, "P", kEsc, kDown});
  EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
  EXPECT_EQ(f.printer.attempts, 0);
  EXPECT_EQ(f.printer.end_attempts, 0);
  // The page goes on taking keys: the Down after it moved the cursor line.
  EXPECT_EQ(f.Text(23, 35, 14), " Line 2 of 30 ");
}

TEST(PagePrint, APrinterThatTakesNothingAsksAndEscCancelsTheRest) {
  ViewerFixture f(ThirtyLineTopic());
  f.printer.byte_answers = {status::kOffLine};
  f.t.keys.Type({kEnter, "P", " "});
  EXPECT_THROW(RunOrbHelp(f.s, f.readme, f.printers, true), platform::ScriptEnded);
  bool dialog = false;
  for (int row = 1; row <= 25; ++row)
    dialog = dialog || f.t.Row(row).find(" Printer error ") != std::string::npos;
  EXPECT_TRUE(dialog);
  EXPECT_EQ(f.printer.attempts, 1);

  ViewerFixture g(ThirtyLineTopic());
  g.printer.byte_answers = {status::kOffLine};
  g.t.keys.Type({kEnter, kDown});
  EXPECT_THROW(RunOrbHelp(g.s, g.readme, g.printers, true), platform::ScriptEnded);
  const auto page = g.Cells();

  ViewerFixture h(ThirtyLineTopic());
  h.printer.byte_answers = {status::kOffLine};
  h.t.keys.Type({kEnter, "P", " ", kEsc, kDown});
  EXPECT_THROW(RunOrbHelp(h.s, h.readme, h.printers, true), platform::ScriptEnded);
  EXPECT_EQ(h.printer.attempts, 1);  // nothing more sent after Esc
  EXPECT_TRUE(h.printer.printed.empty());
  EXPECT_EQ(h.Cells(), page);
}

}  // namespace
}  // namespace orb::viewer
