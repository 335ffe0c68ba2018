#include "graphs/graph_picture.h"

#include "graphs/graph_items.h"
#include "graphs/graphs_menu.h"
#include "platform/front_end.h"
#include "platform/graphics_screen.h"

namespace orb::graphs {

std::string GraphPicture::Letter() const {
  std::string letter(1, GraphLetter(item));
  if (second_screen) letter += '2';
  return letter;
}

std::optional<GraphPicture> GraphPictureFor(std::string_view letter) {
  if (letter.empty() || letter.size() > 2) return std::nullopt;
  const int item = GraphItemOf(letter[0]);
  if (item == 0) return std::nullopt;
  GraphPicture picture;
  picture.item = item;
  if (letter.size() == 2) {
    if (!GraphItemAt(item).second_screen || letter[1] != '2') return std::nullopt;
    picture.second_screen = true;
  }
  return picture;
}

std::string GraphTitle(int item) {
  std::string_view text = GraphItemAt(item).text;
  // " a. Sun Path Diagram: ..." without " a. " and the blanks at its end.
  const size_t start = text.find(". ");
  text.remove_prefix(start == std::string_view::npos ? 0 : start + 2);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> PictureAnswers(const GraphPicture& picture) {
  std::vector<std::string> answers;
  if (!picture.date.empty()) answers.push_back(picture.date);
  if (picture.second_screen) answers.emplace_back();
  return answers;
}

bool DrawGraphPicture(Graphs& g, const GraphPicture& picture) {
  try {
    DispatchGraph(g, picture.item);
  } catch (const platform::ScriptEnded&) {
    return g.ui.machine.screen_mode() != platform::graphics_mode::kText;
  }
  return false;
}

}  // namespace orb::graphs
