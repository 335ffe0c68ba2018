#include "graphs/interpolate_prompt.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphs/graph_frame.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::CellText;

struct InterpolatePromptTest : ::testing::Test {
  InterpolatePromptTest() { EnterGraphMode(f.g.ui, "graph_c"); }
  // Runs the prompt over the keys typed so far; returns the day numbers it accepted.
  std::vector<int> Run() {
    std::vector<int> shown;
    InterpolatePrompt(f.g.ui, [&](int16_t n) { shown.push_back(n); });
    return shown;
  }
  orb::testing::GraphsFixture f;
};

struct DateCase {
  const char* typed;
  int n;  // 0: asked again
};

TEST_F(InterpolatePromptTest, AcceptsDatesUntilATextWithoutASlash) {
  const DateCase cases[] = {
      {"6/21", 172}, {"13/1", 0},       {"a/b", 0},        {"0/5", 0},
      {"1/1", 1},    {" 12 / 31", 365}, {"6.4/21.6", 173},  // rounded to 6/22
  };
  std::vector<int> expected;
  for (const auto& c : cases) {
    f.t.keys.TypeText(c.typed);
    if (c.n != 0) expected.push_back(c.n);
  }
  f.t.keys.TypeText("end");
  EXPECT_EQ(Run(), expected);
  EXPECT_EQ(f.t.machine.screen_mode(), 0);  // back in text mode
  EXPECT_EQ(f.t.keys.keys_left(), 0u);
}

// The result lines print the date as typed, which for 29 February is not the date of its day
// number.
TEST_F(InterpolatePromptTest, HandsOnTheDateAsTypedWithItsDayNumber) {
  struct TypedCase {
    const char* typed;
    int month, day, n;
  };
  const TypedCase cases[] = {{"2/29", 2, 29, 60}, {"6.4/21.6", 6, 22, 173}, {"12/0", 12, 0, 334}};
  for (const auto& c : cases) f.t.keys.TypeText(c.typed);
  f.t.keys.TypeText("");
  std::vector<InterpolatedDate> shown;
  InterpolatePrompt(f.g.ui, [&](const InterpolatedDate& d) { shown.push_back(d); });
  ASSERT_EQ(shown.size(), std::size(cases));
  for (size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(shown[k].month, cases[k].month) << cases[k].typed;
    EXPECT_EQ(shown[k].day, cases[k].day) << cases[k].typed;
    EXPECT_EQ(shown[k].n, cases[k].n) << cases[k].typed;
  }
}

TEST_F(InterpolatePromptTest, PromptsOnRowTwentyTwo) {
  f.t.keys.TypeText("7/", false);
  EXPECT_THROW(Run(), platform::ScriptEnded);
  auto& s = f.screen();
  EXPECT_EQ(CellText(s, 22, 8, 62),
            "Interpolation: enter date in <mm/dd> format, else to EXIT ? 7/");
  EXPECT_EQ(CellText(s, 22, 70, 11), std::string(11, ' '));
}

TEST_F(InterpolatePromptTest, AnImpossibleDayIsReportedAndAskedAgain) {
  f.t.keys.TypeText("2/30");
  EXPECT_THROW(Run(), platform::ScriptEnded);  // the notice waits for its key
  EXPECT_EQ(CellText(f.screen(), 23, 8, 38), "Error entry, no such day in this month");

  orb::testing::GraphsFixture again;
  EnterGraphMode(again.g.ui, "graph_c");
  again.t.keys.TypeText("2/30");
  again.t.keys.Type("x");  // the notice's key
  again.t.keys.TypeText("2/29");
  again.t.keys.TypeText("");
  std::vector<int> shown;
  InterpolatePrompt(again.g.ui, [&](int16_t n) { shown.push_back(n); });
  EXPECT_EQ(shown, std::vector<int>{60});
  EXPECT_EQ(CellText(again.screen(), 23, 8, 38), std::string(38, ' '));
}

}  // namespace
}  // namespace orb::graphs
