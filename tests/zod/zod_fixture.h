// Test support: a Zod on a test machine with the delivered orb.dft as its parameter file and
// zod.dft beside it (not written until a test or the lab writes it), in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "zod/zod.h"

namespace orb::zod::testing {

struct ZodOnDeliveredDft : ::testing::Test {
  ZodOnDeliveredDft() : z(t.machine) {
    z.param_path = dir.File("orb.dft");
    z.settings_path = dir.File("zod.dft");
    orb::testing::WriteFile(z.param_path, orb::testing::ReadFile(ORB_DELIVERED_DFT));
  }
  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  Zod z;
};

}  // namespace orb::zod::testing
