#include "platform/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/drawing_record.h"
#include "platform/file_write.h"
#include "platform/graphics_palette.h"
#include "platform/graphics_screen.h"

namespace orb::platform {
namespace {

// The monitor the adapters were made for: 4 wide to 3 high.
constexpr int kMonitorWidth = 4;
constexpr int kMonitorHeight = 3;

// Texts are set in a monospace font whose advance is a cell: monospace fonts advance 0.6 of
// their size from one character to the next. Each character is placed in its cell as well,
// for renderers that take a position per character; those that take only the first still
// put the rest within a fraction of a pixel of their cells.
constexpr double kMonospaceAdvance = 0.6;
// The 8 x 14 cell font's letters stand on its 11th pixel row; the 8 x 8 set's on its 7th, and
// its capitals are 7 rows high, three quarters of the monospace font's at the 8-pixel advance.
constexpr double kCellBaseline = 11;
constexpr double kGlyphBaseline = 7;
constexpr double kGlyphHeightScale = 0.75;

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

class SvgWriter {
 public:
  explicit SvgWriter(const GraphicsScreen& screen) : screen_(screen) {}

  void Write(const RecordedShape& shape) {
    std::visit([this](const auto& s) { Draw(s); }, shape);
  }
  const std::string& body() const { return body_; }

 private:
  std::string Colour(uint8_t ink) const {
    const Rgb rgb = PixelColour(screen_.mode(), ink);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
    return text;
  }

  // A pixel-sized square, or a rectangle of whole pixels.
  void Rect(double x, double y, double w, double h, uint8_t ink) {
    body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
             "\" height=\"" + Number(h) + "\" fill=\"" + Colour(ink) + "\"/>\n";
  }

  void Draw(const RecordedFill& f) {
    Rect(static_cast<double>(f.left), static_cast<double>(f.top),
         static_cast<double>(f.right - f.left + 1), static_cast<double>(f.bottom - f.top + 1),
         f.ink);
  }

  void Draw(const RecordedPoint& p) {
    Rect(static_cast<double>(p.x), static_cast<double>(p.y), 1, 1, p.ink);
  }

  // A line between pixel centres is drawn one pixel wide with square ends, which covers the
  // end pixels whole, as the walk does.
  void SolidLine(double x0, double y0, double x1, double y1, uint8_t ink) {
    body_ += "<line x1=\"" + Number(x0) + "\" y1=\"" + Number(y0) + "\" x2=\"" + Number(x1) +
             "\" y2=\"" + Number(y1) + "\" stroke=\"" + Colour(ink) +
             "\" stroke-linecap=\"square\"/>\n";
  }

  void Draw(const RecordedLine& l) {
    if (l.style == 0) return;
    const double x0 = static_cast<double>(l.x0) + 0.5;
    const double y0 = static_cast<double>(l.y0) + 0.5;
    const double x1 = static_cast<double>(l.x1) + 0.5;
    const double y1 = static_cast<double>(l.y1) + 0.5;
    const long steps = std::max(std::labs(l.x1 - l.x0), std::labs(l.y1 - l.y0));
    if (steps == 0) {
      if (l.style & 0x8000u)
        Rect(static_cast<double>(l.x0), static_cast<double>(l.y0), 1, 1, l.ink);
      return;
    }
    if (l.style == 0xFFFF) {
      SolidLine(x0, y0, x1, y1, l.ink);
      return;
    }
    // A styled line: one step of the walk is one pixel along the longer axis, so a bit of the
    // mask is a dash of that length along the line. The line runs half a step past each end
    // pixel's centre, so that each pixel's dash is centred on it.
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double unit = length / static_cast<double>(steps);
    const double ux = (x1 - x0) / length * unit / 2;
    const double uy = (y1 - y0) / length * unit / 2;
    std::string dashes;
    int run = 0;
    // Dash lengths alternate on, off, on, ...: a mask that starts off starts with an empty dash.
    bool on = true;
    for (int bit = 0; bit < 16; ++bit) {
      const bool set = (l.style & (0x8000u >> bit)) != 0;
      if (set != on) {
        dashes += Number(run * unit) + " ";
        run = 0;
        on = set;
      }
      ++run;
    }
    dashes += Number(run * unit);
    // An even count, so that the pattern repeats from an on dash: SVG repeats an odd list twice.
    if (on) dashes += " 0";
    body_ += "<line x1=\"" + Number(x0 - ux) + "\" y1=\"" + Number(y0 - uy) + "\" x2=\"" +
             Number(x1 + ux) + "\" y2=\"" + Number(y1 + uy) + "\" stroke=\"" + Colour(l.ink) +
             "\" stroke-dasharray=\"" + dashes + "\"/>\n";
  }

  void Draw(const RecordedBox& b) {
    const double left = static_cast<double>(std::min(b.x0, b.x1)) + 0.5;
    const double top = static_cast<double>(std::min(b.y0, b.y1)) + 0.5;
    const double w = static_cast<double>(std::labs(b.x1 - b.x0));
    const double h = static_cast<double>(std::labs(b.y1 - b.y0));
    if (w == 0 || h == 0) {
      SolidLine(left, top, left + w, top + h, b.ink);
      return;
    }
    body_ += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(w) +
             "\" height=\"" + Number(h) + "\" fill=\"none\" stroke=\"" + Colour(b.ink) + "\"/>\n";
  }

  void Draw(const RecordedArc& a) {
    const double cx = a.cx + 0.5;
    const double cy = a.cy + 0.5;
    const auto at = [&](double t) {
      return Number(cx + a.rx * std::cos(t)) + " " + Number(cy - a.ry * std::sin(t));
    };
    const double span = a.to - a.from;
    std::string path;
    if (a.rx < 0.5 && a.ry < 0.5) {
      Rect(std::floor(cx), std::floor(cy), 1, 1, a.ink);
    } else if (span >= 2 * std::numbers::pi - 1e-6) {
      body_ += "<ellipse cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" rx=\"" + Number(a.rx) +
               "\" ry=\"" + Number(a.ry) + "\" fill=\"none\" stroke=\"" + Colour(a.ink) + "\"/>\n";
    } else {
      // Counter-clockwise on the screen, whose y grows downward: SVG's sweep flag 0.
      path.append("M").append(at(a.from)).append(" A").append(Number(a.rx)).append(" ");
      path.append(Number(a.ry)).append(span > std::numbers::pi ? " 0 1 0 " : " 0 0 0 ");
      path.append(at(a.to));
    }
    const std::string centre = Number(cx) + " " + Number(cy);
    if (a.radius_at_from) path += " M" + centre + " L" + at(a.from);
    if (a.radius_at_to) path += " M" + centre + " L" + at(a.to);
    if (path.empty()) return;
    body_ += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + Colour(a.ink) +
             "\" stroke-linecap=\"square\"/>\n";
  }

  // Characters as UTF-8 for XML: the markup characters escaped, control glyphs that XML cannot
  // hold as blanks.
  static std::string XmlText(std::string_view cp437) {
    std::string text;
    for (const char c : cp437) {
      const std::string utf8 = Cp437ToUtf8(std::string_view(&c, 1));
      if (utf8 == "&") {
        text += "&amp;";
      } else if (utf8 == "<") {
        text += "&lt;";
      } else if (utf8 == ">") {
        text += "&gt;";
      } else if (utf8.size() == 1 && static_cast<unsigned char>(utf8[0]) < 0x20) {
        text += ' ';
      } else {
        text += utf8;
      }
    }
    return text;
  }

  static bool Blank(std::string_view cp437) {
    return std::all_of(cp437.begin(), cp437.end(),
                       [](char c) { return c == ' ' || c == 0 || c == static_cast<char>(0xFF); });
  }

  // The x positions of count characters from x, step apart.
  static std::string Columns(double x, double step, size_t count) {
    std::string xs;
    for (size_t i = 0; i < count; ++i) {
      if (i) xs += ' ';
      xs += Number(x + step * static_cast<double>(i));
    }
    return xs;
  }

  void Draw(const RecordedText& t) {
    const int cell_w = screen_.cell_width();
    const int cell_h = screen_.cell_height();
    const double left = (t.col - 1) * cell_w;
    const double top = (t.row - 1) * cell_h;
    const double bottom = std::min<double>(top + cell_h, screen_.height());
    Rect(left, top, static_cast<double>(cell_w) * static_cast<double>(t.cp437.size()), bottom - top,
         t.bg);
    if (Blank(t.cp437)) return;
    body_ += "<text x=\"" + Columns(left, cell_w, t.cp437.size()) + "\" y=\"" +
             Number(top + kCellBaseline) + "\" font-size=\"" + Number(cell_w / kMonospaceAdvance) +
             "\" fill=\"" + Colour(t.fg) + "\">" + XmlText(t.cp437) + "</text>\n";
  }

  // The first character's baseline at the origin, the font's letters squeezed to the height of
  // the bitmaps'. The bitmaps' pixels are columns 1 to 7 of the 8.
  static std::string GlyphPlace(double x, double y) {
    return "translate(" + Number(x + 0.5) + " " + Number(y + kGlyphBaseline) + ") scale(1 " +
           Number(kGlyphHeightScale) + ")";
  }

  // Characters of the 8 x 8 set from the cell with its top left corner at (x, y), 8 pixels
  // apart in a row.
  void GlyphText(double x, double y, std::string_view cp437, uint8_t ink) {
    body_ += "<text transform=\"" + GlyphPlace(x, y) + "\" x=\"" + Columns(0, 8, cp437.size()) +
             "\" y=\"0\" font-size=\"" + Number(8 / kMonospaceAdvance) + "\" fill=\"" +
             Colour(ink) + "\">" + XmlText(cp437) + "</text>\n";
  }

  void Draw(const RecordedGlyphs& g) {
    if (Blank(g.cp437)) return;
    const auto x = static_cast<double>(g.x);
    const auto y = static_cast<double>(g.y);
    if (g.step_y == 0) {
      GlyphText(x, y, g.cp437, g.ink);
      return;
    }
    // Down a column: each character placed by a span of its own, as SVG renderers do not all
    // take a list of heights; the text is still one, "Vernal equinox".
    std::string spans;
    for (size_t i = 0; i < g.cp437.size(); ++i) {
      const double k = static_cast<double>(i);
      spans += "<tspan x=\"" + Number(k * static_cast<double>(g.step_x)) + "\" y=\"" +
               Number(k * static_cast<double>(g.step_y) / kGlyphHeightScale) + "\">" +
               XmlText(std::string_view(&g.cp437[i], 1)) + "</tspan>";
    }
    body_ += "<text transform=\"" + GlyphPlace(x, y) + "\" font-size=\"" +
             Number(8 / kMonospaceAdvance) + "\" fill=\"" + Colour(g.ink) + "\">" + spans +
             "</text>\n";
  }

  // Everything so far moves up a row, and the bottom row is cleared.
  void Draw(const RecordedScroll& s) {
    body_ = "<g transform=\"translate(0 -" + std::to_string(s.height) + ")\">\n" + body_ + "</g>\n";
    Rect(0, screen_.height() - s.height, screen_.width(), s.height, s.background);
  }

  const GraphicsScreen& screen_;
  std::string body_;
};

}  // namespace

std::string SvgPicture(const GraphicsScreen& screen, int scale) {
  const DrawingRecord* record = screen.drawing_record();
  if (record == nullptr) return {};
  scale = std::clamp(scale, 1, kMaxSvgScale);
  SvgWriter writer(screen);
  for (const RecordedShape& shape : record->shapes()) writer.Write(shape);
  const int w = screen.width();
  const int h = screen.height();
  const std::string view = "0 0 " + std::to_string(w) + " " + std::to_string(h);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         std::to_string(w * scale) + "\" height=\"" +
         std::to_string(w * kMonitorHeight / kMonitorWidth * scale) + "\" viewBox=\"" + view +
         "\" preserveAspectRatio=\"none\">\n";
  // Nothing is seen outside the screen, as nothing is drawn there.
  svg += "<defs><clipPath id=\"screen\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"/></clipPath></defs>\n";
  svg +=
      "<g clip-path=\"url(#screen)\" stroke-width=\"1\" font-family=\"DejaVu Sans Mono, "
      "monospace\" xml:space=\"preserve\">\n";
  svg += writer.body();
  svg += "</g>\n</svg>\n";
  return svg;
}

bool WriteSvg(const GraphicsScreen& screen, const std::string& path, std::string* error,
              int scale) {
  const std::string svg = SvgPicture(screen, scale);
  if (svg.empty()) {
    if (error != nullptr) *error = "cannot write " + path + ": the screen kept no drawing record";
    return false;
  }
  const auto failed = WriteFileText(path, WriteTarget::kFileOrStream, svg);
  if (failed && error != nullptr) *error = failed->message;
  return !failed;
}

}  // namespace orb::platform
