// The title screen's texts, product data kept in data/title_screen.txt; the web page's own
// lines in data/title_screen_page.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb::calc {

struct TitleTexts {
  std::string title;
  std::vector<std::string> about;  // the nine lines of the description box
  std::string credit_left, credit_right, school_left, school_right;
  std::string languages;
};

// Parses "key: text" lines (UTF-8) into screen texts (CP437) over base: each key given
// replaces base's text (the about lines as a whole).
TitleTexts ParseTitleTexts(std::string_view data, TitleTexts base = {});

// The delivered texts, which name the terminals.
const TitleTexts& DeliveredTitleTexts();

// The web page's: the delivered texts with the page named where they name the terminals.
const TitleTexts& PageTitleTexts();

}  // namespace orb::calc
