#include "platform/frame/flat_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/regular_file.h"
#include "platform/frame/cut_edges.h"
#include "platform/frame/svg_reader.h"

namespace frame {

namespace {

constexpr int kSamplesPerPixel = 5;  // rows of samples in each row of pixels
constexpr int kFixedShift = 10;      // edges step across a row in 1/1024 pixel
constexpr int kFixedOne = 1 << kFixedShift;
constexpr int kFixedMask = kFixedOne - 1;
constexpr int kSampleWeight = 255 / kSamplesPerPixel;
// Points closer than this to the one before are the same point.
constexpr float kSamePoint = 0.01f;
// The largest picture rasterised here; larger art is left to the SDL front end.
constexpr int kMostSide = 4096;

struct Point {
  float x = 0;
  float y = 0;
};

struct Shape {
  std::vector<Point> corners;  // in order, closed back to the first
  std::uint8_t r = 0, g = 0, b = 0;
};

struct Edge {
  float x0, y0, x1, y1;  // y in sample rows, y0 < y1
  int dir;               // +1 downwards as drawn, -1 upwards
};

struct ActiveEdge {
  int x;   // fixed point, at the current sample row
  int dx;  // fixed point, per sample row
  float end_y;
  int dir;
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rgb" into the shape's colour; false for any other colour.
bool read_colour(const std::string& text, Shape& shape) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 4)) return false;
  const bool short_form = text.size() == 4;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = hex_digit(text[short_form ? 1 + i : 1 + 2 * i]);
    const int low = hex_digit(text[short_form ? 1 + i : 2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    channels[i] = high * 16 + low;
  }
  shape.r = static_cast<std::uint8_t>(channels[0]);
  shape.g = static_cast<std::uint8_t>(channels[1]);
  shape.b = static_cast<std::uint8_t>(channels[2]);
  return true;
}

bool only_known(const SvgElement& element, const std::set<std::string>& known) {
  return std::all_of(element.attributes.begin(), element.attributes.end(),
                     [&](const auto& attribute) { return known.count(attribute.first) > 0; });
}

std::optional<float> number_attribute(const SvgElement& element, const std::string& name, float otherwise) {
  const auto it = element.attributes.find(name);
  if (it == element.attributes.end()) return otherwise;
  const std::optional<double> n = svg_number(it->second);
  if (!n) return std::nullopt;
  return static_cast<float>(*n);
}

// The shape's fill, its colour read into the shape: a colour, "none" (a shape not drawn), or one not read here.
enum class Fill { colour, none, unknown };
Fill read_fill(const SvgElement& element, Shape& shape) {
  const auto it = element.attributes.find("fill");
  if (it == element.attributes.end()) return Fill::unknown;
  if (it->second == "none") return Fill::none;
  return read_colour(it->second, shape) ? Fill::colour : Fill::unknown;
}

std::optional<std::vector<Point>> rect_corners(const SvgElement& element) {
  if (!only_known(element, {"x", "y", "width", "height", "fill", "id"})) return std::nullopt;
  const std::optional<float> x = number_attribute(element, "x", 0), y = number_attribute(element, "y", 0);
  const std::optional<float> w = number_attribute(element, "width", 0), h = number_attribute(element, "height", 0);
  if (!x || !y || !w || !h || !(*w > 0) || !(*h > 0)) return std::nullopt;
  return std::vector<Point>{{*x, *y}, {*x + *w, *y}, {*x + *w, *y + *h}, {*x, *y + *h}};
}

std::optional<std::vector<Point>> polygon_corners(const SvgElement& element) {
  if (!only_known(element, {"points", "fill", "id"})) return std::nullopt;
  const auto it = element.attributes.find("points");
  if (it == element.attributes.end()) return std::nullopt;
  const std::optional<std::vector<double>> numbers = svg_numbers(it->second);
  if (!numbers || numbers->size() % 2 != 0 || numbers->size() < 6) return std::nullopt;
  std::vector<Point> corners;
  for (std::size_t i = 0; i < numbers->size(); i += 2)
    corners.push_back({static_cast<float>((*numbers)[i]), static_cast<float>((*numbers)[i + 1])});
  return corners;
}

// The root element says the picture's pixels are its user units: a width and
// height, and a viewBox (if any) from the origin over the same width and height.
std::optional<SvgSize> plain_root(const SvgElement& root, std::string_view text) {
  if (root.name != "svg" || !only_known(root, {"xmlns", "xmlns:xlink", "version", "width", "height", "viewBox"}) ||
      !root.attributes.count("width") || !root.attributes.count("height"))
    return std::nullopt;
  const std::optional<SvgSize> size = svg_size(text);
  if (!size || size->width > kMostSide || size->height > kMostSide) return std::nullopt;
  const auto box = root.attributes.find("viewBox");
  if (box == root.attributes.end()) return size;
  const std::optional<std::vector<double>> numbers = svg_numbers(box->second);
  const std::optional<double> width = svg_pixels(root.attributes.at("width"));
  const std::optional<double> height = svg_pixels(root.attributes.at("height"));
  const auto same = [](double a, double b) { return static_cast<float>(a) == static_cast<float>(b); };
  if (!numbers || numbers->size() != 4 || (*numbers)[0] != 0 || (*numbers)[1] != 0 || !width || !height ||
      !same((*numbers)[2], *width) || !same((*numbers)[3], *height))
    return std::nullopt;
  return size;
}

// The shapes of the file in drawing order; nothing when it holds anything else.
std::optional<std::vector<Shape>> read_shapes(std::string_view text, SvgSize& size) {
  SvgElements elements(text);
  const std::optional<SvgElement> root = elements.next();
  if (!root) return std::nullopt;
  const std::optional<SvgSize> plain = plain_root(*root, text);
  if (!plain) return std::nullopt;
  size = *plain;
  std::vector<Shape> shapes;
  for (std::optional<SvgElement> element = elements.next(); element; element = elements.next()) {
    if (element->name == "/svg") return shapes;
    Shape shape;
    std::optional<std::vector<Point>> corners;
    if (element->name == "rect") corners = rect_corners(*element);
    if (element->name == "polygon") corners = polygon_corners(*element);
    const Fill fill = read_fill(*element, shape);
    if (!corners || fill == Fill::unknown) return std::nullopt;
    if (fill == Fill::none) continue;
    shape.corners = std::move(*corners);
    shapes.push_back(std::move(shape));
  }
  return std::nullopt;  // unclosed, or markup it cannot read
}

// The outline as the rasteriser walks it: the corners with each one that
// repeats the last dropped, closed back to the first, and one edge between each
// point and the next (the first edge from the last point back to the first).
std::vector<Edge> edges_of(const Shape& shape) {
  std::vector<Point> points;
  const auto add = [&](Point p) {
    if (!points.empty()) {
      const float dx = p.x - points.back().x, dy = p.y - points.back().y;
      if (dx * dx + dy * dy < kSamePoint * kSamePoint) return;
    }
    points.push_back(p);
  };
  const std::vector<Point>& corners = shape.corners;
  add(corners[0]);
  Point last = corners[0];
  for (std::size_t i = 1; i <= corners.size(); ++i) {
    const Point to = corners[i % corners.size()];
    // A side of no length adds no point at all.
    if (to.x - last.x != 0 || to.y - last.y != 0) add(to);
    last = to;
  }
  add(corners[0]);
  std::vector<Edge> edges;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point a = points[j], b = points[i];
    if (a.y == b.y) continue;
    const float sample = kSamplesPerPixel;
    edges.push_back(a.y < b.y ? Edge{a.x, a.y * sample, b.x, b.y * sample, 1}
                              : Edge{b.x, b.y * sample, a.x, a.y * sample, -1});
  }
  std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  return edges;
}

int floor_int(float v) { return static_cast<int>(std::floor(v)); }

ActiveEdge activate(const Edge& e, float sample_y) {
  const float dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
  // The step is cut towards zero, so an edge does not run on too far.
  const int dx = dxdy < 0 ? -floor_int(kFixedOne * -dxdy) : floor_int(kFixedOne * dxdy);
  return {floor_int(kFixedOne * (e.x0 + dxdy * (sample_y - e.y0))), dx, e.y1, e.dir};
}

// Adds the coverage of one sample row's span from x0 to x1 (fixed point) to the row's coverage.
void cover_span(std::vector<std::uint8_t>& coverage, int x0, int x1, int& xmin, int& xmax) {
  const int len = static_cast<int>(coverage.size());
  int i = x0 >> kFixedShift;
  int j = x1 >> kFixedShift;
  xmin = std::min(xmin, i);
  xmax = std::max(xmax, j);
  if (i >= len || j < 0) return;
  const auto add = [&](int at, int amount) {
    coverage[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(coverage[static_cast<std::size_t>(at)] + amount);
  };
  if (i == j) {
    add(i, ((x1 - x0) * kSampleWeight) >> kFixedShift);
    return;
  }
  if (i >= 0)
    add(i, ((kFixedOne - (x0 & kFixedMask)) * kSampleWeight) >> kFixedShift);
  else
    i = -1;
  if (j < len)
    add(j, ((x1 & kFixedMask) * kSampleWeight) >> kFixedShift);
  else
    j = len;
  for (++i; i < j; ++i) add(i, kSampleWeight);
}

// Non-zero winding: the spans where the edges crossed so far wind around.
void cover_row(std::vector<std::uint8_t>& coverage, const std::vector<ActiveEdge>& active, int& xmin, int& xmax) {
  int winding = 0, start = 0;
  for (const ActiveEdge& e : active) {
    if (winding == 0) {
      start = e.x;
      winding += e.dir;
    } else {
      winding += e.dir;
      if (winding == 0) cover_span(coverage, start, e.x, xmin, xmax);
    }
  }
}

// The active edges at the next sample row: those that end above it leave, the
// rest step on, the list is sorted by x again, and edges starting above it join.
void step_active(std::vector<ActiveEdge>& active, const std::vector<Edge>& edges, std::size_t& next, float sample_y) {
  std::erase_if(active, [&](const ActiveEdge& e) { return e.end_y <= sample_y; });
  for (ActiveEdge& e : active) e.x += e.dx;
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < active.size(); ++i)
      if (active[i].x > active[i + 1].x) {
        std::swap(active[i], active[i + 1]);
        swapped = true;
      }
  }
  for (; next < edges.size() && edges[next].y0 <= sample_y; ++next) {
    if (edges[next].y1 <= sample_y) continue;
    const ActiveEdge joining = activate(edges[next], sample_y);
    // After every edge left of it, before the first at or right of it.
    std::size_t at = 0;
    if (!active.empty() && !(joining.x < active[0].x))
      for (at = 1; at < active.size() && active[at].x < joining.x; ++at) {
      }
    active.insert(active.begin() + static_cast<std::ptrdiff_t>(at), joining);
  }
}

int div255(int v) { return ((v + 1) * 257) >> 16; }

// Blends the shape's colour over the row's pixels (premultiplied) by the coverage.
void blend_row(std::uint8_t* row, const std::vector<std::uint8_t>& coverage, int xmin, int xmax, const Shape& shape) {
  for (int x = xmin; x <= xmax; ++x) {
    std::uint8_t* px = row + x * 4;
    const int a = div255(coverage[static_cast<std::size_t>(x)] * 255);
    const int keep = 255 - a;
    px[0] = static_cast<std::uint8_t>(div255(shape.r * a) + div255(keep * px[0]));
    px[1] = static_cast<std::uint8_t>(div255(shape.g * a) + div255(keep * px[1]));
    px[2] = static_cast<std::uint8_t>(div255(shape.b * a) + div255(keep * px[2]));
    px[3] = static_cast<std::uint8_t>(a + div255(keep * px[3]));
  }
}

void fill_shape(ui::PixelBuffer& out, const Shape& shape) {
  const std::vector<Edge> edges = edges_of(shape);
  std::vector<ActiveEdge> active;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(out.width));
  std::size_t next = 0;
  for (int y = 0; y < out.height; ++y) {
    std::fill(coverage.begin(), coverage.end(), std::uint8_t{0});
    int xmin = out.width, xmax = 0;
    for (int s = 0; s < kSamplesPerPixel; ++s) {
      const float sample_y = static_cast<float>(y * kSamplesPerPixel + s) + 0.5f;
      step_active(active, edges, next, sample_y);
      if (!active.empty()) cover_row(coverage, active, xmin, xmax);
    }
    xmin = std::max(xmin, 0);
    xmax = std::min(xmax, out.width - 1);
    if (xmin <= xmax) blend_row(out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4, coverage, xmin, xmax, shape);
  }
}

// From premultiplied to straight colour; then a see-through pixel takes the
// mean colour of its drawn neighbours (read as they stand, the left and upper
// ones already done), so smooth scaling shows no dark fringe.
void straighten(ui::PixelBuffer& out) {
  for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const int a = out.rgba[i + 3];
    if (a == 0) continue;
    for (int c = 0; c < 3; ++c) out.rgba[i + c] = static_cast<std::uint8_t>(out.rgba[i + c] * 255 / a);
  }
  const int w = out.width, h = out.height;
  const auto at = [&](int x, int y) { return out.rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = at(x, y);
      if (px[3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      const auto take = [&](bool inside, int nx, int ny) {
        if (!inside) return;
        const std::uint8_t* q = at(nx, ny);
        if (q[3] == 0) return;
        for (int c = 0; c < 3; ++c) sum[c] += q[c];
        ++n;
      };
      // The library's own bounds: the first column and row are never a left or upper neighbour.
      take(x - 1 > 0, x - 1, y);
      take(x + 1 < w, x + 1, y);
      take(y - 1 > 0, x, y - 1);
      take(y + 1 < h, x, y + 1);
      if (n > 0)
        for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(sum[c] / n);
    }
}

}  // namespace

std::shared_ptr<ui::PixelBuffer> rasterise_flat_svg(std::string_view text) {
  SvgSize size;
  const std::optional<std::vector<Shape>> shapes = read_shapes(text, size);
  if (!shapes) return nullptr;
  auto out = std::make_shared<ui::PixelBuffer>(size.width, size.height);
  for (const Shape& shape : *shapes) fill_shape(*out, shape);
  straighten(*out);
  close_cut_edges(out->rgba.data(), out->width, out->height, out->width * 4);
  return out;
}

std::shared_ptr<ui::PixelBuffer> flat_art_pixels(const std::string& art_root, const std::string& asset) {
  if (asset.size() <= 4 || !asset.ends_with(".svg")) return nullptr;
  const engine::FileText file = engine::read_regular_file(art_root + "/" + asset, kMostFlatArtBytes);
  return file.error.empty() ? rasterise_flat_svg(file.text) : nullptr;
}

}  // namespace frame
