// orbgraph --svg run as a program: the picture in vectors is the picture of the screen, as a
// real SVG renderer (rsvg-convert, Debian's librsvg2-bin) draws it, and its texts are text.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/png_snapshot.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"

namespace orb::graphs {
namespace {

namespace fs = std::filesystem;
using orb::testing::Quote;
using orb::testing::ReadFile;
using orb::testing::RunShell;

struct SvgFolder {
  SvgFolder() { orb::testing::WriteFile(dir.File("orb.dft"), ReadFile(ORB_DELIVERED_DFT)); }
  int Orbgraph(const std::string& args, bool mono = false) const {
    int status = -1;
    RunShell("cd " + Quote(dir.path().string()) + " && env -u ORB_ADAPTER " +
                 (mono ? "ORB_ADAPTER=mono " : "") + Quote(ORB_ORBGRAPH) + " " + args,
             &status);
    return status;
  }
  std::string File(const std::string& name) const { return dir.File(name); }
  orb::testing::TempDir dir;
};

bool HaveTool(const std::string& name) {
  int status = -1;
  RunShell("command -v " + name + " >/dev/null", &status);
  return status == 0;
}

// The picture cut into blocks of 8 x 8 pixels, each inked when any of its pixels is lighter
// than dark grey: 80 x 44 blocks for the colour screen.
struct InkBlocks {
  static constexpr int kSize = 8;
  int across = 0;
  int down = 0;
  std::vector<bool> ink;

  explicit InkBlocks(const platform::RgbImage& image)
      : across((image.width + kSize - 1) / kSize),
        down((image.height + kSize - 1) / kSize),
        ink(static_cast<size_t>(across) * down) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const platform::Rgb c = image.at(x, y);
        if (std::max({c.r, c.g, c.b}) > 0x40) ink[(y / kSize) * across + x / kSize] = true;
      }
    }
  }
  bool at(int bx, int by) const {
    return bx >= 0 && by >= 0 && bx < across && by < down && ink[by * across + bx];
  }
};

// The blocks that differ, over the blocks inked in either, with the second picture moved by
// (dx, dy) blocks or turned upside down.
double Mismatch(const InkBlocks& a, const InkBlocks& b, int dx = 0, int dy = 0,
                bool upside_down = false) {
  int differ = 0;
  int inked = 0;
  for (int y = 0; y < a.down; ++y) {
    for (int x = 0; x < a.across; ++x) {
      const bool p = a.at(x, y);
      const bool q = b.at(x - dx, upside_down ? b.down - 1 - y : y - dy);
      differ += p != q;
      inked += p || q;
    }
  }
  return inked == 0 ? 1.0 : static_cast<double>(differ) / inked;
}

platform::RgbImage Read(const std::string& path) {
  std::string error;
  auto image = platform::ReadPng(path, &error);
  EXPECT_TRUE(image) << error;
  return image ? *image : platform::RgbImage{};
}

TEST(BatchSvg, GraphARasterisedHasTheShapeOfItsPng) {
  ASSERT_TRUE(HaveTool("rsvg-convert"))
      << "rsvg-convert is missing: Debian's librsvg2-bin (scripts/install-packages.sh)";
  SvgFolder folder;
  ASSERT_EQ(folder.Orbgraph("--graph a --png a.png --svg a.svg"), 0);
  int status = -1;
  RunShell("rsvg-convert -w 640 -h 350 -o " + Quote(folder.File("drawn.png")) + " " +
               Quote(folder.File("a.svg")),
           &status);
  ASSERT_EQ(status, 0);
  const InkBlocks png(Read(folder.File("a.png")));
  const InkBlocks svg(Read(folder.File("drawn.png")));
  ASSERT_EQ(png.across, 80);
  ASSERT_EQ(png.down, 44);
  ASSERT_EQ(svg.across, png.across);
  ASSERT_EQ(svg.down, png.down);
  // Seen: 3 % apart (the font's letters are not the bitmaps'); 47 % to 67 % when the picture
  // is a block off or upside down, which the check must tell from the right one.
  constexpr double kAlike = 0.1;
  EXPECT_LT(Mismatch(png, svg), kAlike);
  EXPECT_GT(Mismatch(png, svg, 0, 0, true), 3 * kAlike);
  EXPECT_GT(Mismatch(png, svg, 1, 0), 3 * kAlike);
  EXPECT_GT(Mismatch(png, svg, 0, 1), 3 * kAlike);
}

// The characters of the picture's <text> elements, each element's in one text, in order.
std::vector<std::string> Texts(const std::string& svg) {
  static const std::regex kText("<text[^>]*>(.*?)</text>");
  static const std::regex kTag("<[^>]*>");
  std::vector<std::string> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kText); it != std::sregex_iterator();
       ++it) {
    texts.push_back(std::regex_replace((*it)[1].str(), kTag, ""));
  }
  return texts;
}

bool HasText(const std::vector<std::string>& texts, const std::string& wanted) {
  for (const std::string& t : texts) {
    if (t.find(wanted) != std::string::npos) return true;
  }
  return false;
}

struct LabelCase {
  const char* graph;
  std::vector<std::string> labels;
};

TEST(BatchSvg, IsWellFormedXmlWithTheGraphsLabelsAsText) {
  ASSERT_TRUE(HaveTool("xmllint")) << "xmllint is missing: Debian's libxml2-utils";
  SvgFolder folder;
  const LabelCase cases[] = {
      // Text cells, box-drawing and degree signs among them.
      {"a",
       {"East", "sideview", "Overhead", "Press Any key to Continue", "║ Local ║ Solar   ║",
        "│ Lati. :  40.50° │", "Day Length 12/21 :  9 hrs  6 mins"}},
      // The graph's own 8 x 8 texts, in rows and down columns.
      {"j",
       {"sun's", "declination", "Horizontal", "(MJ/m", "Latitude", "Vernal equinox",
        "Winter solstice", "LATITUDE"}},
      {"e", {"Solar constant : 1353 W/m²", "Interpolation: enter date in <mm/dd> format"}},
  };
  for (const LabelCase& c : cases) {
    const std::string file = std::string(c.graph) + ".svg";
    ASSERT_EQ(folder.Orbgraph(std::string("--graph ") + c.graph + " --svg " + file), 0) << c.graph;
    int status = -1;
    const std::string complaints =
        RunShell("xmllint --noout " + Quote(folder.File(file)) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << c.graph << ": " << complaints;
    const std::string svg = ReadFile(folder.File(file));
    std::vector<std::string> texts = Texts(svg);
    for (std::string& t : texts) t = std::regex_replace(t, std::regex("&lt;"), "<");
    for (std::string& t : texts) t = std::regex_replace(t, std::regex("&gt;"), ">");
    for (const std::string& label : c.labels) {
      EXPECT_TRUE(HasText(texts, label)) << c.graph << ": " << label;
    }
    // Texts are not drawn a second time as the lines of their bitmaps.
    EXPECT_EQ(svg.find("stroke-dasharray=\"0 1"), std::string::npos) << c.graph;
  }
}

struct SizeCase {
  const char* args;
  bool mono;
  const char* size;  // the <svg> element's attributes
};

TEST(BatchSvg, PixelsOfTheScreenOnThe4To3Monitor) {
  SvgFolder folder;
  const SizeCase cases[] = {
      {"--graph c --svg o.svg", false, R"(width="640" height="480" viewBox="0 0 640 350")"},
      {"--graph c --svg o.svg --scale 2", false,
       R"(width="1280" height="960" viewBox="0 0 640 350")"},
      {"--graph c --svg o.svg", true, R"(width="720" height="540" viewBox="0 0 720 348")"},
  };
  for (const SizeCase& c : cases) {
    ASSERT_EQ(folder.Orbgraph(c.args, c.mono), 0) << c.args;
    const std::string svg = ReadFile(folder.File("o.svg"));
    EXPECT_NE(svg.find(c.size), std::string::npos) << c.args << "\n" << svg.substr(0, 300);
  }
}

}  // namespace
}  // namespace orb::graphs
