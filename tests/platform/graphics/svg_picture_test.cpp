#include "platform/svg_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

// The shapes after the clear that starts every record, one line each.
std::string Shapes(const GraphicsScreen& g) {
  const std::string svg = SvgPicture(g);
  const std::string clear =
      "<rect x=\"0\" y=\"0\" width=\"640\" height=\"350\" fill=\"#000000\"/>\n";
  const size_t start = svg.find(clear);
  const size_t end = svg.find("</g>\n</svg>");
  if (start == std::string::npos || end == std::string::npos) return "no picture: " + svg;
  return svg.substr(start + clear.size(), end - start - clear.size());
}

struct ShapeCase {
  const char* name;
  std::function<void(GraphicsScreen&)> draw;
  std::string svg;
};

// Pixel (px, py) covers the square from (px, py) to (px + 1, py + 1): lines run between pixel
// centres, colours are the EGA's.
TEST(SvgPicture, EachDrawingStatementAsItsShape) {
  const ShapeCase cases[] = {
      {"point", [](GraphicsScreen& g) { g.PSet(3, 4, 12); },
       "<rect x=\"3\" y=\"4\" width=\"1\" height=\"1\" fill=\"#ff5555\"/>\n"},
      {"line", [](GraphicsScreen& g) { g.Line(10, 20, 30, 25, 14); },
       "<line x1=\"10.5\" y1=\"20.5\" x2=\"30.5\" y2=\"25.5\" stroke=\"#ffff55\" "
       "stroke-linecap=\"square\"/>\n"},
      // y up: the window's top edge is the screen's first row.
      {"window",
       [](GraphicsScreen& g) {
         g.Window(0, 0, 639, 349);
         g.Line(0, 349, 639, 0, 15);
       },
       "<line x1=\"0.5\" y1=\"0.5\" x2=\"639.5\" y2=\"349.5\" stroke=\"#ffffff\" "
       "stroke-linecap=\"square\"/>\n"},
      // Eight on, eight off: dashes of 8 pixels along the walk, half a step past each end.
      {"styled", [](GraphicsScreen& g) { g.Line(0, 0, 31, 0, 2, 0xFF00); },
       "<line x1=\"0\" y1=\"0.5\" x2=\"32\" y2=\"0.5\" stroke=\"#00aa00\" "
       "stroke-dasharray=\"8 8\"/>\n"},
      {"styled off first", [](GraphicsScreen& g) { g.Line(0, 0, 15, 0, 2, 0x0FF0); },
       "<line x1=\"0\" y1=\"0.5\" x2=\"16\" y2=\"0.5\" stroke=\"#00aa00\" "
       "stroke-dasharray=\"0 4 8 4\"/>\n"},
      {"styled on last", [](GraphicsScreen& g) { g.Line(0, 0, 15, 0, 2, 0xF00F); },
       "<line x1=\"0\" y1=\"0.5\" x2=\"16\" y2=\"0.5\" stroke=\"#00aa00\" "
       "stroke-dasharray=\"4 8 4 0\"/>\n"},
      {"box", [](GraphicsScreen& g) { g.Box(50, 40, 10, 20, 9); },
       "<rect x=\"10.5\" y=\"20.5\" width=\"40\" height=\"20\" fill=\"none\" "
       "stroke=\"#5555ff\"/>\n"},
      {"filled box", [](GraphicsScreen& g) { g.FilledBox(-5, 2, 3, 4, 4); },
       "<rect x=\"0\" y=\"2\" width=\"4\" height=\"3\" fill=\"#aa0000\"/>\n"},
      {"circle", [](GraphicsScreen& g) { g.Circle(100, 50, 20, 15, 0, kFullTurn, 0.5f); },
       "<ellipse cx=\"100.5\" cy=\"50.5\" rx=\"20\" ry=\"10\" fill=\"none\" "
       "stroke=\"#ffffff\"/>\n"},
      // Three quarters counter-clockwise from 3 o'clock: over the top to 6 o'clock.
      {"arc", [](GraphicsScreen& g) { g.Circle(100, 50, 20, 15, 0, 4.712389f, 1.0f); },
       "<path d=\"M120.5 50.5 A20 20 0 1 0 100.5 70.5\" fill=\"none\" stroke=\"#ffffff\" "
       "stroke-linecap=\"square\"/>\n"},
      {"text",
       [](GraphicsScreen& g) {
         g.SetColor(14, 1);
         g.Locate(2, 3);
         g.Print("A<\xF8");
       },
       "<rect x=\"16\" y=\"14\" width=\"24\" height=\"14\" fill=\"#0000aa\"/>\n"
       "<text x=\"16 24 32\" y=\"25\" font-size=\"13.3333\" fill=\"#ffff55\">A&lt;°</text>\n"},
      // The graphs' own characters: noted, then drawn as the rows of their bitmaps, which are
      // not shapes of their own.
      {"glyphs",
       [](GraphicsScreen& g) {
         for (int k = 0; k < 2; ++k) {
           const float x = 40.0f + 8.0f * static_cast<float>(k);
           const uint8_t ch = "Hi"[k];
           g.NoteDrawnCharacter(x, 60, ch, 13);
           const Glyph8& rows = GraphicsScreen::Glyph8x8(ch);
           for (int j = 0; j < 8; ++j) {
             if (rows[j] != 0) {
               g.Line(x, 60.0f + static_cast<float>(j), x + 7, 60.0f + static_cast<float>(j), 13,
                      static_cast<uint16_t>(rows[j] * 128));
             }
           }
         }
         g.Line(40, 61, 47, 61, 13);  // after the text: a line like any other
       },
       "<text transform=\"translate(40.5 67) scale(1 0.75)\" x=\"0 8\" y=\"0\" "
       "font-size=\"13.3333\" fill=\"#ff55ff\">Hi</text>\n"
       "<line x1=\"40.5\" y1=\"61.5\" x2=\"47.5\" y2=\"61.5\" stroke=\"#ff55ff\" "
       "stroke-linecap=\"square\"/>\n"},
  };
  for (const ShapeCase& c : cases) {
    GraphicsScreen g;
    g.RecordDrawing(true);
    c.draw(g);
    EXPECT_EQ(Shapes(g), c.svg) << c.name;
  }
}

TEST(SvgPicture, AClearForgetsWhatCameBefore) {
  GraphicsScreen g;
  g.RecordDrawing(true);
  g.Line(1, 1, 5, 5, 15);
  g.SetColor(15, 1);
  g.Clear();
  g.PSet(2, 2, 4);
  const std::string svg = SvgPicture(g);
  EXPECT_EQ(svg.find("<line"), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"640\" height=\"350\" fill=\"#0000aa\"/>\n"
                     "<rect x=\"2\" y=\"2\" width=\"1\" height=\"1\" fill=\"#aa0000\"/>"),
            std::string::npos)
      << svg;
}

TEST(SvgPicture, TheMonochromeScreenOnItsMonitor) {
  GraphicsScreen g;
  g.RecordDrawing(true);
  g.SetMode(graphics_mode::kMono720);
  g.Line(0, 0, 10, 0, 7);
  const std::string svg = SvgPicture(g, 2);
  EXPECT_NE(svg.find("width=\"1440\" height=\"1080\" viewBox=\"0 0 720 348\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find("stroke=\"#ffffff\""), std::string::npos);  // every colour lit is white
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"720\" height=\"348\" fill=\"#000000\"/>"),
            std::string::npos);
}

TEST(SvgPicture, RecordingIsOffUnlessAskedForAndChangesNoPixel) {
  const auto draw = [](GraphicsScreen& g) {
    g.Window(-10, -10, 10, 10);
    g.Circle(0, 0, 5, 12);
    g.Line(-10, -10, 10, 10, 3, 0xF0F0);
    g.FilledBox(1, 1, 4, 4, 6);
    g.Locate(3, 3);
    g.Print("ORB");
  };
  GraphicsScreen plain;
  EXPECT_EQ(plain.drawing_record(), nullptr);
  draw(plain);
  EXPECT_EQ(SvgPicture(plain), "");
  std::string error;
  EXPECT_FALSE(WriteSvg(plain, "/tmp/never.svg", &error));
  EXPECT_NE(error.find("no drawing record"), std::string::npos) << error;
  GraphicsScreen recorded;
  recorded.RecordDrawing(true);
  draw(recorded);
  ASSERT_NE(recorded.drawing_record(), nullptr);
  EXPECT_EQ(recorded.pixels(), plain.pixels());
  recorded.RecordDrawing(false);
  EXPECT_EQ(recorded.drawing_record(), nullptr);
}

TEST(SvgPicture, WrittenWholeOrNotAtAll) {
  testing::TempDir dir;
  GraphicsScreen g;
  g.RecordDrawing(true);
  g.PSet(1, 1, 15);
  std::string error;
  ASSERT_TRUE(WriteSvg(g, dir.File("p.svg"), &error)) << error;
  EXPECT_EQ(testing::ReadFile(dir.File("p.svg")), SvgPicture(g));
  EXPECT_FALSE(WriteSvg(g, dir.File("missing/p.svg"), &error));
  EXPECT_NE(error.find("cannot write " + dir.File("missing/p.svg")), std::string::npos) << error;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace orb::platform
