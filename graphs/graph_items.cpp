#include "graphs/graph_items.h"

namespace orb::graphs {

namespace {
void AddItemKeys(std::string& code, const char* hot_keys, int item) {
  code += hot_keys;
  code += static_cast<char>('0' + item / 10);
  code += static_cast<char>('0' + item % 10);
  code += '@';
}
}  // namespace

std::string GraphItemKeys() {
  std::string code;
  for (int item = 1; item <= kLastGraphItem; ++item) {
    AddItemKeys(code, GraphItemAt(item).hot_keys, item);
  }
  AddItemKeys(code, kBackHotKeys, kBackItem);
  return code;
}

}  // namespace orb::graphs
