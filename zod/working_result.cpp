/*
 * Fills the result from the last entry of w.steps, so the steps must be in place before the call.
 */
#include "zod/working_result.h"

#include "runtime/format_template.h"

namespace orb::zod {

void ResultOfLastStep(Working& w, const char* field, float last, const char* unit,
                      std::string shown) {
  w.result.field = field;
  w.result.steps = {w.steps.back().name};
  w.result.text = runtime::Using(field, {last});
  w.result.unit = unit;
  w.result.shown = std::move(shown);
}

}  // namespace orb::zod
