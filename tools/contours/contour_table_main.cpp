// orb_contour_table [file]: writes the global view's table of contour lines to the file, or
// to the standard output.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/contours/contour_table.h"

int main(int argc, char** argv) {
  const std::string text = orb::tools::ContourTableText();
  if (argc < 2) {
    std::cout << text;
    return std::cout.good() ? 0 : 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
