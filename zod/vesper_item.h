// ZOD's Vesper item: VESPER, the sun's path in motion, started with ZOD's choices.
#pragma once

#include <string>

#include "zod/zod.h"

namespace orb::zod {

// The command line the item runs: "VESPER --year Y --sun package|precise", with
// "--param-file F" (quoted for the shell) when ZOD reads a file other than orb.dft of its folder.
std::string VesperCommandLine(const Zod& z);

// Runs VESPER through the machine's command interpreter and waits for it; ZOD's bar is drawn
// again in text mode afterwards.
void VesperItem(Zod& z);

}  // namespace orb::zod
