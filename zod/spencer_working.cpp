#include "zod/spencer_working.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "model/calendar.h"
#include "model/solar_constants.h"
#include "model/spencer.h"
#include "model/working_copies.h"

namespace orb::zod {
namespace {

// A double's text on these pages: nine significant digits, more than the page shows.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

std::string Printed(const char* format, double v) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

struct Term {
  const char* coefficient;
  double value;
  const char* function;  // "cos" or "sin"
  int multiple;          // of B
};

// The series sum c0 + c1 f1(k1 B) + ...: its steps, one a term, and its value.
double SeriesSteps(Working& w, const char* name, const char* c0, double v0,
                   std::initializer_list<Term> terms) {
  std::string expression = c0;
  double sum = v0;
  for (const Term& t : terms) {
    const std::string angle = t.multiple == 1 ? "B" : std::to_string(t.multiple) + " B";
    const double B = model::SpencerDayAngle(w.n) * std::numbers::pi / 180.0 * t.multiple;
    const double f = std::string_view(t.function) == "cos" ? std::cos(B) : std::sin(B);
    const bool minus = t.coefficient[0] == '-';
    expression += std::string(minus ? " - " : " + ") + (t.coefficient + (minus ? 1 : 0)) + " " +
                  t.function + "(" + angle + ")";
    sum += t.value * f;
  }
  w.steps.push_back({name, expression, Number(sum), "", {}});
  return sum;
}

void DayInputs(Working& w) {
  w.inputs.push_back(
      {"n", "day number", std::to_string(w.n), "", InputOrigin::kQuantity, "day-number", "n", 0});
  w.steps.push_back({"B", "360 (n - 1) / 365", Number(model::SpencerDayAngle(w.n)), "degree", {}});
}

void Result(Working& w, const char* field, const char* format, double v, const char* unit,
            const char* row) {
  w.result.field = field;
  w.result.steps = {w.steps.back().name};
  w.result.text = Printed(format, v);
  w.result.unit = unit;
  w.result.shown = std::string("ZOD's Compare page, row ") + row + ", column Spencer";
}

void DeclinationWorking(Working& w) {
  w.title = "Sun's declination by Spencer's series";
  w.formula = {"delta = (180 / pi) (0.006918 - 0.399912 cos B + 0.070257 sin B",
               "        - 0.006758 cos 2B + 0.000907 sin 2B",
               "        - 0.002697 cos 3B + 0.00148 sin 3B)     degree",
               "B = 360 (n - 1) / 365     degree"};
  DayInputs(w);
  w.inputs.push_back({"k",
                      "degrees a radian, 180 / pi",
                      Number(180.0 / std::numbers::pi),
                      "degree",
                      InputOrigin::kConstant,
                      "180 / pi",
                      {},
                      0});
  SeriesSteps(w, "d", "0.006918", 0.006918,
              {{"-0.399912", -0.399912, "cos", 1},
               {"0.070257", 0.070257, "sin", 1},
               {"-0.006758", -0.006758, "cos", 2},
               {"0.000907", 0.000907, "sin", 2},
               {"-0.002697", -0.002697, "cos", 3},
               {"0.00148", 0.00148, "sin", 3}});
  w.steps.back().unit = "rad";
  const double delta = model::SpencerDeclination(w.n);
  w.steps.push_back({"delta", "k d", Number(delta), "degree", {}});
  Result(w, "####.####", "%.4f", delta, "degree", "Declination");
  w.source = "Spencer (1971); Duffie and Beckman 4th ed. eq. 1.6.1b and 1.4.2";
}

void EquationOfTimeWorking(Working& w) {
  w.title = "Equation of time by Spencer's series";
  w.formula = {"E = 229.2 (0.000075 + 0.001868 cos B - 0.032077 sin B",
               "            - 0.014615 cos 2B - 0.04089 sin 2B)     minute",
               "B = 360 (n - 1) / 365     degree; 229.2 = 1440 / (2 pi) minutes a radian"};
  DayInputs(w);
  SeriesSteps(w, "e", "0.000075", 0.000075,
              {{"0.001868", 0.001868, "cos", 1},
               {"-0.032077", -0.032077, "sin", 1},
               {"-0.014615", -0.014615, "cos", 2},
               {"-0.04089", -0.04089, "sin", 2}});
  w.steps.back().unit = "rad";
  const double E = model::SpencerEquationOfTime(w.n);
  w.steps.push_back({"E", "229.2 e", Number(E), "minute", {}});
  Result(w, "###.##", "%.2f", E, "minute", "Equation of time");
  w.source = "Spencer (1971); Duffie and Beckman 4th ed. eq. 1.5.3";
}

void NormalIrradianceWorking(Working& w) {
  w.title = "E.T. irradiance normal to the rays by Spencer's series";
  w.formula = {"Gon = Gsc (1.000110 + 0.034221 cos B + 0.001280 sin B",
               "            + 0.000719 cos 2B + 0.000077 sin 2B)     W/m²",
               "B = 360 (n - 1) / 365     degree"};
  DayInputs(w);
  w.inputs.push_back({"Gsc",
                      "solar constant",
                      Number(model::kSolarConstantPackage),
                      "W/m²",
                      InputOrigin::kConstant,
                      "Thekaekara and Drummond (1971), the package's",
                      {},
                      0});
  SeriesSteps(w, "f", "1.000110", 1.000110,
              {{"0.034221", 0.034221, "cos", 1},
               {"0.001280", 0.001280, "sin", 1},
               {"0.000719", 0.000719, "cos", 2},
               {"0.000077", 0.000077, "sin", 2}});
  const double Gon = model::kSolarConstantPackage * model::SpencerEccentricity(w.n);
  w.steps.push_back({"Gon", "Gsc f", Number(Gon), "W/m²", {}});
  Result(w, "######.##", "%.2f", Gon, "W/m²", "E.T. normal to rays");
  w.source = "Spencer (1971); Duffie and Beckman 4th ed. eq. 1.4.1b";
}

}  // namespace

std::optional<Working> SpencerWorkingFor(std::string_view id, const params::ParamSet& params) {
  void (*build)(Working&) = nullptr;
  if (id == kSpencerDeclinationId) build = DeclinationWorking;
  if (id == kSpencerEquationOfTimeId) build = EquationOfTimeWorking;
  if (id == kSpencerNormalIrradianceId) build = NormalIrradianceWorking;
  if (build == nullptr) return std::nullopt;
  params::ParamSet p = params;
  model::WorkingCopies copies;
  params::MakeWorkingCopies(p, copies);
  if (copies.MonthW < 1 || copies.MonthW > 12 || copies.DayW < 1) return std::nullopt;
  const model::DayNumberResult date = model::DayNumber(copies.MonthW, copies.DayW);
  if (date.rejected) return std::nullopt;
  Working w;
  w.id = std::string(id);
  w.month = copies.MonthW;
  w.day = copies.DayW;
  w.n = date.xn;
  build(w);
  return w;
}

}  // namespace orb::zod
