// The page's working folder, where "orb.dft" lives: the browser's storage mounted as a folder.
// It starts with the delivered files, and is written back to the storage whenever a file in it
// changed.
#pragma once

#include <string>

namespace orb::platform {

// Copies each file of defaults_folder that folder does not hold yet into it (written beside
// and renamed, as every save is), then makes folder the current one. False, with *error, when
// a copy or the change of folder fails.
bool PrepareWorkingFolder(const std::string& folder, const std::string& defaults_folder,
                          std::string* error);

// A text that changes whenever a file in folder is made, removed, renamed or written: the
// names, sizes, times and file numbers of its entries.
std::string FolderState(const std::string& folder);

}  // namespace orb::platform
