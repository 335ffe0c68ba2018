/*
 * Takes the ground-level day from command-line options to finished text. TakeGroundOption checks
 * and stores the options one at a time; GroundLevelBatch then loads parameters and settings, fills
 * in what the options left out, has the day computed and hands it to GroundOutput. A step that
 * fails ends the run with its message and empty text. CSV is cut from the same pages as the text,
 * but the hours' clock times come from the day itself.
 */
#include "zod/ground_output.h"

#include <cstdio>
#include <vector>

#include "runtime/number_argument.h"
#include "zod/batch_parameters.h"
#include "zod/ground_pages.h"
#include "zod/zod_settings.h"

namespace orb::zod {
namespace {

// The diffuse-fraction rows' keys in CSV, in the order of the page.
constexpr const char* kCorrelationKeys[] = {"package", "collares_pereira_rabl", "erbs_klein_duffie",
                                            "liu_jordan"};

void Record(std::string& out, const std::vector<std::string>& fields) {
  // Fields are joined as they stand, without quoting, so none may hold a comma, a quote or a line
  // break.
  for (size_t k = 0; k < fields.size(); ++k) out += (k > 0 ? "," : "") + fields[k];
  out += "\r\n";
}

std::string Clock(int hour, int minute) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  return text;
}

std::string Csv(const GroundDay& g) {
  std::string out;
  const TablePage diffuse = DiffuseFractionPage(g);
  Record(out, {"correlation", "diffuse_fraction", "diffuse_MJ_m2", "minus_package"});
  // Row k takes key k, so the keys must keep the order of g.diffuse, which the page follows; the
  // page's own name in c[0] is dropped.
  for (size_t k = 0; k < diffuse.rows.size(); ++k) {
    const std::vector<std::string>& c = diffuse.rows[k].cells;
    // A difference as a number, without the page's plus sign.
    const std::string minus = !c[3].empty() && c[3][0] == '+' ? c[3].substr(1) : c[3];
    Record(out, {kCorrelationKeys[k], c[1], c[2], minus});
  }
  out += "\r\n";
  const TablePage tilted = TiltedHoursPage(g);
  Record(out, {"solar_from", "solar_to", "isotropic_beam", "isotropic_sky", "isotropic_ground",
               "isotropic_total", "hdkr_beam", "hdkr_sky", "hdkr_ground", "hdkr_total"});
  for (size_t k = 0; k < tilted.rows.size(); ++k) {
    const std::vector<std::string>& c = tilted.rows[k].cells;
    std::vector<std::string> fields = {"day", ""};
    // The page has one row more than the day has hours: the last, the day's sums, keeps "day" and
    // an empty end time. An hour from 7:30 gives 07:30 and 08:30.
    if (k < g.hours.size()) {
      const GroundHour& h = g.hours[k];
      fields = {Clock(h.from_hour, h.minute), Clock(h.from_hour + 1, h.minute)};
    }
    fields.insert(fields.end(), c.begin() + 1, c.end());
    Record(out, fields);
  }
  return out;
}

}  // namespace

bool IsGroundOption(std::string_view option) {
  return option == "--kt" || option == "--ground" || option == "--rho";
}

// Call this only for a name IsGroundOption accepts: one that is neither --kt nor --ground is
// stored as Rho.
std::optional<std::string> TakeGroundOption(std::string_view option, std::string_view value,
                                            GroundOptions& o) {
  const std::string name(option);
  const runtime::NumberArgument number = runtime::ReadNumberArgument(value);
  if (!number.value) return name + ": " + number.problem;
  const bool measured = option == "--ground";
  // A measured total has no upper limit here, as the day's E.T. total is not known yet;
  // ComputeGroundDay refuses one that gives a Kt above 1.
  const std::string outside = runtime::LimitProblem(
      value, *number.value, 0.0f, measured ? std::nullopt : std::optional<float>(1.0f));
  if (!outside.empty()) return name + ": " + outside;
  if (option == "--kt") {
    o.Kt = *number.value;
  } else if (measured) {
    o.measuredMJ = *number.value;
  } else {
    o.Rho = *number.value;
  }
  // Tested after storing, so the pair is caught whichever option comes first.
  if (o.Kt && o.measuredMJ)
    return "--ground: not with --kt (the clearness index is computed from it)";
  return std::nullopt;
}

GroundBatch GroundLevelBatch(const GroundOptions& o, const std::string& settings_path) {
  params::ParamSet p;
  const std::string problem = LoadBatchParameters(o.param_file, o.overrides, p);
  if (!problem.empty()) return {"", problem};
  const SettingsReading reading = LoadSettings(settings_path);
  if (!reading.problem.empty()) return {"", reading.problem};
  // With a measured total the Kt passed here has no effect: ComputeGroundDay replaces it.
  const GroundRequest r{o.Kt.value_or(reading.settings.Kt), o.measuredMJ,
                        o.Rho.value_or(reading.settings.Rho)};
  const auto day = ComputeGroundDay(p, r);
  if (const auto* problem = std::get_if<std::string>(&day)) return {"", *problem};
  return {GroundOutput(std::get<GroundDay>(day), o.csv), ""};
}

std::string GroundOutput(const GroundDay& g, bool csv) {
  if (csv) return Csv(g);
  std::string out;
  for (const TablePage& page : {DiffuseFractionPage(g), TiltedHoursPage(g)}) {
    if (!out.empty()) out += "\n";
    for (const std::string& line : TablePageLines(page)) out += line + "\n";
  }
  return out;
}

}  // namespace orb::zod
