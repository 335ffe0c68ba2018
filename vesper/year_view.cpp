#include "vesper/year_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "graphs/glyph_text.h"
#include "model/calendar.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

namespace {

using platform::GraphicsScreen;

constexpr uint16_t kSolid = 0xFFFF;
constexpr uint16_t kDotted = 0xAAAA;
constexpr uint16_t kSparse = 0x8888;
constexpr int kPanelColumn = 55;  // the printed values, text columns 55-80
constexpr char kMonthLetter[] = " JFMAMJJASOND";
constexpr double kSunSemidiameter = 16.0 / 60.0;  // degree

// The view's inks: the 16-colour screen's, or on the mono screen all 1, faint lines dotted.
struct Inks {
  int frame, label, title, path, mark, current, horizon, zenith, day_length, noon_altitude,
      current_day, date_label;
  uint16_t faint;  // the line style of the path and the zenith line
  uint16_t bars;   // the line style of the year's bars
};

Inks InksFor(int mode) {
  if (mode == platform::graphics_mode::kMono720) {
    return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kDotted, kDotted};
  }
  return {15,
          12,
          14,
          8,
          kMarkColour,
          kCurrentMarkColour,
          10,
          7,
          kDayLengthColour,
          kNoonAltitudeColour,
          kCurrentDayColour,
          11,
          kSolid,
          kSolid};
}

std::string Format(const char* format, double a) {
  char text[64];
  std::snprintf(text, sizeof text, format, a);
  return text;
}

std::string ClockText(double minutes) {
  long m = std::lround(minutes) % 1440;
  if (m < 0) m += 1440;
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", m / 60, m % 60);
  return text;
}

// A length of time as h:mm, as the package's reports print it.
std::string HoursText(const HourMinute& length) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", length.hour, length.minute);
  return text;
}

// The compass point nearest azimuth (degree from south, west positive).
const char* CompassPoint(double azimuth) {
  static const char* const kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  double bearing = std::fmod(azimuth + 180.0, 360.0);
  if (bearing < 0) bearing += 360.0;
  return kPoints[static_cast<int>(std::lround(bearing / 45.0)) % 8];
}

void PrintAt(GraphicsScreen& s, int row, int col, const std::string& text, int colour) {
  s.Locate(row, col);
  s.SetColor(colour, 0);
  s.Print(text);
}

// The left edge of the first character cell right of the one pixel column x falls in: where a
// label starts so that a terminal showing the cells keeps the line at x beside it.
int FirstCellAfter(const GraphicsScreen& s, int x) {
  return (x / s.cell_width() + 1) * s.cell_width();
}

// A label of n characters right-aligned so it ends 3 pixels left of x, centred on row y.
void LeftLabel(GraphicsScreen& s, int x, int y, const std::string& text, int visible, int colour) {
  graphs::GText(s, static_cast<float>(x - 3 - 8 - 8 * visible), static_cast<float>(y - 4), text,
                colour);
}

double TickStep(double span, int at_most) {
  for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 45.0}) {
    if (span / step <= at_most) return step;
  }
  return 90.0;
}

// The first tick at or above low, counted in whole steps (so that 0 is never "-0").
int FirstTick(double low, double step) {
  return static_cast<int>(std::ceil(low / step));
}

int RowOfUp(const YearFrame& f, double up) {
  return static_cast<int>(std::lround(f.box.bottom - (up - f.up_min) / (f.up_max - f.up_min) *
                                                         (f.box.bottom - f.box.top)));
}

int ColumnOfAcross(const YearFrame& f, double across) {
  return static_cast<int>(
      std::lround(f.box.left + (across - f.across_min) / (f.across_max - f.across_min) *
                                   (f.box.right - f.box.left)));
}

// The box, the horizon and the zenith where they fall inside it, and degree ticks: up on the
// left (as altitude: past the zenith the altitude falls again), across at the bottom, with the
// compass points at its ends. Gives the boxes of the labels it wrote inside the frame.
std::vector<PixelBox> DrawSkyFrame(GraphicsScreen& s, const YearFrame& f, const Inks& ink) {
  const PixelBox& b = f.box;
  s.Box(b.left, b.top, b.right, b.bottom, ink.frame);
  // The compass points to the left and the right, inside the box's lower corners: 3 pixels in,
  // and on the left past the character cell the frame's line runs through, so that a terminal
  // showing the cells keeps both. Drawn before the ticks' labels, which a terminal then places
  // around them.
  std::vector<PixelBox> labels;
  const auto label = [&](int x, int y, const std::string& text) {
    graphs::GText(s, static_cast<float>(x - 8), static_cast<float>(y), text, ink.label);
    labels.push_back({x, y, x + 8 * static_cast<int>(text.size()) - 1, y + 7});
  };
  label(std::max(b.left + 3, FirstCellAfter(s, b.left)), b.bottom - 11,
        CompassPoint(f.facing - 90.0));
  const std::string right = CompassPoint(f.facing + 90.0);
  label(b.right - 3 - 8 * static_cast<int>(right.size()), b.bottom - 11, right);
  const double up_step = TickStep(f.up_max - f.up_min, 8);
  for (int k = FirstTick(f.up_min, up_step); k * up_step <= f.up_max; ++k) {
    const double up = k * up_step;
    const int y = RowOfUp(f, up);
    s.Line(b.left, y, b.left + 4, y, ink.frame);
    s.Line(b.right, y, b.right - 4, y, ink.frame);
    const double altitude = up > 90.0 ? 180.0 - up : up;
    const std::string text = Format("%.0f", altitude);
    LeftLabel(s, b.left, y, text + "~o", static_cast<int>(text.size()) + 1, ink.label);
  }
  for (const double line : {0.0, 90.0}) {
    if (line <= f.up_min || line >= f.up_max) continue;
    const int y = RowOfUp(f, line);
    const bool horizon = line == 0.0;
    s.Line(b.left + 1, y, b.right - 1, y, horizon ? ink.horizon : ink.zenith,
           horizon ? kSolid : kSparse);
    label(b.right - 3 - 8 * 7, y - 10, horizon ? "horizon" : " zenith");
  }
  const double across_step = TickStep(f.across_max - f.across_min, 8);
  for (int k = FirstTick(f.across_min, across_step); k * across_step <= f.across_max; ++k) {
    const double a = k * across_step;
    const int x = ColumnOfAcross(f, a);
    s.Line(x, b.bottom, x, b.bottom - 4, ink.frame);
    s.Line(x, b.top, x, b.top + 4, ink.frame);
    // Centred under its tick, but within the frame's width: clear of the lowest altitude's
    // label left of the frame and of the values printed right of it. On the left its first
    // character's middle past the character cell of the frame's line, where a terminal shows
    // a lone figure, else beside that label it would read as one word with it ("-5o4").
    const std::string text = Format("%.0f", a);
    const int width = 8 * static_cast<int>(text.size());
    const int first = std::clamp(x - width / 2, FirstCellAfter(s, b.left) - 4, b.right + 1 - width);
    graphs::GText(s, static_cast<float>(first - 8), static_cast<float>(b.bottom + 4), text,
                  ink.label);
  }
  graphs::GTextV(s, 4, static_cast<float>(b.top + b.bottom) / 2.0f - 32.0f, "ALTITUDE", ink.label);
  return labels;
}

// The marks above the horizon joined in day order, faint, the figure closed from December to
// January; each mark a dot, the first of a month a ring round it, the scene's date a larger
// ring in its own ink; with show_dates the firsts labelled "m/1", away from the figure's middle
// and clear of the labels already in the frame, `labelled`. Only the first `shown` marks are
// drawn (the year to the date), the path closed only when they are all of them; the figure's
// middle stays the whole year's, so that a label keeps its side as the figure grows.
void DrawMarks(GraphicsScreen& s, const YearFrame& f, const std::vector<YearMark>& all,
               size_t shown, bool show_dates, std::vector<PixelBox> labelled, const Inks& ink) {
  std::vector<Pixel> pixels;
  pixels.reserve(all.size());
  double middle = 0.0;
  for (const YearMark& m : all) {
    pixels.push_back(FramePixel(f, m.place));
    middle += pixels.back().x / static_cast<double>(all.size());
  }
  const std::vector<YearMark> marks(all.begin(), all.begin() + static_cast<long>(shown));
  pixels.resize(shown);
  for (size_t k = 0; k < pixels.size(); ++k) {
    const size_t next = (k + 1) % pixels.size();
    if (next == 0 && shown < all.size()) continue;
    if (!AboveHorizon(marks[k]) || !AboveHorizon(marks[next])) continue;
    s.Line(pixels[k].x, pixels[k].y, pixels[next].x, pixels[next].y, ink.path, ink.faint);
  }
  // The scene's ring first and its dot last, so that neither hides another mark's dot.
  for (size_t k = 0; k < pixels.size(); ++k) {
    if (marks[k].current && AboveHorizon(marks[k])) {
      s.Circle(pixels[k].x, pixels[k].y, 6, ink.current);
    }
  }
  for (const bool current : {false, true}) {
    for (size_t k = 0; k < pixels.size(); ++k) {
      const YearMark& m = marks[k];
      if (m.current != current || !AboveHorizon(m)) continue;
      const Pixel p = pixels[k];
      const int colour = m.current ? ink.current : ink.mark;
      s.FilledBox(p.x - 1, p.y - 1, p.x + 1, p.y + 1, colour);
      if (m.month_first) s.Circle(p.x, p.y, 3, colour);
    }
  }
  // The labels over every mark: a mark's box would wipe a label's note of its characters.
  // Each beside its mark on the figure's outer side, else on the inner one, over it, under it, or
  // in those places a text row or a label's height further up or down, or twice that: the first
  // of them inside the frame that keeps clear of the labels put before it and the frame's own
  // (`labelled`), where the months crowd; else the first inside the frame, else held inside it.
  // Past the character cell of the frame's left line, as the compass point there.
  const int leftmost = FirstCellAfter(s, f.box.left);
  for (size_t k = 0; k < pixels.size() && show_dates; ++k) {
    const YearMark& m = marks[k];
    if (!m.month_first || !AboveHorizon(m)) continue;
    const Pixel p = pixels[k];
    const std::string text = std::to_string(m.month) + "/1";
    const int width = 8 * static_cast<int>(text.size());
    // The first character cell's top left corner.
    const int right = p.x + 6, left = p.x - 6 - width, centred = p.x - width / 2;
    const int outer = p.x >= middle ? right : left, inner = outer == right ? left : right;
    std::vector<Pixel> places = {
        {outer, p.y - 4}, {inner, p.y - 4}, {centred, p.y - 15}, {centred, p.y + 7}};
    for (const int dy : {14, -14, 9, -9, 28, -28, 18, -18}) {
      places.push_back({outer, p.y - 4 + dy});
      places.push_back({inner, p.y - 4 + dy});
      places.push_back({centred, p.y - 4 + (dy > 0 ? 11 : -11) + dy});
    }
    const auto box = [&](Pixel at) { return PixelBox{at.x, at.y, at.x + width - 1, at.y + 7}; };
    const auto inside = [&](Pixel at) {
      return at.x >= leftmost && at.x + width < f.box.right && at.y > f.box.top + 1 &&
             at.y + 8 < f.box.bottom;
    };
    // A pixel apart, and where they would share a terminal's row of cells two cells apart too, or
    // they read as one there; failing that, a pixel apart in the picture at least.
    const auto clear = [&](Pixel at, bool in_cells) {
      const PixelBox b = box(at);
      const auto cell_row = [](const PixelBox& l) {
        return (l.top + 4) / GraphicsScreen::kCellHeight;
      };
      return std::none_of(labelled.begin(), labelled.end(), [&](const PixelBox& o) {
        const bool one_row = in_cells && cell_row(b) == cell_row(o);
        const int apart = one_row ? 2 * s.cell_width() : 1;
        return b.left <= o.right + apart && o.left <= b.right + apart &&
               (one_row || (b.top <= o.bottom + 1 && o.top <= b.bottom + 1));
      });
    };
    auto at = places.end();
    for (const bool in_cells : {true, false}) {
      if (at == places.end()) {
        at = std::find_if(places.begin(), places.end(),
                          [&](Pixel q) { return inside(q) && clear(q, in_cells); });
      }
    }
    if (at == places.end()) at = std::find_if(places.begin(), places.end(), inside);
    Pixel q = at != places.end() ? *at : places[0];
    q.x = std::clamp(q.x, leftmost, f.box.right - 1 - width);
    q.y = std::clamp(q.y, f.box.top + 2, f.box.bottom - 9);
    labelled.push_back(box(q));
    graphs::GText(s, static_cast<float>(q.x - 8), static_cast<float>(q.y), text, ink.date_label);
  }
}

void DrawStrip(GraphicsScreen& s, const YearStrip& strip, const YearDays& days, bool hours,
               int16_t current, int colour, const Inks& ink) {
  const PixelBox& b = strip.box;
  s.Box(b.left, b.top, b.right, b.bottom, ink.frame);
  const int base = StripRow(strip, std::clamp(0.0, strip.low, strip.high));
  if (strip.low < 0.0) s.Line(b.left + 1, base, b.right - 1, base, ink.frame, kSparse);
  for (int16_t n = 1; n <= 365; ++n) {
    const YearDay& d = days[static_cast<size_t>(n - 1)];
    const int x = DayColumn(strip, n);
    const int top = StripRow(strip, hours ? d.day_length : d.noon_altitude);
    if (n == current) {
      s.Line(x, b.top + 1, x, b.bottom - 1, ink.current_day, kSparse);
      s.Line(x, top, x, base, ink.current_day);
    } else {
      s.Line(x, top, x, base, colour, ink.bars);
    }
  }
  // The middle value's label centred on its row, the ends' within the strip's height, flush with
  // its first and last rows: centred, the top one would reach into the text row over the strips
  // and the bottom one into the next strip's top label.
  const double mid = (strip.low + strip.high) / 2.0;
  for (const double v : {strip.low, mid, strip.high}) {
    const std::string text = Format("%.0f", v) + (hours ? "" : "~o");
    const int visible = static_cast<int>(text.size()) - (hours ? 0 : 1);
    const int row = StripRow(strip, v);
    const int centre = v == strip.high ? row + 4 : v == strip.low ? row - 3 : row;
    LeftLabel(s, b.left, centre, text, visible, ink.label);
  }
}

// Month ends ticked under the lower strip, the months' letters on text row 24.
void DrawMonthAxis(GraphicsScreen& s, const YearStrip& strip, const Inks& ink) {
  for (int m = 1; m <= 12; ++m) {
    const int16_t first = model::DayNumber(static_cast<int16_t>(m), 1).xn;
    const int16_t mid = static_cast<int16_t>(first + 14);
    if (m > 1) {
      const int x = DayColumn(strip, first);
      s.Line(x, strip.box.bottom, x, strip.box.bottom + 3, ink.frame);
    }
    const int col = DayColumn(strip, mid) / s.cell_width() + 1;
    PrintAt(s, 24, col, std::string(1, kMonthLetter[m]), ink.label);
  }
}

// The scene's mark; a date outside the calendar has none, and the first mark stands in.
const YearMark& CurrentMark(const std::vector<YearMark>& marks) {
  const auto m =
      std::find_if(marks.begin(), marks.end(), [](const YearMark& m) { return m.current; });
  return m != marks.end() ? *m : marks.front();
}

// The site, the marks' time and source, and the values of the scene's date: its mark's place
// and sun, its day length and noon altitude beside their graphs.
void DrawPanel(GraphicsScreen& s, const VesperSite& site, const VesperScene& scene,
               const YearFrame& f, const YearMark& mark, const YearDay& today, const Inks& ink) {
  const model::WorkingCopies& w = site.working;
  const double standard = scene.clock_minutes - 60.0 * DstHoursOn(site, scene.month, scene.day);
  const double mean = standard + 4.0 * (static_cast<double>(w.LstW) - static_cast<double>(w.LlocW));
  const SunDayTrack track = TrackOfDay(site, scene.source, scene.year, mark.month, mark.day);
  const int c = kPanelColumn;
  PrintAt(s, 1, 2, "THE SUN AT " + ClockText(scene.clock_minutes) + " THROUGH THE YEAR", ink.title);
  // Where the date's noon sun stands, north or south of the zenith or in it, in the sky view's
  // words.
  const double beyond = track.declination - static_cast<double>(w.LatW);
  const char* noon = std::fabs(beyond) < kSunSemidiameter ? "Noon sun overhead"
                     : beyond > 0.0                       ? "Noon sun to the north"
                                                          : "Noon sun to the south";
  PrintAt(s, 1, c, noon, ink.title);
  PrintAt(s, 3, c, Format("Latitude   %8.2f degree", w.LatW), ink.label);
  PrintAt(s, 4, c, Format("Longitude  %8.2f degree", w.LlocW), ink.label);
  PrintAt(s, 5, c, Format("Std. Long. %8.2f degree", w.LstW), ink.label);
  PrintAt(s, 7, c, "Marks every " + std::to_string(kMarkStep) + " days at", ink.label);
  PrintAt(s, 8, c, "  standard time " + ClockText(standard), ink.label);
  PrintAt(s, 9, c, "  mean time     " + ClockText(mean), ink.label);
  PrintAt(s, 10, c,
          scene.source == SunSource::kPackage ? "package formulas"
                                              : "precise sun " + std::to_string(scene.year),
          ink.label);
  PrintAt(s, 12, c,
          "Date " + std::to_string(scene.month) + "/" + std::to_string(scene.day) + "  clock " +
              ClockText(scene.clock_minutes),
          ink.current);
  PrintAt(s, 13, c, Format("Altitude   %8.2f degree", mark.place.altitude), ink.label);
  PrintAt(s, 14, c, Format("Azimuth    %8.2f degree", mark.place.azimuth), ink.label);
  PrintAt(s, 15, c, Format("Declination%8.2f degree", track.declination), ink.label);
  PrintAt(s, 16, c, Format("Eq. of time%8.2f min", track.equation_of_time), ink.label);
  PrintAt(s, 16, 4,
          std::string("degree to the right of the centre line, looking ") + CompassPoint(f.facing),
          ink.label);
  // Report d's own digits, cut from the package's single precision; the bar's day length in
  // double can stand a hair past the minute they print.
  PrintAt(s, 18, c, "Day length     " + HoursText(track.printed.length), ink.label);
  PrintAt(s, 22, c, Format("Noon altitude %5.1f degree", today.noon_altitude), ink.label);
}

}  // namespace

YearDays YearDaysOf(const VesperSite& site, const VesperScene& scene) {
  YearDays days;
  for (int16_t n = 1; n <= 365; ++n) {
    int16_t month = 0, day = 0;
    model::MonthDay(n, month, day);
    const SunDayTrack t = TrackOfDay(site, scene.source, scene.year, month, day);
    YearDay& d = days[static_cast<size_t>(n - 1)];
    d.day_length = t.set - t.rise;
    d.noon_altitude = SunAt(site, scene.source, scene.year, month, day, t.noon).altitude;
  }
  return days;
}

YearLayout YearLayoutOf(const YearDays& days) {
  const bool below =
      std::any_of(days.begin(), days.end(), [](const YearDay& d) { return d.noon_altitude < 0.0; });
  YearLayout l;
  l.sky = {64, 22, 424, 196};
  l.day_length = {{64, 226, 430, 270}, 0.0, 24.0};
  l.noon_altitude = {{64, 278, 430, 320}, below ? -30.0 : 0.0, 90.0};
  return l;
}

int DayColumn(const YearStrip& strip, int16_t n) {
  return strip.box.left + n;
}

int StripRow(const YearStrip& strip, double value) {
  const double first = strip.box.top + 1, last = strip.box.bottom - 1;
  const double v = std::clamp(value, strip.low, strip.high);
  return static_cast<int>(
      std::lround(last - (v - strip.low) / (strip.high - strip.low) * (last - first)));
}

YearFrame YearFrameOf(const VesperSite& site, const std::vector<YearMark>& marks,
                      const PixelBox& sky, int mode) {
  const double aspect = mode == platform::graphics_mode::kMono720 ? platform::kPixelAspectMono
                                                                  : platform::kPixelAspectEga;
  return FrameOfMarks(marks, site.working.LatW < 0.0f, sky, aspect);
}

void DrawYearView(GraphicsScreen& screen, const VesperSite& site, const VesperScene& scene) {
  const Inks ink = InksFor(screen.mode());
  // The loop writes its help line after the view, in the colours it had set.
  const int foreground = screen.foreground(), background = screen.background();
  screen.ResetWindow();
  screen.FilledBox(0, 0, static_cast<float>(screen.width() - 1), 24 * 14 - 1, 0);

  const std::vector<YearMark> marks = YearMarks(site, scene);
  const YearDays days = YearDaysOf(site, scene);
  const YearLayout layout = YearLayoutOf(days);
  const YearFrame frame = YearFrameOf(site, marks, layout.sky, screen.mode());
  const YearMark& mark = CurrentMark(marks);

  // The year to the date: the marks up to the date's own, which is among them. The frame is the
  // whole year's all the same, so the figure grows in place.
  const size_t shown =
      scene.marks_to_date
          ? static_cast<size_t>(std::count_if(marks.begin(), marks.end(),
                                              [&](const YearMark& m) { return m.n <= mark.n; }))
          : marks.size();
  std::vector<PixelBox> labels = DrawSkyFrame(screen, frame, ink);
  DrawMarks(screen, frame, marks, shown, scene.show_dates, std::move(labels), ink);
  if (std::none_of(marks.begin(), marks.end(), AboveHorizon)) {
    PrintAt(screen, 7, 10, "The sun is below the horizon at this", ink.label);
    PrintAt(screen, 8, 10, "time of the day all the year", ink.label);
  }
  DrawStrip(screen, layout.day_length, days, true, mark.n, ink.day_length, ink);
  DrawStrip(screen, layout.noon_altitude, days, false, mark.n, ink.noon_altitude, ink);
  DrawMonthAxis(screen, layout.noon_altitude, ink);
  DrawPanel(screen, site, scene, frame, mark, days[static_cast<size_t>(mark.n - 1)], ink);
  screen.SetColor(foreground, background);
}

}  // namespace orb::vesper
