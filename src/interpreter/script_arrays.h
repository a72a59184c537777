// Script arrays: up to 50 named tables of reals with one to three dimensions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

constexpr int kMaxScriptArrays = 50;
constexpr int kArrayLastPosition = 15100;  // positions 0 to 15100 per array

// Declared sizes of dimensions 1 to 3 (size[1..3], 0 for an empty size field) and the
// number of dimensions (1 to 3).
struct ScriptArrayDims {
  std::array<std::int32_t, 4> size{};
  std::int32_t dims = 0;
};

// Arrays 1 to var_array_count (slot 0 unused).
extern std::int32_t var_array_count;
extern std::vector<std::string> var_array_name;
extern std::vector<ScriptArrayDims> var_array_dims;
extern std::vector<std::vector<double>> var_array_value;  // [array][position]

// Array number of `name`: the first (first = true) or last of equal names; 0 for none.
std::int32_t find_array(const std::string& name, bool first);

// Value at a flat position of array jhh (0 when either is out of range), and store.
double array_element(std::int32_t jhh, std::int32_t position);
// False, storing nothing, when the array or position is out of range.
bool set_array_element(std::int32_t jhh, std::int32_t position, double value);

// No arrays (run start and program start).
void reset_script_arrays();

}  // namespace rv

namespace rv::TForm4 {

// Flat position of element (i, j, k) of array jhh with `dims` index groups: i; i*s2 + j;
// i*s2*s3 + j*s3 + k (s2, s3 the declared sizes).
std::int32_t set_hairetu_j(std::int32_t jhh, std::int32_t dims, std::int32_t i, std::int32_t j,
                           std::int32_t k);

}  // namespace rv::TForm4
