/*
 * Starts the lab and runs its menu loop. RunZod fills the shared Zod from the two files, then
 * draws the bar and the home page, waits for a choice and hands the same Zod to the chosen screen.
 * The home page is drawn anew on each round, so a changed year shows there at once.
 */
#include <cstdio>

#include "params/param_file.h"
#include "platform/cp437.h"
#include "ui/display_values.h"
#include "ui/menu_bar.h"
#include "ui/notice.h"
#include "zod/zod.h"
#include "zod/zod_items.h"

namespace orb::zod {
namespace {

std::string Degrees(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

// What ZOD works on, under its bar: the site, date and surface of orb.dft and its own year.
void ShowHome(Zod& z) {
  ui::Ui& ui = z.ui;
  // Blanks columns 2 to 79, so that nothing of an earlier screen or notice stays between the
  // lines.
  for (int row = 3; row <= 23; ++row) ui.PrintAt(row, 2, std::string(78, ' '));
  params::ParamSet& p = z.params;
  ui.PrintAt(5, 6, "ZOD, the teaching lab of ORB: how each number is made, and how good it is");
  ui.PrintAt(8, 6,
             "Site of orb.dft : latitude " + Degrees(p.Lat()) + ", longitude " + Degrees(p.Lloc()) +
                 ", zone " + Degrees(p.Lst()) + " (west +)");
  ui.PrintAt(9, 6,
             "Date            : " + std::to_string(static_cast<int>(p.Month())) + "/" +
                 std::to_string(static_cast<int>(p.Day())));
  ui.PrintAt(10, 6,
             "Surface         : tilt " + Degrees(p.Tilt()) + ", azimuth " + Degrees(p.SurfAz()) +
                 " from south");
  ui.PrintAt(11, 6,
             "Precise sun for : " + std::to_string(z.year()) +
                 (z.settings.year == 0 ? " (this year)" : ""));
  ui.PrintAt(13, 6, "Change the site, date and surface in ORB's Edit menu; ZOD only reads them.");
}

}  // namespace

void RunZod(Zod& z) {
  z.ui.machine.console().Clear();
  ui::ScreenSetup(z.ui.machine, z.ui.display);
  params::ParamLoad(z.param_path, z.params, z.working);
  z.ui.machine.SetTextMode();
  const SettingsReading reading = LoadSettings(z.settings_path);
  z.settings = reading.settings;
  const ui::BarSpec& bar = ZodBar();
  if (!reading.problem.empty()) {
    ui::MenuBarShow(z.ui, bar, 1);
    // Converted before it is cut, so that the 75 counts screen characters and not UTF-8 bytes;
    // from column 4 the text ends at column 78.
    z.ui.PrintAt(20, 4, platform::Cp437(reading.problem).substr(0, 75));
    ui::Notice(z.ui, 21, 4, "The defaults are used; Settings saves new ones.", 0);
  }
  // Kept outside the loop, so the item last opened is marked again on return.
  int sel = 1;
  for (;;) {
    ui::MenuBarShow(z.ui, bar, sel);
    ShowHome(z);
    sel = ui::MenuBar(z.ui, bar, sel);
    const ZodItem& item = ZodItems()[static_cast<size_t>(sel - 1)];
    if (item.routine == nullptr) break;
    item.routine(z);
    // The screen just left may have used graphics; the bar needs text mode.
    z.ui.machine.SetTextMode();
  }
  z.ui.machine.console().Clear();
}

}  // namespace orb::zod
