// Test support: a compare table's row by its quantity.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zod/compare_table.h"

namespace orb::zod::testing {

// The row of quantity; a failure of the test, and an empty row, when the table has none.
inline const CompareRow& Row(const CompareTable& t, const std::string& quantity) {
  for (const CompareRow& row : t.rows) {
    if (row.quantity == quantity) return row;
  }
  ADD_FAILURE() << "no row " << quantity;
  static const CompareRow none;
  return none;
}

}  // namespace orb::zod::testing
