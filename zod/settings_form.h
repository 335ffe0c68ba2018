// The Settings item: ZOD's own settings in a form like the calculator's parameter forms, saved
// to zod.dft when the user leaves it with a value changed.
#pragma once

#include "ui/list_menu.h"
#include "zod/zod.h"

namespace orb::zod {

// The form's lines for the settings: year, sun, altitude, climate, Kt, Rho, then "Back".
ui::FormSpec SettingsFormSpec(const ZodSettings& s);

// The settings the form's values (element 0 for line 1) give, or the problem with them.
struct FormSettings {
  ZodSettings settings;
  std::string problem;  // empty when every value was taken
};
FormSettings SettingsFromForm(const std::vector<std::string>& values, const ZodSettings& before);

void SettingsForm(Zod& z);

}  // namespace orb::zod
