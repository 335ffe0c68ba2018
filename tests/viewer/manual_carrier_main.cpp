// A small program that carries the fixture manual as orbhelp carries its own: it opens its own
// file and lists the manual's tree, each topic with its line count, for the tests to compare.
#include <iostream>
#include <string>

#include "platform/program_path.h"
#include "viewer/readme.h"
#include "viewer/topic_lines.h"

namespace {

using namespace orb::viewer;

void List(Readme& readme, uint16_t parent, const std::string& indent) {
  for (const TopicRecord& record : read_topic_level(readme, parent).records) {
    std::cout << indent << TitleText(record.title);
    if (record.IsHeading()) {
      std::cout << "\n";
      List(readme, record.group_id, indent + "  ");
      continue;
    }
    const auto text = read_topic_text(readme, record);
    std::cout << ": " << (text ? split_lines(*text).lines.size() : 0) << " lines\n";
  }
}

}  // namespace

int main() {
  Readme readme;
  if (!open_readme(readme, orb::platform::OwnExecutablePath(), std::cout)) return 1;
  std::cout << TitleText(readme.header.title) << "\n";
  List(readme, 0, "");
  close_readme(readme);
  return 0;
}
