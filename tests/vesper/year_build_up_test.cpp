// The year view built to the date (VesperScene::marks_to_date): the marks from 1 January to the
// scene's date and no others, each where the whole year's frame puts it, joined only that far,
// and their dates alone labelled; on 31 December the whole year's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/calendar.h"
#include "platform/drawing_record.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/year_view.h"

namespace orb::vesper {
namespace {

constexpr int kMode = platform::graphics_mode::kEga640;

struct Drawing {
  std::set<std::pair<long, long>> dots;     // the centres of the marks' 3 x 3 dots in the frame
  std::set<std::pair<long, long>> current;  // of those, in the date's ink
  int path_lines = 0;                       // the faint path's lines
  std::vector<std::string> dates;           // the labels "m/1"
};

// What the view drew in the sky frame, from the screen's record of its drawing statements.
Drawing DrawingOf(const VesperSite& site, const VesperScene& scene, const PixelBox& sky) {
  platform::GraphicsScreen screen;
  screen.SetMode(kMode);
  screen.RecordDrawing(true);
  DrawYearView(screen, site, scene);
  Drawing d;
  const auto inside = [&](long x, long y) {
    return x > sky.left && x < sky.right && y > sky.top && y < sky.bottom;
  };
  for (const platform::RecordedShape& shape : screen.drawing_record()->shapes()) {
    if (const auto* f = std::get_if<platform::RecordedFill>(&shape)) {
      const long x = (f->left + f->right) / 2, y = (f->top + f->bottom) / 2;
      if (f->right - f->left != 2 || f->bottom - f->top != 2 || !inside(x, y)) continue;
      d.dots.insert({x, y});
      if (f->ink == kCurrentMarkColour) d.current.insert({x, y});
    } else if (const auto* l = std::get_if<platform::RecordedLine>(&shape)) {
      if (l->ink == 8 && inside(l->x0, l->y0)) ++d.path_lines;
    }
  }
  for (const platform::DrawnCharacter& c : screen.drawn_characters()) {
    if (c.ch == '/' && inside(c.x, c.y)) d.dates.emplace_back();
  }
  return d;
}

TEST(YearBuildUp, DrawsTheMarksFromTheFirstOfJanuaryToTheDate) {
  const struct {
    const char* name;
    VesperSite site;
  } kSites[] = {{"new_york", testing::NewYork(67, 305)},
                {"sydney", testing::Sydney()},
                {"tromso", testing::Tromso()}};
  // 1 January, a mark between the grid's, a first of a month, the solstice, the grid's last
  // mark and 31 December.
  const std::pair<int, int> kDates[] = {{1, 1}, {2, 10}, {3, 1}, {6, 21}, {12, 27}, {12, 31}};
  for (const auto& c : kSites) {
    for (const double clock : {12.0 * 60, 9.0 * 60 + 40}) {
      for (const auto& [month, day] : kDates) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(month) + "/" + std::to_string(day) +
                     " at " + std::to_string(clock));
        VesperScene scene;
        scene.view = VesperView::kYear;
        scene.month = month;
        scene.day = day;
        scene.clock_minutes = clock;
        scene.show_dates = true;
        const YearLayout layout = YearLayoutOf(YearDaysOf(c.site, scene));
        // The whole year's marks and frame: the figure grows in place.
        const std::vector<YearMark> marks = YearMarks(c.site, scene);
        const YearFrame frame = YearFrameOf(c.site, marks, layout.sky, kMode);
        const int16_t date =
            model::DayNumber(static_cast<int16_t>(month), static_cast<int16_t>(day)).xn;
        Drawing want;
        const YearMark* last = nullptr;
        for (const YearMark& m : marks) {
          if (m.n > date) break;
          if (AboveHorizon(m)) {
            const Pixel p = FramePixel(frame, m.place);
            want.dots.insert({p.x, p.y});
            if (m.current) want.current.insert({p.x, p.y});
            if (m.month_first) want.dates.emplace_back();
            if (last != nullptr && AboveHorizon(*last)) ++want.path_lines;
          }
          last = &m;
        }
        // The path closes from December to January only once the year is whole: from the
        // year's last mark on.
        if (date >= marks.back().n && AboveHorizon(marks.front()) && AboveHorizon(marks.back())) {
          ++want.path_lines;
        }
        scene.marks_to_date = true;
        const Drawing built = DrawingOf(c.site, scene, frame.box);
        EXPECT_EQ(built.dots, want.dots);
        EXPECT_EQ(built.current, want.current);
        EXPECT_EQ(built.path_lines, want.path_lines);
        EXPECT_EQ(built.dates.size(), want.dates.size());
        if (month == 1 && day == 1 && AboveHorizon(marks.front())) {
          EXPECT_EQ(built.dots.size(), 1u);
        }

        // Without it, or on 31 December with it, the whole year.
        scene.marks_to_date = false;
        const Drawing whole = DrawingOf(c.site, scene, frame.box);
        std::set<std::pair<long, long>> year;
        for (const YearMark& m : marks) {
          if (!AboveHorizon(m)) continue;
          const Pixel p = FramePixel(frame, m.place);
          year.insert({p.x, p.y});
        }
        EXPECT_EQ(whole.dots, year);
        if (date >= marks.back().n) {
          EXPECT_EQ(built.dots, whole.dots);
          EXPECT_EQ(built.path_lines, whole.path_lines);
        } else if (date < 300 && !year.empty()) {
          EXPECT_LT(built.dots.size(), whole.dots.size());
        }
      }
    }
  }
}

// On 31 December the built year is the whole year's picture, pixel for pixel.
TEST(YearBuildUp, OnTheLastDayIsTheWholeYear) {
  const VesperSite site = testing::NewYork(67, 305);
  VesperScene scene;
  scene.view = VesperView::kYear;
  scene.month = 12;
  scene.day = 31;
  scene.clock_minutes = 10 * 60;
  platform::GraphicsScreen whole, built;
  whole.SetMode(kMode);
  built.SetMode(kMode);
  DrawYearView(whole, site, scene);
  scene.marks_to_date = true;
  DrawYearView(built, site, scene);
  EXPECT_TRUE(whole.pixels() == built.pixels());
}

}  // namespace
}  // namespace orb::vesper
