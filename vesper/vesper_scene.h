// What VESPER shows: the site and surface of orb.dft, and the scene of one frame (the view, the
// date and clock time, and whose sun: the package's formulas or the precise sun).
#pragma once

#include "model/working_copies.h"
#include "params/param_set.h"

namespace orb::vesper {

// Whose sun the pictures follow: the package's fitted formulas in single precision, as every
// report computes them, or Meeus's solar coordinates in double (model/precise_sun.h).
enum class SunSource { kPackage, kPrecise };

// The three pictures, by the keys that choose them.
enum class VesperView { kSky = 1, kGnomon = 2, kYear = 3 };

// The site, its clock and the surface, from the parameter file.
struct VesperSite {
  model::WorkingCopies working;  // LatW, LlocW, LstW and the daylight-saving copies
  float tilt = 0.0f;             // the surface's tilt from the horizontal, degree
  float surface_azimuth = 0.0f;  // degree from south, west positive
};

// The site of p; p's date is the scene's, not the site's.
VesperSite SiteFrom(params::ParamSet p);

struct VesperScene {
  VesperView view = VesperView::kSky;
  SunSource source = SunSource::kPackage;
  int year = 2026;  // the precise sun's year, and the calendar of the date keys
  int month = 6;
  int day = 21;
  // The site's clock, minutes after midnight, as the package's reports give it: standard time
  // with the daylight-saving hour added on the days it applies.
  double clock_minutes = 12 * 60;
  bool show_dates = false;  // the year view's marks labelled with their dates
  // The year view's marks only from 1 January to the date, the analemma built so far: as the
  // year plays, the figure grows. Else the whole year's, the date highlighted in it.
  bool marks_to_date = false;
};

}  // namespace orb::vesper
