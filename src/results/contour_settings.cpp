/*
 * Holds the contour settings and working levels shared by panel and painters, and turns numbers
 * into panel texts, legend texts and colours. The text functions measure the integer part, round
 * or truncate the value, then cut or pad its general text to a length. BColor_f maps a value onto
 * the range from cont_set[4] to cont_set[6], and BColor_p and BColor_pb put its colour on the back
 * buffer.
 */
#include "results/contour_settings.h"

#include <algorithm>
#include <cmath>

#include "results/post_panel.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "view/view_state.h"

namespace rv {

std::array<double, 10> cont_set{};
double cont_level = 0, cont_band_lo = 0, cont_band_hi = 0;

namespace {

const StartValues kContourSettingsStart(cont_set, cont_level, cont_band_lo, cont_band_hi);

}  // namespace

void reset_contour_settings() { kContourSettingsStart.restore(); }

}  // namespace rv

namespace rv::TForm11 {

namespace {

// Integer width of x: the digits of its integer part (at least 1), one more when negative.
int integer_width(double x) {
  if (x == 0) return 1;
  int f = static_cast<int>(std::abs(std::trunc(std::log10(std::fabs(x))) + 1));
  f = std::max(f, 1);
  return x < 0 ? f + 1 : f;
}

// Cut to `length` characters; a text without an exponent is padded to it, with ".0" when it
// is exactly `plain` characters long (a whole number), else with zeros.
std::string cut_and_pad(std::string t, int length, int plain) {
  // For 12.5 with length 6, zeros follow up to 12.500; for 12 with plain 2 the point comes first,
  // giving 12.0, then 12.000.
  if (length < 0) length = 0;
  if (static_cast<int>(t.size()) > length) t.resize(static_cast<std::size_t>(length));
  if (t.find_first_of("eE") != std::string::npos) return t;
  while (static_cast<int>(t.size()) < length) t += static_cast<int>(t.size()) == plain ? ".0" : "0";
  return t;
}

}  // namespace

std::string Sishago(double x, int k) {
  if (x == 0 || !std::isfinite(x)) return x == 0 ? "0." + std::string(static_cast<std::size_t>(std::max(k, 0)), '0')
                                                  : general_real_text(x);
  const int f = integer_width(x);
  if (std::fabs(x) < 1 && k <= f) return "0." + std::string(static_cast<std::size_t>(std::max(k, 0)), '0');
  if (k == 0) {
    std::string t = general_real_text(round_half_even(x * 10) / 10);
    if (static_cast<int>(t.size()) > f) t.resize(static_cast<std::size_t>(f));
    return t;
  }
  const double scale = std::pow(10.0, k);
  return cut_and_pad(general_real_text(round_half_even(x * scale) / scale), k + 1 + f, f);
}

std::string Kirisute(double x, int k) {
  const int c = integer_width(x);
  double v;
  int length;
  if (k > 0) {
    const double scale = std::pow(10.0, k);
    v = std::trunc(x * scale) / scale;
    length = k + 1 + c;
  } else if (k < 0) {
    // 1234 with k = -2 has unit 100 and becomes 1200, cut to the 4 characters of its integer part.
    const double unit = std::pow(10.0, -k);
    v = std::trunc(x / unit) * unit;
    length = c;
  } else {
    v = std::trunc(x * 10) / 10;
    length = c;
  }
  // Truncating -0.004 to two decimals leaves a negative zero; the plain 0.0 keeps a minus sign out
  // of the text.
  return cut_and_pad(general_real_text(v == 0 ? 0.0 : v), length, c);
}

std::string Sishagoxx(double x, int k, int m) {
  const double a = std::fabs(x);
  const int b = a > 9 ? static_cast<int>(std::trunc(std::log10(a))) + 1 : 1;
  // The sign takes one of the m places: with k = 3 and m = 4, 12.5 becomes 0012.500 and -12.5
  // becomes -012.500, both 8 characters.
  const int zeros = x >= 0 ? m - b : m - b - 1;
  std::string prefix = x >= 0 ? "" : "-";
  if (zeros > 0) prefix.append(static_cast<std::size_t>(zeros), '0');
  return prefix + Sishago(a, k);
}

}  // namespace rv::TForm11

namespace rv::TForm1 {

namespace {
int channel(double h) { return static_cast<int>(round_half_even(h)); }
}  // namespace

platform::TColor BColor_f(double v) {
  // The range is split in thirds: blue to cyan, cyan to yellow and yellow to red. From 0 to 90, 45
  // lies halfway through the middle third: 15 * 255 / 30 = 127.5, rounded to 128, gives (128, 255,
  // 128). NaN and a range without width give blue.
  const double lo = cont_set[4], hi = cont_set[6];
  if (std::isnan(v)) v = lo;
  const double w = (hi - lo) / 3;
  if (!(w > 0)) return platform::rgb(0, 0, 255);
  auto ramp = [w](double from) { return std::clamp((from) * 255 / w, 0.0, 255.0); };
  const double t2 = (lo + 2 * hi) / 3;
  if (v > t2) return platform::rgb(255, channel(255 - ramp(v - t2)), 0);
  const double t1 = (hi + 2 * lo) / 3;
  if (v > t1) {
    const double h = ramp(v - t1);
    return platform::rgb(channel(h), 255, channel(255 - h));
  }
  return platform::rgb(0, channel(ramp(v - lo)), 255);
}

void BColor_p(double atai) {
  const platform::TColor c = BColor_f(atai);
  BakBMP.Canvas.Brush.Color = c;
  BakBMP.Canvas.Pen.Color = c;
}

void BColor_pb(double atai) {
  BakBMP.Canvas.Pen.Color = TForm11::CheckBox2.Checked ? platform::clBlack : BColor_f(atai);
}

}  // namespace rv::TForm1
