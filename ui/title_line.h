// A line of reverse colour with a centred text: the title and the foot of boxes.
#pragma once

#include <cstdint>
#include <string>

#include "ui/ui.h"

namespace orb::ui {

// The first Width characters of Text, or Text centred in Width columns (the spare blanks
// halved, halves rounded to even), in Colr(0) on Colr(3); afterwards Colr(3) on Colr(0).
// An empty Text draws Width characters "▄" in the current colours instead.
void TitleLine(Ui& ui, int Row, int Col, int Width, const std::string& Text);

// The text TitleLine prints for a non-empty Text, for callers and tests.
std::string CentredText(const std::string& Text, int width);

}  // namespace orb::ui
