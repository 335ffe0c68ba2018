#include "graphs/graphs_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "runtime/program_end.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/support/temp_dir.h"

namespace orb::graphs {
namespace {

namespace keys = platform::keys;
using orb::testing::CellText;
using orb::testing::ReadFile;

struct GraphsMenuTest : ::testing::Test {
  GraphsMenuTest() : g(t.machine) {
    g.param_path = dir.File("orb.dft");
    orb::testing::WriteFile(g.param_path, ReadFile(ORB_DELIVERED_DFT));
  }
  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  Graphs g;
};

TEST_F(GraphsMenuTest, QuitAtOnceEndsWithoutGraphics) {
  const uint64_t untouched = t.machine.graphics.revision();
  t.keys.Type({"q", keys::kEnter});
  RunGraphs(g);
  EXPECT_EQ(t.machine.screen_mode(), 0);
  EXPECT_EQ(t.machine.graphics.revision(), untouched);
  EXPECT_EQ(t.keys.keys_left(), 0u);
  // The parameters were read and are never written.
  EXPECT_FLOAT_EQ(g.params.Lat(), 40.5f);
  EXPECT_EQ(ReadFile(g.param_path), ReadFile(ORB_DELIVERED_DFT));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(GraphsMenuTest, StartsOnALatitudeRangeTooLongToDropOneAtATime) {
  std::string text = ReadFile(ORB_DELIVERED_DFT);
  text = text.substr(0, text.size() - std::string(" 0 \r\n 10 \r\n 5 \r\n").size());
  orb::testing::WriteFile(g.param_path, text + " 0 \r\n 10 \r\n 1E+20 \r\n");
  t.keys.Type({"q", keys::kEnter});
  RunGraphs(g);
  EXPECT_EQ(g.params.LatCurves(), 10);  // 0, 10, ..., 90
}

TEST_F(GraphsMenuTest, TheCalculatorsBarWithGraphsMarkedAndTheListBelowIt) {
  EXPECT_THROW(RunGraphs(g), platform::ScriptEnded);
  EXPECT_EQ(t.Row(1).substr(0, 29), "  Edit  Run  Code  Help  Dos ");
  EXPECT_EQ(t.Row(1).substr(29, 12), "│Graphs│");  // the list's title over the label
  const std::string items[] = {
      " a. Sun Path Diagram: Overhead & East sideview ",
      " b. Sun Path Diagram: North sideview",
      " c. Solar Declination",
      " d. Equation of Time / THE ANALEMMA",
      " e. ET radiant on a NORMAL plane, W/m²",
      " f. ET radiant on a Tilted plane, MJ/m²-day ",
      " g. ET rad.: HORIZ. plane, different latitude ",
      " h. ET rad.: VERTI. plane, different latitude ",
      " i. ET rad.: TILTED plane, different latitude ",
      " j. ET rad.: HORIZ. plane, GLOBAL view",
      " Q. Back TO main menu ",
  };
  for (int k = 0; k < 11; ++k) {
    const std::string row = t.Row(3 + k);
    EXPECT_NE(row.find("│" + items[k]), std::string::npos) << row;
  }
  std::string frame;
  for (int i = 0; i < 70; ++i) frame += "█";
  EXPECT_EQ(t.Row(24), frame + "[Ver. 3.0]");
  EXPECT_EQ(t.Attr(24, 71), platform::MakeAttribute(15, 12));
}

TEST_F(GraphsMenuTest, GraphAThenGraphCThenBack) {
  t.keys.Type({"a", keys::kEnter});
  t.keys.Type("x");  // ends graph a
  t.keys.Type({"c", keys::kEnter});
  t.keys.TypeText("");  // ends graph c's prompt
  t.keys.Type({"Q", keys::kEnter});
  RunGraphs(g);
  EXPECT_EQ(t.machine.snapshot_label, "graph_c");
  EXPECT_EQ(g.GraphNo, 3);
  EXPECT_EQ(t.machine.screen_mode(), 0);
  EXPECT_EQ(t.keys.keys_left(), 0u);
}

// Every wait on a graph's screen is saved under that graph's name, the date-error notice
// inside it (30 February) as well as the key wait at its end.
TEST_F(GraphsMenuTest, SnapshotsAreNamedAfterTheGraphOnScreen) {
  std::string dft = ReadFile(ORB_DELIVERED_DFT);
  dft.replace(dft.find(" 6 \r\n 21 \r\n"), 12, " 2 \r\n 30 \r\n");
  orb::testing::WriteFile(g.param_path, dft);
  orb::testing::TempDir shots;
  t.keys.TakeSnapshots(shots.path().string());
  for (const char* graph : {"a", "b"}) {
    t.keys.Type({graph, keys::kEnter});
    t.keys.Type({"x", "x"});  // the notice, then the graph's end
  }
  t.keys.Type({"Q", keys::kEnter});
  RunGraphs(g);
  std::vector<std::string> names;
  for (const std::string& file : t.keys.snapshots()) {
    names.push_back(std::filesystem::path(file).filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"graph_a_001.png", "graph_a_002.png",
                                             "graph_b_001.png", "graph_b_002.png"}));
}

TEST_F(GraphsMenuTest, SunPathsStartFromTheSiteLatitude) {
  params::ParamLoad(g.param_path, g.params, g.working);
  ui::ScreenSetup(t.machine, g.ui.display);
  g.working.LatW = 0;
  t.keys.TypeText("");  // ends graph c at once
  DispatchGraph(g, 3);  // the declination needs no latitude
  EXPECT_EQ(g.working.LatW, 0);
  EXPECT_EQ(g.GraphNo, 3);
  EXPECT_EQ(t.machine.screen_mode(), 0);
  EXPECT_THROW(DispatchGraph(g, 2), platform::ScriptEnded);  // graph b waits
  EXPECT_EQ(t.machine.screen_mode(), platform::graphics_mode::kEga640);
  EXPECT_FLOAT_EQ(g.working.LatW, 40.5f);
  EXPECT_EQ(g.GraphNo, 2);
}

TEST_F(GraphsMenuTest, AMissingParameterFileEndsTheProgram) {
  std::filesystem::remove(g.param_path);
  try {
    RunGraphs(g);
    FAIL() << "no end";
  } catch (const runtime::ProgramEnd& end) {
    EXPECT_EQ(std::string(end.what()).rfind("File not found", 0), 0u) << end.what();
  }
}

}  // namespace
}  // namespace orb::graphs
