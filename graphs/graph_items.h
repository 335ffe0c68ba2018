// The graphs of the graphs menu, a to j, one row each with everything that tells them apart;
// the menu's lines and hot letters, the batch letters and the dispatch all read this table.
#pragma once

#include <array>

#include "graphs/declination_graph.h"
#include "graphs/equation_of_time_graph.h"
#include "graphs/global_view.h"
#include "graphs/graphs.h"
#include "graphs/latitude_range_radiation.h"
#include "graphs/normal_radiation.h"
#include "graphs/sun_path_north.h"
#include "graphs/sun_path_overhead.h"
#include "graphs/year_radiation.h"

namespace orb::graphs {

using GraphRoutine = void (*)(Graphs&);

struct GraphItem {
  const char* text = "";           // the menu line (UTF-8)
  char letter = ' ';               // the letter it is known by, a to j: its hot letter in the menu
  GraphRoutine routine = nullptr;  // draws it, back in text mode when it returns
  bool site_latitude = false;      // LatW is reset to the site latitude before the routine
  bool date_prompt = false;        // it ends at the "mm/dd" prompt that reads values off its curves
  bool second_screen = false;      // a line without a date there goes on to a second screen
};

// Graphs a to j, menu items 1 to 10.
inline constexpr std::array<GraphItem, 10> kGraphItems = {{
    {.text = " a. Sun Path Diagram: Overhead & East sideview ",
     .letter = 'a',
     .routine = SunPathOverhead,
     .site_latitude = true},
    {.text = " b. Sun Path Diagram: North sideview",
     .letter = 'b',
     .routine = SunPathNorth,
     .site_latitude = true},
    {.text = " c. Solar Declination",
     .letter = 'c',
     .routine = DeclinationGraph,
     .date_prompt = true},
    {.text = " d. Equation of Time / THE ANALEMMA",
     .letter = 'd',
     .routine = EquationOfTimeGraph,
     .date_prompt = true,
     .second_screen = true},  // the analemma
    {.text = " e. ET radiant on a NORMAL plane, W/m²",
     .letter = 'e',
     .routine = NormalRadiationGraph,
     .date_prompt = true},
    {.text = " f. ET radiant on a Tilted plane, MJ/m²-day ",
     .letter = 'f',
     .routine = SiteYearRadiationGraph,
     .site_latitude = true,
     .date_prompt = true},
    {.text = " g. ET rad.: HORIZ. plane, different latitude ",
     .letter = 'g',
     .routine = HorizontalLatitudesGraph,
     .site_latitude = true},
    {.text = " h. ET rad.: VERTI. plane, different latitude ",
     .letter = 'h',
     .routine = VerticalLatitudesGraph,
     .site_latitude = true},
    {.text = " i. ET rad.: TILTED plane, different latitude ",
     .letter = 'i',
     .routine = TiltedLatitudesGraph,
     .site_latitude = true},
    {.text = " j. ET rad.: HORIZ. plane, GLOBAL view", .letter = 'j', .routine = GlobalViewGraph},
}};

inline constexpr int kLastGraphItem = static_cast<int>(kGraphItems.size());

// The line after the graphs, back to the calculator.
inline constexpr int kBackItem = kLastGraphItem + 1;

// The row of a graph item, 1 to kLastGraphItem.
constexpr const GraphItem& GraphItemAt(int item) {
  return kGraphItems[static_cast<size_t>(item - 1)];
}

constexpr char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The letter a graph is known by, "a" to "j".
constexpr char GraphLetter(int item) {
  return GraphItemAt(item).letter;
}

// The item of the graph known by a letter in either case; 0 for none.
constexpr int GraphItemOf(char letter) {
  for (int item = 1; item <= kLastGraphItem; ++item) {
    if (GraphLetter(item) == LowerCase(letter)) return item;
  }
  return 0;
}

}  // namespace orb::graphs
