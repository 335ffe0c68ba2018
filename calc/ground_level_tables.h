// The tables of Run item a after the day summary: the answers to the ground-level questions,
// and per plane the radiation at ground level hour by hour with the day's sums.
#pragma once

#include "calc/ground_level_dialogue.h"
#include "calc/report_table.h"
#include "model/radiation.h"
#include "model/solar_day.h"
#include "model/working_copies.h"

namespace orb::calc {

// The day's E.T. radiation on the horizontal plane and on the plane of the page, MJ/m2.
struct PlaneDay {
  float H0 = 0.0f;
  float Hplane = 0.0f;
};

// Integrates the horizontal plane and the plane of the page over the day of d (after
// HourTable); the plane's products stay in d.Trig for the hourly split. Tilt is the tilted
// plane's slope.
PlaneDay IntegratePlane(model::WorkingCopies& w, model::SolarDay& d, model::Plane plane, float DayK,
                        float Tilt);

// "ground": the answers' lines as the dialogue leaves them, from column 1; its record also
// holds Cd and the day's totals H0, Hg and Hdf they give.
ReportTable GroundAnswersTable(const GroundAnswers& g, float H0);

// "horizontal", "vertical" or "tilted": the page's head of rows 1-6, one row per rounded hour
// and the closing rule; then "<plane>-sums", the sums line below it. The date is the working
// one, Tilt and SurfAz the plane's.
ReportTables GroundPlaneTables(const model::WorkingCopies& w, const model::SolarDay& d,
                               model::Plane plane, const GroundAnswers& g, const PlaneDay& day,
                               float Tilt, float SurfAz);

}  // namespace orb::calc
