/*
 * Builds, multiplies and inverts the matrices of the transform chain. Vectors are columns, so the
 * right-hand factor of a product acts first: trs scales, then rotates, then translates, and a
 * parent's matrix stands left of its child's. Point transforms and the inverse take the bottom row
 * as 0 0 0 1.
 */
#include "platform/engine/math.h"

namespace engine {

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Mat4 Mat4::rotation(Vec3 e) {
  constexpr float to_rad = 3.14159265358979f / 180.0f;
  const float cx = std::cos(e.x * to_rad), sx = std::sin(e.x * to_rad);
  const float cy = std::cos(e.y * to_rad), sy = std::sin(e.y * to_rad);
  const float cz = std::cos(e.z * to_rad), sz = std::sin(e.z * to_rad);
  Mat4 rx, ry, rz;
  rx.m[1][1] = cx;
  rx.m[1][2] = sx;
  rx.m[2][1] = -sx;
  rx.m[2][2] = cx;
  ry.m[0][0] = cy;
  ry.m[0][2] = -sy;
  ry.m[2][0] = sy;
  ry.m[2][2] = cy;
  // Positive angles turn x towards y: 90 degrees about z takes (1, 0, 0) to (0, 1, 0).
  rz.m[0][0] = cz;
  rz.m[0][1] = sz;
  rz.m[1][0] = -sz;
  rz.m[1][1] = cz;
  return ry * rx * rz;
}

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
  // Without rotation the product is just s on the diagonal and t in the last column, which saves
  // two multiplications.
  if (e == Vec3{}) {
    Mat4 r = scaling(s);
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
  }
  return translation(t) * rotation(e) * scaling(s);
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
      r.m[c][row] = sum;
    }
  }
  return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::transform_vector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::inverse_affine() const {
  // Invert the 3x3 linear part, then the translation.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  if (std::fabs(det) < 1e-12f) {
    // A flat transform (one axis scaled to zero) still maps x and y when only z is flat.
    const float det2 = a * e - b * d;
    Mat4 r;
    // x and y collapse too, so r goes back still as the identity.
    if (std::fabs(det2) < 1e-12f) return r;
    // Scale (2, 4, 0) gives det2 = 8 and factors 0.5 and 0.25; with t.x = 6, x = 10 maps back to
    // 10 * 0.5 - 3 = 2.
    r.m[0][0] = e / det2;
    r.m[1][0] = -b / det2;
    r.m[0][1] = -d / det2;
    r.m[1][1] = a / det2;
    const Vec3 t = translation_part();
    r.m[3][0] = -(r.m[0][0] * t.x + r.m[1][0] * t.y);
    r.m[3][1] = -(r.m[0][1] * t.x + r.m[1][1] * t.y);
    // Each result gets z 0; set_world_position then puts the object's own z back.
    r.m[2][2] = 0;
    return r;
  }
  Mat4 r;
  r.m[0][0] = (e * i - f * h) / det;
  r.m[1][0] = (c * h - b * i) / det;
  r.m[2][0] = (b * f - c * e) / det;
  r.m[0][1] = (f * g - d * i) / det;
  r.m[1][1] = (a * i - c * g) / det;
  r.m[2][1] = (c * d - a * f) / det;
  r.m[0][2] = (d * h - e * g) / det;
  r.m[1][2] = (b * g - a * h) / det;
  r.m[2][2] = (a * e - b * d) / det;
  const Vec3 t = translation_part();
  // Undoing L * p + t gives inverse(L) * w - inverse(L) * t, so the linear part must be complete
  // before this.
  const Vec3 it = r.transform_vector(t);
  r.m[3][0] = -it.x;
  r.m[3][1] = -it.y;
  r.m[3][2] = -it.z;
  return r;
}

}  // namespace engine
