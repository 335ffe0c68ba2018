// What the packer found wrong with the manual's sources, each as "file:line: what".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb::tools {

struct ManualProblems {
  std::vector<std::string> messages;

  void add(std::string_view file, int line, std::string_view what) {
    messages.push_back(std::string(file) + ":" + std::to_string(line) + ": " + std::string(what));
  }
  bool empty() const { return messages.empty(); }
};

}  // namespace orb::tools
