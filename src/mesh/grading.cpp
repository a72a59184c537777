/*
 * Spaces positions between two ends as a geometric series of gaps, one component per call, and
 * keeps them in a table that mesh::graded reads back. The sign of the ratio picks the one-sided or
 * the two-sided rule. The table only grows, so rows past the last grading still hold older values.
 */
#include "mesh/grading.h"

#include <array>
#include <cmath>
#include <vector>

#include "shell/capacities.h"

namespace rv {

namespace {

// Rows of graded positions, x, y, z in entries 1 to 3; a table of its own, so that grading
// never disturbs the view columns of the node table.
std::vector<std::array<double, 4>> grading_rows;

void write_graded_row(int row, int kx, double value) {
  if (static_cast<std::size_t>(row) >= grading_rows.size()) grading_rows.resize(static_cast<std::size_t>(row) + 1);
  grading_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(kx)] = value;
}

// 1 + q + ... + q^(terms - 1), accumulated term by term.
double partial_sum(double q, int terms) {
  double sum = 0.0, term = 1.0;
  for (int t = 0; t < terms; ++t) {
    sum += term;
    term *= q;
  }
  return sum;
}

// n positions make n + 1 gaps d, d*q ... d*q^n, so first over last is a. From 0 to 3 with n = 1, a
// = 2: q = 0.5, d = 3 / 1.5 = 2, row 1 = 2, gaps 2 and 1.
void one_sided(int kx, int n, double x1, double x2, double a) {
  const double q = 1.0 / std::pow(a, 1.0 / n);
  const double d = (x2 - x1) / partial_sum(q, n + 1);
  double sum = 0.0, term = 1.0;
  for (int m = 1; m <= n; ++m) {
    sum += term;
    term *= q;
    write_graded_row(m, kx, x1 + d * sum);
  }
}

void two_sided(int kx, int n, double x1, double x2, double a) {
  const int h = n % 2 == 1 ? (n + 1) / 2 : n / 2;
  const double q = 1.0 / std::pow(a, 1.0 / h);
  double S = 2.0 * partial_sum(q, h);
  // An even n leaves one unpaired middle gap, d*q^h. From 0 to 5 with n = 2, a = 2: S = 2.5, d =
  // 2, gaps 2, 1, 2.
  if (n % 2 == 0) S += std::pow(q, h);
  const double d = (x2 - x1) / S;
  double sum = 0.0, term = 1.0;
  for (int r = 1; r <= h; ++r) {
    sum += term;
    term *= q;
    write_graded_row(r, kx, x1 + d * sum);
    write_graded_row(n + 1 - r, kx, x2 - d * sum);
  }
}

}  // namespace

void TForm2::Fill_Node_Fill_KX(int kx, int nfil, double x1, double x2, double rb) {
  if (kx < 1 || kx > 3 || nfil <= 0 || nfil > mesh::max_graded_rows()) return;
  if (rb == -1.0) rb = 1.0;
  if (rb > 0) one_sided(kx, nfil, x1, x2, rb);
  if (rb < 0) two_sided(kx, nfil, x1, x2, -rb);
  // Stores the end itself, free of the rounding of the sums.
  write_graded_row(nfil + 1, kx, x2);
}

double mesh::graded(int row, int kx) {
  if (row < 0 || static_cast<std::size_t>(row) >= grading_rows.size() || kx < 1 || kx > 3) return 0.0;
  return grading_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(kx)];
}

std::int32_t mesh::max_graded_rows() { return cap_count - 2; }

}  // namespace rv
