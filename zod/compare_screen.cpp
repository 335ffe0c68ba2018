/*
 * Makes the compare table and its page once, then shows the page with a callback that looks up the
 * working of a chosen cell by its id and opens nothing when there is none.
 */
#include "zod/compare_screen.h"

#include "zod/compare_table.h"
#include "zod/table_page.h"
#include "zod/working_lookup.h"
#include "zod/working_page.h"

namespace orb::zod {

void CompareScreen(Zod& z) {
  const CompareTable table = MakeCompareTable(z.params, z.year());
  const TablePage page = ComparePage(table);
  ShowTablePageOfCells(z.ui, page, [&](int row, int column) {
    const std::string& id = WorkingOfCell(page, row, column);
    if (const std::optional<Working> working =
            LabWorkingFor(id, z.params, z.settings, z.param_path, z.ui.machine.clock.Now().year)) {
      ShowWorking(z.ui, *working);
    }
  });
}

}  // namespace orb::zod
