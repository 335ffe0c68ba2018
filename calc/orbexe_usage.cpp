#include "calc/orbexe_usage.h"

#include "calc/batch_options.h"
#include "calc/batch_report.h"
#include "calc/edit_menus.h"
#include "calc/site_list.h"
#include "runtime/number_argument.h"

namespace orb::calc {
namespace {

std::string Limits(std::optional<float> lower, std::optional<float> upper) {
  if (lower && upper) return runtime::NumberText(*lower) + " to " + runtime::NumberText(*upper);
  if (lower) return "at least " + runtime::NumberText(*lower);
  if (upper) return "at most " + runtime::NumberText(*upper);
  return "no limit";
}

std::string MainLimits(int line) {
  return Limits(LowerLimit(MainParamForm(), line), UpperLimit(MainParamForm(), line));
}

std::string TableNames() {
  std::string text;
  for (const char report : {'a', 'b', 'c', 'd'}) {
    text += "  ";
    text += report;
    text += ':';
    for (const std::string& name : ReportTableNames(report)) text += " \"" + name + "\"";
    text += '\n';
  }
  return text;
}

}  // namespace

// Kept beside the man page orbexe(1) and the README's settings table.
std::string OrbexeHelpText() {
  const std::string fraction = Limits(kFractionLowest, kFractionHighest);
  return std::string(kUsageLine) +
         "\n"
         "\n"
         "Without options orbexe is the solar calculator on the terminal's screen; it keeps\n"
         "its parameters in \"orb.dft\" in the current folder.\n"
         "\n"
         "  --report a|b|c|d  print a report of the Run menu to standard output, without a\n"
         "                    screen, for the parameters of orb.dft (read, never written):\n"
         "                      a  hourly radiation of the day, E.T. and at ground level\n"
         "                      b  daily E.T. radiation of the month, horizontal plane\n"
         "                      c  hourly E.T. radiation on the horizontal, vertical and\n"
         "                         tilted planes\n"
         "                      d  solar angles and angles of incidence, hour by hour\n"
         "  --param-file FILE the parameters from FILE instead of orb.dft\n"
         "  --lat DEG         local latitude, north positive (" +
         Limits(kLatitudeLowest, kLatitudeHighest) +
         ")\n"
         "  --lon DEG         local longitude, west positive, east negative (" +
         MainLimits(2) +
         ")\n"
         "  --std-lon DEG     standard meridian of the time zone, west positive (" +
         MainLimits(3) +
         ")\n"
         "  --date MM/DD      the date: month " +
         MainLimits(4) + ", day " + MainLimits(5) +
         ", a day the month has\n"
         "  --tilt DEG        surface tilt from the horizontal (" +
         MainLimits(6) +
         ")\n"
         "  --azimuth DEG     surface azimuth, due south 0, east negative (" +
         MainLimits(7) +
         ")\n"
         "  --dst on|off      daylight saving on the days of the parameter file's rule\n"
         "  --kt KT           report a: the day's clearness index, " +
         fraction +
         " (default 0.75)\n"
         "  --ground MJ       report a: the day's measured radiation at ground level,\n"
         "                    MJ/m², at least 0; the clearness index is computed from it\n"
         "                    (not with --kt)\n"
         "  --rho RHO         report a: the ground reflectance, " +
         fraction +
         " (default 0.2)\n"
         "  --csv             the tables as CSV (RFC 4180): a header row naming each column\n"
         "                    and its unit, numbers at full single precision, a blank line\n"
         "                    between tables\n"
         "  --table NAME      only the table of that name (see below)\n"
         "  --sites FILE      the report once for each site of FILE, a CSV file of rows\n"
         "                    latitude,longitude,standard meridian[,name], or the same\n"
         "                    separated by tabs (a first row of names is a header; not with\n"
         "                    --lat, --lon, --std-lon). Each site's tables follow a line\n"
         "                    \"Site N (name): latitude .., longitude .., standard meridian\n"
         "                    ..\"; with --csv a table of its own, \"site,name,latitude\n"
         "                    [degree],longitude [degree],standard meridian [degree]\" (no\n"
         "                    name, no name column). FILE - is standard input; a row holds\n"
         "                    at most " +
         std::to_string(kMaxSiteRowBytes) +
         " bytes\n"
         "  --init            copy the delivered orb.dft into the current folder; one that\n"
         "                    is there is never replaced\n"
         "  -h, --help        print this help and exit\n"
         "  --version         print the version, the copyright and the licence, and exit\n"
         "An option's value follows it after a blank or an equals sign (--lat=40.5). Numbers\n"
         "are read as the parameter forms read them (40.5, .5, 1E+20); a text with anything\n"
         "after its number, or a number beyond single precision, is refused. \"--\" ends the\n"
         "options.\n"
         "\n"
         "Tables of each report, for --table:\n" +
         TableNames() +
         "\n"
         "Exit status: 0 done; 1 standard output could not be written, the report did not fit\n"
         "in memory, --init did not copy (orb.dft is already there, or no delivered one), no\n"
         "orb.dft on a start on the screen, or no usable terminal; 2 a bad option or value,\n"
         "or a parameter or sites file that cannot be read or is not right.\n"
         "\n"
         "Settings (environment variables) of the calculator on its screen; the reports of\n"
         "--report read none of them:\n"
         "  ORB_ADAPTER  mono or colour (default colour): the display adapter\n"
         "  COMSPEC      the command interpreter for child programs and the gateway to DOS\n"
         "               (default $SHELL, else /bin/sh)\n"
         "  PATH         where ORBgraph, OrbHelp, ZOD, VESPER and list are looked for, after\n"
         "               orbexe's own folder\n"
         "  ESCDELAY     milliseconds Esc waits for the rest of a key's sequence (default 25)\n"
         "  ORB_MOUSE    off: the mouse stays the terminal's; else a click chooses as Enter does\n"
         "  PAGER        the viewer of \"List any text file\" when there is no list program\n"
         "               (default less, else more)\n"
         "  TERM         the terminal's type\n";
}

}  // namespace orb::calc
