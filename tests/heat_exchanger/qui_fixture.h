// Generated companion design files (".qui"): no design file exists outside the companion
// program, so the tests write them from the column layout the reader takes. A QuiDesign
// holds what a file says; lines() writes it column by column, and the tests edit single
// lines to make malformed copies.
#pragma once

#include <cmath>
#include <array>
#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rv::qui_test {

// `text` written into `line` from 1-based column `col` (the line padded with blanks).
inline void put(std::string& line, int col, const std::string& text) {
  const std::size_t from = static_cast<std::size_t>(col - 1);
  if (line.size() < from + text.size()) line.resize(from + text.size(), ' ');
  line.replace(from, text.size(), text);
}
inline std::string f9(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%9.4f", v);
  std::string s = buf;
  if (s.size() > 9) {
    std::snprintf(buf, sizeof buf, "%9.2f", v);
    s = buf;
  }
  return s;
}
inline std::string f9_5(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%9.5f", v);
  return buf;
}
inline std::string i9(long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%9ld", v);
  return buf;
}
inline std::string i2(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%2d", v);
  return buf;
}
inline std::string padded(std::string s, std::size_t n) {
  s.resize(std::max(s.size(), n), ' ');
  return s;
}

struct Point {
  double x, y, z;
};

struct QuiDesign {
  double data_version = 2.95;  // [1][2]; its size decides the table lines
  double calc_version = 2.96;  // col 143
  int header_digit = 1;
  int header_length = 151;
  std::map<std::pair<int, int>, double> cells;  // [r][c] of the line table, c = 0 .. 5
  std::map<int, int> kinds;                      // col-1 digit of table lines (default 1)
  int skip_rows = 0, skip_cols = 0, grid_rows = 2, grid_cols = 2;
  std::array<std::pair<int, int>, 10> wall_counts{};  // rows 1 .. 9: n, m
  std::vector<int> calc_counts{1500, 2400};           // calculation log numbers
  int p_override = -1;                                // P of the AST line when >= 0
  bool ast_136 = true;
  double film = 4.5126 * 2, c38 = 38, c48 = 48, kelvin = 300, c68 = 68;
  std::vector<std::pair<int, int>> passes_1{{3, 1}}, passes_2{{4, 1}};  // (a, b)
  std::array<int, 3> pipe_codes{1, 2, 3};
  std::vector<double> pipe_values_a{10}, pipe_values_b{20};  // line 1
  std::pair<double, double> inlet{15, 25};
  std::vector<double> temps_a{40}, temps_b{50};  // line 2
  std::vector<Point> points;
  std::vector<std::array<int, 4>> quads;
  std::vector<std::string> skipped_quads;  // 71-character element lines ending in "0"

  double cell(int r, int c) const {
    auto it = cells.find({r, c});
    return it == cells.end() ? 0.0 : it->second;
  }
  int table_lines() const {
    const double a = std::abs(data_version);
    return a >= 2.92495 ? 120 : a >= 2.8209 ? 80 : 60;
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::string h;
    put(h, 1, std::to_string(header_digit));
    for (int c = 0; c < 5; ++c) put(h, 3 + 10 * c, c == 2 ? f9_5(data_version) : f9(cell(1, c)));
    put(h, 73, i9(skip_rows));
    put(h, 83, i9(skip_cols));
    put(h, 93, i9(grid_rows));
    put(h, 103, i9(grid_cols));
    put(h, 113, f9(-5));
    put(h, 133, f9(1.1));
    put(h, 143, f9_5(calc_version));
    h = padded(h, static_cast<std::size_t>(header_length));
    h.resize(static_cast<std::size_t>(header_length));
    out.push_back(h);
    for (int r = 2; r <= table_lines(); ++r) {
      std::string l;
      auto k = kinds.find(r);
      put(l, 1, std::to_string(k == kinds.end() ? 1 : k->second));
      for (int c = 0; c < 5; ++c) put(l, 3 + 10 * c, f9(cell(r, c)));
      put(l, 53, f9(cell(r, 5)));
      if (r == 2 || r == 3) {
        const int first = r == 2 ? 1 : 4;
        for (int q = 0; q < 3; ++q) {
          char n[8], m[8];
          std::snprintf(n, sizeof n, "%4d", wall_counts[static_cast<std::size_t>(first + q)].first);
          std::snprintf(m, sizeof m, "%2d", wall_counts[static_cast<std::size_t>(first + q)].second);
          put(l, 63 + 5 * q, n);
          put(l, 78 + 3 * q, m);
        }
        l = padded(l, 85);
      }
      if (r == 4) {
        for (int q = 0; q < 3; ++q) {
          char n[8], m[8];
          std::snprintf(n, sizeof n, "%4d", wall_counts[static_cast<std::size_t>(7 + q)].first);
          std::snprintf(m, sizeof m, "%2d", wall_counts[static_cast<std::size_t>(7 + q)].second);
          put(l, 63 + 5 * q, n);
          put(l, 78 + 3 * q, m);
        }
        put(l, 87, "  7");
        put(l, 91, "  8");
        put(l, 95, f9(95));
        put(l, 105, f9(105));
      }
      if (r == 5) {
        put(l, 63, f9(1));
        put(l, 73, "NOTE");
      }
      out.push_back(l);
    }
    for (int k = 0; k < skip_rows * skip_cols; ++k) out.push_back("skipped");
    for (int j = 1; j <= grid_cols; ++j)
      for (int i = 1; i <= grid_rows; ++i)
        out.push_back(i == 1 && j == 2 ? "9 nothing" : "0 200 " + std::to_string(100 * i) + " 320000 " + std::to_string(640000 * j));
    for (int r = 1; r <= 9; ++r)
      for (int a = 1; a <= wall_counts[static_cast<std::size_t>(r)].second; ++a)
        for (int b = 1; b <= wall_counts[static_cast<std::size_t>(r)].first; ++b)
          out.push_back("0 200 " + std::to_string(100 * b) + " 320000 " + std::to_string(320000 * a) + (b == 1 ? "vend" : ""));
    out.push_back("log line");
    for (int c : calc_counts) out.push_back(padded(i9(c).substr(2) + "  ", 53));
    std::string ast = "AST";
    put(ast, 8, i9(p_override >= 0 ? p_override : static_cast<long>(points.size())));
    put(ast, 18, i9(static_cast<long>(quads.size() + skipped_quads.size())));
    if (ast_136) {
      put(ast, 28, f9(film));
      put(ast, 38, f9(c38));
      put(ast, 48, f9(c48));
      put(ast, 58, f9(kelvin));
      put(ast, 68, f9(c68));
      ast = padded(ast, 136);
    }
    out.push_back(ast);
    std::string pass;
    put(pass, 1, "PASS");
    put(pass, 8, i9(static_cast<long>(passes_1.size())));
    put(pass, 18, i9(static_cast<long>(passes_2.size())));
    int g = 0;
    for (const auto& list : {passes_1, passes_2})
      for (const auto& [a, b] : list) {
        ++g;
        put(pass, 5 * g + 23, i2(a));
        put(pass, 5 * g + 25, i2(b));
      }
    put(pass, 5 * g + 28, i2(pipe_codes[0]) + i2(pipe_codes[1]) + i2(pipe_codes[2]));
    out.push_back(pass);
    for (int which = 0; which < 2; ++which) {
      std::string l;
      put(l, 1, "PIPE");
      if (which == 0) {
        put(l, 8, i9(static_cast<long>(pipe_values_a.size())));
        put(l, 18, i9(static_cast<long>(pipe_values_b.size())));
      } else {
        put(l, 8, f9(inlet.first));
        put(l, 18, f9(inlet.second));
      }
      int k = 0;
      for (const auto& list : which == 0 ? std::vector{pipe_values_a, pipe_values_b} : std::vector{temps_a, temps_b})
        for (double v : list) put(l, 10 * ++k + 18, f9(v));
      out.push_back(l);
    }
    for (const Point& p : points) {
      std::string l;
      put(l, 1, f9(p.x));
      put(l, 11, f9(p.y));
      put(l, 21, f9(-p.z));
      put(l, 31, f9(0));
      put(l, 41, f9(0));
      out.push_back(l);
    }
    for (const std::string& s : skipped_quads) out.push_back(s);
    for (const auto& q : quads) {
      std::string l;
      for (int c = 0; c < 4; ++c) put(l, 1 + 10 * c, i9(q[static_cast<std::size_t>(c)]));
      for (int c = 0; c < 3; ++c) put(l, 41 + 10 * c, f9(c + 1));
      out.push_back(l);
    }
    return out;
  }
};

// A fin mesh of `pipes` pipes in a row along x (pitch 30): per pipe a ring of 16 points of
// radius 5 round (30 k, 0) (the first 16 pipes x 16 points), then an outer ring of radius 10,
// and 16 quadrilaterals between the two rings of each pipe.
inline void add_ring_mesh(QuiDesign& d, int pipes) {
  const double pi = 3.14159265358979323846;
  d.points.clear();
  d.quads.clear();
  for (int ring = 0; ring < 2; ++ring)
    for (int k = 0; k < pipes; ++k)
      for (int t = 1; t <= 16; ++t) {
        const double th = pi + pi / 16 + (t - 1) * pi / 8;
        const double r = ring == 0 ? 5 : 10;
        d.points.push_back({30.0 * k + r * std::sin(th), r * std::cos(th), 0});
      }
  const int outer = 16 * pipes;
  for (int k = 0; k < pipes; ++k)
    for (int t = 1; t <= 16; ++t) {
      const int n = t % 16 + 1;
      d.quads.push_back({16 * k + t, 16 * k + n, outer + 16 * k + n, outer + 16 * k + t});
    }
}

// A small exchanger 200 wide with a pitch of 30 (its walls at x = -85 and 115): two pipes in
// the ring mesh, one of each kind (passes 3 and 4, value 10, temperature 40), and `fins` fins.
inline QuiDesign two_pipe_design(int fins = 2) {
  QuiDesign d;
  d.cells[{1, 0}] = 200;
  d.cells[{2, 0}] = 2;
  d.cells[{2, 1}] = 30;
  d.cells[{25, 1}] = fins;
  d.passes_1 = {{3, 1}};
  d.passes_2 = {{4, 1}};
  d.pipe_values_a = {10};
  d.temps_a = {40};
  d.pipe_codes = {0, 0, 0};
  add_ring_mesh(d, 2);
  return d;
}

}  // namespace rv::qui_test
