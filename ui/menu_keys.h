// How the menus read and classify keys.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace orb::ui {

// Polls the machine's keyboard for the next key to handle, a click with its cell. A key equal to
// the one handled last is thrown away until a poll has found the keyboard empty, so a key held
// or typed twice into a full buffer counts once; clicks always count. Waiting blocks instead
// of spinning.
class MenuKeyReader {
 public:
  explicit MenuKeyReader(platform::Machine& machine) : machine_(machine) {}
  platform::KeyEvent Next();

 private:
  platform::Machine& machine_;
  std::string last_;
};

// The item a key marks in a list whose item k has the hot letter hot[k - 1] (0 for none):
// the letter in either case marks its item, a digit 1-9 the item of that number, and "0" or
// "@" the first item, as the package's menus have always taken them. Returns 0 for any other key.
int HotLetterItem(std::string_view key, std::span<const char> hot);

// Arrow classification by the key's last character: "H" or "K" go back, "P" or "M" on.
bool IsPreviousKey(std::string_view key);
bool IsNextKey(std::string_view key);
bool IsEnterKey(std::string_view key);

}  // namespace orb::ui
