/*
 * Derives the in-plane axes of a shell corner from the corner and its two neighbours. The TForm2
 * calls look up the coordinates and leave the result in the shared res_elem_axes, which the next
 * call overwrites.
 */
#include "decks/element_axes.h"

#include <cmath>

#include "shell/model_tables.h"

namespace rv {

std::array<double, 6> res_elem_axes{};

namespace {

constexpr double kTiny = 1e-20;

using Vec = std::array<double, 3>;

Vec corner(int e, int j) {
  // Corner 0 becomes 4 and corner 5 becomes 1.
  const int wrapped = (j + 3) % 4 + 1;  // corners taken cyclically
  const std::int32_t label = elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(wrapped));
  std::int32_t slot = 0;
  if (label > 0 && static_cast<std::size_t>(label) < node_index_of_label.size()) slot = node_index_of_label[static_cast<std::size_t>(label)];
  Vec v{};
  // An unknown label leaves the corner at the origin.
  if (slot <= 0) return v;
  for (std::size_t k = 0; k < 3; ++k) v[k] = node_xyz.at(static_cast<std::size_t>(slot), k + 1);
  return v;
}

double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

void TForm2::define_f1_f9(int e) { define_f1_f9_aba(e, 1); }

std::array<double, 6> shell_axes(const Vec& o, const Vec& next, const Vec& prev) {
  Vec a{}, d{}, b{};
  for (std::size_t k = 0; k < 3; ++k) {
    a[k] = next[k] - o[k];
    d[k] = prev[k] - o[k];
  }
  const double p = dot(a, d);
  const double aa = dot(a, a);
  // Takes the part along a out of d, scaled by aa to avoid a division: a = (2,0,0) and d = (1,1,0)
  // give p = 2, aa = 4 and b = (0,4,0).
  for (std::size_t k = 0; k < 3; ++k) b[k] = p != 0 ? -p * a[k] + aa * d[k] : d[k];
  double la = std::sqrt(aa), lb = std::sqrt(dot(b, b));
  if (la <= kTiny) la = kTiny;
  if (lb <= kTiny) lb = kTiny;
  std::array<double, 6> axes{};
  for (std::size_t k = 0; k < 3; ++k) {
    axes[k] = a[k] / la;
    axes[k + 3] = b[k] / lb;
  }
  return axes;
}

void TForm2::define_f1_f9_aba(int e, int j) { res_elem_axes = shell_axes(corner(e, j), corner(e, j + 1), corner(e, j - 1)); }

}  // namespace rv
