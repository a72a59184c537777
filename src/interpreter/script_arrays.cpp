/*
 * Stores script arrays as flat rows of reals and turns index groups into positions in them. The
 * tables share one array number, which find_array gets from a name and the element functions check
 * before use. The reset restores count, names and sizes but leaves the values alone; a declaration
 * refills its slot.
 */
#include "interpreter/script_arrays.h"

#include <algorithm>
#include <limits>

#include "interpreter/script_variables.h"
#include "shell/start_values.h"

namespace rv {

std::int32_t var_array_count = 0;
std::vector<std::string> var_array_name(kMaxScriptArrays + 1);
std::vector<ScriptArrayDims> var_array_dims(kMaxScriptArrays + 1);

namespace {

const StartValues kScriptArraysStart(var_array_count, var_array_name, var_array_dims);

}  // namespace
std::vector<std::vector<double>> var_array_value(kMaxScriptArrays + 1);

std::int32_t find_array(const std::string& name, bool first) {
  const std::int32_t count = std::min<std::int32_t>(var_array_count, kMaxScriptArrays);
  std::int32_t found = 0;
  for (std::int32_t k = 1; k <= count; ++k) {
    if (!same_name(var_array_name[k], name)) continue;
    if (first) return k;
    found = k;
  }
  return found;
}

namespace {
// Tests the position against the storage, not the declared sizes, so callers must check the
// indices themselves.
bool in_range(std::int32_t jhh, std::int32_t position) {
  return jhh >= 1 && jhh <= std::min<std::int32_t>(var_array_count, kMaxScriptArrays) && position >= 0 &&
         position < static_cast<std::int32_t>(var_array_value[jhh].size());
}
}  // namespace

double array_element(std::int32_t jhh, std::int32_t position) {
  return in_range(jhh, position) ? var_array_value[jhh][position] : 0.0;
}

bool set_array_element(std::int32_t jhh, std::int32_t position, double value) {
  if (!in_range(jhh, position)) return false;
  var_array_value[jhh][position] = value;
  return true;
}

void reset_script_arrays() { kScriptArraysStart.restore(); }

// With s2 = 5 and s3 = 6, element (2, 3, 4) lies at 2*30 + 3*6 + 4 = 82; size[1] plays no part.
std::int32_t TForm4::set_hairetu_j(std::int32_t jhh, std::int32_t dims, std::int32_t i, std::int32_t j,
                                   std::int32_t k) {
  std::int64_t s2 = 0, s3 = 0;
  if (jhh >= 1 && jhh <= kMaxScriptArrays) {
    s2 = var_array_dims[jhh].size[2];
    s3 = var_array_dims[jhh].size[3];
  }
  std::int64_t position = i;
  if (dims == 2) position = i * s2 + j;
  if (dims >= 3) position = i * s2 * s3 + j * s3 + k;
  // Clamped rather than wrapped: 100000 * 50000 becomes 2147483647, which the position checks
  // refuse, not some small valid position.
  position = std::clamp<std::int64_t>(position, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(position);
}

}  // namespace rv
