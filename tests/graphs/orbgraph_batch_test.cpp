// orbgraph --graph run as a program: its pictures are the pixels the graphs show on screen,
// and bad input or an unwritable file end it without writing anything.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "graphs/graph_picture.h"
#include "graphs/graphs_menu.h"
#include "params/param_file.h"
#include "platform/graphics_palette.h"
#include "platform/headless/batch_front_end.h"
#include "platform/keys.h"
#include "platform/png_snapshot.h"
#include "tests/graphs/graphics_probe.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"

namespace orb::graphs {
namespace {

namespace fs = std::filesystem;
using orb::testing::Quote;
using orb::testing::ReadFile;

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A folder with the delivered "orb.dft", where orbgraph runs.
struct BatchFolder {
  BatchFolder() { orb::testing::WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT)); }

  // Standard output is read back, or goes to out_to when that is given.
  ProgramRun Orbgraph(const std::vector<std::string>& args, bool mono = false,
                      const std::string& out_to = {}) const {
    std::string command = "cd " + Quote(dir.path().string()) + " && env -u ORB_ADAPTER " +
                          (mono ? "ORB_ADAPTER=mono " : "") + Quote(ORB_ORBGRAPH);
    for (const std::string& arg : args) command += " " + Quote(arg);
    if (!out_to.empty()) command += " >" + Quote(out_to);
    const std::string err_file =
        (dir.path().parent_path() / (dir.path().filename().string() + ".err")).string();
    ProgramRun run;
    run.out = orb::testing::RunShell(command + " 2>" + Quote(err_file), &run.status);
    run.err = ReadFile(err_file);
    fs::remove(err_file);
    return run;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string File(const std::string& name) const { return dir.File(name); }

  orb::testing::TempDir dir;
};

// The graph drawn as the graphs program draws it on screen, with the keys a person types at
// its waits, stopped at the first wait the keys do not answer.
struct ScreenGraph {
  ScreenGraph(const std::string& param_path, bool mono)
      : t(mono ? orb::testing::TestMachine::Mono() : platform::Bios{}), g(t.machine) {
    ui::ScreenSetup(t.machine, g.ui.display);
    params::ParamLoad(param_path, g.params, g.working);
  }
  void Draw(int item, const std::vector<std::string>& typed) {
    for (const std::string& text : typed) t.keys.TypeText(text);
    EXPECT_THROW(DispatchGraph(g, item), platform::ScriptEnded);
    ASSERT_NE(t.machine.screen_mode(), 0);
  }
  orb::testing::TestMachine t;
  Graphs g;
};

// Every pixel of the PNG in the colour of the screen's pixel under it, scale x scale each.
void ExpectSamePicture(const platform::GraphicsScreen& screen, const std::string& png, int scale) {
  std::string error;
  const auto image = platform::ReadPng(png, &error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, screen.width() * scale);
  ASSERT_EQ(image->height, screen.height() * scale);
  int wrong = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const platform::Rgb want =
          platform::PixelColour(screen.mode(), screen.Pixel(x / scale, y / scale));
      if (!(image->at(x, y) == want) && ++wrong <= 3) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " differs";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

struct PictureCase {
  const char* name;
  std::vector<std::string> args;  // after --graph G --png out.png
  int item;
  std::vector<std::string> typed;  // at the graph's waits on screen
  bool mono = false;
  const char* param_file = nullptr;  // a site of its own: the latitude
  float latitude = 0;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.name;
}

struct BatchPicture : ::testing::TestWithParam<PictureCase> {};

TEST_P(BatchPicture, IsThePictureTheGraphShowsOnScreen) {
  const PictureCase& c = GetParam();
  BatchFolder folder;
  std::string param_path = folder.File("orb.dft");
  std::vector<std::string> args = c.args;
  if (c.param_file != nullptr) {
    params::ParamSet p;
    model::WorkingCopies w;
    params::ParamLoad(param_path, p, w);
    p.Lat() = c.latitude;
    param_path = folder.File(c.param_file);
    orb::testing::WriteFile(param_path, params::ParamFileText(p));
  }
  const std::string before = ReadFile(param_path);
  args.insert(args.end(), {"--png", "out.png"});
  const ProgramRun run = folder.Orbgraph(args, c.mono);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(param_path), before);  // read, never written

  ScreenGraph screen(param_path, c.mono);
  screen.Draw(c.item, c.typed);
  ExpectSamePicture(screen.t.machine.graphics, folder.File("out.png"), 1);
}

const PictureCase kPictures[] = {
    {"a", {"--graph", "a"}, 1, {}},
    {"b", {"--graph", "b"}, 2, {}},
    {"c", {"--graph", "c"}, 3, {}},
    {"d", {"--graph", "d"}, 4, {}},
    {"d2", {"--graph", "d2"}, 4, {""}},
    {"e", {"--graph", "E"}, 5, {}},
    {"f", {"--graph", "f"}, 6, {}},
    {"g", {"--graph", "g"}, 7, {}},
    {"h", {"--graph", "h"}, 8, {}},
    {"i", {"--graph", "i"}, 9, {}},
    {"j", {"--graph", "j"}, 10, {}},
    {"c_at_3_21", {"--graph", "c", "--date", "3/21"}, 3, {"3/21"}},
    {"e_at_12_01", {"--date=12/01", "--graph=e"}, 5, {"12/01"}},
    {"d_at_2_29", {"--graph", "d", "--date", "02/29"}, 4, {"02/29"}},
    // The date's numbers are read as orbexe reads them, as the forms read a typed number.
    {"c_at_06_0_21", {"--graph", "c", "--date", "06.0/ 21"}, 3, {"6/21"}},
    {"a_mono", {"--graph", "a"}, 1, {}, true},
    {"j_mono", {"--graph", "j"}, 10, {}, true},
    {"b_south", {"--graph", "b", "--param-file", "south.dft"}, 2, {}, false, "south.dft", -33.9f},
};

INSTANTIATE_TEST_SUITE_P(Graphs, BatchPicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// Graph f polls for a key to stop its curves; the date for its prompt must not do that.
TEST(BatchPicture, GraphFDrawsAllItsCurvesBeforeTheDateIsTyped) {
  const auto draw = [](const std::string& date) {
    const GraphPicture picture{6, false, date};
    platform::BatchMachine batch(PictureAnswers(picture));
    Graphs g(batch.machine);
    ui::ScreenSetup(batch.machine, g.ui.display);
    params::ParamDefaults(g.params);
    params::MakeWorkingCopies(g.params, g.working);
    EXPECT_TRUE(DrawGraphPicture(g, picture));
    return batch.machine.graphics;
  };
  const platform::GraphicsScreen plain = draw("");
  const platform::GraphicsScreen dated = draw("6/21");
  orb::testing::ExpectTextsAt(dated, {{23, 6, "Date:  6/21 , J.day: 172 "}});
  // The guide lines only add to the curves above the prompt's rows.
  int lost = 0;
  for (int y = 0; y < 20 * platform::GraphicsScreen::kCellHeight; ++y) {
    for (int x = 0; x < plain.width(); ++x)
      lost += plain.Pixel(x, y) != 0 && dated.Pixel(x, y) == 0;
  }
  EXPECT_EQ(lost, 0);
}

// Graph j chosen from the menu with snapshots on, and the same graph written by orbgraph.
TEST(BatchPicture, GraphJIsItsScreenSnapshot) {
  BatchFolder folder;
  orb::testing::TempDir shots;
  orb::testing::TestMachine t;
  Graphs g(t.machine);
  g.param_path = folder.File("orb.dft");
  t.keys.TakeSnapshots(shots.path().string());
  t.keys.Type({"j", platform::keys::kEnter});
  EXPECT_THROW(RunGraphs(g), platform::ScriptEnded);
  ASSERT_EQ(t.keys.snapshots().size(), 1u);

  const ProgramRun run = folder.Orbgraph({"--graph", "j", "--png", "out.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string error;
  const auto snapshot = platform::ReadPng(t.keys.snapshots().front(), &error);
  const auto batch = platform::ReadPng(folder.File("out.png"), &error);
  ASSERT_TRUE(snapshot && batch) << error;
  EXPECT_EQ(batch->width, 640);
  EXPECT_EQ(batch->height, 350);
  EXPECT_EQ(batch->pixels, snapshot->pixels);
}

TEST(BatchPicture, ScaleRepeatsEachPixel) {
  BatchFolder folder;
  for (const bool mono : {false, true}) {
    const ProgramRun run =
        folder.Orbgraph({"--graph", "c", "--scale", "3", "--png", "big.png"}, mono);
    ASSERT_EQ(run.status, 0) << run.err;
    ScreenGraph screen(folder.File("orb.dft"), mono);
    screen.Draw(3, {});
    ExpectSamePicture(screen.t.machine.graphics, folder.File("big.png"), 3);
  }
}

struct BadInput {
  std::vector<std::string> args;
  const char* names;  // a word of the message
};

TEST(BatchPicture, BadInputIsOneLineAndTheUsageAndNothingWritten) {
  BatchFolder folder;
  orb::testing::WriteFile(folder.File("words.dft"), "forty\r\n");
  orb::testing::WriteFile(folder.File("short.dft"), " 40.5 \r\n");
  const std::vector<std::string> files = folder.Files();
  const BadInput cases[] = {
      {{"--graph", "k", "--png", "o.png"}, "\"k\""},
      {{"--graph", "d3", "--png", "o.png"}, "\"d3\""},
      {{"--graph", "", "--png", "o.png"}, "\"\""},
      {{"--graph"}, "--graph"},
      {{"--png", "o.png"}, "--graph"},
      {{"--graph", "a"}, "--png or --svg"},
      {{"--graph", "a", "--svg", "o.png", "--png", "o.png"}, "the same file"},
      {{"--graph", "a", "--svg", ""}, "--svg"},
      {{"--frobnicate", "--graph", "a", "--png", "o.png"}, "--frobnicate"},
      {{"j", "--png", "o.png"}, "\"j\""},
      {{"--graph", "a", "--graph", "b", "--png", "o.png"}, "twice"},
      {{"--graph", "a", "--date", "6/21", "--png", "o.png"}, "graph a"},
      {{"--graph", "d2", "--date", "6/21", "--png", "o.png"}, "graph d2"},
      {{"--graph", "j", "--date", "6/21", "--png", "o.png"}, "graph j"},
      {{"--graph", "c", "--date", "2/30", "--png", "o.png"}, "\"2/30\": no such day in this month"},
      {{"--graph", "c", "--date", "13/1", "--png", "o.png"},
       "month \"13\" is out of range (1 to 12)"},
      {{"--graph", "c", "--date", "0/5", "--png", "o.png"},
       "month \"0\" is out of range (1 to 12)"},
      {{"--graph", "c", "--date", "6/0", "--png", "o.png"}, "day \"0\" is out of range (1 to 31)"},
      {{"--graph", "c", "--date", "6.5/21", "--png", "o.png"},
       "month \"6.5\" is not a whole number"},
      {{"--graph", "c", "--date", "june", "--png", "o.png"}, "\"june\""},
      {{"--graph", "c", "--date", "6/21/27", "--png", "o.png"}, "\"6/21/27\""},
      {{"--graph", "c", "--scale", "0", "--png", "o.png"}, "\"0\""},
      {{"--graph", "c", "--scale", "9", "--png", "o.png"}, "\"9\""},
      {{"--graph", "c", "--scale", "1.5", "--png", "o.png"}, "\"1.5\""},
      {{"--graph", "c", "--scale", "1e40", "--png", "o.png"}, "\"1e40\""},
      {{"--graph", "c", "--scale", "-2", "--png", "o.png"}, "\"-2\""},
      {{"--graph", "c", "--scale", "x", "--png", "o.png"}, "\"x\""},
      {{"--graph", "c", "--png", ""}, "--png"},
      {{"--graph", "c", "--png", "o.png", "--param-file", "none.dft"}, "File not found"},
      {{"--graph", "c", "--png", "o.png", "--param-file", "words.dft"}, "Type mismatch"},
      {{"--graph", "c", "--png", "o.png", "--param-file", "short.dft"}, "past end"},
      {{"--graph", "c", "--png", "o.png", "--param-file", "."}, "not a file"},
      {{"--help=yes"}, "--help"},
      {{"-hx"}, "-hx"},
      // "--" ends the options: what follows it is none.
      {{"--graph", "a", "--png", "o.png", "--", "--help"}, "unexpected argument \"--help\""},
  };
  for (const BadInput& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + Quote(arg);
    const ProgramRun run = folder.Orbgraph(c.args);
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_EQ(run.out, "") << line;
    const auto err = orb::testing::Lines(run.err);
    ASSERT_EQ(err.size(), 2u) << line << "\n" << run.err;
    EXPECT_EQ(err[0].rfind("orbgraph: ", 0), 0u) << err[0];
    EXPECT_NE(err[0].find(c.names), std::string::npos) << line << ": " << err[0];
    EXPECT_EQ(err[1].rfind("usage: orbgraph", 0), 0u) << err[1];
    EXPECT_EQ(folder.Files(), files) << line;
  }
}

TEST(BatchPicture, AFileThatCannotBeWrittenEndsWithStatusOneAndLeavesNothing) {
  BatchFolder folder;
  fs::create_directory(folder.File("taken"));  // a folder where the picture should go
  const std::vector<std::string> files = folder.Files();
  for (const std::string& target : {std::string("no-such-folder/out.png"), std::string("taken")}) {
    for (const char* kind : {"--png", "--svg"}) {
      const ProgramRun run = folder.Orbgraph({"--graph", "b", kind, target});
      EXPECT_EQ(run.status, 1) << target;
      const auto err = orb::testing::Lines(run.err);
      ASSERT_EQ(err.size(), 1u) << run.err;
      EXPECT_EQ(err[0].rfind("orbgraph: cannot write " + target + ": ", 0), 0u) << err[0];
      EXPECT_EQ(folder.Files(), files) << target;  // no temporary file beside it either
      EXPECT_TRUE(fs::is_directory(folder.File("taken")));
    }
  }
}

// "-" is standard output, for a pipe into another program; a full one ends with status 1.
TEST(BatchPicture, ADashWritesToStandardOutput) {
  BatchFolder folder;
  const ProgramRun png = folder.Orbgraph({"--graph", "c", "--png", "-"});
  ASSERT_EQ(png.status, 0) << png.err;
  orb::testing::WriteFile(folder.File("out.png"), png.out);
  ScreenGraph screen(folder.File("orb.dft"), false);
  screen.Draw(3, {});
  ExpectSamePicture(screen.t.machine.graphics, folder.File("out.png"), 1);
  const ProgramRun svg = folder.Orbgraph({"--graph", "c", "--svg", "-"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  ASSERT_EQ(folder.Orbgraph({"--graph", "c", "--svg", "out.svg"}).status, 0);
  EXPECT_TRUE(svg.out == ReadFile(folder.File("out.svg"))) << svg.out.size() << " bytes";
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"orb.dft", "out.png", "out.svg"}));

  const std::string full = folder.File("full");
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "mknod: " << std::strerror(errno);
  }
  const ProgramRun to_full = folder.Orbgraph({"--graph", "c", "--png", "-"}, false, full);
  EXPECT_EQ(to_full.status, 1);
  EXPECT_EQ(to_full.err,
            "orbgraph: cannot write standard output: " + std::string(std::strerror(ENOSPC)) + "\n");
}

// Copies of /dev/full and /dev/null made in the folder: the full one ends the run with status 1
// and its message, the null one takes the picture, and both stay devices.
TEST(BatchPicture, ADeviceIsWrittenWhereItIsAndAFullOneEndsWithStatusOne) {
  BatchFolder folder;
  const std::string full = folder.File("full");
  const std::string null = folder.File("null");
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0 ||
      mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "mknod: " << std::strerror(errno);
  }
  for (const char* kind : {"--png", "--svg"}) {
    const ProgramRun to_full = folder.Orbgraph({"--graph", "a", kind, full});
    EXPECT_EQ(to_full.status, 1) << kind;
    EXPECT_EQ(to_full.err, "orbgraph: cannot write " + full + ": " + std::strerror(ENOSPC) + "\n");
    const ProgramRun to_null = folder.Orbgraph({"--graph", "a", kind, null});
    EXPECT_EQ(to_null.status, 0) << to_null.err;
    EXPECT_EQ(to_null.err, "");
    for (const std::string& device : {full, null}) {
      EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character) << device;
    }
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"full", "null", "orb.dft"}));
  }
}

TEST(BatchPicture, HelpAndVersion) {
  BatchFolder folder;
  const ProgramRun version = folder.Orbgraph({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "orbgraph (ORB) " ORB_VERSION
                         "\n"
                         "Copyright (c) 2026 the ORB developers\n"
                         "License: MIT (free to use, change and pass on; no warranty)\n");
  const ProgramRun help = folder.Orbgraph({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: orbgraph", 0), 0u) << help.out;
  EXPECT_EQ(folder.Orbgraph({"-h"}).out, help.out);
  for (const char* wanted :
       {"--graph", "--png", "--svg", "--scale", "--date", "--param-file", "--version", "d2",
        "  a   Sun Path Diagram: Overhead & East sideview",
        "  e   ET radiant on a NORMAL plane, W/m²", "  j   ET rad.: HORIZ. plane, GLOBAL view",
        "ORB_ADAPTER", "ORB_GRAPHICS", "ORB_SNAPSHOTS", "ORB_MOUSE"}) {
    EXPECT_NE(help.out.find(wanted), std::string::npos) << wanted;
  }
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"orb.dft"});
}

}  // namespace
}  // namespace orb::graphs
