/*
 * Turns the pouch drawings' corner lists into outlines centred on the art, with y up, and answers
 * geometric questions about them. The lists are parsed once, on first use, and then shared by the
 * public functions through outline(). From an outline come its centre of area, points on the way
 * to its edge, an evenly spaced line just inside it and a polygon scaled to a given size. Outlines
 * are closed without repeating the first corner, so the loops here wrap from the last corner to
 * the first.
 */
#include "content/pouch_outline.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "platform/engine/checked.h"

namespace content::pouch_outline {

using engine::Vec2;

namespace {

// The corners of each pouch*_shape.svg path, in the art's units (y down).
const char* const kShapePaths[kPouches] = {
    // pouch0_shape.svg
    "48.6 110.4 49.3 104 50.5 98.1 52.1 92.6 54.1 87.7 56.5 83.2 59.4 79.1 62.8 75.6 66.6 72.5 70.8 69.9 "
    "75.4 67.8 80.5 66.1 86.1 64.9 92.1 64.2 98.5 64 421.5 64 427.9 64.2 433.9 64.9 439.5 66.1 444.6 67.8 "
    "449.2 69.9 453.4 72.5 457.2 75.6 460.6 79.1 463.5 83.2 465.9 87.7 467.9 92.6 469.5 98.1 470.7 104 "
    "471.4 110.4 487.2 327.5 487.5 336.7 487.1 345.1 486 352.9 484.1 360.1 481.5 366.5 478.2 372.3 474.1 "
    "377.4 469.3 381.8 463.8 385.5 457.6 388.6 450.6 390.9 442.9 392.6 434.5 393.7 425.3 394 94.7 394 "
    "85.5 393.7 77.1 392.6 69.4 390.9 62.4 388.6 56.2 385.5 50.7 381.8 45.9 377.4 41.8 372.3 38.5 366.5 "
    "35.9 360.1 34 352.9 32.9 345.1 32.5 336.7 32.8 327.5 "
    ,
    // pouch1_shape.svg
    "260 108.4 260.2 108.3 260.5 108 260.7 107.3 261 106.5 261.3 105.4 261.7 104.1 262.2 102.5 262.7 "
    "100.7 263.3 98.7 263.9 96.5 264.7 94.1 265.6 91.5 266.7 88.6 267.8 85.6 269.3 82.3 271.2 78.7 273.2 "
    "75 275.6 71.3 278.1 67.5 280.9 63.8 283.9 60.1 287.1 56.4 290.6 52.8 294.2 49.4 298.1 46 302.2 42.8 "
    "306.6 39.8 311.1 36.9 315.8 34.3 320.7 31.9 325.7 29.8 330.9 27.9 336.2 26.4 341.7 25.1 347.2 24.1 "
    "352.9 23.4 358.6 23.1 364.3 23 370.1 23.3 375.9 24 381.7 24.9 387.5 26.2 393.2 27.9 398.9 29.8 404.4 "
    "32.1 409.8 34.7 415.1 37.6 420.3 40.8 425.3 44.2 430 48 434.6 51.9 438.9 56.2 443 60.6 446.8 65.3 "
    "450.4 70.1 453.6 75.2 456.6 80.4 459.2 85.7 461.5 91.2 463.5 96.8 465.1 102.5 466.4 108.3 467.3 "
    "114.1 467.8 120 468 126 467.8 132 467.3 138 466.4 144 465.1 150 463.5 156 461.5 162 459.2 167.9 "
    "456.6 173.8 453.6 179.7 450.4 185.5 446.8 191.3 443 197 438.9 202.7 434.6 208.3 430 213.9 425.3 "
    "219.4 420.3 224.8 415.1 230.2 409.8 235.5 404.4 240.8 398.9 246 393.2 251.2 387.5 256.3 381.7 261.4 "
    "375.9 266.5 370.1 271.5 364.3 276.4 358.6 281.3 352.9 286.2 347.2 291 341.7 295.8 336.2 300.5 330.9 "
    "305.2 325.7 309.9 320.7 314.5 315.8 319 311.1 323.5 306.6 328 302.2 332.3 298.1 336.6 294.2 340.8 "
    "290.6 345 287.3 348.9 284.4 352.7 281.7 356.4 279.2 359.9 276.9 363.3 274.8 366.5 272.9 369.7 271.1 "
    "372.6 269.6 375.4 268.2 378 266.9 380.5 265.8 382.8 264.8 384.9 264 386.8 263.2 388.5 262.6 390.1 "
    "262.1 391.4 261.6 392.5 261.2 393.5 260.9 394.2 260.6 394.7 260.3 395 260 395.1 259.7 395 259.4 "
    "394.7 259.1 394.2 258.8 393.5 258.4 392.5 257.9 391.4 257.4 390.1 256.8 388.5 256 386.8 255.2 384.9 "
    "254.2 382.8 253.1 380.5 251.8 378 250.4 375.4 248.9 372.6 247.1 369.7 245.2 366.5 243.1 363.3 240.8 "
    "359.9 238.3 356.4 235.6 352.7 232.7 348.9 229.4 345 225.8 340.8 221.9 336.6 217.8 332.3 213.4 328 "
    "208.9 323.5 204.2 319 199.3 314.5 194.3 309.9 189.1 305.2 183.8 300.5 178.3 295.8 172.8 291 167.1 "
    "286.2 161.4 281.3 155.7 276.4 149.9 271.5 144.1 266.5 138.3 261.4 132.5 256.3 126.8 251.2 121.1 246 "
    "115.6 240.8 110.2 235.5 104.9 230.2 99.7 224.8 94.7 219.4 90 213.9 85.4 208.3 81.1 202.7 77 197 73.2 "
    "191.3 69.6 185.5 66.4 179.7 63.4 173.8 60.8 167.9 58.5 162 56.5 156 54.9 150 53.6 144 52.7 138 52.2 "
    "132 52 126 52.2 120 52.7 114.1 53.6 108.3 54.9 102.5 56.5 96.8 58.5 91.2 60.8 85.7 63.4 80.4 66.4 "
    "75.2 69.6 70.1 73.2 65.3 77 60.6 81.1 56.2 85.4 51.9 90 48 94.7 44.2 99.7 40.8 104.9 37.6 110.2 34.7 "
    "115.6 32.1 121.1 29.8 126.8 27.9 132.5 26.2 138.3 24.9 144.1 24 149.9 23.3 155.7 23 161.4 23.1 167.1 "
    "23.4 172.8 24.1 178.3 25.1 183.8 26.4 189.1 27.9 194.3 29.8 199.3 31.9 204.2 34.3 208.9 36.9 213.4 "
    "39.8 217.8 42.8 221.9 46 225.8 49.4 229.4 52.8 232.9 56.4 236.1 60.1 239.1 63.8 241.9 67.5 244.4 "
    "71.3 246.8 75 248.8 78.7 250.7 82.3 252.2 85.6 253.3 88.6 254.4 91.5 255.3 94.1 256.1 96.5 256.7 "
    "98.7 257.3 100.7 257.8 102.5 258.3 104.1 258.7 105.4 259 106.5 259.3 107.3 259.5 108 259.8 108.3 "
    ,
    // pouch2_shape.svg
    "462 252 461.8 258.2 461.4 264.4 460.6 270.6 459.5 276.7 458.1 282.8 456.4 288.9 454.4 294.9 452.1 "
    "300.8 449.5 306.7 446.6 312.5 443.4 318.1 440 323.7 436.2 329.2 432.2 334.6 428 339.8 423.4 344.9 "
    "418.6 349.8 413.6 354.6 408.3 359.3 402.8 363.7 397.1 368 391.2 372.1 385.1 376.1 378.7 379.8 372.2 "
    "383.4 365.5 386.7 358.7 389.9 351.7 392.8 344.6 395.5 337.3 398 329.9 400.2 322.4 402.3 314.8 404.1 "
    "307.2 405.6 299.4 407 291.6 408.1 283.7 408.9 275.8 409.5 267.9 409.9 260 410 252.1 409.9 244.2 "
    "409.5 236.3 408.9 228.4 408.1 220.6 407 212.8 405.6 205.2 404.1 197.6 402.3 190.1 400.2 182.7 398 "
    "175.4 395.5 168.3 392.8 161.3 389.9 154.5 386.7 147.8 383.4 141.3 379.8 134.9 376.1 128.8 372.1 "
    "122.9 368 117.2 363.7 111.7 359.3 106.4 354.6 101.4 349.8 96.6 344.9 92 339.8 87.8 334.6 83.8 329.2 "
    "80 323.7 76.6 318.1 73.4 312.5 70.5 306.7 67.9 300.8 65.6 294.9 63.6 288.9 61.9 282.8 60.5 276.7 "
    "59.4 270.6 58.6 264.4 58.2 258.2 58 252 58.2 245.8 58.6 239.6 59.4 233.4 60.5 227.3 61.9 221.2 63.6 "
    "215.1 65.6 209.1 67.9 203.2 70.5 197.3 73.4 191.5 76.6 185.9 80 180.3 83.8 174.8 87.8 169.4 92 164.2 "
    "96.6 159.1 101.4 154.2 106.4 149.4 111.7 144.7 117.2 140.3 122.9 136 128.8 131.9 134.9 127.9 141.3 "
    "124.2 147.8 120.6 154.5 117.3 161.3 114.1 168.3 111.2 175.4 108.5 182.7 106 190.1 103.8 197.6 101.7 "
    "205.2 99.9 212.8 98.4 220.6 97 228.4 95.9 236.3 95.1 244.2 94.5 252.1 94.1 260 94 267.9 94.1 275.8 "
    "94.5 283.7 95.1 291.6 95.9 299.4 97 307.2 98.4 314.8 99.9 322.4 101.7 329.9 103.8 337.3 106 344.6 "
    "108.5 351.7 111.2 358.7 114.1 365.5 117.3 372.2 120.6 378.7 124.2 385.1 127.9 391.2 131.9 397.1 136 "
    "402.8 140.3 408.3 144.7 413.6 149.4 418.6 154.2 423.4 159.1 428 164.2 432.2 169.4 436.2 174.8 440 "
    "180.3 443.4 185.9 446.6 191.5 449.5 197.3 452.1 203.2 454.4 209.1 456.4 215.1 458.1 221.2 459.5 "
    "227.3 460.6 233.4 461.4 239.6 461.8 245.8 "
    ,
    // pouch3_shape.svg
    "126.6 76.6 127 70.7 127.9 65.3 129.1 60.3 130.8 55.7 132.9 51.6 135.4 47.9 138.3 44.6 141.7 41.8 "
    "145.4 39.4 149.6 37.5 154.2 36 159.3 34.9 164.7 34.2 170.6 34 349.4 34 355.3 34.2 360.7 34.9 365.8 "
    "36 370.4 37.5 374.6 39.4 378.3 41.8 381.7 44.6 384.6 47.9 387.1 51.6 389.2 55.7 390.9 60.3 392.1 "
    "65.3 393 70.7 393.4 76.6 402.3 350.3 402.2 357.7 401.6 364.6 400.5 370.9 398.7 376.6 396.4 381.8 "
    "393.6 386.5 390.1 390.6 386.1 394.1 381.6 397.2 376.5 399.6 370.8 401.5 364.5 402.9 357.7 403.7 "
    "350.3 404 169.7 404 162.3 403.7 155.5 402.9 149.2 401.5 143.5 399.6 138.4 397.2 133.9 394.1 129.9 "
    "390.6 126.4 386.5 123.6 381.8 121.3 376.6 119.5 370.9 118.4 364.6 117.8 357.7 117.7 350.3 "
    ,
};

// Radians in one degree: multiply by it to feed cos and sin, divide by it to turn an atan2 result
// into degrees.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Reads x y pairs until the text runs out. The origin moves from the top left corner to the middle
// of the art and y is flipped: with 520 x 420 art, the corner 48.6 110.4 becomes (-211.4, 99.6)
// before scaling. The scale is the same on both axes, so the shape is not distorted.
std::vector<Vec2> parse_outline(const char* path) {
  std::vector<Vec2> points;
  std::istringstream in(path);
  for (float x = 0, y = 0; in >> x >> y;)
    points.push_back({(x - kArtSize.x / 2) * kPouchScale, (kArtSize.y / 2 - y) * kPouchScale});
  return points;
}

const std::vector<std::vector<Vec2>>& outlines() {
  // A function-local static is built once, on the first call, and lives until the program ends.
  // That is what lets outline() return a reference rather than a copy.
  static const std::vector<std::vector<Vec2>> all = [] {
    std::vector<std::vector<Vec2>> out;
    for (const char* path : kShapePaths) out.push_back(parse_outline(path));
    return out;
  }();
  return all;
}

// Positive when b lies anticlockwise of a (y up), zero when they are parallel. The area, ray and
// centre calculations below all rest on this sign.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area: positive when the corners run anticlockwise (y up).
float doubled_area(const std::vector<Vec2>& points) {
  float sum = 0;
  // The shoelace sum. The unit square (0,0) (1,0) (1,1) (0,1) gives 0 + 1 + 1 + 0 = 2, twice its
  // area of 1.
  for (std::size_t i = 0; i < points.size(); ++i) sum += cross(points[i], points[(i + 1) % points.size()]);
  return sum;
}

// How far along `direction` from `from` the ray meets the segment a-b, or -1.
float ray_hit(Vec2 from, Vec2 direction, Vec2 a, Vec2 b) {
  const Vec2 edge = b - a;
  const float denominator = cross(direction, edge);
  // A ray parallel to the segment has no single crossing point, and the divisions below would be
  // by zero or nearly so.
  if (std::fabs(denominator) < 1e-9f) return -1;
  // Solves from + t * direction = a + s * edge. From (0,0) along (1,0) to the segment
  // (2,-1)-(2,1), the denominator is 2, t = 4 / 2 = 2 and s = 1 / 2. The result is a true distance
  // only when `direction` has unit length.
  const float along_ray = cross(a - from, edge) / denominator;
  const float along_edge = cross(a - from, direction) / denominator;
  // Hits behind the start are refused. Both ends of the segment count, so a ray through a shared
  // corner is not lost between two edges.
  return along_ray > 0 && along_edge >= 0 && along_edge <= 1 ? along_ray : -1;
}

// Includes the closing edge, as walk() does, so a distance below this total ends within one lap.
float perimeter(const std::vector<Vec2>& points) {
  float sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) sum += (points[(i + 1) % points.size()] - points[i]).length();
  return sum;
}

// The point `distance` along the closed outline, and the direction of its edge there.
struct OnEdge {
  Vec2 at;
  // Unit length, pointing the way the corners are listed.
  Vec2 direction;
};
OnEdge walk(const std::vector<Vec2>& points, float distance) {
  // The return is the only way out, so the outline needs at least one edge with some length. A
  // distance beyond the perimeter simply carries on into another lap.
  for (std::size_t i = 0;; i = (i + 1) % points.size()) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    const float length = (b - a).length();
    // With edges of 3 and 4, a distance of 5 uses up the first and stops 2 / 4 = half way along
    // the second. The length test skips repeated corners, where the division would be by zero.
    if (distance <= length && length > 0) return {a + (b - a) * (distance / length), (b - a) / length};
    distance -= length;
  }
}

}  // namespace

const std::vector<Vec2>& outline(int pouch) { return engine::content_at(outlines(), pouch, "pouch outlines"); }

// The centre of the area, not the average of the corners: rounded parts hold many close corners
// and would pull an average towards them. For the unit square the edge terms add up to (3, 3), and
// 3 * 2 = 6 divides that to (0.5, 0.5). The sign of the area cancels out, so the direction of the
// corners does not matter.
Vec2 middle(int pouch) {
  const std::vector<Vec2>& points = outline(pouch);
  Vec2 sum;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    sum = sum + (a + b) * cross(a, b);
  }
  return sum / (3 * doubled_area(points));
}

Vec2 toward_edge(int pouch, float degrees, float share) {
  const std::vector<Vec2>& points = outline(pouch);
  const Vec2 from = middle(pouch);
  const Vec2 direction{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
  float nearest = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float hit = ray_hit(from, direction, points[i], points[(i + 1) % points.size()]);
    // Zero stands for no hit yet. A ray can cross a hollow outline several times, and the closest
    // crossing keeps the point inside the first edge it meets. If nothing is hit, the result is
    // the middle itself.
    if (hit > 0 && (nearest == 0 || hit < nearest)) nearest = hit;
  }
  return from + direction * (nearest * share);
}

std::vector<LinePoint> cutting_line(int pouch, float inset, float spacing, int at_least) {
  const std::vector<Vec2>& points = outline(pouch);
  const Vec2 centre = middle(pouch);
  const float length = perimeter(points);
  // Rounds to a whole number of steps so that the spacing comes out even all the way round. A
  // length of 1000 with spacing 30 gives 33 points, or 40 if `at_least` is 40; the real step is
  // then 25. The cast gives std::max two values of the same type.
  const int count = std::max(at_least, static_cast<int>(std::lround(length / spacing)));
  std::vector<LinePoint> line;
  for (int i = 0; i < count; ++i) {
    // Dividing by `count` and not by count - 1 keeps the last point one step short of the first,
    // so the closed line has no doubled point.
    const OnEdge e = walk(points, length * static_cast<float>(i) / static_cast<float>(count));
    // Drawn in towards the middle, so the line stays smooth round hollows like the heart's cleft.
    const Vec2 in = centre - e.at;
    // `inset` is measured along the line to the middle, so on slanted edges the gap to the edge
    // itself is smaller. The angle is that of the outline's edge, from -180 to 180 degrees.
    line.push_back({e.at + in * (inset / in.length()), std::atan2(e.direction.y, e.direction.x) / kDegrees});
  }
  return line;
}

surfaces::Shape outline_shape(int pouch, Vec2 size) {
  std::vector<Vec2> unit;
  // Maps a box of `size` around the art's centre to the range 0 to 1: with a width of 200, x = -50
  // becomes 0.25 and x = 0 becomes 0.5. Corners outside that box fall outside the range, and y
  // still points up.
  for (const Vec2& p : outline(pouch)) unit.push_back({p.x / size.x + 0.5f, p.y / size.y + 0.5f});
  return surfaces::Shape::from_polygon(std::move(unit));
}

}  // namespace content::pouch_outline
