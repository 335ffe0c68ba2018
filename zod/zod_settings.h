// ZOD's own settings, kept in "zod.dft" beside "orb.dft": the year of the precise sun and the
// lab's model choices. ZOD reads orb.dft for the site, date and surface and never writes it;
// this small file is the only one it saves, and only when the user changes a setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb::zod {

inline constexpr const char* kSettingsFileName = "zod.dft";

// The years the precise sun is offered for. Its theory is checked against a modern ephemeris
// over 1950-2050 and stays within a fraction of a minute of time for centuries around it.
inline constexpr int kFirstYear = 1800;
inline constexpr int kLastYear = 2200;

// Which sun the sun-path pictures follow: the package's fitted formulas or the precise sun.
enum class SunChoice { kPackage, kPrecise };

// Hottel's four climate types, in the order of his table.
enum class Climate { kTropical = 1, kMidlatitudeSummer, kSubarcticSummer, kMidlatitudeWinter };

struct ZodSettings {
  int year = 0;  // 0: the current year of the computer's clock
  SunChoice sun = SunChoice::kPackage;
  float altitude = 0.0f;  // the site's height above sea level, m
  Climate climate = Climate::kMidlatitudeSummer;
  float Kt = 0.5f;   // a day's clearness index for the ground-level screens
  float Rho = 0.2f;  // ground reflectance

  bool operator==(const ZodSettings&) const = default;
};

// Hottel's fit holds for sites up to 2.5 km above sea level.
inline constexpr float kHighestAltitude = 2500.0f;

// The year the precise sun is computed for: the setting, or this_year when it is 0.
int YearOf(const ZodSettings& s, int this_year);

// The file's text: one "name=value" line each, CR LF ended as orb.dft's lines are.
std::string SettingsText(const ZodSettings& s);

// Reads the text of a settings file. A line it cannot take names itself: "line 3: \"kt=2\" is
// out of range (0 to 1)". Blank lines are skipped; a setting left out keeps its default.
struct SettingsReading {
  ZodSettings settings;
  std::string problem;  // empty when the whole text was taken
};
SettingsReading ReadSettingsText(std::string_view text);

// Reads the file at path. A missing file is the first start: the defaults, no problem. One that
// cannot be read or taken gives the defaults and a problem that names the file; the file is
// left as it is.
SettingsReading LoadSettings(const std::string& path);

// Saves through the package's careful save (a new file renamed over the old one). Returns the
// message of a failure, which leaves the old file whole; nothing when it was saved.
std::optional<std::string> SaveSettings(const std::string& path, const ZodSettings& s);

// The climate's name as the file and the screens write it: "midlatitude summer".
std::string_view ClimateName(Climate c);

}  // namespace orb::zod
