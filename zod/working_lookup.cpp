/*
 * Finds the maker of a working page from its id. Report b's quantities are tried first by their
 * whole id, then the id's prefix picks one of the other makers. An id that matches nothing gives
 * an empty optional, which the caller must test.
 */
#include "zod/working_lookup.h"

#include <variant>

#include "params/param_file.h"
#include "zod/clear_day_working.h"
#include "zod/compare_working.h"
#include "zod/ground_working.h"
#include "zod/precise_working.h"
#include "zod/report_b_working.h"
#include "zod/solar_constant_working.h"
#include "zod/spencer_working.h"

namespace orb::zod {

std::optional<Working> LabWorkingFor(std::string_view id, const params::ParamSet& p,
                                     const ZodSettings& s, std::string_view param_file,
                                     int this_year) {
  if (auto page = WorkingFor(id, p, param_file)) return page;
  if (id.starts_with("compare-")) return CompareWorkingFor(id, p, param_file);
  if (id.starts_with("spencer-")) return SpencerWorkingFor(id, p, param_file);
  if (id.starts_with("precise-")) {
    // This test comes before YearOf, so with this_year 0 there is no page even when s holds a
    // year.
    if (this_year == 0) return std::nullopt;
    return PreciseWorkingFor(id, p, YearOf(s, this_year), param_file);
  }
  // p is const, so the working copies are made from a local set, and the tilt and surface azimuth
  // are read from that same set.
  params::ParamSet copy = p;
  model::WorkingCopies w;
  params::MakeWorkingCopies(copy, w);
  if (id.starts_with("constant-"))
    return SolarConstantWorkingFor(id, w, copy.Tilt(), copy.SurfAz());
  if (id.starts_with("clear-")) return ClearDayWorkingFor(id, w, copy.Tilt(), s);
  if (id.starts_with("ground-")) {
    const auto day = ComputeGroundDay(p, GroundRequest{s.Kt, std::nullopt, s.Rho});
    // A result other than a GroundDay gives no page and falls through to the empty return.
    if (const auto* g = std::get_if<GroundDay>(&day)) return GroundWorking(*g, id);
  }
  return std::nullopt;
}

std::string WorkingIdsText() {
  std::string ids;
  for (const WorkingQuantity& q : ReportBQuantities()) {
    if (!ids.empty()) ids += ", ";
    ids += q.id;
  }
  return ids +
         "; compare-noon-altitude, compare-noon-azimuth, compare-day-vertical, compare-day-tilted; "
         "constant-..., clear-..., ground-... as their pages' key lines name them";
}

}  // namespace orb::zod
