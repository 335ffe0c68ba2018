#include "calc/title_texts.h"

#include <utility>

#include "calc/data_lines.h"
#include "platform/cp437.h"

namespace orb::data {
std::string_view TitleScreen();
std::string_view TitleScreenPage();
}  // namespace orb::data

namespace orb::calc {

TitleTexts ParseTitleTexts(std::string_view data, TitleTexts base) {
  TitleTexts texts = std::move(base);
  bool about_given = false;
  ForEachDataLine(data, [&](std::string_view line) {
    const size_t colon = line.find(": ");
    std::string_view key = line.substr(0, colon);
    std::string text =
        colon == std::string_view::npos ? std::string() : platform::Cp437(line.substr(colon + 2));
    if (colon == std::string_view::npos && !key.empty() && key.back() == ':') key.remove_suffix(1);
    if (key == "title")
      texts.title = text;
    else if (key == "about") {
      if (!about_given) texts.about.clear();
      about_given = true;
      texts.about.push_back(text);
    } else if (key == "credit_left")
      texts.credit_left = text;
    else if (key == "credit_right")
      texts.credit_right = text;
    else if (key == "school_left")
      texts.school_left = text;
    else if (key == "school_right")
      texts.school_right = text;
    else if (key == "languages")
      texts.languages = text;
  });
  return texts;
}

const TitleTexts& DeliveredTitleTexts() {
  static const TitleTexts texts = ParseTitleTexts(data::TitleScreen());
  return texts;
}

const TitleTexts& PageTitleTexts() {
  static const TitleTexts texts = ParseTitleTexts(data::TitleScreenPage(), DeliveredTitleTexts());
  return texts;
}

}  // namespace orb::calc
