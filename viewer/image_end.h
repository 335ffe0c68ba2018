// Where the program's load image ends in its own file: the manual block starts there.
#pragma once

#include <cstdint>
#include <optional>

#include "viewer/own_file.h"

namespace orb::viewer {

// An ELF executable ends at the furthest of its header tables, its program segments' file
// contents and its sections' contents. Any other file is taken as a DOS executable whose header
// gives the image's size in 512-byte pages and the bytes used of the last one. Nothing when the
// header puts the end before the file's first byte or cannot be made sense of.
std::optional<uint64_t> LoadImageEnd(OwnFile& file);

}  // namespace orb::viewer
