// One graph as a picture, without a person at the screen: the graph is drawn by its own routine
// on a machine whose keyboard answers only its prompts (platform/headless/batch_front_end.h),
// and the picture is the screen at the first key wait that nothing answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/graphs.h"

namespace orb::graphs {

struct GraphPicture {
  int item = 0;                // graphs-menu item 1 to kLastGraphItem, graphs a to j
  bool second_screen = false;  // the graph's second screen (graph d's analemma)
  std::string date;            // typed at the interpolation prompt first ("6/21"), or empty

  // The letter the picture is asked for by: "a" to "j", or "d2".
  std::string Letter() const;
};

// The picture a letter asks for: "a" to "j" (any case), or "d2"; none for any other text.
std::optional<GraphPicture> GraphPictureFor(std::string_view letter);

// The menu line of item without its letter and blanks: "Solar Declination".
std::string GraphTitle(int item);

// What the keyboard answers at the graph's waits before the picture, one line each: the date at
// the interpolation prompt, an empty line that leaves graph d's prompt for its second screen.
std::vector<std::string> PictureAnswers(const GraphPicture& picture);

// Draws the picture on g's machine, whose keyboard gives PictureAnswers and then ends the run
// with platform::ScriptEnded, with g's parameters and display values already set. True when the
// graph stopped at a key wait on its graphics screen, which then holds the picture.
bool DrawGraphPicture(Graphs& g, const GraphPicture& picture);

}  // namespace orb::graphs
