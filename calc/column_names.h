// The names of the report tables' columns, each with its unit in brackets, as the CSV header
// rows give them. A name stands here once, for every table that has the column, so that two
// tables holding the same quantity name it alike.
#pragma once

#include <string>

#include "calc/plane_name.h"
#include "model/radiation.h"

namespace orb::calc::column {

// A column that holds the values of one plane: its name says the plane, so that the three
// planes' tables are told apart by their headers ("direct on the tilted plane [MJ/m2]").
struct PlaneColumn {
  const char* quantity;
  const char* unit;
  std::string On(model::Plane plane) const {
    return std::string(quantity) + " on the " + PlaneName(plane) + " plane [" + unit + "]";
  }
};

// The site and the day (report a's and c's day table, a site's table in a batch).
inline constexpr const char* kSite = "site";
inline constexpr const char* kSiteName = "name";
inline constexpr const char* kLatitude = "latitude [degree]";
inline constexpr const char* kLongitude = "longitude [degree]";
inline constexpr const char* kStdLongitude = "std. longitude [degree]";
inline constexpr const char* kStandardMeridian = "standard meridian [degree]";
inline constexpr const char* kDate = "date [mm/dd]";
inline constexpr const char* kDayNumber = "day number [1-365]";
inline constexpr const char* kDaylightSaving = "daylight saving [w/ or w/o]";
inline constexpr const char* kDeclinationRad = "declination [rad]";
inline constexpr const char* kDeclination = "declination [degree]";
inline constexpr const char* kNormalRadiation = "E.T. radiation normal to the rays [W/m2]";
inline constexpr const char* kSunsetHourAngle = "sunset hour angle [degree]";
inline constexpr const char* kSunrise = "sunrise [h:mm]";
inline constexpr const char* kSunset = "sunset [h:mm]";
inline constexpr const char* kSolarNoon = "solar noon [h:mm]";
inline constexpr const char* kDayLength = "day length [h:mm]";

// The hour angle tables of report d and the plane beside them.
inline constexpr const char* kLocalTime = "local time [hhmm]";
inline constexpr const char* kSolarTime = "solar time [h:mm]";
inline constexpr const char* kHourAngle = "hour angle [degree]";
inline constexpr const char* kZenith = "zenith [degree]";
inline constexpr const char* kAzimuth = "azimuth [degree]";
inline constexpr const char* kAltitude = "altitude [degree]";
inline constexpr const char* kHorizontalIncidence = "horizontal plane [degree]";
inline constexpr const char* kVerticalIncidence = "vertical plane [degree]";
inline constexpr const char* kTiltedIncidence = "tilted plane [degree]";
inline constexpr const char* kTilt = "tilt [degree]";

// Report b's month.
inline constexpr const char* kHorizontalDayRadiation =
    "E.T. radiation on the horizontal plane [MJ/m2-day]";
inline constexpr const char* kHorizontalDayPar = "E.T. PAR on the horizontal plane [mol/m2-day]";
inline constexpr const char* kMonthRadiation =
    "month's E.T. radiation on the horizontal plane [MJ/m2-month]";
inline constexpr const char* kAverageDayRadiation =
    "average E.T. radiation on the horizontal plane [MJ/m2-day]";

// Report a: the answers at ground level and each plane's hours.
inline constexpr const char* kClearnessIndex = "clearness index [0-1]";
inline constexpr const char* kReflectance = "reflectance [0-1]";
inline constexpr const char* kDiffuseTransmission = "diffuse transmission coefficient [1]";
inline constexpr const char* kGlobalAtGround = "global radiation at ground level [MJ/m2-day]";
inline constexpr const char* kDiffuseAtGround = "diffuse radiation at ground level [MJ/m2-day]";
inline constexpr const char* kFromSolarTime = "from [solar h:mm]";
inline constexpr const char* kToSolarTime = "to [solar h:mm]";
inline constexpr const char* kGlobalShare = "Rt [share of the day]";
inline constexpr const char* kDiffuseShare = "Rd [share of the day]";
inline constexpr PlaneColumn kDirectHour{"direct", "MJ/m2"};
inline constexpr PlaneColumn kDiffuseHour{"diffuse", "MJ/m2"};
inline constexpr PlaneColumn kReflectedHour{"reflected", "MJ/m2"};
inline constexpr PlaneColumn kTotalHour{"total", "MJ/m2"};
inline constexpr PlaneColumn kParHour{"PAR", "mol/m2"};
inline constexpr PlaneColumn kDirectDay{"direct", "MJ/m2-day"};
inline constexpr PlaneColumn kDiffuseDay{"diffuse", "MJ/m2-day"};
inline constexpr PlaneColumn kReflectedDay{"reflected", "MJ/m2-day"};
inline constexpr PlaneColumn kTotalDay{"total", "MJ/m2-day"};
inline constexpr PlaneColumn kParDay{"PAR", "mol/m2-day"};

// Report c: each plane's E.T. hours and its wave band box.
inline constexpr const char* kFromLocalTime = "from [hhmm]";
inline constexpr const char* kToLocalTime = "to [hhmm]";
inline constexpr const char* kShareOfTheDay = "share of the day [%]";
inline constexpr const char* kInTheTimeFrame = "in the time frame [**]";
inline constexpr PlaneColumn kRadiationHour{"E.T. radiation", "MJ/m2"};
inline constexpr PlaneColumn kParPlaneHour{"E.T. PAR", "mol/m2"};
inline constexpr PlaneColumn kSumOfTheHours{"sum of the hours", "MJ/m2"};
inline constexpr PlaneColumn kDailyIntegral{"daily integral", "MJ/m2"};
inline constexpr PlaneColumn kTimeFrame{"time frame", "MJ/m2"};
inline constexpr PlaneColumn kWaveBand{"wave band", "MJ/m2"};
inline constexpr PlaneColumn kWaveBandInTheTimeFrame{"wave band in the time frame", "MJ/m2"};
inline constexpr PlaneColumn kBroadBand{"300-1100 nm", "MJ/m2"};
inline constexpr PlaneColumn kParBand{"400-700 nm", "MJ/m2"};
inline constexpr PlaneColumn kParBandMoles{"400-700 nm", "mol/m2"};
inline constexpr const char* kTimeFrameShare = "time frame / sum of the hours [%]";
inline constexpr const char* kWaveBandInTheTimeFrameShare =
    "wave band in the time frame / sum of the hours [%]";
inline constexpr const char* kTimeFrameFrom = "time frame from [h]";
inline constexpr const char* kTimeFrameTo = "time frame to [h]";
inline constexpr const char* kWaveBandFrom = "wave band from [nm]";
inline constexpr const char* kWaveBandTo = "wave band to [nm]";

}  // namespace orb::calc::column
