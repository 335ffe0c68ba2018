// The model's arc cosine, with the clamps that make polar day and polar night come out of the
// ordinary formulas.
#pragma once

namespace orb::model {

// Arc cosine in radians, 0 to pi, by the identity arccos x = pi/2 - arctan(x / sqrt(1 - x^2)),
// with pi/2 written 1.5708. Arguments at or beyond +1 (or with x^2 within 0.00001 of 1) give 0;
// at or beyond -1 they give 3.141593, and just inside -1 3.14159. ArcCos(0) is 1.5708. The
// clamps are what make cos(omega_s) = -tan(phi) tan(delta) give a sunset hour angle of 0 in the
// polar night and of pi in the polar day.
float ArcCos(float x);

}  // namespace orb::model
