#include "tools/contours/contour_trace.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "model/radiation.h"

namespace orb::tools {

DailyTotalGrid::DailyTotalGrid() : values_(size_t{kDays} * kLats) {
  for (int lat = kSouth; lat <= kNorth; ++lat) {
    for (int day = kFirstDay; day <= kLastDay; ++day) {
      values_[Index(day, lat)] = model::DailyTotal(
          static_cast<int16_t>(day), static_cast<float>(lat), model::Plane::Horizontal, 0.0f);
    }
  }
}

namespace {

// Above the level: the side of the line the sun reaches past it. At level 0 the polar night,
// whose total is exactly 0, is the other side.
bool Above(float total, float level) {
  return total > level;
}

bool InGrid(int day, int lat) {
  return day >= DailyTotalGrid::kFirstDay && day <= DailyTotalGrid::kLastDay &&
         lat >= DailyTotalGrid::kSouth && lat <= DailyTotalGrid::kNorth;
}

// A grid edge where the level is crossed: along a row of the same latitude from (day, lat)
// to (day + 1, lat), or along a column of the same day from (day, lat) to (day, lat + 1).
struct Edge {
  int day = 0;
  int lat = 0;
  bool along_row = true;
  auto operator<=>(const Edge&) const = default;
};

struct Crossing {
  float day = 0.0f;  // where the level is crossed, by linear interpolation along the edge
  float lat = 0.0f;
  bool on_row = true;  // at a whole degree (else at a whole day)
};

class ContourGraph {
 public:
  ContourGraph(const DailyTotalGrid& grid, float level) : grid_(grid), level_(level) {
    for (int lat = DailyTotalGrid::kSouth; lat < DailyTotalGrid::kNorth; ++lat) {
      for (int day = DailyTotalGrid::kFirstDay; day < DailyTotalGrid::kLastDay; ++day) {
        LinkCell(day, lat);
      }
    }
    // Edges along the grid's border belong to one cell only: they end lines.
  }

  const std::map<Edge, std::vector<Edge>>& links() const { return links_; }

  Crossing At(const Edge& e) const {
    const int day2 = e.along_row ? e.day + 1 : e.day;
    const int lat2 = e.along_row ? e.lat : e.lat + 1;
    const float a = grid_.At(e.day, e.lat), b = grid_.At(day2, lat2);
    const float t = (level_ - a) / (b - a);
    if (e.along_row) return {static_cast<float>(e.day) + t, static_cast<float>(e.lat), true};
    return {static_cast<float>(e.day), static_cast<float>(e.lat) + t, false};
  }

 private:
  bool Crossed(const Edge& e) const {
    const int day2 = e.along_row ? e.day + 1 : e.day;
    const int lat2 = e.along_row ? e.lat : e.lat + 1;
    return Above(grid_.At(e.day, e.lat), level_) != Above(grid_.At(day2, lat2), level_);
  }

  void Link(const Edge& a, const Edge& b) {
    links_[a].push_back(b);
    links_[b].push_back(a);
  }

  // The cell from (day, lat) to (day + 1, lat + 1): its crossed edges, joined in pairs. Where
  // all four are crossed (a saddle), the mean of the corners says which sides meet.
  void LinkCell(int day, int lat) {
    const std::array<Edge, 4> edges = {Edge{day, lat, true}, Edge{day + 1, lat, false},
                                       Edge{day, lat + 1, true}, Edge{day, lat, false}};
    std::vector<Edge> crossed;
    for (const Edge& e : edges) {
      if (Crossed(e)) crossed.push_back(e);
    }
    if (crossed.size() == 2) {
      Link(crossed[0], crossed[1]);
    } else if (crossed.size() == 4) {
      const float mean = (grid_.At(day, lat) + grid_.At(day + 1, lat) + grid_.At(day + 1, lat + 1) +
                          grid_.At(day, lat + 1)) /
                         4.0f;
      const bool corner_above = Above(grid_.At(day, lat), level_);
      // The lower left corner is cut off alone when the middle is on the other side.
      if (Above(mean, level_) != corner_above) {
        Link(edges[0], edges[3]);
        Link(edges[1], edges[2]);
      } else {
        Link(edges[0], edges[1]);
        Link(edges[2], edges[3]);
      }
    }
  }

  const DailyTotalGrid& grid_;
  float level_;
  std::map<Edge, std::vector<Edge>> links_;
};

float Distance(const Crossing& c, GridPoint p) {
  return std::hypot(c.day - static_cast<float>(p.day), c.lat - static_cast<float>(p.lat));
}

// The crossing nearest to p, of all the level's lines.
Edge Nearest(const ContourGraph& graph, GridPoint p) {
  Edge best;
  float best_distance = std::numeric_limits<float>::max();
  for (const auto& [edge, next] : graph.links()) {
    const float d = Distance(graph.At(edge), p);
    if (d < best_distance) {
      best_distance = d;
      best = edge;
    }
  }
  return best;
}

// The line through `start`, leaving it by its link `way` (0 or 1), as far as it goes or
// round to `start` again; `start` first.
std::vector<Edge> WalkFrom(const ContourGraph& graph, const Edge& start, size_t way) {
  std::vector<Edge> path = {start};
  const auto& first_links = graph.links().at(start);
  if (way >= first_links.size()) return path;
  Edge previous = start;
  Edge here = first_links[way];
  while (here != start) {
    path.push_back(here);
    const Edge* step = nullptr;
    for (const Edge& e : graph.links().at(here)) {
      if (e != previous) {
        step = &e;
        break;
      }
    }
    if (step == nullptr) break;  // an end of the line, at the grid's border
    previous = here;
    here = *step;
  }
  return path;
}

// The crossings from the one nearest `first` along the line to the one nearest `last`, taking
// the way round on which `last` comes soonest.
std::vector<Crossing> LineBetween(const ContourGraph& graph, GridPoint first, GridPoint last) {
  const Edge start = Nearest(graph, first);
  std::vector<Crossing> best;
  float best_distance = std::numeric_limits<float>::max();
  for (size_t way = 0; way < 2; ++way) {
    const std::vector<Edge> path = WalkFrom(graph, start, way);
    size_t end = 0;
    float end_distance = std::numeric_limits<float>::max();
    for (size_t k = 0; k < path.size(); ++k) {
      const float d = Distance(graph.At(path[k]), last);
      if (d < end_distance) {
        end_distance = d;
        end = k;
      }
    }
    if (end_distance < best_distance || (end_distance == best_distance && end + 1 < best.size())) {
      best_distance = end_distance;
      best.clear();
      for (size_t k = 0; k <= end; ++k) best.push_back(graph.At(path[k]));
    }
  }
  return best;
}

GridPoint Rounded(float day, float lat) {
  return {static_cast<int16_t>(std::lround(day)), static_cast<int16_t>(std::lround(lat))};
}

void Append(std::vector<GridPoint>& points, GridPoint p) {
  if (points.empty() || points.back() != p) points.push_back(p);
}

}  // namespace

std::vector<GridPoint> TraceContour(const DailyTotalGrid& grid, const ContourRow& row) {
  const ContourGraph graph(grid, row.level);
  if (graph.links().empty()) return {};
  const std::vector<Crossing> line = LineBetween(graph, row.first, row.last);
  std::vector<GridPoint> points;
  // Runs of crossings at whole days between two crossings at whole degrees.
  size_t k = 0;
  while (k < line.size()) {
    if (line[k].on_row) {
      Append(points, Rounded(line[k].day, line[k].lat));
      ++k;
      continue;
    }
    size_t run_end = k;
    while (run_end < line.size() && !line[run_end].on_row) ++run_end;
    const size_t run = run_end - k;
    if (run > static_cast<size_t>(kFlatDays)) {
      for (size_t s = kFlatStep; s + kFlatStep / 2 < run; s += kFlatStep) {
        Append(points, Rounded(line[k + s].day, line[k + s].lat));
      }
    }
    k = run_end;
  }
  // The row's end points stand for the crossings of their own degree next to them.
  const auto next_to = [](GridPoint a, GridPoint b) {
    return a.lat == b.lat && std::abs(a.day - b.day) <= 1;
  };
  size_t from = 0, to = points.size();
  while (from < to && next_to(points[from], row.first)) ++from;
  while (to > from && next_to(points[to - 1], row.last)) --to;
  std::vector<GridPoint> traced = {row.first};
  for (size_t p = from; p < to; ++p) Append(traced, points[p]);
  Append(traced, row.last);
  return traced;
}

bool OnLevel(const DailyTotalGrid& grid, GridPoint p, float level) {
  if (!InGrid(p.day, p.lat)) return false;
  const float here = grid.At(p.day, p.lat);
  constexpr std::array<std::array<int, 2>, 4> kNeighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (const auto& [dd, dl] : kNeighbours) {
    const int day = p.day + dd, lat = p.lat + dl;
    if (InGrid(day, lat) && Above(grid.At(day, lat), level) != Above(here, level)) return true;
  }
  return false;
}

std::string Field3(int v) {
  std::string digits = std::to_string(v);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

}  // namespace orb::tools
