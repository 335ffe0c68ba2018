// Field texts: fields each closed by "@" ("1@365@365@^@>>>@"), split into string arrays.
#pragma once

#include <span>
#include <string>

namespace orb::ui {

// Splits Text into Arr(1), Arr(2), ... up to Arr's upper bound. Text is consumed: it is left
// as "@@@" once all its fields are taken. Elements that receive nothing keep their contents;
// element 0 is never written. A text without a closing "@" gives up to two empty fields more.
void SplitAt(std::string& Text, std::span<std::string> Arr);

// Length of the longest of Arr(1..N).
int MaxLen(int N, std::span<const std::string> Arr);

}  // namespace orb::ui
