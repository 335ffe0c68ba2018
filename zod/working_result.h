// The result of a working page that ends on its last step: that step's value in the field of
// the screen's cell.
#pragma once

#include <string>

#include "zod/working.h"

namespace orb::zod {

// Sets w's result from its last step (which must exist), last being that step's value.
void ResultOfLastStep(Working& w, const char* field, float last, const char* unit,
                      std::string shown);

}  // namespace orb::zod
