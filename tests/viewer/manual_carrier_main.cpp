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
  for (const TopicRecord& record : ReadTopicLevel(readme, parent).records) {
    std::cout << indent << TitleText(record.title);
    if (record.IsHeading()) {
      std::cout << "\n";
      List(readme, record.group_id, indent + "  ");
      continue;
    }
    const auto text = ReadTopicText(readme, record);
    std::cout << ": " << (text ? SplitLines(*text).lines.size() : 0) << " lines\n";
  }
}

}  // namespace

int main() {
  Readme readme;
  if (!OpenReadme(readme, orb::platform::OwnExecutablePath(), std::cout)) return 1;
  std::cout << TitleText(readme.header.title) << "\n";
  List(readme, 0, "");
  CloseReadme(readme);
  return 0;
}
