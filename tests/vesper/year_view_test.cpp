// The year view against the formulas: at 12:00 local mean time its marks trace graph d2's
// analemma (the extremes of declination and equation of time read back from the drawn pixels),
// the precise sun's marks stand where SunAt puts them, the bars are TrackOfDay's days, and the
// dates are labelled only on request.
#include "vesper/year_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/sun_day.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr int kViewBottom = 24 * 14 - 1;  // the view's last pixel row; row 25 is the loop's

struct SiteCase {
  const char* name;
  float lat, lloc, lst;
  bool dst;  // daylight saving from day 67 to day 305
};

// Both hemispheres, the equator, sites with a polar day and night, a clock with daylight
// saving, and sites far east and west of their zone's meridian.
const SiteCase kSites[] = {
    {"new_york_dst", 40.75f, 73.98f, 75.0f, true},  {"sydney", -33.87f, -151.21f, -150.0f, false},
    {"equator", 0.0f, 78.47f, 75.0f, false},        {"tromso", 69.65f, -18.96f, -15.0f, false},
    {"mcmurdo", -77.85f, -166.67f, -180.0f, false}, {"madrid", 40.42f, 3.70f, -15.0f, true},
};

VesperSite SiteOf(const SiteCase& c) {
  return testing::TestSite(c.lat, c.lloc, c.lst, c.dst ? 67 : 0, 305);
}

VesperScene SceneOf(SunSource source, int month, int day, double clock_minutes) {
  VesperScene s;
  s.view = VesperView::kYear;
  s.source = source;
  s.year = 2031;
  s.month = month;
  s.day = day;
  s.clock_minutes = clock_minutes;
  return s;
}

platform::GraphicsScreen Drawn(const VesperSite& site, const VesperScene& scene, int mode) {
  platform::GraphicsScreen screen;
  screen.SetMode(mode);
  DrawYearView(screen, site, scene);
  return screen;
}

YearFrame FrameOf(const VesperSite& site, const VesperScene& scene, int mode) {
  const YearLayout layout = YearLayoutOf(YearDaysOf(site, scene));
  return YearFrameOf(site, YearMarks(site, scene), layout.sky, mode);
}

int MarkInk(int mode, bool current) {
  if (mode == platform::graphics_mode::kMono720) return 1;
  return current ? kCurrentMarkColour : kMarkColour;
}

// Declination and equation of time (minute) of a place seen at 12:00 mean time from latitude
// lat: the hour angle H = EofT / 4 degree, west positive, as the sun is fast by EofT.
struct SunOnDay {
  double declination, equation_of_time;
};
SunOnDay SunOnDayOf(const model::SunPlace& p, double lat) {
  const double a = p.altitude * kDegree, z = p.azimuth * kDegree, phi = lat * kDegree;
  const double sin_dec = std::sin(phi) * std::sin(a) - std::cos(phi) * std::cos(a) * std::cos(z);
  const double hour_angle =
      std::atan2(std::sin(z) * std::cos(a),
                 std::cos(z) * std::sin(phi) * std::cos(a) + std::sin(a) * std::cos(phi));
  return {std::asin(sin_dec) / kDegree, 4.0 * hour_angle / kDegree};
}

// The sun of a drawn pixel, and how far one pixel moves it: the largest change to any of the
// eight neighbouring pixels.
struct ReadBack {
  SunOnDay value, pixel;
};
ReadBack ReadBackAt(const YearFrame& f, Pixel p, double lat) {
  ReadBack r{SunOnDayOf(FramePlace(f, p), lat), {0.0, 0.0}};
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const SunOnDay n = SunOnDayOf(FramePlace(f, {p.x + dx, p.y + dy}), lat);
      r.pixel.declination =
          std::max(r.pixel.declination, std::fabs(n.declination - r.value.declination));
      r.pixel.equation_of_time = std::max(r.pixel.equation_of_time,
                                          std::fabs(n.equation_of_time - r.value.equation_of_time));
    }
  }
  return r;
}

TEST(YearView, MeanNoonIsWhenThePackagesSunIsFastByTheEquationOfTime) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    for (const int month : {1, 7}) {  // New York's and Madrid's July clock is an hour on
      const SunDayTrack track = TrackOfDay(site, SunSource::kPackage, 2031, month, 15);
      const double clock = MeanNoonClockMinutes(site, month, 15) / 60.0;
      EXPECT_NEAR(SolarHourAt(track, clock), 12.0 + track.equation_of_time / 60.0, 1e-5);
    }
  }
}

// Graph d2 draws (-EofT(n), Sd(n)) for n = 1..365; its extremes are those of the days.
struct Extremes {
  double low_dec = 90, high_dec = -90, low_eot = 60, high_eot = -60;
};

TEST(YearView, MarksAtMeanNoonTraceGraphD2sAnalemma) {
  Extremes d2;
  for (int16_t n = 1; n <= 365; ++n) {
    d2.low_dec = std::min(d2.low_dec, static_cast<double>(model::Declination(n)));
    d2.high_dec = std::max(d2.high_dec, static_cast<double>(model::Declination(n)));
    d2.low_eot = std::min(d2.low_eot, static_cast<double>(model::EquationOfTime(n)));
    d2.high_eot = std::max(d2.high_eot, static_cast<double>(model::EquationOfTime(n)));
  }
  for (const int mode : {platform::graphics_mode::kEga640, platform::graphics_mode::kMono720}) {
    for (const SiteCase& c : kSites) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      const VesperSite site = SiteOf(c);
      const VesperScene scene =
          SceneOf(SunSource::kPackage, 4, 15, MeanNoonClockMinutes(site, 4, 15));
      const platform::GraphicsScreen screen = Drawn(site, scene, mode);
      const YearFrame frame = FrameOf(site, scene, mode);
      EXPECT_EQ(frame.facing, c.lat < 0.0f ? 180.0 : 0.0);  // toward the noon sun
      Extremes drawn;
      ReadBack low_dec, high_dec, low_eot, high_eot;
      const std::vector<YearMark> marks = YearMarks(site, scene);
      const Pixel now = FramePixel(frame, std::ranges::find_if(marks, &YearMark::current)->place);
      for (const YearMark& m : marks) {
        if (!AboveHorizon(m)) continue;
        const Pixel p = FramePixel(frame, m.place);
        // Where the figure crosses itself the scene's dot may cover a mark's.
        const bool under_now = std::abs(p.x - now.x) <= 1 && std::abs(p.y - now.y) <= 1;
        ASSERT_EQ(screen.Pixel(p.x, p.y), MarkInk(mode, under_now)) << "day " << m.n;
        const ReadBack r = ReadBackAt(frame, p, c.lat);
        const SunOnDay& v = r.value;
        if (v.declination < drawn.low_dec) drawn.low_dec = v.declination, low_dec = r;
        if (v.declination > drawn.high_dec) drawn.high_dec = v.declination, high_dec = r;
        if (v.equation_of_time < drawn.low_eot) drawn.low_eot = v.equation_of_time, low_eot = r;
        if (v.equation_of_time > drawn.high_eot) drawn.high_eot = v.equation_of_time, high_eot = r;
      }
      // Past the polar circles the sun stays down at noon for days of the year; the marks of
      // those days are not drawn, and the figure stands on the horizon.
      const bool whole = std::ranges::all_of(marks, AboveHorizon);
      EXPECT_EQ(whole, std::fabs(c.lat) < 66.6f);
      if (!whole) {
        if (mode == platform::graphics_mode::kMono720) continue;
        const int horizon = FramePixel(frame, {0.0, frame.facing}).y;
        EXPECT_LT(horizon, frame.box.bottom);
        for (int y = horizon + 2; y < frame.box.bottom; ++y) {
          for (int x = frame.box.left + 1; x < frame.box.right; ++x) {
            ASSERT_NE(screen.Pixel(x, y), kMarkColour) << x << ", " << y;
          }
        }
        continue;
      }
      EXPECT_NEAR(drawn.low_dec, d2.low_dec, low_dec.pixel.declination);
      EXPECT_NEAR(drawn.high_dec, d2.high_dec, high_dec.pixel.declination);
      EXPECT_NEAR(drawn.low_eot, d2.low_eot, low_eot.pixel.equation_of_time);
      EXPECT_NEAR(drawn.high_eot, d2.high_eot, high_eot.pixel.equation_of_time);
    }
  }
}

TEST(YearView, PreciseMarksStandWhereSunAtPutsThemAtOneStandardTime) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    // 10:30 on the clock of 8 May: standard time 9:30 where daylight saving is on.
    const VesperScene scene = SceneOf(SunSource::kPrecise, 5, 8, 10 * 60 + 30);
    const double standard = 10.5 - (c.dst ? 1.0 : 0.0);
    const int mode = platform::graphics_mode::kEga640;
    const platform::GraphicsScreen screen = Drawn(site, scene, mode);
    const YearFrame frame = FrameOf(site, scene, mode);
    for (int16_t n = 1; n <= 365; n += kMarkStep) {
      int16_t month = 0, day = 0;
      model::MonthDay(n, month, day);
      const double dst = model::DaylightSaving(site.working, n).DstHr;
      const model::SunPlace at = SunAt(site, SunSource::kPrecise, 2031, month, day, standard + dst);
      if (at.altitude < 0.0) continue;  // Tromso's and McMurdo's winter mornings
      const Pixel p = FramePixel(frame, at);
      EXPECT_GE(p.x, frame.box.left);
      EXPECT_LE(p.x, frame.box.right);
      EXPECT_GE(p.y, frame.box.top);
      EXPECT_LE(p.y, frame.box.bottom);
      EXPECT_EQ(screen.Pixel(p.x, p.y), kMarkColour) << "day " << n;
    }
  }
}

std::string TextRow(const platform::GraphicsScreen& s, int row) {
  std::string text;
  for (int col = 1; col <= platform::GraphicsScreen::kCols; ++col) {
    text += static_cast<char>(s.TextAt(row, col).ch);
  }
  return text;
}

// Stepping the date moves the highlighted mark only: the frame is the clock's.
TEST(YearView, TheFrameStaysWhileTheDateSteps) {
  for (const SiteCase& c : kSites) {
    for (const double clock : {7.0 * 60, 10.0 * 60 + 50, 12.0 * 60, 15.0 * 60 + 20}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(clock));
      const VesperSite site = SiteOf(c);
      const int mode = platform::graphics_mode::kEga640;
      const YearFrame first = FrameOf(site, SceneOf(SunSource::kPackage, 1, 1, clock), mode);
      for (int16_t n = 2; n <= 365; ++n) {
        int16_t month = 0, day = 0;
        model::MonthDay(n, month, day);
        // The same standard time on every date.
        const double on_clock = clock + 60.0 * model::DaylightSaving(site.working, n).DstHr;
        const YearFrame f = FrameOf(site, SceneOf(SunSource::kPackage, month, day, on_clock), mode);
        ASSERT_EQ(f.facing, first.facing) << month << "/" << day;
        ASSERT_EQ(f.up_min, first.up_min) << month << "/" << day;
        ASSERT_EQ(f.up_max, first.up_max) << month << "/" << day;
        ASSERT_NEAR(f.across_min, first.across_min, 1e-9) << month << "/" << day;
        ASSERT_NEAR(f.across_max, first.across_max, 1e-9) << month << "/" << day;
      }
    }
  }
}

// At a time of night all the year round there is nothing to draw but the sky over the horizon
// toward the noon sun, and a line saying so.
TEST(YearView, ShowsTheSkyOverTheHorizonWhenTheSunIsDownAllTheYear) {
  for (const SiteCase& c : {kSites[0], kSites[1], kSites[2]}) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    const VesperScene scene = SceneOf(SunSource::kPackage, 1, 10, 0);
    const int mode = platform::graphics_mode::kEga640;
    const platform::GraphicsScreen screen = Drawn(site, scene, mode);
    const YearFrame f = FrameOf(site, scene, mode);
    EXPECT_EQ(f.facing, c.lat < 0.0f ? 180.0 : 0.0);
    EXPECT_LT(f.up_min, 0.0);
    EXPECT_GT(f.up_max, 30.0);
    EXPECT_NE(TextRow(screen, 7).find("The sun is below the horizon"), std::string::npos);
  }
}

// The bars' ends in a day's column: the first and the last row of the bar's ink inside the
// frame.
struct BarEnds {
  int top = -1, bottom = -1;
};
BarEnds BarEndsAt(const platform::GraphicsScreen& s, const YearStrip& strip, int16_t n, int ink) {
  BarEnds e;
  const int x = DayColumn(strip, n);
  for (int y = strip.box.top + 1; y < strip.box.bottom; ++y) {
    if (s.Pixel(x, y) != ink) continue;
    if (e.top < 0) e.top = y;
    e.bottom = y;
  }
  return e;
}

TEST(YearView, BarsAreTheDaysOfTrackOfDay) {
  for (const SunSource source : {SunSource::kPackage, SunSource::kPrecise}) {
    for (const SiteCase& c : kSites) {
      SCOPED_TRACE(c.name);
      const VesperSite site = SiteOf(c);
      const VesperScene scene = SceneOf(source, 11, 3, 9 * 60);
      const platform::GraphicsScreen screen = Drawn(site, scene, platform::graphics_mode::kEga640);
      const YearLayout layout = YearLayoutOf(YearDaysOf(site, scene));
      const int16_t current = model::DayNumber(11, 3).xn;
      for (int16_t n = 1; n <= 365; ++n) {
        int16_t month = 0, day = 0;
        model::MonthDay(n, month, day);
        const SunDayTrack t = TrackOfDay(site, source, 2031, month, day);
        const double noon = SunAt(site, source, 2031, month, day, t.noon).altitude;
        const struct {
          const YearStrip& strip;
          double value;
          int ink;
        } bars[] = {{layout.day_length, t.set - t.rise, kDayLengthColour},
                    {layout.noon_altitude, noon, kNoonAltitudeColour}};
        for (const auto& bar : bars) {
          const int ink = n == current ? kCurrentDayColour : bar.ink;
          const BarEnds e = BarEndsAt(screen, bar.strip, n, ink);
          const int want = StripRow(bar.strip, bar.value);
          // A bar stands on 0 (the last row inside for the day length); a noon below the
          // horizon hangs from it.
          const int end = bar.value >= 0.0 ? e.top : e.bottom;
          if (n != current) {
            EXPECT_EQ(end, want) << "day " << n;
          } else {
            EXPECT_EQ(screen.Pixel(DayColumn(bar.strip, n), want), ink);
          }
        }
      }
    }
  }
}

// A word the view drew from the glyphs: the characters of one row, each 8 pixels right of the
// one before, and the top left corner of its first.
struct DrawnWord {
  int x, y;
  std::string text;
};
std::vector<DrawnWord> DrawnWords(const platform::GraphicsScreen& s) {
  std::map<std::pair<int, int>, char> cells;
  for (const platform::DrawnCharacter& d : s.drawn_characters()) {
    cells[{d.y, d.x}] = static_cast<char>(d.ch);
  }
  std::vector<DrawnWord> words;
  std::pair<int, int> last{-1, -100};
  for (const auto& [at, ch] : cells) {
    if (at.first == last.first && at.second == last.second + 8) {
      words.back().text += ch;
    } else {
      words.push_back({at.second, at.first, std::string(1, ch)});
    }
    last = at;
  }
  return words;
}

bool HasWord(const std::vector<DrawnWord>& words, const std::string& text) {
  return std::ranges::any_of(words, [&](const DrawnWord& w) { return w.text == text; });
}

TEST(YearView, DatesAreLabelledOnlyOnRequest) {
  for (const SiteCase& c : kSites) {
    for (const int clock : {8 * 60 + 30, 12 * 60, 16 * 60}) {
      const bool show = clock != 12 * 60;
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(clock) +
                   (show ? " with dates" : " without"));
      const VesperSite site = SiteOf(c);
      VesperScene scene = SceneOf(SunSource::kPackage, 2, 10, clock);
      scene.show_dates = show;
      const platform::GraphicsScreen screen = Drawn(site, scene, platform::graphics_mode::kEga640);
      const std::vector<DrawnWord> words = DrawnWords(screen);
      const auto dates = std::ranges::count_if(
          words, [](const DrawnWord& w) { return w.text.find('/') != std::string::npos; });
      // The firsts of the months whose sun is up at this time, each labelled once.
      std::vector<std::string> firsts;
      for (const YearMark& m : YearMarks(site, scene)) {
        if (m.month_first && AboveHorizon(m)) firsts.push_back(std::to_string(m.month) + "/1");
      }
      if (clock == 12 * 60) {
        EXPECT_EQ(firsts.size() == 12, std::fabs(c.lat) < 66.6f);
      }
      EXPECT_EQ(static_cast<size_t>(dates), show ? firsts.size() : 0);
      for (size_t k = 0; show && k < firsts.size(); ++k) {
        EXPECT_TRUE(HasWord(words, firsts[k])) << firsts[k];
      }
      // Inside the frame, clear of its tick labels and of the values printed right of it.
      const PixelBox sky = YearLayoutOf(YearDaysOf(site, scene)).sky;
      for (const DrawnWord& w : words) {
        if (w.text.find('/') == std::string::npos) continue;
        EXPECT_GT(w.x, sky.left) << w.text;
        EXPECT_LT(w.x + 8 * static_cast<int>(w.text.size()), sky.right) << w.text;
        EXPECT_GT(w.y, sky.top) << w.text;
        EXPECT_LT(w.y + 8, sky.bottom) << w.text;
      }
    }
  }
}

// The numbers left of the sky frame are the altitudes of their rows on the centre line:
// up from the horizon to the zenith, and down again past it.
TEST(YearView, AltitudeTicksReadTheAltitudeOfTheirRow) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteOf(c);
    const VesperScene scene = SceneOf(SunSource::kPackage, 3, 1, 12 * 60);
    const int mode = platform::graphics_mode::kEga640;
    const platform::GraphicsScreen screen = Drawn(site, scene, mode);
    const YearFrame f = FrameOf(site, scene, mode);
    int ticks = 0;
    for (const DrawnWord& w : DrawnWords(screen)) {
      if (w.x >= f.box.left || w.y < f.box.top - 8 || w.y > f.box.bottom) continue;
      if (w.text.find_first_not_of("-0123456789") != std::string::npos) continue;
      const double row = w.y + 4;  // the label is centred on its tick
      const double up =
          f.up_min + (f.box.bottom - row) / (f.box.bottom - f.box.top) * (f.up_max - f.up_min);
      EXPECT_EQ(std::stoi(w.text), std::lround(up > 90.0 ? 180.0 - up : up)) << w.text;
      EXPECT_NE(w.text, "-0");
      ++ticks;
    }
    EXPECT_GE(ticks, 3);
  }
}

TEST(YearView, PrintsTheSourceTheSideOfNoonAndTheDatesValues) {
  const struct {
    SunSource source;
    const char* says;
  } kSources[] = {{SunSource::kPackage, "package formulas"},
                  {SunSource::kPrecise, "precise sun 2031"}};
  for (const SiteCase& c : kSites) {
    for (const auto& s : kSources) {
      SCOPED_TRACE(std::string(c.name) + " " + s.says);
      const VesperSite site = SiteOf(c);
      const VesperScene scene = SceneOf(s.source, 6, 21, 13 * 60 + 5);
      const platform::GraphicsScreen screen = Drawn(site, scene, platform::graphics_mode::kEga640);
      std::string all;
      for (int row = 1; row <= 24; ++row) all += TextRow(screen, row) + "\n";
      const auto says = [&](const std::string& text) {
        EXPECT_NE(all.find(text), std::string::npos) << text << " in\n" << all;
      };
      const SunDayTrack t = TrackOfDay(site, s.source, 2031, 6, 21);
      const int minutes = static_cast<int>(std::floor((t.set - t.rise) * 60.0));
      char text[4][64];
      std::snprintf(text[0], sizeof text[0], "Day length     %d:%02d", minutes / 60, minutes % 60);
      std::snprintf(text[1], sizeof text[1], "Noon altitude %5.1f degree",
                    SunAt(site, s.source, 2031, 6, 21, t.noon).altitude);
      std::snprintf(text[2], sizeof text[2], "Declination%8.2f degree", t.declination);
      std::snprintf(text[3], sizeof text[3], "Eq. of time%8.2f min", t.equation_of_time);
      for (const char* line : text) says(line);
      says(s.says);
      // On 21 June the noon sun is north of the equator's zenith too.
      says(t.declination > c.lat ? "Noon sun to the north" : "Noon sun to the south");
      says(c.dst ? "standard time 12:05" : "standard time 13:05");
      says("THE SUN AT 13:05");
      for (const char* label : {"Latitude ", "Longitude ", "Std. Long. ", "Declination "}) {
        says(label);  // a blank before the value, 3 digits before the point and a sign too
      }
    }
  }
}

// The view draws all of rows 1-24 whatever was there, and leaves the help line's row 25 and the
// colours it was written in to the loop.
TEST(YearView, DrawsTheWholePictureAndLeavesTheHelpLineAlone) {
  for (const int mode : {platform::graphics_mode::kEga640, platform::graphics_mode::kMono720}) {
    SCOPED_TRACE(mode);
    const VesperSite site = SiteOf(kSites[1]);
    const VesperScene scene = SceneOf(SunSource::kPrecise, 12, 24, 15 * 60);
    const platform::GraphicsScreen fresh = Drawn(site, scene, mode);
    platform::GraphicsScreen dirty;
    dirty.SetMode(mode);
    const int ink = mode == platform::graphics_mode::kMono720 ? 1 : 3;
    dirty.FilledBox(0, 0, static_cast<float>(dirty.width() - 1),
                    static_cast<float>(dirty.height() - 1), ink);
    dirty.Window(0, 0, 10, 10);
    dirty.SetColor(ink, 0);
    DrawYearView(dirty, site, scene);
    for (int y = 0; y < dirty.height(); ++y) {
      for (int x = 0; x < dirty.width(); ++x) {
        ASSERT_EQ(dirty.Pixel(x, y), y <= kViewBottom ? fresh.Pixel(x, y) : ink) << x << ", " << y;
      }
    }
    EXPECT_EQ(dirty.foreground(), ink);
    EXPECT_EQ(dirty.background(), 0);
  }
}

}  // namespace
}  // namespace orb::vesper
