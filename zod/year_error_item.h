// The bar's "Year" item: a list of the year's error graphs hanging from it; each chosen graph
// is drawn for ZOD's year and the site of orb.dft and waits for a key, then the list is back
// until "Back".
#pragma once

#include "ui/list_menu.h"
#include "zod/zod.h"

namespace orb::zod {

// The list: the graphs' titles with their hot letters, then "Back to ZOD's bar".
ui::ListSpec YearList();

void YearErrorItem(Zod& z);

}  // namespace orb::zod
