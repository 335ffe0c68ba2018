// The questions that open the ground-level report: the day's clearness index (or, when it is
// unknown, the measured daily radiation at the ground) and the ground reflectance.
#pragma once

#include <string>

#include "ui/ui.h"

namespace orb::calc {

struct GroundAnswers {
  float Kt = 0.75f;  // daily clearness index, 0-1
  float Rho = 0.2f;  // ground reflectance (albedo), 0-1
  float Cd = 0.0f;   // diffuse transmission coefficient from Kt
};

// Kt from a measured daily total at ground level against H0 (both MJ/m2); with H0 0 (no sun)
// there is nothing to compare with, and Kt stays 0.75.
float ClearnessFromGroundTotal(float ground, float H0);

// The answers once both are known: a Kt of 0 becomes 0.0001, which the coefficient Cd
// follows.
GroundAnswers GroundAnswersFor(float Kt, float Rho);

// The lines the dialogue leaves standing: the clearness index as typed from row 7, column 23,
// and the reflectance from row 10, column 28.
inline constexpr int kClearnessRow = 7, kClearnessCol = 23;
inline constexpr int kReflectanceRow = 10, kReflectanceCol = 28;
std::string ClearnessLine(float Kt);
std::string ReflectanceLine(float Rho);

// Asks until both answers lie in 0-1; an empty answer keeps the default, a text that is no
// number counts as 0. "?" asks for the day's radiation at ground level instead, which gives Kt
// against H0, the day's E.T. radiation on the horizontal plane (MJ/m2); with H0 0 (no sun) Kt
// stays 0.75. Ends at "Press Enter to continue".
GroundAnswers AskGroundAnswers(ui::Ui& ui, float H0);

}  // namespace orb::calc
