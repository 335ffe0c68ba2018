// Lists every include of the tree that the layer table forbids; fails when there is one.
#include <cstdio>

#include "tests/layers/include_layers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
    return 2;
  }
  const auto forbidden = orb::testing::ForbiddenIncludes(argv[1]);
  for (const auto& f : forbidden)
    std::fprintf(stderr, "%s: not a line of the layer diagram\n", f.Text().c_str());
  return forbidden.empty() ? 0 : 1;
}
