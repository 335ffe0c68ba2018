// The sun path diagrams on parameters at the edges of what the forms and the file take. Run
// under the sanitizers, this is where an absurd input that reaches undefined behaviour shows;
// the texts on the graph never show a number that is not one.
#include "tests/support/extreme_parameters.h"

#include <gtest/gtest.h>

#include <string>

#include "graphs/graphs_menu.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::ExtremeParameters;

struct ExtremeParametersTest : ::testing::TestWithParam<ExtremeParameters> {};

TEST_P(ExtremeParametersTest, SunPathDiagramsDrawToTheirWait) {
  for (const int item : {1, 2}) {
    orb::testing::GraphsFixture f;
    orb::testing::Apply(GetParam(), f.g.params);
    params::MakeWorkingCopies(f.g.params, f.g.working);
    // Keys for the date-error notice and the graph's own wait; the graph drawn whole either way.
    f.t.keys.Type({"x", "x", "x"});
    try {
      DispatchGraph(f.g, item);
    } catch (const platform::ScriptEnded&) {
    }
    for (int row = 1; row <= 25; ++row) {
      const std::string text = orb::testing::CellText(f.screen(), row, 1, 80);
      EXPECT_EQ(text.find("NaN"), std::string::npos) << "graph " << item << ": " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, ExtremeParametersTest,
                         ::testing::ValuesIn(orb::testing::ExtremeParameterSets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::graphs
