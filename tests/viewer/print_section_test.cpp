#include "viewer/print_section.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool_printer.h"
#include "tests/support/recording_printer.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"
#include "tests/viewer/screen_fixture.h"
#include "viewer/windows.h"

namespace orb::viewer {
namespace {

namespace status = platform::printer_status;
using platform::ScriptEnded;

const std::string kEsc = "\x1b";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A row of a window of style 0, width cells wide, with text centred inside its side lines.
std::string CentredRow(const std::string& text, int width) {
  const int length = static_cast<int>(text.size());
  const int left = (width - length) / 2 - 1;
  return "│" + std::string(left, ' ') + text + std::string(width - 2 - left - length, ' ') + "│";
}

// The top frame row of a window of style 0 with its title.
std::string TitleRow(const std::string& title, int width) {
  const int length = static_cast<int>(title.size());
  const int left = (width - length) / 2 - 1;
  return "╒" + Repeat("═", left) + title + Repeat("═", width - 2 - left - length) + "╕";
}

// A printer channel on a spooler with destination.
PrinterChannel SpoolingTo(platform::PrinterDestination destination,
                          platform::Machine* machine = nullptr) {
  return PrinterChannel(std::make_unique<platform::SpoolPrinter>(std::move(destination), machine));
}

// The page viewer's screen: a frame of blank cells around a page of 77 x 22 with its shadow,
// over a scribbled screen, LPT1 attached.
class PrintSectionTest : public ::testing::Test {
 protected:
  PrintSectionTest() {
    f.Scribble();
    OpenWindowLayout(
        f.s, {1, 2, 77, 22, window_flag::kShadow | window_flag::kNoAnimation | 7, 7, ' ', 3});
    before = Cells();
  }
  std::vector<platform::Cell> Cells() const {
    std::vector<platform::Cell> cells;
    for (int row = 1; row <= platform::kTextRows; ++row)
      for (int col = 1; col <= platform::kTextCols; ++col)
        cells.push_back(f.t.machine.screen.at(row, col));
    return cells;
  }
  // The printer P prints on: printers unless a test attaches another.
  void Attach(PrinterChannel& channel) { lpt1_in_use = &channel; }
  void Print(const std::vector<std::string>& lines) { print_section(f.s, *lpt1_in_use, lines); }

  testing::ScreenFixture f;
  std::unique_ptr<orb::testing::RecordingPrinter> lpt1 =
      std::make_unique<orb::testing::RecordingPrinter>();
  orb::testing::RecordingPrinter& printer = *lpt1;  // what printers prints
  PrinterChannel printers{std::move(lpt1)};
  PrinterChannel* lpt1_in_use = &printers;
  std::vector<platform::Cell> before;
};

// The prompt's window, 50 x 3 centred on the page: frame columns 14 to 63, rows 11 to 13.
TEST_F(PrintSectionTest, ThePromptAsksToReadyThePrinterInAWindowCentredOnThePage) {
  EXPECT_THROW(Print({"text"}), ScriptEnded);  // it waits at the prompt
  EXPECT_EQ(f.Text(11, 14, 50), TitleRow(" Print this section ", 50));
  EXPECT_EQ(f.Text(12, 14, 50), CentredRow("Ready printer and press a key (ESC to cancel)", 50));
  EXPECT_EQ(f.Attr(12, 16), 0x0F);
  EXPECT_EQ(f.Text(13, 14, 50), "╘" + Repeat("═", 48) + "╛");
  EXPECT_EQ(printer.attempts, 0);
}

TEST_F(PrintSectionTest, EscAtThePromptLeavesThePrinterAndThePageUntouched) {
  f.t.keys.Type(kEsc);
  Print({"text"});
  EXPECT_EQ(printer.attempts, 0);
  EXPECT_EQ(printer.end_attempts, 0);
  EXPECT_EQ(Cells(), before);
}

TEST_F(PrintSectionTest, WhilePrintingTheWindowSaysSo) {
  std::string shown;
  printer.on_print = [&] {
    if (shown.empty()) shown = f.Text(12, 14, 50);
  };
  f.t.keys.Type("x");
  Print({"text"});
  EXPECT_EQ(shown, CentredRow("---- Printing ----", 50));
  EXPECT_EQ(Cells(), before);
}

// The bytes in the configured destination: every line, the margins, 58 text lines a page, a
// form feed per page, and the extra empty page of a topic that fills its last page.
TEST_F(PrintSectionTest, AKeyPrintsEveryLineWithTheSectionsPageLayoutIntoTheDestination) {
  orb::testing::TempDir dir;
  const std::string path = dir.File("LPT1.PRN");
  PrinterChannel lpt1 = SpoolingTo({platform::PrinterDestination::Kind::kFile, path});
  Attach(lpt1);
  std::vector<std::string> topic;
  for (int i = 1; i <= 58; ++i) topic.push_back("Line " + std::to_string(i));
  struct Case {
    std::vector<std::string> lines;
    std::string bytes;
  };
  std::string full_page = "      \n\nLine 1\r\n";
  for (int i = 2; i <= 58; ++i) full_page += "   Line " + std::to_string(i) + "\r\n";
  const Case cases[] = {
      {{"First line", "", "\xDB block"}, "      \n\nFirst line\r\n   \r\n   \xDB block\r\n   \f"},
      {topic, full_page + "   \f   \n\n\f"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    f.t.keys.Type(" ");
    Print(c.lines);
    EXPECT_EQ(orb::testing::ReadFile(path), c.bytes);
    EXPECT_EQ(Cells(), before);
  }
  EXPECT_EQ(lpt1.layout().page_length, 64);  // the layout stays for the next print
  EXPECT_EQ(lpt1.layout().eject, "\f");
}

// The dialog, 40 x 9 at column 20, row 7, over the "Printing" window.
TEST_F(PrintSectionTest, APrinterErrorSaysWhatTheTroubleIs) {
  orb::testing::TempDir dir;
  PrinterChannel unwritable =
      SpoolingTo({platform::PrinterDestination::Kind::kFile, dir.File("no/such/folder/LPT1.PRN")});
  struct Case {
    uint8_t status;  // 0: the unwritable file
    std::string trouble;
  };
  const Case cases[] = {{0, "off line"},        {0x81, "off line"}, {0xA9, "off line"},
                        {0x29, "out of paper"}, {0x09, "confused"}, {0x01, "confused"}};
  for (const Case& c : cases) {
    printer.byte_answers = {c.status};
    Attach(c.status == 0 ? unwritable : printers);
    f.t.keys.Type(" ");
    EXPECT_THROW(Print({"text"}), ScriptEnded);  // it waits in the dialog
    EXPECT_EQ(f.Text(7, 20, 40), TitleRow(" Printer error ", 40));
    EXPECT_EQ(f.Text(9, 20, 40), CentredRow("The printer on LPT1: is", 40));
    EXPECT_EQ(f.Text(10, 20, 40), CentredRow(c.trouble, 40)) << int{c.status};
    EXPECT_EQ(f.Text(12, 20, 40), CentredRow("Correct then press a key", 40));
    EXPECT_EQ(f.Text(13, 20, 40), CentredRow("or hit <ESC> to cancel print", 40));
    EXPECT_EQ(f.Text(15, 20, 40), "╘" + Repeat("═", 38) + "╛");
    EXPECT_EQ(f.Attr(9, 30), 0x07);
    EXPECT_EQ(f.Attr(10, 37), 0x0F);
    EXPECT_EQ(f.Attr(12, 30), 0x07);
    close_all_windows(f.s);
    OpenWindowLayout(
        f.s, {1, 2, 77, 22, window_flag::kShadow | window_flag::kNoAnimation | 7, 7, ' ', 3});
  }
}

TEST_F(PrintSectionTest, EscAtThePrinterErrorCancelsWithNothingMoreSent) {
  orb::testing::TempDir dir;
  PrinterChannel unwritable =
      SpoolingTo({platform::PrinterDestination::Kind::kFile, dir.File("later/LPT1.PRN")});
  for (bool real_file : {false, true}) {
    printer = {};
    printer.byte_answers = {status::kReady, status::kOffLine};
    Attach(real_file ? unwritable : printers);
    f.t.keys.Type({" ", kEsc});  // a second dialog would find no key and end the test
    Print({"one", "two", "three"});
    if (real_file) {
      std::filesystem::create_directory(dir.File("later"));
      EXPECT_FALSE(std::filesystem::exists(dir.File("later/LPT1.PRN")));
    } else {
      EXPECT_EQ(printer.attempts, 2);
      EXPECT_EQ(printer.end_attempts, 0);
      EXPECT_EQ(printer.discards, 1);
    }
    EXPECT_EQ(Cells(), before);
  }
}

// A print command that fails is asked about at the job's end: another try hands it the whole
// job again, Esc drops the job.
TEST_F(PrintSectionTest, AFailingPrintCommandGetsTheWholeJobAgainOrNothing) {
  for (const std::string& answer : {std::string("x"), kEsc}) {
    orb::testing::TempDir dir;
    const std::string flag = orb::testing::Quote(dir.File("tried")),
                      out = orb::testing::Quote(dir.File("out"));
    PrinterChannel lp =
        SpoolingTo({platform::PrinterDestination::Kind::kCommand, std::string("if [ -e ")
                                                                      .append(flag)
                                                                      .append(" ]; then cat > ")
                                                                      .append(out)
                                                                      .append("; else touch ")
                                                                      .append(flag)
                                                                      .append("; exit 1; fi")});
    Attach(lp);
    f.t.keys.Type({" ", answer});
    Print({"one", "two"});
    if (answer == kEsc) {
      EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
    } else {
      EXPECT_EQ(orb::testing::ReadFile(dir.File("out")), "      \n\none\r\n   two\r\n   \f");
    }
    EXPECT_EQ(f.t.keys.keys_left(), 0u);
    EXPECT_EQ(Cells(), before);
  }
}

TEST_F(PrintSectionTest, AnotherKeySendsTheByteAgainAndKeysTypedEarlierDoNotAnswer) {
  printer.byte_answers = {status::kReady, status::kOffLine, status::kPaperOut};
  // Esc typed together with the key that starts the print is gone when the dialog asks.
  f.t.keys.TypeAhead({" ", kEsc});
  f.t.keys.Type({"x", "x"});
  Print({"one", "two"});
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
  ASSERT_EQ(printer.printed.size(), 1u);
  EXPECT_EQ(printer.printed[0], "      \n\none\r\n   two\r\n   \f");
  EXPECT_EQ(Cells(), before);
}

// A print command that never ends: Esc while it runs ends it, and the dialog asks about the job
// as about any printer that did not take it; Esc there drops the job, and the page is back.
TEST_F(PrintSectionTest, EscEndsAPrintCommandThatNeverEndsAndTheDialogAsks) {
  PrinterChannel lp =
      SpoolingTo({platform::PrinterDestination::Kind::kCommand, "sleep 1000"}, &f.t.machine);
  Attach(lp);
  f.t.keys.Type({" ", kEsc});
  EXPECT_THROW(Print({"one", "two"}), ScriptEnded);  // it waits in the dialog
  EXPECT_EQ(f.Text(7, 20, 40), TitleRow(" Printer error ", 40));
  EXPECT_EQ(f.Text(10, 20, 40), CentredRow("off line", 40));
  close_all_windows(f.s);
  OpenWindowLayout(f.s,
                   {1, 2, 77, 22, window_flag::kShadow | window_flag::kNoAnimation | 7, 7, ' ', 3});
  f.t.keys.Type({" ", kEsc, kEsc});
  Print({"one", "two"});
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
  EXPECT_EQ(Cells(), before);
}

}  // namespace
}  // namespace orb::viewer
