// ZOD's bar: its items in order, each a label with its hot letter, the help line shown while it
// is marked, and the screen it opens.
#pragma once

#include <span>

#include "ui/menu_bar.h"
#include "zod/zod.h"

namespace orb::zod {

struct ZodItem {
  const char* label;  // its first capital is the hot letter
  const char* help;
  void (*routine)(Zod&);  // null: Quit
};

std::span<const ZodItem> ZodItems();

// The bar made from the items; Esc and Q choose Quit at once.
const ui::BarSpec& ZodBar();

}  // namespace orb::zod
