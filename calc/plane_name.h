// The lowercase name of a plane, as the report tables of that plane are named for --table.
#pragma once

#include "model/radiation.h"

namespace orb::calc {

inline const char* PlaneName(model::Plane plane) {
  switch (plane) {
    case model::Plane::Horizontal:
      return "horizontal";
    case model::Plane::Vertical:
      return "vertical";
    case model::Plane::Tilted:
      return "tilted";
  }
  return "";
}

}  // namespace orb::calc
