#include "calc/ground_level_dialogue.h"

#include <string>

#include "calc/report_page.h"
#include "model/ground_level.h"
#include "platform/cp437.h"
#include "runtime/format_template.h"
#include "runtime/line_input.h"
#include "runtime/number_value.h"
#include "runtime/trimming.h"

namespace orb::calc {

using platform::Cp437;
using runtime::Using;

namespace {

// The answer typed at (row, col), on a row blanked first, so that a question asked again does
// not show the old answer under the new one.
std::string Answer(ui::Ui& ui, int row, int col) {
  BlankCells(ui, row, col, 81 - col);
  ui.console().Locate(row, col);
  return runtime::Trimmed(runtime::LineInput(ui.machine));
}

// "?" path: Kt from the day's radiation at ground level, measured by the user.
float ClearnessFromGround(ui::Ui& ui, float H0) {
  BlankCells(ui, 4, 1, 80);
  ui.PrintAt(4, 10, "Clearness Index UNKNOWN, please enter Solar Radiation data ");
  ui.SlotColor(7, 4);
  BlankCells(ui, 5, 1, 80);
  ui.SlotColor(3, 0);
  ui.PrintAt(7, 10, Using(Cp437("Daily Solar Radiation at E.T. Level is ###.### MJ/m²-day"), {H0}));
  ui.PrintAt(8, 10, "If still UNKNOWN, press Enter to continue. ");
  ui.PrintAt(10, 10, "Daily Solar Radiation at Ground Level :  ");
  const std::string ground = Answer(ui, 11, 1);
  if (ground.empty()) return 0.75f;
  return ClearnessFromGroundTotal(runtime::Val(ground), H0);
}

float AskClearness(ui::Ui& ui, float H0) {
  float Kt = 0.75f;
  do {
    ui.SlotColor(3, 0);
    ui.PrintAt(1, 10, Cp437("         ░▒▓░▒▓ Daily Clearness Index ░▒▓░▒▓"));
    ui.SlotColor(7, 4);
    BlankCells(ui, 2, 1, 80);
    ui.PrintAt(2, 10, Cp437("░▒▓ 1: very clear day ░▒▓ 0: very cloudy ░▒▓ 0.75: default ░▒▓"));
    ui.SlotColor(3, 0);
    ui.PrintAt(4, 10, "Please enter the Daily Clearness Index value. ");
    BlankCells(ui, 5, 10, 71);
    ui.PrintAt(5, 10, "If unknown, enter ? for next option : ");
    const std::string answer = runtime::Trimmed(runtime::LineInput(ui.machine));
    if (!answer.empty()) Kt = runtime::Val(answer);
    if (answer == "?") Kt = ClearnessFromGround(ui, H0);
  } while (!(Kt >= 0.0f && Kt <= 1.0f));
  return Kt;
}

void ShowReflectanceTable(ui::Ui& ui) {
  constexpr int kCol = 13;
  const char* lines[] = {
      "  Reflectance (albedo) of vegatation and soils  ",
      "┌──────────────────┬───────────────────────────┐",
      "│ Grass:      0.24 │ Deciduous woodland:  0.18 │",
      "│ Wheat:      0.26 │ Coniferous woodland: 0.16 │",
      "│ Maize:      0.22 │ Swamp forest:        0.12 │",
      "│ Pineapple:  0.15 │ Open water:          0.04 │",
      "│ Sugar cane: 0.15 │ dry soil:            0.32 │",
      "│                  │ Snow covered soil:   0.7  │",
      "└──────────────────┴───────────────────────────┘",
  };
  ui.SlotColor(7, 4);
  int row = 14;
  for (const char* line : lines) ui.PrintAt(row++, kCol, Cp437(line));
  ui.SlotColor(3, 0);
}

float AskReflectance(ui::Ui& ui) {
  float Rho = 0.2f;
  do {
    BlankCells(ui, 10, 13, 68);
    ui.PrintAt(10, 13, "Reflectance : (0.7: snow covered, 0.2 default) :  ");
    const std::string answer = runtime::Trimmed(runtime::LineInput(ui.machine));
    if (!answer.empty()) Rho = runtime::Val(answer);
  } while (!(Rho >= 0.0f && Rho <= 1.0f));
  BlankCells(ui, 10, 1, 80);
  ui.PrintAt(kReflectanceRow, kReflectanceCol, ReflectanceLine(Rho));
  return Rho;
}

}  // namespace

float ClearnessFromGroundTotal(float ground, float H0) {
  return H0 == 0.0f ? 0.75f : ground / H0;
}

GroundAnswers GroundAnswersFor(float Kt, float Rho) {
  GroundAnswers answers;
  answers.Kt = Kt == 0.0f ? 0.0001f : Kt;
  answers.Rho = Rho;
  answers.Cd = model::DiffuseCoefficient(answers.Kt);
  return answers;
}

std::string ClearnessLine(float Kt) {
  return Using("Daily Clearness Index : #.## ", {Kt});
}

std::string ReflectanceLine(float Rho) {
  return Using("Reflectance :   #.##                                ", {Rho});
}

GroundAnswers AskGroundAnswers(ui::Ui& ui, float H0) {
  GroundAnswers answers;
  answers.Kt = AskClearness(ui, H0);
  // Row 11 holds the ground-level answer of the "?" path; it goes with the rest.
  for (int row = 6; row <= 11; ++row) BlankCells(ui, row, 1, 80);
  ui.PrintAt(kClearnessRow, kClearnessCol, ClearnessLine(answers.Kt));
  ShowReflectanceTable(ui);
  answers = GroundAnswersFor(answers.Kt, AskReflectance(ui));
  BlinkingStop(ui, 24, 27, kPressEnter);
  return answers;
}

}  // namespace orb::calc
