#include "tests/layers/include_layers.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace orb::testing {
namespace {

namespace fs = std::filesystem;

// A tree of two files: one that includes the other.
std::vector<ForbiddenInclude> Check(const std::string& file, const std::string& include,
                                    const std::string& included) {
  TempDir root;
  for (const std::string& path : {file, included}) {
    fs::create_directories((root.path() / path).parent_path());
    WriteFile(root.File(path), "");
  }
  WriteFile(root.File(file), "// a file\n#include \"" + include + "\"\n");
  return ForbiddenIncludes(root.path());
}

TEST(ForbiddenIncludes, FollowTheLinesOfTheLayerDiagram) {
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  } cases[] = {
      {"model/sun_day.cpp", "runtime/rounding.h", true},
      {"model/sun_day.cpp", "ui/ui.h", false},  // the model knows no screen
      {"ui/notice.cpp", "model/calendar.h", false},
      {"ui/notice.cpp", "platform/machine.h", true},  // below, through runtime/
      {"graphs/graph_frame.cpp", "ui/ui.h", true},    // through program/
      {"graphs/graph_frame.cpp", "calc/calculator.h", false},
      {"params/param_file.h", "calc/calculator.h", false},
      {"params/param_file.cpp", "ui/ui.h", false},  // the parameters know no screen
      {"program/day_number_notice.cpp", "ui/notice.h", true},
      {"ui/menu_bar.cpp", "program/main_bar_text.h", false},
      {"viewer/topic_list.cpp", "model/calendar.h", false},
      {"viewer/topic_list.cpp", "runtime/line_input.h", false},  // the machine alone
      {"viewer/topic_list.cpp", "platform/text_screen.h", true},
      {"platform/bios.cpp", "runtime/rounding.h", false},
      {"platform/terminal/key_decoder.cpp", "platform/keys.h", true},
      {"platform/keyboard.cpp", "platform/terminal/key_decoder.h", false},
      {"calc/main.cpp", "platform/terminal/program_main.h", true},
      {"calc/main_menu.cpp", "platform/terminal/program_main.h", false},
      {"graphs/main.cpp", "platform/web/page.h", true},
      {"graphs/main.cpp", "platform/headless/batch_front_end.h", true},
      {"ui/notice.cpp", "platform/headless/headless_front_end.h", false},  // tests only
      {"tests/calc/main_menu_test.cpp", "platform/terminal/key_decoder.h", true},
      {"runtime/line_input.cpp", "tests/support/test_machine.h", false},
      {"tools/psf_to_cp437.cpp", "platform/cp437.h", true},
      {"tools/psf_to_cp437.cpp", "platform/machine.h", false},
      {"tools/psf_to_cp437.cpp", "model/radiation.h", false},
      {"tools/contours/contour_trace.cpp", "model/radiation.h", true},
      {"tools/contours/contour_trace.cpp", "graphs/graphs.h", false},
      {"calc/main_menu.cpp", "tools/font.h", false},
      {"extras/demo.cpp", "model/calendar.h", false},           // a folder the table does not know
      {"build-test/generated.cpp", "calc/calculator.h", true},  // build trees are not read
  };
  for (const Case& c : cases) {
    const auto found = Check(c.file, c.include, c.include);
    EXPECT_EQ(found.empty(), c.allowed) << c.file << " -> " << c.include;
    if (!found.empty()) {
      EXPECT_EQ(found[0].Text(), std::string(c.file) + ":2: " + c.include);
    }
  }
}

TEST(ForbiddenIncludes, ANameBesideTheFileBelongsToItsFolder) {
  EXPECT_TRUE(Check("model/sun_day.cpp", "arc_cos.h", "model/arc_cos.h").empty());
  const auto found = Check("model/sun_day.cpp", "../ui/ui.h", "ui/ui.h");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].include, "ui/ui.h");
}

}  // namespace
}  // namespace orb::testing
