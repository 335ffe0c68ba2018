/*
 * Computes a year of sun errors without a user at the screen and delivers it as CSV or as a drawn
 * graph. RunZodBatch loads the parameters, applies the overrides, checks the latitude and then
 * makes the working copies on which the later steps compute. RunYear settles the year, and the
 * action chooses between WriteGraph and ErrorYearCsv, both fed by YearErrors. A failure before
 * that choice ends with status 2 and no result written.
 */
#include "zod/year_error_export.h"

#include <cstdio>
#include <optional>

#include "graphs/graph_frame.h"
#include "model/calendar.h"
#include "params/param_file.h"
#include "platform/png_snapshot.h"
#include "platform/standard_output.h"
#include "platform/svg_picture.h"
#include "program/param_overrides.h"
#include "runtime/program_end.h"
#include "ui/display_values.h"
#include "zod/year_error_graph.h"
#include "zod/zod.h"

namespace orb::zod {
namespace {

// The comma goes out before the test, so a missing value still leaves an empty field and the
// columns after it keep their places.
void AppendNumber(std::string& out, const std::optional<double>& v, const char* format) {
  out += ',';
  if (!v) return;
  char text[32];
  std::snprintf(text, sizeof text, format, *v);
  out += text;
}

// The order of these four calls must match the header line in ErrorYearCsv, for both sources.
void AppendErrors(std::string& out, const YearErrorDay& d, ErrorSource source) {
  AppendNumber(out, ErrorOf(d, ErrorQuantity::kDeclination, source), "%.4f");
  AppendNumber(out, ErrorOf(d, ErrorQuantity::kEquationOfTime, source), "%.4f");
  AppendNumber(out, ErrorOf(d, ErrorQuantity::kSunrise, source), "%.4f");
  AppendNumber(out, ErrorOf(d, ErrorQuantity::kSunset, source), "%.4f");
}

// Precise times are held in standard time: 5.25 with a daylight-saving hour of 1 becomes 6.25, and
// a missing time stays missing.
std::optional<double> ClockHour(const std::optional<double>& standard, float dst) {
  if (!standard) return std::nullopt;
  return *standard + dst;
}

// The year of the run: --year, else zod.dft's, else the clock's.
bool RunYear(const Zod& z, const CompareRequest& request, int* year, FILE* errors) {
  // A given year returns before zod.dft is opened, so an unreadable settings file cannot stop such
  // a run.
  if (request.year) {
    *year = *request.year;
    return true;
  }
  const SettingsReading reading = LoadSettings(z.settings_path);
  if (!reading.problem.empty()) {
    std::fprintf(errors, "zod: %s (--year gives the year without it)\n", reading.problem.c_str());
    return false;
  }
  *year = YearOf(reading.settings, z.ui.machine.clock.Now().year);
  return true;
}

int WriteGraph(Zod& z, const GraphRequest& command, int year, FILE* errors) {
  platform::Machine& machine = z.ui.machine;
  machine.SetTextMode();
  // Shapes are kept only for a picture in vectors.
  if (!command.svg_path.empty()) machine.graphics.RecordDrawing(true);
  // The result is dereferenced at once, so command.name must already be one of the names in
  // YearGraphEntries.
  const YearGraph graph = *YearGraphNamed(command.name);
  graphs::EnterGraphMode(z.ui, std::string("zod_year_") + command.name);
  DrawYearErrorGraph(z.ui, graph, YearErrors(year, z.working), year, z.working);
  std::string error;
  if (!command.png_path.empty() &&
      !platform::WritePng(machine.graphics, command.png_path, &error,
                          platform::SnapshotShape::kNative, command.scale)) {
    std::fprintf(errors, "zod: %s\n", error.c_str());
    return 1;
  }
  // Reached only when the PNG was written or not asked for; a failed PNG ends the run before the
  // SVG is tried.
  if (!command.svg_path.empty() &&
      !platform::WriteSvg(machine.graphics, command.svg_path, &error, command.scale)) {
    std::fprintf(errors, "zod: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

std::string ErrorYearCsv(int year, const std::vector<YearErrorDay>& days,
                         const model::WorkingCopies& w) {
  std::string out =
      "date,day_number,precise_declination_deg,precise_eot_min,precise_sunrise_h,"
      "precise_sunset_h,package_declination_minus_precise_deg,package_eot_minus_precise_min,"
      "package_sunrise_minus_precise_min,package_sunset_minus_precise_min,"
      "spencer_declination_minus_precise_deg,spencer_eot_minus_precise_min,"
      "spencer_sunrise_minus_precise_min,spencer_sunset_minus_precise_min\r\n";
  out.reserve(out.size() + days.size() * 128);
  for (const YearErrorDay& d : days) {
    char head[32];
    std::snprintf(head, sizeof head, "%04d-%02d-%02d,%d", year, d.month, d.day, d.xn);
    out += head;
    // Needed for the two precise clock times only: the differences come from standard times on
    // both sides, where the hour would cancel.
    const float dst = model::DaylightSaving(w, d.xn).DstHr;
    AppendNumber(out, d.precise.Sd, "%.4f");
    AppendNumber(out, d.precise.EofT, "%.4f");
    AppendNumber(out, ClockHour(d.precise.Rise, dst), "%.5f");
    AppendNumber(out, ClockHour(d.precise.Set, dst), "%.5f");
    AppendErrors(out, d, ErrorSource::kPackage);
    AppendErrors(out, d, ErrorSource::kSpencer);
    out += "\r\n";
  }
  return out;
}

int RunZodBatch(platform::Machine& machine, const ZodCommand& command, FILE* errors) {
  Zod z(machine);
  const CompareRequest& request = command.compare;
  z.param_path = request.param_file;
  ui::ScreenSetup(machine, z.ui.display);
  try {
    params::ParamLoad(z.param_path, z.params, z.working);
  } catch (const runtime::ProgramEnd& end) {
    std::fprintf(errors, "zod: %s\n", end.what());
    return 2;
  }
  program::ApplyOverrides(request.overrides, z.params);
  // Checked after the overrides, so that the latitude judged is the one the run will use.
  if (const std::string problem = program::LatitudeProblem(z.param_path, z.params.Lat());
      !problem.empty()) {
    std::fprintf(errors, "zod: %s\n", problem.c_str());
    return 2;
  }
  // Must follow the overrides, because the year's errors and the graph read z.working and would
  // otherwise miss them.
  params::MakeWorkingCopies(z.params, z.working);
  int year = 0;
  if (!RunYear(z, request, &year, errors)) return 2;
  if (command.action == ZodCommand::Action::kGraph) {
    return WriteGraph(z, command.graph, year, errors);
  }
  return platform::PrintAndCloseStandardOutput(
      "zod", ErrorYearCsv(year, YearErrors(year, z.working), z.working));
}

}  // namespace orb::zod
