/*
 * Holds small stateless helpers: two work on text passed in, two read the shared node tables
 * without changing them.
 */
#include "interpreter/interpreter_services.h"

#include <algorithm>

#include "interpreter/words.h"
#include "shell/model_tables.h"

namespace rv {

int TForm4::num_buf(int, const std::string& bufm, const std::string& buf) {
  if (buf.empty() || buf.size() > bufm.size()) return 0;
  const std::string line = words::lower(bufm), word = words::lower(buf);
  int count = 0;
  bool seen = false;
  // The scan moves one byte at a time, so overlapping matches count: "aa" occurs twice in "aaa".
  for (std::size_t k = 0; k + word.size() <= line.size(); ++k) {
    // Only a "!" before the first match stops the count; "ab !ab" still gives 2 for "ab".
    if (line[k] == '!' && !seen) return 0;
    if (line.compare(k, word.size(), word) == 0) {
      ++count;
      seen = true;
    }
  }
  return count;
}

std::string TForm4::buf_short(const std::string& buf) {
  std::string out;
  std::copy_if(buf.begin(), buf.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

int TForm4::num_nsel(int) {
  int count = 0;
  // Slots start at 1, and the limit also respects the rows the flag table really has.
  const int last = std::min<std::int64_t>(node_count, static_cast<std::int64_t>(node_flag.rows()) - 1);
  for (int s = 1; s <= last; ++s)
    if (node_flag.at(s, 2) == 1) ++count;
  return count;
}

double TForm4::Tetra_taiseki_nxyz(int k0, int k1, int k2, double xx, double yy, double zz) {
  const auto p = [](int k, int c) { return node_xyz.at(k, c); };
  const double ax = p(k0, 1), ay = p(k0, 2), az = p(k0, 3);
  const double bx = p(k1, 1) - ax, by = p(k1, 2) - ay, bz = p(k1, 3) - az;
  const double cx = p(k2, 1) - ax, cy = p(k2, 2) - ay, cz = p(k2, 3) - az;
  const double nx = by * cz - bz * cy, ny = bz * cx - bx * cz, nz = bx * cy - by * cx;
  // Unit points on the three axes with A at the origin give 1/3; the sign turns when P crosses the
  // plane.
  return (nx * (xx - ax) + ny * (yy - ay) + nz * (zz - az)) / 3.0;
}

}  // namespace rv
