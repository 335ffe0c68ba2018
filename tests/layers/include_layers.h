// The layer rule read from the sources: every #include "..." in the tree is an edge from the
// including file's folder to the included file's folder, and the layer table says which edges
// the layer diagram draws.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orb::testing {

// One edge the layer table does not allow, as "calc/menu.cpp:3: platform/terminal/x.h".
struct ForbiddenInclude {
  std::string file;  // relative to the repository root
  int line = 0;
  std::string include;
  std::string Text() const { return file + ":" + std::to_string(line) + ": " + include; }
};

// The includes of every C++ source under root (build trees and hidden folders left out) that
// the layer table forbids, including those of files in folders the table does not know.
std::vector<ForbiddenInclude> ForbiddenIncludes(const std::filesystem::path& root);

}  // namespace orb::testing
