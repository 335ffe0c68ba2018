// Wave bands: the table of cumulative spectral fractions the user reads the band's fractions
// from, and the box that sums one plane's E.T. energy over band and time frame.
#pragma once

#include "calc/report_table.h"
#include "model/radiation.h"
#include "model/spectral_table.h"
#include "params/param_set.h"
#include "ui/ui.h"

namespace orb::calc {

// Clears the screen and draws the spectral table at rows 11-24 from column 3, in the current
// colours.
void ShowWaveFrac(ui::Ui& ui);

// The summary box of one plane, rows 1-23 from column 47 as a one-record table: the sum of the
// hourly values SumAll, the daily integral Hday and the sum over the time frame SumFrame (all
// MJ/m2), combined with the wave band (FracLow..FracHigh) and shown with the time frame of
// the parameter set.
ReportTable WaveBoxTable(params::ParamSet& params, model::Plane plane, float SumAll, float Hday,
                         float SumFrame);

// The summary box of one plane at column 47, rows 1-23: the sum of the hourly values SumAll,
// the daily integral Hday and the sum over the time frame SumFrame (all MJ/m2), combined with
// the wave band (FracLow..FracHigh) of the parameter set. The plane's name is shown in the
// plane's colour; the rest in the colours in force.
void ShowWaveBox(ui::Ui& ui, params::ParamSet& params, model::Plane plane, float SumAll, float Hday,
                 float SumFrame);

// A box of WaveBoxTable at its rows, the plane's name in the plane's colour.
void ShowWaveBoxTable(ui::Ui& ui, const ReportTable& box, model::Plane plane);

}  // namespace orb::calc
