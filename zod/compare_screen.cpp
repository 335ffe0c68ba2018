#include "zod/compare_screen.h"

#include "zod/compare_table.h"
#include "zod/report_b_working.h"
#include "zod/table_page.h"
#include "zod/working_page.h"

namespace orb::zod {

void CompareScreen(Zod& z) {
  const CompareTable table = MakeCompareTable(z.params, z.year());
  const TablePage page = ComparePage(table);
  ShowTablePage(z.ui, page, [&](int row) {
    const std::string& id = page.rows[static_cast<size_t>(row)].working;
    if (const std::optional<Working> working = WorkingFor(id, z.params, z.param_path)) {
      ShowWorking(z.ui, *working);
    }
  });
}

}  // namespace orb::zod
