// The parameter file "orb.dft": the 19 parameters, one number per line, lines ended by CR LF.
// The calculator reads it at start and writes it after every main-menu item; the graphs
// program reads it at its start.
#pragma once

#include <string>

#include "params/param_set.h"

namespace orb::params {

inline constexpr const char* kParamFileName = "orb.dft";

// Reads the 19 numbers, then makes the working copies and applies the latitude-range bound,
// the range's first latitude and step taken to the seven digits the file keeps first, so that
// a start and quit with no edit saves the file that the next start reads back unchanged.
// A missing file ends the program with "File not found", a short one with "Input past end of
// file" (runtime::ProgramEnd).
void ParamLoad(const std::string& path, ParamSet& p, model::WorkingCopies& w);

// Writes the 19 numbers, as SaveTextCarefully (params/careful_save.h) does: a failing write
// ("Disk full", "Permission denied", "Path/File access error") ends the program with the old
// file intact wherever its folder takes a new file beside it.
void ParamSave(const std::string& path, const ParamSet& p);

// The file's content for a parameter set.
std::string ParamFileText(const ParamSet& p);

}  // namespace orb::params
