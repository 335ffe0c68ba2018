// The parameters of a run without a screen: those of its parameter file with the command
// line's overrides over them, as every batch action of zod reads them.
#pragma once

#include <string>

#include "params/param_set.h"
#include "program/param_overrides.h"

namespace orb::zod {

// Reads param_file into p and puts overrides over it. Returns the problem that stops the run
// (the file's own message, "File not found (orb.dft)", or a latitude off the Earth); empty when
// p holds the run's parameters.
std::string LoadBatchParameters(const std::string& param_file,
                                const program::ParamOverrides& overrides, params::ParamSet& p);

}  // namespace orb::zod
