// The calculator's main-menu bar, which the graphs program shows too (with "Graphs" marked),
// and the last line of the drop-downs under it, which goes back to the bar.
#pragma once

namespace orb::program {

inline constexpr const char* kMainBarText =
    "1.Edit@2.Run@3.Code@4.Help@5.Dos@6.Graphs@7.zOd @8.vesPer@@9.Quit@";
inline constexpr int kMainBarItems = 9;

inline constexpr const char* kBackToMainMenuText = " Q. Back TO main menu ";
inline constexpr char kBackToMainMenuLetter = 'Q';

}  // namespace orb::program
