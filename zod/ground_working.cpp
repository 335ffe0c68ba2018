#include "zod/ground_working.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/trimming.h"
#include "zod/ground_pages.h"
#include "zod/working_result.h"

namespace orb::zod {
namespace {

constexpr const char* kFractionField = "#.###";
constexpr const char* kTotalField = "####.###";

std::string Number(double v) {
  return runtime::Trimmed(runtime::Str(static_cast<float>(v)));
}

// Fills one working's inputs, steps and result.
class Page {
 public:
  explicit Page(Working& w) : w_(w) {}

  void Input(const std::string& name, const std::string& meaning, double v, const char* unit,
             InputOrigin origin, std::string where) {
    w_.inputs.push_back({name, meaning, Number(v), unit, origin, std::move(where), {}, 0});
  }
  void Step(const std::string& name, std::string expression, double v, const char* unit = "",
            std::string note = {}) {
    w_.steps.push_back({name, std::move(expression), Number(v), unit, std::move(note)});
    last_ = static_cast<float>(v);
  }
  // The last step in the field of the screen's cell.
  void Result(const char* field, const char* unit, std::string shown) {
    ResultOfLastStep(w_, field, last_, unit, std::move(shown));
  }

 private:
  Working& w_;
  float last_ = 0.0f;
};

constexpr const char* kDiffuseShown = "ZOD's Ground item, the day's diffuse fraction, column Hd/H";

// Kt as the calculator takes it: typed, or from a measured total against H0; a Kt of 0 as
// 0.0001.
void ClearnessInputs(Page& p, const GroundDay& g) {
  if (g.measured && g.H0 > 0.0f) {
    p.Input("Hm", "measured daily total at ground level", g.measuredMJ, "MJ/m²",
            InputOrigin::kParameter, "the Ground form");
    p.Input("H0", "E.T. daily total on the horizontal", g.H0, "MJ/m²", InputOrigin::kQuantity,
            "daily-horizontal");
    p.Step("Kt", "Hm / H0", g.Kt, "", "the clearness index the measured total gives");
  } else if (g.measured) {
    p.Input("Kt", "clearness index (no sun to measure against: the calculator's 0.75)", g.Kt, "",
            InputOrigin::kConstant, "report a's default");
  } else {
    p.Input("Kt",
            g.Kt == 0.0001f ? "clearness index (a Kt of 0 taken as 0.0001, as report a)"
                            : "clearness index",
            g.Kt, "", InputOrigin::kParameter, "the Ground form (zod.dft's kt its default)");
  }
}

void OrbFitWorking(Working& w, Page& p, const GroundDay& g) {
  w.formula = {"Hd/H0 = Cd = 0.31 Kt + 0.139 sin(4.62 Kt)     (the sine of radians)",
               "Hd/H = Cd / Kt"};
  ClearnessInputs(p, g);
  p.Step("x", "4.62 Kt", 4.62f * g.Kt, "rad");
  p.Step("Cd", "0.31 Kt + 0.139 sin(fndeg(x))", g.Cd, "", "Hd / H0, report a's coefficient");
  p.Step("Fd", "Cd / Kt", g.diffuse[0].fraction);
  p.Result(kFractionField, "", kDiffuseShown);
  w.source =
      "the package's fit (model::DiffuseCoefficient); it stands for Collares-Pereira and "
      "Rabl (1979), whose constants it does not have";
}

void CollaresPereiraRablWorking(Working& w, Page& p, const GroundDay& g) {
  w.formula = {"Hd/H = 0.99                                              Kt <= 0.17",
               "     = 1.188 - 2.272 Kt + 9.473 Kt^2 - 21.865 Kt^3 + 14.648 Kt^4",
               "                                                   0.17 < Kt < 0.75",
               "     = -0.54 Kt + 0.632                           0.75 <= Kt < 0.80",
               "     = 0.2                                                Kt >= 0.80"};
  ClearnessInputs(p, g);
  const double Kt = g.Kt, Fd = g.diffuse[1].fraction;
  if (Kt <= 0.17) {
    p.Step("Fd", "0.99", Fd, "", "Kt <= 0.17");
  } else if (Kt < 0.75) {
    p.Step("Fd", "1.188 - 2.272 Kt + 9.473 Kt^2 - 21.865 Kt^3 + 14.648 Kt^4", Fd, "",
           "0.17 < Kt < 0.75");
  } else if (Kt < 0.8) {
    p.Step("Fd", "-0.54 Kt + 0.632", Fd, "", "0.75 <= Kt < 0.80");
  } else {
    p.Step("Fd", "0.2", Fd, "", "Kt >= 0.80");
  }
  p.Result(kFractionField, "", kDiffuseShown);
  w.source = "Collares-Pereira and Rabl (1979), their daily correlation";
}

void ErbsWorking(Working& w, Page& p, const GroundDay& g) {
  w.formula = {"omega_s <= 81.4: Hd/H = 1 - 0.2727 Kt + 2.4495 Kt^2 - 11.9514 Kt^3",
               "                        + 9.3879 Kt^4 for Kt < 0.715, 0.143 from it on",
               "omega_s > 81.4:  Hd/H = 1 + 0.2832 Kt - 2.5557 Kt^2 + 0.8448 Kt^3",
               "                        for Kt < 0.722, 0.175 from it on (at most 1)"};
  ClearnessInputs(p, g);
  p.Input("omega_s", "sunset hour angle", g.SunsetHA, "degree", InputOrigin::kQuantity,
          "sunset-hour-angle");
  const double Kt = g.Kt, Fd = g.diffuse[2].fraction;
  if (g.SunsetHA <= 81.4f) {
    if (Kt < 0.715) {
      p.Step("Fd", "1 - 0.2727 Kt + 2.4495 Kt^2 - 11.9514 Kt^3 + 9.3879 Kt^4", Fd, "",
             "winter (omega_s <= 81.4), Kt < 0.715");
    } else {
      p.Step("Fd", "0.143", Fd, "", "winter (omega_s <= 81.4), Kt >= 0.715");
    }
  } else if (Kt >= 0.722) {
    p.Step("Fd", "0.175", Fd, "", "summer (omega_s > 81.4), Kt >= 0.722");
  } else if (Fd >= 1.0) {
    p.Step("Fd", "1", Fd, "", "summer, the cubic above 1 at so small a Kt is held at 1");
  } else {
    p.Step("Fd", "1 + 0.2832 Kt - 2.5557 Kt^2 + 0.8448 Kt^3", Fd, "",
           "summer (omega_s > 81.4), Kt < 0.722");
  }
  p.Result(kFractionField, "", kDiffuseShown);
  w.source = "Erbs, Klein and Duffie (1982); Duffie and Beckman 4th ed. eq. 2.11.1";
}

void LiuJordanWorking(Working& w, Page& p, const GroundDay& g) {
  w.formula = {"Hd/H = 1.0045 + 0.04349 Kt - 3.5227 Kt^2 + 2.6313 Kt^3   Kt < 0.75 (at most 1)",
               "     = 0.166                                              Kt >= 0.75"};
  ClearnessInputs(p, g);
  const double Kt = g.Kt, Fd = g.diffuse[3].fraction;
  if (Kt >= 0.75) {
    p.Step("Fd", "0.166", Fd, "", "Kt >= 0.75");
  } else if (Fd >= 1.0) {
    p.Step("Fd", "1", Fd, "", "the cubic above 1 at so small a Kt is held at 1");
  } else {
    p.Step("Fd", "1.0045 + 0.04349 Kt - 3.5227 Kt^2 + 2.6313 Kt^3", Fd, "", "Kt < 0.75");
  }
  p.Result(kFractionField, "", kDiffuseShown);
  w.source = "Liu and Jordan (1960), the cubic fit of their curve that later papers quote";
}

constexpr const char* kSplitOrigin = "the package's hourly split (report a's tilted page)";

void HourWorking(Working& w, Page& p, const GroundDay& g, size_t k) {
  const GroundHour& h = g.hours[k];
  w.formula = {"IT = Ib Rb                                               beam",
               "   + Id Ai Rb                                            circumsolar",
               "   + Id (1 - Ai) (1 + cos beta) / 2 (1 + f sin^3(beta / 2))  dome, horizon",
               "   + I rho (1 - cos beta) / 2                            ground",
               "Ib = I - Id,  Ai = Ib / Io,  f = sqrt(Ib / I)",
               "The isotropic sky: Ai = 0 and f = 0, its sky part Id (1 + cos beta) / 2."};
  const std::string row = "row " + std::to_string(k + 1) + " of " + kSplitOrigin;
  p.Input("I", "the hour's global radiation, Rt H", h.I, "MJ/m²", InputOrigin::kConstant, row);
  p.Input("Id", "its diffuse radiation, Rd Hd", h.Id, "MJ/m²", InputOrigin::kConstant, row);
  p.Input("Io", "its E.T. radiation on the horizontal", h.Io, "MJ/m²", InputOrigin::kConstant,
          "the package's hourly E.T. integral over the hour");
  p.Input("Rb", "beam on the plane over beam on the horizontal", h.Rb, "", InputOrigin::kConstant,
          row + ", at the middle of the hour");
  p.Input("beta", "the plane's slope", g.Tilt, "degree", InputOrigin::kParameter,
          "orb.dft line 6 (Tilt)");
  p.Input("rho", "ground reflectance", g.Rho, "", InputOrigin::kParameter, "the Ground form");
  const double Ib = h.I - h.Id;
  p.Step("Ib", "I - Id", Ib, "MJ/m²");
  const bool held = h.Io > 0.0 && Ib / h.Io > 1.0;
  p.Step("Ai", held ? "1" : "Ib / Io", h.Ai, "",
         held ? "a beam above the E.T. radiation: Ai held at 1" : "the anisotropy index");
  p.Step("f", h.I > 0.0 ? "sqrt(Ib / I)" : "0", h.f, "", "the horizon brightening factor");
  p.Step("beam", "Ib Rb", h.isotropic.beam, "MJ/m²", "the same on both skies");
  p.Step("sky_iso", "Id (1 + cos(beta)) / 2", h.isotropic.sky, "MJ/m²",
         "the isotropic sky's part, report a's Diffuse");
  const double s = std::sin(static_cast<double>(g.Tilt) / 2.0 * 3.14159 / 180.0);
  p.Step("s", "sin(beta / 2)", s);
  p.Step("sky", "Id Ai Rb + Id (1 - Ai) (1 + cos(beta)) (1 + f s^3) / 2", h.hdkr.sky, "MJ/m²",
         "circumsolar, the rest of the dome, and its horizon band");
  p.Step("ground", "I rho (1 - cos(beta)) / 2", h.hdkr.ground, "MJ/m²", "the same on both skies");
  p.Step("IT", "beam + sky + ground", h.hdkr.total, "MJ/m²");
  p.Result(kTotalField, "MJ/m²", "ZOD's Ground item, the tilted plane, HDKR column Total");
  w.source =
      "Hay and Davies (1980), Klucher (1979), Reindl et al. (1990); Duffie and Beckman "
      "4th ed. eq. 2.16.7, 2.16.3 and 2.16.6";
}

void DayWorking(Working& w, Page& p, const GroundDay& g) {
  w.formula = {"HT = the sum of the hours' IT on the HDKR sky"};
  std::string sum;
  for (size_t k = 0; k < g.hours.size(); ++k) {
    const std::string name = "IT" + std::to_string(k + 1);
    p.Input(name, "hour " + std::to_string(k + 1), g.hours[k].hdkr.total, "MJ/m²",
            InputOrigin::kQuantity, GroundHourWorking(static_cast<int>(k) + 1));
    sum += (sum.empty() ? "" : " + ") + name;
  }
  p.Step("HT", sum, g.hdkr_day.total, "MJ/m²");
  p.Result(kTotalField, "MJ/m²", "ZOD's Ground item, the tilted plane, HDKR column Total, row Day");
  w.source = "Duffie and Beckman 4th ed. section 2.16, summed over the package's hours";
}

}  // namespace

std::optional<Working> GroundWorking(const GroundDay& g, std::string_view id) {
  Working w;
  w.id = id;
  w.month = g.month;
  w.day = g.day;
  w.n = g.n;
  Page p(w);
  for (size_t k = 0; k < g.diffuse.size(); ++k) {
    if (id != g.diffuse[k].id) continue;
    w.title = std::string("Diffuse fraction of the day by ") + g.diffuse[k].name;
    switch (k) {
      case 0:
        OrbFitWorking(w, p, g);
        break;
      case 1:
        CollaresPereiraRablWorking(w, p, g);
        break;
      case 2:
        ErbsWorking(w, p, g);
        break;
      default:
        LiuJordanWorking(w, p, g);
        break;
    }
    return w;
  }
  if (id == kGroundDayWorking && !g.hours.empty()) {
    w.title = "The tilted plane's day on the HDKR sky";
    DayWorking(w, p, g);
    return w;
  }
  for (size_t k = 0; k < g.hours.size(); ++k) {
    if (id != GroundHourWorking(static_cast<int>(k) + 1)) continue;
    const GroundHour& h = g.hours[k];
    char title[64];
    std::snprintf(title, sizeof title, "The tilted plane's hour from %d:%02d on the HDKR sky",
                  h.from_hour, h.minute);
    w.title = title;
    HourWorking(w, p, g, k);
    return w;
  }
  return std::nullopt;
}

}  // namespace orb::zod
