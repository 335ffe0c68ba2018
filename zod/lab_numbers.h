// Number texts of ZOD's own tables: the lab's double-precision values with a fixed count of
// decimals, and the package's single-precision values through the calculator's templates.
#pragma once

#include <string>
#include <string_view>

namespace orb::zod {

// v with the given decimals, "-0.588"; a value that rounds to zero is written without its sign.
std::string Fixed(double v, int decimals);

// The package's v in the calculator's template ("####.###"), the blanks around it taken off.
std::string PackageText(std::string_view tmpl, float v);

}  // namespace orb::zod
