// Every site and day the parameter forms accept goes through the whole model without leaving
// the hour table, dividing by zero or producing negative radiation. The sanitizers of the test
// build turn any such fault into a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "tests/model/site.h"

namespace orb::model {
namespace {

struct Outcome {
  bool rowsInTable = true;
  bool radiationFine = true;  // finite and never negative, for finite inputs
  bool allNumbers = true;     // no day quantity or hour-table value is NaN
};

bool AnyNaN(std::initializer_list<float> values) {
  for (const float v : values) {
    if (std::isnan(v)) return true;
  }
  return false;
}

// Runs a whole day the way the reports do and checks what must hold whatever the input.
Outcome RunDay(WorkingCopies w, int16_t xn, float tilt, float surfAz) {
  SolarDay d;
  d.xn = xn;
  SunDay(w, d);
  Outcome out;
  out.rowsInTable = d.HrCount >= 0 && d.HrCount <= kLastHourRow - 1 && d.FirstRow >= 0 &&
                    d.FirstRow <= 1 && d.LastRow <= kLastHourRow && d.LastRow >= d.FirstRow - 1;
  HourTable(w, d, tilt, surfAz);
  out.allNumbers =
      !AnyNaN({d.Gsc, d.Sd, d.EofT, d.Offset, d.Noon, d.NoonH, d.NoonM, d.SunsetHA, d.DayLen,
               d.DayLenH, d.DayLenM, d.RiseH, d.RiseM, d.SetH, d.SetM, d.Zn, d.An});
  for (int16_t r = d.FirstRow; r <= d.LastRow; ++r) {
    if (AnyNaN({d.LocalTime[r], d.HA[r], d.Zenith[r], d.SunAz[r], d.IncTilt[r], d.IncVert[r]})) {
      out.allNumbers = false;
    }
  }
  const float dayK = DayK(d.Gsc), hourK = HourK(d.Gsc);
  for (Plane plane : {Plane::Horizontal, Plane::Vertical, Plane::Tilted}) {
    w.TiltW = plane == Plane::Horizontal ? 0.0f : plane == Plane::Vertical ? 90.0f : tilt;
    PlaneTrig(w, d);
    const float h = Hday(d, plane, dayK);
    if (!(h >= 0.0f && std::isfinite(h))) out.radiationFine = false;
    for (int16_t r = static_cast<int16_t>(d.FirstRow + 1); r <= d.LastRow; ++r) {
      const float e = Ehour(d, plane, r, hourK);
      if (!(e >= 0.0f && std::isfinite(e))) out.radiationFine = false;
    }
  }
  return out;
}

TEST(Robustness, EveryLatitudeAndDay) {
  for (float lat = -90.0f; lat <= 90.0f; lat += 5.0f) {
    for (int16_t xn = 1; xn <= 365; ++xn) {
      const Outcome out = RunDay(test::SiteAt(lat), xn, 45.0f, 0.0f);
      ASSERT_TRUE(out.rowsInTable) << lat << " " << xn;
      ASSERT_TRUE(out.radiationFine) << lat << " " << xn;
    }
  }
}

TEST(Robustness, DaylightSavingAndTurnedPlanes) {
  WorkingCopies w = test::DefaultSite();
  w.DstOnW = 1.0f;
  for (float lat : {-66.0f, 0.0f, 66.0f, 89.0f}) {
    w.LatW = lat;
    for (int16_t xn = 1; xn <= 365; xn = static_cast<int16_t>(xn + 7)) {
      for (float surfAz : {-180.0f, -45.0f, 90.0f, 360.0f}) {
        const Outcome out = RunDay(w, xn, 135.0f, surfAz);
        ASSERT_TRUE(out.rowsInTable && out.radiationFine) << lat << " " << xn << " " << surfAz;
      }
    }
  }
}

TEST(Robustness, OddButAcceptedInputs) {
  struct Case {
    float lat, lloc, lst, tilt;
    int16_t xn;
  };
  for (const Case c : {
           Case{95.0f, 74.5f, 75.0f, 45.0f, 172},
           Case{-95.0f, 74.5f, 75.0f, 45.0f, 172},
           Case{1000.0f, 0.0f, 0.0f, 45.0f, 10},
           Case{40.5f, 74.5f, 75.0f, 45.0f, 0},
           Case{40.5f, 74.5f, 75.0f, 45.0f, -5},
           Case{40.5f, 74.5f, 75.0f, 45.0f, 366},
           Case{40.5f, 74.5f, 75.0f, 45.0f, 32767},
           Case{40.5f, 74.5f, 75.0f, 45.0f, -32768},
           Case{40.5f, 2000.0f, -2000.0f, 45.0f, 172},  // sunrise days away from the clock's day
           Case{0.0f, 0.0f, 0.0f, -45.0f, 81},
           Case{90.0f, 0.0f, 0.0f, 90.0f, 81},
           Case{-90.0f, 0.0f, 0.0f, 0.0f, 172},
           Case{40.5f, 0.0f, 0.0f, 1e6f, 100},
       }) {
    WorkingCopies w = test::DefaultSite();
    w.LatW = c.lat;
    w.LlocW = c.lloc;
    w.LstW = c.lst;
    const Outcome out = RunDay(w, c.xn, c.tilt, 0.0f);
    EXPECT_TRUE(out.rowsInTable) << c.lat << " " << c.lloc << " " << c.xn;
    EXPECT_TRUE(out.radiationFine) << c.lat << " " << c.lloc << " " << c.xn;
  }
}

// The largest finite values a number field takes, in each of the site's angles and in the
// surface's: the day is absurd, but every quantity of it is still a number and the radiation
// is as fine as ever.
TEST(Robustness, ExtremeFiniteInputsGiveNumbers) {
  for (const float v : {3.4028235e38f, -3.4028235e38f, 1.1e38f, -1.1e38f, 1e30f}) {
    for (int field = 0; field < 5; ++field) {
      WorkingCopies w = test::DefaultSite();
      float tilt = 45.0f, surfAz = 0.0f;
      if (field == 0) w.LatW = v;
      if (field == 1) w.LlocW = v;
      if (field == 2) w.LstW = v;
      if (field == 3) tilt = v;
      if (field == 4) surfAz = v;
      const Outcome out = RunDay(w, 172, tilt, surfAz);
      EXPECT_TRUE(out.allNumbers) << v << " in field " << field;
      EXPECT_TRUE(out.radiationFine) << v << " in field " << field;
    }
  }
}

// Values no one should type, but a number field accepts: the hour table must still hold.
TEST(Robustness, AbsurdMagnitudesStayInTheTable) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float v : {1e9f, -1e9f, 3e38f, -3e38f, inf, -inf, nan}) {
    for (int field = 0; field < 4; ++field) {
      WorkingCopies w = test::DefaultSite();
      float tilt = 45.0f;
      if (field == 0) w.LatW = v;
      if (field == 1) w.LlocW = v;
      if (field == 2) w.LstW = v;
      if (field == 3) tilt = v;
      EXPECT_TRUE(RunDay(w, 172, tilt, v).rowsInTable) << v << " in field " << field;
    }
  }
}

}  // namespace
}  // namespace orb::model
