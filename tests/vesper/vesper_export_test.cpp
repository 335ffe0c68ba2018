// vesper --png, --svg and --gif: the files hold the view of the scene the command line and
// orb.dft give, the animation plays the day from sunrise to sunset or the year at one clock
// time, and bad input or an unwritable file end it with its status.
#include "vesper/vesper_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "params/param_file.h"
#include "platform/drawing_record.h"
#include "platform/gif_animation.h"
#include "platform/headless/batch_front_end.h"
#include "platform/png_snapshot.h"
#include "platform/svg_picture.h"
#include "tests/support/gif_read_back.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"
#include "vesper/sun_track.h"
#include "vesper/vesper_motion.h"
#include "vesper/view_draw.h"
#include "vesper/year_view.h"

namespace orb::vesper {
namespace {

using orb::testing::ReadFile;

constexpr int kThisYear = 2026;

// A folder with the delivered orb.dft (40.5 N, 74.5 W on the 75 W meridian, 21 June, a surface
// tilted 45 degree to the south, daylight saving from day 97 to 297), or one at latitude lat.
struct ExportFolder {
  ExportFolder() { orb::testing::WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT)); }
  explicit ExportFolder(float lat, int month = 6, int day = 21) : ExportFolder() {
    params::ParamSet p;
    model::WorkingCopies w;
    params::ParamLoad(dir.File("orb.dft"), p, w);
    p.Lat() = lat;
    p.Month() = static_cast<float>(month);
    p.Day() = static_cast<float>(day);
    orb::testing::WriteFile(dir.File("orb.dft"), params::ParamFileText(p));
  }

  VesperSite Site() const {
    params::ParamSet p;
    model::WorkingCopies w;
    params::ParamLoad(dir.File("orb.dft"), p, w);
    return SiteFrom(p);
  }

  // Runs the export of args on a machine without a terminal; the files' names are in the
  // folder, the messages in err.
  int Export(std::vector<std::string> args, bool mono = false) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] == "--png" || args[i] == "--svg" || args[i] == "--gif" ||
          args[i] == "--param-file") {
        args[i + 1] = dir.File(args[i + 1]);
      }
    }
    const auto parsed = ParseVesperCommand(args, kThisYear);
    const auto* command = std::get_if<VesperCommand>(&parsed);
    if (command == nullptr) {
      ADD_FAILURE() << std::get<std::string>(parsed);
      return -1;
    }
    VesperCommand c = *command;
    if (c.param_path == params::kParamFileName) c.param_path = dir.File("orb.dft");
    platform::FixedClock clock(platform::DateTime{2026, 12, 30, 14, 5, 9, 0});
    platform::NoChildPrograms shell;
    platform::Machine machine(
        clock, shell, mono ? platform::Bios{platform::equipment::kVideoMono80} : platform::Bios{});
    FILE* errors = std::tmpfile();
    const int status = ExportVesper(machine, c, errors);
    std::rewind(errors);
    char buffer[4096];
    err.assign(buffer, std::fread(buffer, 1, sizeof buffer, errors));
    std::fclose(errors);
    return status;
  }

  orb::testing::TempDir dir;
  std::string err;
};

// The view of scene on a screen of its own, as the files must hold it.
platform::GraphicsScreen Drawn(const VesperSite& site, const VesperScene& scene, bool mono = false,
                               bool record = false) {
  platform::GraphicsScreen screen;
  screen.SetMode(mono ? platform::graphics_mode::kMono720 : platform::graphics_mode::kEga640);
  screen.RecordDrawing(record);
  DrawView(screen, site, scene);
  return screen;
}

VesperScene Scene(VesperView view, int month, int day, int hour, int minute,
                  SunSource source = SunSource::kPackage, int year = kThisYear) {
  VesperScene scene;
  scene.view = view;
  scene.month = month;
  scene.day = day;
  scene.clock_minutes = hour * 60 + minute;
  scene.source = source;
  scene.year = year;
  return scene;
}

bool SamePicture(const platform::RgbImage& image, const platform::GraphicsScreen& screen) {
  if (image.width != screen.width() || image.height != screen.height()) return false;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (image.at(x, y) != platform::PixelColour(screen.mode(), screen.Pixel(x, y))) return false;
  return true;
}

struct PictureCase {
  std::vector<std::string> args;
  VesperScene scene;
  bool mono = false;
  int file_month = 6;  // orb.dft's date
  int file_day = 21;
};

// The options reach the picture, and what they leave out comes from orb.dft (its date) or the
// start (the sky, 12:00, the package's sun).
TEST(VesperExport, PngIsTheViewOfTheSceneGiven) {
  const std::vector<PictureCase> cases = {
      {{"--png", "a.png"}, Scene(VesperView::kSky, 6, 21, 12, 0)},
      {{"--view", "gnomon", "--date", "12/21", "--time", "10:00", "--png", "a.png"},
       Scene(VesperView::kGnomon, 12, 21, 10, 0)},
      {{"--view", "year", "--time", "9:15", "--png", "a.png"},
       Scene(VesperView::kYear, 6, 21, 9, 15)},
      {{"--date", "3/20", "--time", "7:30", "--sun", "precise", "--year", "2027", "--png", "a.png"},
       Scene(VesperView::kSky, 3, 20, 7, 30, SunSource::kPrecise, 2027)},
      {{"--view", "gnomon", "--png", "a.png"}, Scene(VesperView::kGnomon, 6, 21, 12, 0), true},
      // orb.dft's 29 February as the screen takes it: held to the 28th in the package's year of
      // 365 days and in a year of the precise sun without one, kept in a leap year.
      {{"--png", "a.png"}, Scene(VesperView::kSky, 2, 28, 12, 0), false, 2, 29},
      {{"--sun", "precise", "--png", "a.png"},
       Scene(VesperView::kSky, 2, 28, 12, 0, SunSource::kPrecise),
       false,
       2,
       29},
      {{"--sun", "precise", "--year", "2028", "--png", "a.png"},
       Scene(VesperView::kSky, 2, 29, 12, 0, SunSource::kPrecise, 2028),
       false,
       2,
       29},
  };
  for (const PictureCase& c : cases) {
    ExportFolder folder(40.5f, c.file_month, c.file_day);
    std::string text;
    for (const std::string& a : c.args) text += a + " ";
    SCOPED_TRACE(text);
    ASSERT_EQ(folder.Export(c.args, c.mono), 0) << folder.err;
    EXPECT_EQ(folder.err, "");
    std::string error;
    const auto image = platform::ReadPng(folder.dir.File("a.png"), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_TRUE(SamePicture(*image, Drawn(folder.Site(), c.scene, c.mono)));
  }
}

// The same picture in vectors, and a PNG beside it from one run.
TEST(VesperExport, SvgIsTheSamePicture) {
  ExportFolder folder;
  ASSERT_EQ(
      folder.Export({"--view", "gnomon", "--time", "15:40", "--svg", "g.svg", "--png", "g.png"}), 0)
      << folder.err;
  const platform::GraphicsScreen screen =
      Drawn(folder.Site(), Scene(VesperView::kGnomon, 6, 21, 15, 40), false, true);
  EXPECT_EQ(ReadFile(folder.dir.File("g.svg")), platform::SvgPicture(screen));
  EXPECT_EQ(folder.dir.Names(), (std::vector<std::string>{"g.png", "g.svg", "orb.dft"}));
}

// A day's animation runs from sunrise to sunset of the clock, 10 minutes a frame, the last
// frame at sunset; on a polar day the whole 24 hours. The year's runs from 1 January to 31
// December, 5 days a frame, at its clock time.
TEST(VesperExport, AnimationPlaysTheDayOrTheYear) {
  {
    const ExportFolder folder;
    const VesperSite site = folder.Site();
    const VesperScene start = Scene(VesperView::kSky, 6, 21, 15, 0);
    const SunDayTrack day = TrackOfDay(site, SunSource::kPackage, kThisYear, 6, 21);
    const std::vector<VesperScene> scenes = AnimationScenes(site, start);
    ASSERT_GT(scenes.size(), 2u);
    EXPECT_DOUBLE_EQ(scenes.front().clock_minutes, day.rise * 60);
    EXPECT_DOUBLE_EQ(scenes.back().clock_minutes, day.set * 60);
    for (size_t i = 1; i + 1 < scenes.size(); ++i) {
      EXPECT_NEAR(scenes[i].clock_minutes, day.rise * 60 + 10.0 * i, 1e-9) << i;
    }
    EXPECT_LE(scenes.back().clock_minutes - scenes[scenes.size() - 2].clock_minutes, 10.0);
    for (const VesperScene& s : scenes) EXPECT_TRUE(s.month == 6 && s.day == 21);
  }
  {
    const ExportFolder arctic(80.0f);
    const std::vector<VesperScene> scenes =
        AnimationScenes(arctic.Site(), Scene(VesperView::kGnomon, 6, 21, 12, 0));
    ASSERT_EQ(scenes.size(), 145u);  // 00:00 to 23:50, and 23:59
    EXPECT_EQ(scenes.front().clock_minutes, 0.0);
    EXPECT_EQ(scenes[144].clock_minutes, 23 * 60 + 59);
  }
  {
    const ExportFolder folder;
    const std::vector<VesperScene> scenes =
        AnimationScenes(folder.Site(), Scene(VesperView::kYear, 6, 21, 12, 0));
    ASSERT_EQ(scenes.size(), 74u);  // day 1, 6, ..., 361 and 31 December
    EXPECT_TRUE(scenes.front().month == 1 && scenes.front().day == 1);
    EXPECT_TRUE(scenes[1].month == 1 && scenes[1].day == 6);
    EXPECT_TRUE(scenes.back().month == 12 && scenes.back().day == 31);
    for (const VesperScene& s : scenes) {
      EXPECT_EQ(s.clock_minutes, 720.0);
      EXPECT_EQ(s.year, kThisYear);
    }
  }
}

// The GIF opens in giflib's reader with the animation's frames in order, each the view of its
// scene, a tenth of a second each and a second on the last, looping.
TEST(VesperExport, GifHoldsTheFramesOfTheAnimation) {
  for (const VesperView view : {VesperView::kGnomon, VesperView::kYear}) {
    for (const bool mono : {false, true}) {
      ExportFolder folder;
      const std::string name = view == VesperView::kYear ? "year" : "gnomon";
      SCOPED_TRACE(name + (mono ? " mono" : " colour"));
      ASSERT_EQ(folder.Export({"--view", name, "--gif", "a.gif"}, mono), 0) << folder.err;
      const orb::testing::ReadBack gif = orb::testing::ReadGif(folder.dir.File("a.gif"));
      ASSERT_EQ(gif.error, "");
      const VesperSite site = folder.Site();
      const std::vector<VesperScene> scenes = AnimationScenes(site, Scene(view, 6, 21, 12, 0));
      ASSERT_EQ(gif.frames.size(), scenes.size());
      for (size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_TRUE(gif.frames[i] == Drawn(site, scenes[i], mono).pixels()) << "frame " << i;
        EXPECT_EQ(gif.delays[i],
                  i + 1 == scenes.size() ? kLastFrameDelay : platform::kGifFrameDelay);
      }
      EXPECT_EQ(gif.width, mono ? platform::kMonoWidth : platform::kEgaWidth);
      EXPECT_EQ(gif.height, mono ? platform::kMonoHeight : platform::kEgaHeight);
      EXPECT_TRUE(gif.loops_forever);
    }
  }
}

// The marks' 3 x 3 dots in the year view's sky frame, from the record of its drawing.
size_t MarksDrawn(const VesperSite& site, const VesperScene& scene) {
  const platform::GraphicsScreen screen = Drawn(site, scene, false, true);
  const YearLayout layout = YearLayoutOf(YearDaysOf(site, scene));
  const YearFrame frame = YearFrameOf(site, YearMarks(site, scene), layout.sky, screen.mode());
  size_t dots = 0;
  for (const platform::RecordedShape& shape : screen.drawing_record()->shapes()) {
    const auto* f = std::get_if<platform::RecordedFill>(&shape);
    if (f == nullptr || f->right - f->left != 2 || f->bottom - f->top != 2) continue;
    const long x = f->left + 1, y = f->top + 1;
    const PixelBox& b = frame.box;
    if (x > b.left && x < b.right && y > b.top && y < b.bottom) ++dots;
  }
  return dots;
}

// The year's GIF builds the analemma: its first frame holds 1 January's mark alone, each frame
// more marks than the one before, the last the whole year's.
TEST(VesperExport, YearGifBuildsTheAnalemma) {
  const ExportFolder folder;
  const VesperSite site = folder.Site();
  const std::vector<VesperScene> scenes =
      AnimationScenes(site, Scene(VesperView::kYear, 6, 21, 12, 0));
  ASSERT_GT(scenes.size(), 2u);
  std::vector<size_t> marks;
  marks.reserve(scenes.size());
  for (const VesperScene& s : scenes) marks.push_back(MarksDrawn(site, s));
  EXPECT_EQ(marks.front(), 1u);
  for (size_t i = 1; i < marks.size(); ++i) EXPECT_LT(marks[i - 1], marks[i]) << "frame " << i;
  VesperScene whole = scenes.back();
  whole.marks_to_date = false;
  EXPECT_EQ(marks.back(), MarksDrawn(site, whole));
}

// A parameter file that cannot be read: status 2, its one line alone (it is no bad option, so
// no usage) and nothing written. A file that cannot be written: status 1 and its name said.
TEST(VesperExport, BadInputAndUnwritableFiles) {
  struct BadParamFile {
    std::string name;
    std::string text;  // the file's text, or none written when empty
    std::string message;
  };
  const std::vector<BadParamFile> cases = {
      {"missing.dft", "", "File not found (missing.dft)"},
      {"short.dft", " 40 \r\n", "Input past end of file (short.dft)"},
      {"words.dft", "abc\r\n", "Type mismatch (words.dft, line 1: \"abc\")"},
  };
  for (const BadParamFile& c : cases) {
    ExportFolder folder;
    if (!c.text.empty()) orb::testing::WriteFile(folder.dir.File(c.name), c.text);
    const std::vector<std::string> before = folder.dir.Names();
    EXPECT_EQ(folder.Export(
                  {"--param-file", c.name, "--png", "a.png", "--svg", "a.svg", "--gif", "a.gif"}),
              2)
        << c.name;
    std::string message = c.message;
    message.replace(message.find(c.name), c.name.size(), folder.dir.File(c.name));
    EXPECT_EQ(folder.err, "vesper: " + message + "\n");
    EXPECT_EQ(folder.dir.Names(), before) << c.name;
  }
  for (const char* option : {"--png", "--svg", "--gif"}) {
    ExportFolder folder;
    EXPECT_EQ(folder.Export({option, "no-folder/a"}), 1) << option;
    EXPECT_NE(folder.err.find(folder.dir.File("no-folder/a")), std::string::npos) << folder.err;
  }
}

// The program itself: a bad line is one line naming it and the usage on standard error, status
// 2; an export runs without a terminal, its pictures as the library draws them.
TEST(VesperExport, ProgramTakesItsCommandLine) {
  ExportFolder folder;
  const std::string run = "cd " + orb::testing::Quote(folder.dir.path().string()) +
                          " && env -u ORB_ADAPTER " + orb::testing::Quote(ORB_VESPER);
  const std::string err = folder.dir.File("err.txt");
  int status = -1;
  orb::testing::RunShell(run + " --time 25:00 --png a.png 2>" + orb::testing::Quote(err), &status);
  EXPECT_EQ(status, 2);
  const std::vector<std::string> lines = orb::testing::Lines(ReadFile(err));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "vesper: --time: \"25:00\": hour \"25\" is out of range (0 to 23)");
  EXPECT_EQ(ReadFile(err).substr(lines[0].size() + 1), std::string(kVesperUsage) + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.dir.File("a.png")));

  orb::testing::RunShell(
      run + " --view year --date 1/15 --png a.png </dev/null 2>" + orb::testing::Quote(err),
      &status);
  EXPECT_EQ(status, 0) << ReadFile(err);
  std::string error;
  const auto image = platform::ReadPng(folder.dir.File("a.png"), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_TRUE(SamePicture(
      *image, Drawn(folder.Site(), Scene(VesperView::kYear, 1, 15, 12, 0, SunSource::kPackage,
                                         platform::SystemClock().Now().year))));
}

}  // namespace
}  // namespace orb::vesper
