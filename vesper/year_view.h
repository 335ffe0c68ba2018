// VESPER's third view, the year: the sun at one time of the clock every few days, the marks
// tracing the analemma in a window of the sky, and under it the day length and the noon
// altitude of every day of the year, the scene's date marked and its values printed.
#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics_screen.h"
#include "vesper/vesper_scene.h"
#include "vesper/year_marks.h"

namespace orb::vesper {

// The day length, hours, and the altitude of the sun at solar noon, degree, of one day, from
// TrackOfDay and SunAt at its noon.
struct YearDay {
  double day_length = 0.0;
  double noon_altitude = 0.0;
};
using YearDays = std::array<YearDay, 365>;  // day number n at [n - 1]
YearDays YearDaysOf(const VesperSite& site, const VesperScene& scene);

// A bar graph over the year: one pixel column a day, values low (the last row inside the
// frame) to high (the first row inside it).
struct YearStrip {
  PixelBox box;  // the frame; the bars stand inside it
  double low = 0.0, high = 0.0;
};

// Where the view puts its parts on a screen of mode 9 or 3: the sky frame of the marks and the
// two bar graphs. The noon altitudes reach below 0 only at sites with a polar night; their
// graph then runs from -30 degree, else from 0.
struct YearLayout {
  PixelBox sky;
  YearStrip day_length;
  YearStrip noon_altitude;
};
YearLayout YearLayoutOf(const YearDays& days);

// The pixel column of day n in a strip, and the row of a value in it.
int DayColumn(const YearStrip& strip, int16_t n);
int StripRow(const YearStrip& strip, double value);

// The frame the view draws the marks in.
YearFrame YearFrameOf(const VesperSite& site, const std::vector<YearMark>& marks,
                      const PixelBox& sky, int mode);

// The marks' colours on the 16-colour screen (1 on the mono one).
inline constexpr int kMarkColour = 14;
inline constexpr int kCurrentMarkColour = 12;
inline constexpr int kDayLengthColour = 9;
inline constexpr int kNoonAltitudeColour = 6;
inline constexpr int kCurrentDayColour = 14;

void DrawYearView(platform::GraphicsScreen& screen, const VesperSite& site,
                  const VesperScene& scene);

}  // namespace orb::vesper
