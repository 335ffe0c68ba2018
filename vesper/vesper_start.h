// What vesper's start-up options set on a Vesper before RunVesper: the program on the terminal
// and the web page's VESPER start the same first frame from the same options.
#pragma once

#include "vesper/vesper.h"
#include "vesper/vesper_command_line.h"

namespace orb::vesper {

// The scene's options, the parameter file and the loop at the end; a date given is kept when
// orb.dft's date is read.
void ApplyStartOptions(const VesperCommand& command, Vesper& v);

}  // namespace orb::vesper
