// orb_manual_packer: packs the manual's sources into the block the viewer carries, and appends
// a block to a freshly linked viewer.
//
//   orb_manual_packer <outline.txt> <block file>
//   orb_manual_packer --attach <block file> <executable>
//   orb_manual_packer --dos-image <block file> <image>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/manual/manual_pack.h"

namespace {

int Pack(const std::string& outline, const std::string& block_path) {
  orb::tools::ManualProblems problems;
  const std::optional<std::string> block = orb::tools::PackManualFiles(outline, problems);
  if (!block) {
    for (const std::string& message : problems.messages) std::cerr << message << "\n";
    std::cerr << "orb_manual_packer: the manual was not packed\n";
    return 1;
  }
  // Written beside and renamed over, so a failed run never leaves a block the build would
  // take as made.
  const std::string part = block_path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << *block;
    if (!out.flush()) {
      std::cerr << "orb_manual_packer: cannot write " << part << "\n";
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, block_path, ec);
  if (ec) {
    std::cerr << "orb_manual_packer: cannot write " << block_path << ": " << ec.message() << "\n";
    return 1;
  }
  return 0;
}

// Appends the block to the executable the linker has just written.
int Attach(const std::string& block_path, const std::string& executable) {
  std::ifstream in(block_path, std::ios::binary);
  std::ostringstream block;
  block << in.rdbuf();
  if (!in || block.str().empty()) {
    std::cerr << "orb_manual_packer: cannot read " << block_path << "\n";
    return 1;
  }
  std::ofstream out(executable, std::ios::binary | std::ios::app);
  out << block.str();
  if (!out.flush()) {
    std::cerr << "orb_manual_packer: cannot append to " << executable << "\n";
    return 1;
  }
  return 0;
}

// Where the viewer is no file of its own (in the browser), its manual rides behind a bare DOS
// load image instead: a 32-byte header that gives the image's size (one page, 32 bytes used).
int WriteDosImage(const std::string& block_path, const std::string& image) {
  static constexpr char kHeader[32] = {'M', 'Z', 32, 0, 1, 0};
  {
    std::ofstream out(image, std::ios::binary | std::ios::trunc);
    out.write(kHeader, sizeof kHeader);
    if (!out.flush()) {
      std::cerr << "orb_manual_packer: cannot write " << image << "\n";
      return 1;
    }
  }
  return Attach(block_path, image);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--attach") return Attach(argv[2], argv[3]);
  if (argc == 4 && std::string_view(argv[1]) == "--dos-image")
    return WriteDosImage(argv[2], argv[3]);
  if (argc == 3 && !std::string_view(argv[1]).starts_with("--")) return Pack(argv[1], argv[2]);
  std::cerr << "usage: orb_manual_packer <outline.txt> <block file>\n"
               "       orb_manual_packer --attach <block file> <executable>\n"
               "       orb_manual_packer --dos-image <block file> <image>\n";
  return 2;
}
