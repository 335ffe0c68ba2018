// Replacing a file's text as careful editors do. Where the file's folder takes a new file,
// the text goes into "<file>.new" beside it, is flushed to the disk and renamed over the
// old file, so a kill or a full disk leaves the old file whole. A symbolic link is followed
// to its target, and the new file is made in the target's folder, so the link stays a
// link. The new file gets the old one's mode and owner; where the owner cannot be kept, or
// the file has other names (hard links, which a rename would split from it), or the folder
// takes no new file, the old file is rewritten in place and flushed instead.
#pragma once

#include <string>

namespace orb::params {

// A failure ends the program (runtime::ProgramEnd) with "Disk full", "Permission denied" or
// "Path/File access error", naming the path as given.
void SaveTextCarefully(const std::string& path, const std::string& text);

// Removes a "<file>.new" that a save cut short (a kill, a power cut) left behind.
void RemoveUnfinishedSave(const std::string& path);

}  // namespace orb::params
