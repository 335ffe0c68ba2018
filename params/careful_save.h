// The save of the parameter file, through platform/file_write.h: the new text goes beside the
// file and is renamed over it (through links, keeping its mode, owner and other names), so a
// kill or a full disk leaves the old file whole; its failures end the program with the
// messages the calculator has always given.
#pragma once

#include <string>

namespace orb::params {

// A failure ends the program (runtime::ProgramEnd) with "Disk full", "Permission denied" or
// "Path/File access error", naming the path as given; a name that is no regular file (a
// folder, a device, a named pipe) is never written into nor replaced.
void SaveTextCarefully(const std::string& path, const std::string& text);

// Removes a "<file>.new" that a save of earlier versions left behind when it was cut short (a
// kill, a power cut).
void RemoveUnfinishedSave(const std::string& path);

}  // namespace orb::params
