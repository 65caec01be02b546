/*
 * Turns outlines and materials into Box2D shapes and fixture settings, and throws an `Error` for
 * input on which Box2D would abort. make_shape checks the range of the points, then hands over to
 * one builder per kind; the polygon and loop builders also rewrite the caller's points to match
 * what was built. check_material tests a material against a finished shape, and apply_material
 * sets it without testing, so the check has to come first. Lengths are halved on the way in, and
 * densities are multiplied by 4 to keep masses the same.
 */
#include "platform/physics/engine_shapes.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace platform::engine {
namespace {

/// In metres. Box2D welds points that are closer than a centimetre.
constexpr double kThinnest = 0.012;
// Exclusive limit for a point's distance from the origin and for a circle's radius.
constexpr double kFarthest = 10'000;

std::pair<Vec2, Vec2> farthest_pair(const std::vector<Vec2>& points) {
  std::pair<Vec2, Vec2> best;
  for (const Vec2 a : points) {
    for (const Vec2 b : points) {
      if ((a - b).length() > (best.first - best.second).length()) best = {a, b};
    }
  }
  return best;
}

bool lie_on_a_line(const std::vector<Vec2>& points) {
  const auto [from, to] = farthest_pair(points);
  const Vec2 along = to - from;
  for (const Vec2 point : points) {
    if (std::abs(cross(along, point - from)) > kThinnest * along.length()) return false;
  }
  return true;
}

bool clockwise_on_screen(const std::vector<Vec2>& points) {
  double area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    area += cross(points[i], points[(i + 1) % points.size()]);
  }
  // Twice the signed area, positive for clockwise when y points down: (0,0), (1,0), (1,1) gives 0
  // + 1 + 0 = 1.
  return area > 0;
}

std::vector<Vec2> without_repeats(const std::vector<Vec2>& points) {
  const auto same = [](Vec2 a, Vec2 b) { return (a - b).length() < kThinnest; };
  std::vector<Vec2> kept;
  for (const Vec2 point : points) {
    // Compared with the last point kept, not the last one seen, so a run of tiny steps can't slip
    // through as a whole.
    if (kept.empty() || !same(kept.back(), point)) kept.push_back(point);
  }
  while (kept.size() > 1 && same(kept.back(), kept.front())) kept.pop_back();
  return kept;
}

std::vector<b2Vec2> scaled_all(const std::vector<Vec2>& points) {
  std::vector<b2Vec2> result;
  result.reserve(points.size());
  for (const Vec2 point : points) result.push_back(scaled(point));
  return result;
}

std::unique_ptr<b2Shape> make_circle(Vec2 centre, double radius) {
  // Put as a negated range so that NaN fails too.
  if (!(radius >= kThinnest / 2 && radius < kFarthest)) {
    throw Error("physics: a circle's radius is out of range");
  }
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = scaled(centre);
  circle->m_radius = scaled(radius, kLength);
  return circle;
}

std::unique_ptr<b2Shape> make_polygon(std::vector<Vec2>& points) {
  if (points.size() > b2_maxPolygonVertices) throw Error("physics: a polygon has over 8 points");
  // Must come before Set, which aborts on points without area.
  if (lie_on_a_line(points)) throw Error("physics: a polygon has no area");
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(scaled_all(points).data(), static_cast<int>(points.size()));
  points.clear();
  // Set builds the convex hull, so a square with a fifth point in its middle comes back with 4
  // points, perhaps in another order.
  for (int i = 0; i < polygon->m_count; ++i) points.push_back(unscaled(polygon->m_vertices[i]));
  return polygon;
}

std::unique_ptr<b2Shape> make_loop(std::vector<Vec2>& points) {
  points = without_repeats(points);
  if (points.size() < 2) throw Error("physics: a loop needs two different points");
  if (lie_on_a_line(points)) {
    const auto [from, to] = farthest_pair(points);
    points = {from, to};
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(scaled(from), scaled(to));
    return edge;
  }
  // A chain is solid from one side only.
  if (!clockwise_on_screen(points)) std::reverse(points.begin(), points.end());
  auto chain = std::make_unique<b2ChainShape>();
  // CreateLoop adds the closing edge itself, so 4 points make 4 edges. Two points lie on a line,
  // so at least three arrive here.
  chain->CreateLoop(scaled_all(points).data(), static_cast<int>(points.size()));
  return chain;
}

}  // namespace

std::unique_ptr<b2Shape> make_shape(Shape::Kind kind, std::vector<Vec2>& points, double radius) {
  for (const Vec2 point : points) {
    if (!(point.length() < kFarthest)) throw Error("physics: a shape's point is out of range");
  }
  if (kind == Shape::Kind::circle) return make_circle(points.front(), radius);
  return kind == Shape::Kind::polygon ? make_polygon(points) : make_loop(points);
}

void check_material(const b2Shape& shape, const Material& material) {
  require_not_negative("a material's value",
                       {material.density, material.friction, material.restitution});
  if (!std::in_range<std::int16_t>(material.group)) throw Error("physics: group out of range");

  // Box2D aborts when rounding eats all of a shape's own inertia.
  b2MassData data;
  shape.ComputeMass(&data, scaled(material.density, 1 / kArea));
  // Box2D gives the inertia about the body's origin; taking off mass times distance squared leaves
  // the shape's own. A circle of radius 0.1 at distance 100 has about 5e-7 of the total, below the
  // limit of 1e-5, and is refused. Shapes without mass pass.
  const float own_inertia = data.I - data.mass * data.center.LengthSquared();
  if (data.mass > 0 && own_inertia <= data.I * 1e-5f) {
    throw Error("physics: a shape is too small for its distance from the body's origin");
  }
}

void apply_material(b2Fixture& fixture, const Material& material) {
  fixture.SetDensity(scaled(material.density, 1 / kArea));
  fixture.SetFriction(static_cast<float>(material.friction));
  fixture.SetRestitution(static_cast<float>(material.restitution));
  fixture.SetRestitutionThreshold(scaled(1, kLength));
  fixture.SetSensor(material.sensor);

  // Category and mask keep their defaults, so only a shared negative group stops two shapes from
  // colliding.
  b2Filter filter;
  filter.groupIndex = static_cast<std::int16_t>(material.group);
  // A sensor has Box2D's contacts too, which push nothing and wake nobody: the contact tracker
  // finds its pairs there.
  fixture.SetFilterData(filter);

  // A contact stores its mixed friction and restitution when it is made, so existing ones would
  // keep the old values.
  for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
  }
}

}  // namespace platform::engine
