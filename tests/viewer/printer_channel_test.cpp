#include "viewer/printer_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_printer.h"

namespace orb::viewer {
namespace {

namespace status = platform::printer_status;

// Blanks of the job's start and of the first page's left margin, then the two empty lines
// above the page's first text line.
constexpr std::string_view kFirstPageTop = "      \n\n";

class PrinterChannelTest : public ::testing::Test {
 protected:
  // The layout of a printed section: 64 lines a page, text from line 3, 3 lines free at the
  // foot, three blanks of left margin, a form feed to end a page.
  void UseSectionLayout() {
    PageLayout layout = printers.layout();
    layout.page_length = 64;
    layout.top_line = 3;
    layout.bottom_margin = 3;
    layout.left_margin = 4;
    layout.eject = "\f";
    printers.SetLayout(layout);
  }
  void Put(std::string_view text) {
    for (char c : text) printers.Put(static_cast<uint8_t>(c));
  }
  // A section as the page viewer prints it: each line, then a form feed.
  void PrintSection(const std::vector<std::string>& lines) {
    printers.Start();
    for (const std::string& line : lines) printers.Print("%s\n", line.c_str());
    printers.Put(kFormFeed);
    printers.End();
  }
  // Answers every question with answer and remembers the questions.
  void AnswerErrors(bool answer) {
    printers.SetErrorHandler([this, answer](uint8_t printer_status) {
      questions.push_back(printer_status);
      return answer;
    });
  }

  std::unique_ptr<testing::RecordingPrinter> lpt1 = std::make_unique<testing::RecordingPrinter>();
  testing::RecordingPrinter& printer = *lpt1;  // what printers prints
  PrinterChannel printers{std::move(lpt1)};
  std::vector<uint8_t> questions;
};

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

TEST_F(PrinterChannelTest, TheFormatterLaysCharactersOutWithTheSectionsMargins) {
  UseSectionLayout();
  const std::string top(kFirstPageTop);
  struct Case {
    std::string_view input;
    std::string expected;
  };
  const Case cases[] = {
      {"AB\n", top + "AB\r\n   "},       // each line starts after three blanks
      {"\tX", top + "       X"},         // a tab at column 1: seven blanks
      {"1234567\tX", top + "1234567X"},  // at column 8: nothing
      {"12345678\tX", top + "12345678       X"},
      {"AB\b\bC", top + "AB\b\bC"},
      {"\bA\b\bC", top + "A\bC"},     // a backspace at column 1 is dropped
      {"AB\rC", top + "AB\r   C"},    // back to the line's start and its margin
      {"A\fB", top + "A\f   \n\nB"},  // the form feed ends the page; the next has its top
  };
  for (const Case& c : cases) {
    printer.job.clear();
    printers.Start();
    Put(c.input);
    EXPECT_EQ(printer.job, c.expected) << ::testing::PrintToString(std::string(c.input));
  }
}

// The number of text lines on each page of the bytes, pages ended by form feeds.
std::vector<int> TextLinesPerPage(const std::string& bytes) {
  std::vector<int> pages;
  size_t start = 0;
  for (size_t end; (end = bytes.find('\f', start)) != std::string::npos; start = end + 1) {
    const std::string page = bytes.substr(start, end - start);
    pages.push_back(static_cast<int>(std::count(page.begin(), page.end(), 'L')));
  }
  return pages;
}

TEST_F(PrinterChannelTest, ASectionHas58TextLinesAPageAndEndsWithAFormFeed) {
  UseSectionLayout();
  struct Case {
    int lines;
    std::vector<int> pages;
    std::string ending;
  };
  const Case cases[] = {
      {0, {0}, std::string(kFirstPageTop) + "\f"},
      {1, {1}, std::string(kFirstPageTop) + "L1\r\n   \f"},
      {2, {2}, "L1\r\n   L2\r\n   \f"},
      {57, {57}, "   L57\r\n   \f"},
      // The line feed after the 58th line ends the page; the last form feed then ejects one
      // more, empty, page.
      {58, {58, 0}, "   L58\r\n   \f   \n\n\f"},
      {59, {58, 1}, "   L58\r\n   \f   \n\nL59\r\n   \f"},
      {116, {58, 58, 0}, "   L116\r\n   \f   \n\n\f"},
  };
  for (const Case& c : cases) {
    PrintSection(NumberedLines(c.lines));
    ASSERT_FALSE(printer.printed.empty());
    const std::string& bytes = printer.printed.back();
    EXPECT_TRUE(bytes.starts_with(kFirstPageTop)) << c.lines;
    EXPECT_TRUE(bytes.ends_with(c.ending))
        << c.lines << " lines end with "
        << ::testing::PrintToString(
               bytes.substr(bytes.size() - std::min<size_t>(40, bytes.size())));
    EXPECT_EQ(TextLinesPerPage(bytes), c.pages) << c.lines;
    // Every page after the first starts with its margin and the two empty lines.
    for (size_t ff = bytes.find('\f'); ff + 1 < bytes.size(); ff = bytes.find('\f', ff + 1)) {
      EXPECT_EQ(bytes.substr(ff + 1, 5), "   \n\n") << c.lines;
    }
  }
}

TEST_F(PrinterChannelTest, PagesEndByLineFeedsWithoutAnEjectAndNotAtAllWithoutAFootMargin) {
  struct Case {
    int16_t page_length;
    uint8_t bottom_margin;
    uint8_t left_margin;
    std::string init;
    std::string_view input;
    std::string expected;
  };
  const Case cases[] = {
      // Line 5 of 6 is the last with text: one line feed more fills the page.
      {6, 1, 0, "", "a\nb\nc\nd\ne\n", "a\r\nb\r\nc\r\nd\r\n\ne\r\n"},
      {3, 0, 0, "", "a\nb\nc\nd\n", "a\r\nb\r\nc\r\nd\r\n"},
      {4, 0, 0, "", "a\f", "a\n\n\n"},  // a form feed always ends the page
      {66, 0, 2, "\x1b@", "x", "\x1b@  x"},
  };
  for (const Case& c : cases) {
    PageLayout layout;
    layout.page_length = c.page_length;
    layout.bottom_margin = c.bottom_margin;
    layout.left_margin = c.left_margin;
    layout.init = c.init;
    printers.SetLayout(layout);
    printer.job.clear();
    printers.Start();
    Put(c.input);
    EXPECT_EQ(printer.job, c.expected) << ::testing::PrintToString(std::string(c.input));
  }
}

// A new layout mid-job goes on from where the print is: a tab from column 5 sends three
// blanks (seven at a line's start), and the line feed from line 3 of a page of 5 with a foot
// line ends the page (not so from its top); a cancelled job stays cancelled.
TEST_F(PrinterChannelTest, NewSettingsKeepThePrintPositionAndTheCancelFlag) {
  printers.Start();
  Put("a\nb\nabcd");
  PageLayout settings;
  settings.page_length = 5;
  settings.bottom_margin = 1;
  settings.eject = "\f";
  printers.SetLayout(settings);
  EXPECT_EQ(printers.layout(), settings);
  Put("\tX\n");
  EXPECT_EQ(printer.job, "a\r\nb\r\nabcd   X\r\n\f");
  AnswerErrors(false);
  printer.byte_answers = {status::kOffLine};
  Put("Y");
  printers.SetLayout(PageLayout{});
  Put("Z");
  EXPECT_TRUE(printers.cancelled());
  EXPECT_EQ(printer.job, "a\r\nb\r\nabcd   X\r\n\f");
}

TEST_F(PrinterChannelTest, OnlyTheTimeOutBitMakesAByteFail) {
  AnswerErrors(true);
  struct Case {
    uint8_t status;
    bool asked;
  };
  const Case cases[] = {{0x00, false}, {0x08, false}, {0x20, false}, {0x80, false}, {0xFE, false},
                        {0x01, true},  {0x81, true},  {0x29, true},  {0xFF, true}};
  for (const Case& c : cases) {
    questions.clear();
    printer.job.clear();
    printer.byte_answers = {c.status};
    printers.Put('A');
    EXPECT_EQ(printer.job, "A") << int{c.status};
    const std::vector<uint8_t> expected =
        c.asked ? std::vector<uint8_t>{c.status} : std::vector<uint8_t>{};
    EXPECT_EQ(questions, expected) << int{c.status};
  }
}

TEST_F(PrinterChannelTest, AByteThatTimesOutIsSentAgainUntilTaken) {
  UseSectionLayout();
  AnswerErrors(true);
  printer.byte_answers = {status::kReady, status::kOffLine, status::kPaperOut};
  PrintSection({"AB"});
  const std::vector<uint8_t> expected = {status::kOffLine, status::kPaperOut};
  EXPECT_EQ(questions, expected);
  ASSERT_EQ(printer.printed.size(), 1u);
  EXPECT_EQ(printer.printed[0], std::string(kFirstPageTop) + "AB\r\n   \f");
}

TEST_F(PrinterChannelTest, ACancelSendsNothingMoreAndTheNextJobPrintsAgain) {
  UseSectionLayout();
  PageLayout layout = printers.layout();
  layout.init = "I";  // the next job's start is not lost to the cancel
  printers.SetLayout(layout);
  AnswerErrors(false);
  for (bool with_handler : {true, false}) {  // without one there is no one to ask
    if (!with_handler) printers.SetErrorHandler(nullptr);
    printer = {};
    questions.clear();
    printer.byte_answers = {status::kReady, status::kOffLine};
    PrintSection(NumberedLines(3));
    EXPECT_EQ(printer.attempts, 2);
    EXPECT_EQ(questions.size(), with_handler ? 1u : 0u);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_EQ(printer.end_attempts, 0);
    EXPECT_EQ(printer.discards, 1);
    EXPECT_TRUE(printers.cancelled());
    PrintSection({"again"});
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0], "I" + std::string(kFirstPageTop) + "again\r\n   \f");
  }
}

TEST_F(PrinterChannelTest, AJobTheSpoolerCannotHandOnIsTriedAgainOrDropped) {
  for (bool try_again : {true, false}) {
    AnswerErrors(try_again);
    printer = {};
    questions.clear();
    printer.end_answers = {status::kOffLine, status::kConfused};
    PrintSection({"x"});
    EXPECT_EQ(questions.size(), try_again ? 2u : 1u);
    EXPECT_EQ(printer.end_attempts, try_again ? 3 : 1);
    EXPECT_EQ(printer.printed.size(), try_again ? 1u : 0u);
    EXPECT_EQ(printer.discards, try_again ? 0 : 1);
  }
}

// The format buffer holds 135 characters; a longer line is printed whole all the same.
TEST_F(PrinterChannelTest, LinesLongerThanTheFormatBufferArePrintedWhole) {
  for (size_t length : {0, 1, 133, 134, 135, 136, 300, 5000}) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    printer.job.clear();
    printers.Start();
    printers.Print("%s\n", text.c_str());
    EXPECT_EQ(printer.job, text + "\r\n") << length;
  }
  printer.job.clear();
  printers.Print("%d:%s", 42, "x");
  EXPECT_EQ(printer.job, "42:x");
}

}  // namespace
}  // namespace orb::viewer
