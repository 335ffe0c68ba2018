#include "tests/layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string_view>

namespace orb::testing {
namespace {

namespace fs = std::filesystem;

// The layer diagram of the house plan, one line per layer: the layers it reaches down to along
// the lines. A layer may include its own headers and those of every layer below it on a line.
struct Layer {
  std::string_view folder;
  std::vector<std::string_view> below;
};
const std::vector<Layer> kLayers = {
    {"calc", {"program"}},
    {"graphs", {"program"}},
    // The lab draws its graphs in the graphs program's frame.
    {"zod", {"graphs"}},
    // The sun-path pictures are drawn in the graphs program's frame too.
    {"vesper", {"graphs"}},
    {"viewer", {"platform"}},  // its own window layer over the machine alone
    // What every program shows alike: the main bar's text, the date notice.
    {"program", {"params", "ui"}},
    {"params", {"model"}},
    {"ui", {"runtime"}},
    {"model", {"runtime"}},
    {"runtime", {"platform"}},
    {"platform", {}},
    // The front ends show the machine of platform/ to a person.
    {"platform/headless", {"platform"}},
    {"platform/terminal", {"platform"}},
    {"platform/web", {"platform"}},
    // The web page's one program: the three programs on the web front end.
    {"site", {"calc", "graphs", "zod", "vesper", "viewer", "platform/web"}},
    // Build-time programs build alone: the font converter compiles the code page table in.
    {"tools", {"platform/cp437.h"}},
    // The contour-table generator traces the solar model's daily totals, so it builds on it.
    {"tools/contours", {"model"}},
    // The manual packer converts texts with the screens' code page table and writes the block on
    // its own, so the viewer's reader can check it.
    {"tools/manual", {"platform/cp437.h"}},
    // Tests and benchmarks may use every layer.
    {"tests",
     {"calc", "graphs", "zod", "vesper", "viewer", "platform/headless", "platform/terminal",
      "platform/web", "tools/contours", "tools/manual", "bench"}},
    {"bench",
     {"calc", "graphs", "zod", "vesper", "viewer", "platform/headless", "platform/terminal",
      "platform/web"}},
};

// The programs' entry points are the only files of the program layers that pick a front end.
const std::set<std::string_view> kEntryPoints = {"calc/main.cpp", "graphs/main.cpp", "zod/main.cpp",
                                                 "vesper/main.cpp", "viewer/main.cpp"};
const std::vector<std::string_view> kFrontEnds = {"platform/headless", "platform/terminal",
                                                  "platform/web"};

bool Within(std::string_view path, std::string_view folder) {
  return path == folder ||
         (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

// The layer a path belongs to: the longest folder of the table that holds it, or "".
std::string_view LayerOf(std::string_view path) {
  std::string_view best;
  for (const Layer& layer : kLayers)
    if (Within(path, layer.folder) && layer.folder.size() > best.size()) best = layer.folder;
  return best;
}

const Layer* Find(std::string_view folder) {
  for (const Layer& layer : kLayers)
    if (layer.folder == folder) return &layer;
  return nullptr;
}

// Everything a layer reaches along the lines: folders, and single headers where the table
// names one.
std::set<std::string_view> Reach(std::string_view folder) {
  std::set<std::string_view> reached;
  std::vector<std::string_view> todo = {folder};
  while (!todo.empty()) {
    const std::string_view next = todo.back();
    todo.pop_back();
    if (!reached.insert(next).second) continue;
    if (const Layer* layer = Find(next))
      for (std::string_view below : layer->below) todo.push_back(below);
  }
  return reached;
}

bool Allowed(const std::string& file, const std::string& include) {
  const std::string_view from = LayerOf(file), to = LayerOf(include);
  if (from.empty() || to.empty()) return false;
  const std::set<std::string_view> reach = Reach(from);
  if (reach.contains(to) || reach.contains(include)) return true;
  if (!kEntryPoints.contains(file)) return false;
  return std::any_of(kFrontEnds.begin(), kFrontEnds.end(),
                     [&](std::string_view front_end) { return to == front_end; });
}

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

bool Skipped(const fs::path& relative_folder) {
  const std::string name = relative_folder.filename().string();
  return name.starts_with(".") || name.starts_with("build");
}

}  // namespace

std::vector<ForbiddenInclude> ForbiddenIncludes(const fs::path& root) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<ForbiddenInclude> found;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    if (it->is_directory()) {
      if (Skipped(relative)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !IsSource(relative)) continue;
    const std::string file = relative.generic_string();
    std::ifstream in(it->path());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      // A name beside the including file is taken from there, as the compiler does.
      std::string include = m[1].str();
      const fs::path beside = relative.parent_path() / include;
      if (fs::exists(root / beside)) include = beside.lexically_normal().generic_string();
      if (!Allowed(file, include)) found.push_back({file, line, include});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.Text() < b.Text(); });
  return found;
}

}  // namespace orb::testing
