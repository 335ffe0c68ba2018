// ZOD's Vesper item: it runs the command "VESPER" through the machine's command interpreter with
// ZOD's choices (the year of the precise sun, the sun of the pictures, and the parameter file
// ZOD reads when it is not the default), then ZOD's bar is back in text mode with Vesper marked.
#include "zod/vesper_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/zod/zod_fixture.h"
#include "zod/zod.h"
#include "zod/zod_items.h"

namespace orb::zod {
namespace {

namespace keys = platform::keys;

struct VesperItemTest : testing::ZodOnDeliveredDft {};

TEST_F(VesperItemTest, TheItemRunsVesperWithZodsChoicesAndTheBarComesBack) {
  struct Case {
    const char* settings;  // zod.dft's text, or null for none
    const char* options;   // before --param-file
  };
  for (const Case& c : {
           Case{nullptr, " --year 2026 --sun package"},  // the clock's year, ORB's sun
           Case{"year=1990\r\nsun=precise\r\n", " --year 1990 --sun precise"},
           Case{"year=2200\r\nsun=package\r\n", " --year 2200 --sun package"},
       }) {
    SCOPED_TRACE(c.options);
    if (c.settings != nullptr) orb::testing::WriteFile(z.settings_path, c.settings);
    t.shell.lines.clear();
    t.keys.Type({"v", keys::kEnter});
    // The script runs out on ZOD's bar, drawn again after VESPER.
    EXPECT_THROW(RunZod(z), platform::ScriptEnded);
    EXPECT_EQ(t.shell.lines, std::vector<std::string>{std::string("VESPER") + c.options +
                                                      " --param-file '" + z.param_path + "'"});
    EXPECT_EQ(t.machine.screen_mode(), 0);
    EXPECT_EQ(t.Row(1),
              "  Compare  Year  cOnstant  Ground  cLear  Working  Vesper  Settings  Quit" +
                  std::string(7, ' '));
    EXPECT_EQ(t.Attr(1, 52), t.Attr(1, 57));  // Vesper marked, its hot letter too
    EXPECT_EQ(t.Cells(2, 3, 72),
              "The sun's path in motion in VESPER: the sky, a gnomon's shadow, the year");
    EXPECT_EQ(t.Cells(24, 72, 9), "[ZOD lab]");
    EXPECT_EQ(t.Cells(8, 6, 27), "Site of orb.dft : latitude ");
  }
}

// ZOD on the orb.dft of its folder, as the calculator starts it, gives VESPER no file: it reads
// the same one. A file named otherwise is quoted for the shell.
TEST_F(VesperItemTest, TheParameterFileIsGivenOnlyWhenItIsNotTheDefault) {
  z.param_path = params::kParamFileName;
  EXPECT_EQ(VesperCommandLine(z), "VESPER --year 2026 --sun package");
  z.param_path = "my sites/it's.dft";
  EXPECT_EQ(VesperCommandLine(z),
            "VESPER --year 2026 --sun package --param-file 'my sites/it'\\''s.dft'");
}

}  // namespace
}  // namespace orb::zod
