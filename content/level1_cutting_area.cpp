#include "content/level1_art.h"
#include "content/pouch_outline.h"
#include "content/level1_parts.h"
#include "level1/Fabrics.h"
#include "platform/fx/colours.h"
#include "platform/physics/box_collider.h"

namespace content::level1_parts {

using engine::GameObject;
namespace outline = pouch_outline;

namespace {
constexpr float kMatScale = 1.1f;
constexpr float kFabricOnMat = 600;
constexpr float kGhost = 0.35f;  // the fabric's place on the mat, before it is laid there
// The line runs a little inside the pouch's edge, as on the pattern piece.
constexpr float kLineInset = 11 * outline::kPouchScale;
constexpr float kDotSpacing = 16;
constexpr int kAtLeastDots = 120;
// Each dot is a white core on a dark ring, so the line shows on light and dark
// fabrics alike (white dots on a white polka dot would vanish).
constexpr float kRingScale = 0.8f;
constexpr float kCoreShare = 0.6f;  // of the ring
constexpr engine::Color kRing{0.33f, 0.2f, 0.45f, 1};

// The dotted line around the chosen pouch: the first half in child 1, the rest in
// child 2, and the start mark on the first dot.
void add_cutting_line(Scene& s, GameObject& area) {
  GameObject& first = element(s, "LineA", area, {0, 0}, {0, 0});
  GameObject& second = element(s, "LineB", area, {0, 0}, {0, 0});
  const std::vector<outline::LinePoint> line = outline::cutting_line(s.pouch, kLineInset, kDotSpacing, kAtLeastDots);
  for (std::size_t n = 0; n < line.size(); ++n) {
    GameObject& part = n < line.size() / 2 ? first : second;
    ui::Image& ring = decor(s, "Dot", part, line[n].at, "dot.svg", kRingScale);
    ring.color = kRing;
    GameObject& dot = ring.object();
    decor(s, "Core", dot, {0, 0}, "dot.svg", kCoreShare);
    // Local y along the line, so a cut dot stretches into a slit of the cut.
    dot.set_local_euler({0, 0, line[n].degrees - 90});
    dot.add<physics::BoxCollider>(engine::Vec2{12, 12});
  }
  GameObject& start = decor(s, "StartPoint", first, line.front().at, "start_point.svg").object();
  s.cut_start = line.front().at;
  s.cut_along = line[line.size() / 8].at;
  s.cut_start_mark = &start;
  start.add<physics::BoxCollider>(engine::Vec2{60, 60});
  pulse(start, 0.15f, 1.4f);
}

void add_fabrics(Scene& s, GameObject& area, ui::Image& on_mat) {
  auto& fabrics = area.add<Fabrics>();
  for (int design = 0; design < kDesigns; ++design) fabrics.Cutting_Fabrics.push_back(level1_sprite("fabric", design));
  for (const WorkArea& work_area : s.areas) {
    // Each pouch wears the design's fabric on its shaped layer.
    fabrics.allCases.push_back(Case{fabrics.Cutting_Fabrics});
    fabrics.Pouch.push_back(work_area.pouch->self<ui::Image>());
  }
  fabrics.Cutting_Fabric = on_mat.self<ui::Image>();
}
}  // namespace

void build_cutting_area(Scene& s) {
  ui::Image& mat = decor(s, "Fabric", *s.workbench, {0, 0}, "cutting_mat.svg", kMatScale);
  GameObject& area = mat.object();
  ui::Image& on_mat = decor(s, "CutFabric", area, {0, 0}, "fabric0.svg", kFabricOnMat / 600);
  on_mat.color = fx::white(kGhost);
  on_mat.object().add<physics::BoxCollider>(engine::Vec2{400, 400});
  add_cutting_line(s, area);
  add_fabrics(s, area, on_mat);
  area.set_active(false);
  s.cutting_area = &area;
}

}  // namespace content::level1_parts
