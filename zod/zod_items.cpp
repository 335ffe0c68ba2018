/*
 * Holds the table of the lab's items and builds the menu bar from it, so that the two share one
 * order. RunZod relies on this when it turns the bar's choice back into a table entry.
 */
#include "zod/zod_items.h"

#include <array>

#include "platform/cp437.h"
#include "zod/clear_day_screen.h"
#include "zod/compare_screen.h"
#include "zod/ground_screen.h"
#include "zod/settings_form.h"
#include "zod/solar_constant_screen.h"
#include "zod/vesper_item.h"
#include "zod/working_table.h"
#include "zod/year_error_item.h"

namespace orb::zod {

std::span<const ZodItem> ZodItems() {
  static constexpr std::array kItems = {
      ZodItem{"Compare", "The package's formulas beside Spencer's series and the precise sun",
              CompareScreen},
      ZodItem{"Year", "Errors over the year: declination, equation of time, sunrise and sunset",
              YearErrorItem},
      ZodItem{"cOnstant", "The E.T. totals with the solar constants 1353, 1367 and 1361 W/m²",
              SolarConstantScreen},
      ZodItem{"Ground",
              "The day at ground level: diffuse fraction, and the tilted plane on two skies",
              GroundLevel},
      ZodItem{"cLear", "A clear day by Hottel's sky, hour by hour, and its Kt beside yours",
              ClearDayScreen},
      ZodItem{"Working", "How each number of report b is made: formula, inputs, steps, source",
              ReportBWorkings},
      ZodItem{"Vesper", "The sun's path in motion in VESPER: the sky, a gnomon's shadow, the year",
              VesperItem},
      ZodItem{"Settings", "The year of the precise sun, and the lab's model choices", SettingsForm},
      ZodItem{"Quit", "Back to ORB's main menu", nullptr},
  };
  // The span points into a static array, so it stays valid after the return.
  return kItems;
}

// Built from the table at the first call; later calls return the same object.
const ui::BarSpec& ZodBar() {
  static const ui::BarSpec bar = [] {
    ui::BarSpec bar_items;
    for (const ZodItem& item : ZodItems()) {
      char hot = 0;
      for (const char* c = item.label; *c != 0; ++c) {
        // Takes the first capital, wherever it stands: "cOnstant" answers to O and "cLear" to L,
        // because C is Compare's. A new label needs a capital not yet used.
        if (*c >= 'A' && *c <= 'Z') {
          hot = *c;
          break;
        }
      }
      // The help lines are UTF-8, as every text of ZOD; the screen holds CP437.
      bar_items.items.push_back({item.label, hot, platform::Cp437(item.help)});
    }
    // Choices count from 1, so the size, 9 here, is the last item; Quit must stay last.
    bar_items.leave_item = static_cast<int>(bar_items.items.size());
    return bar_items;
  }();
  return bar;
}

}  // namespace orb::zod
