// The fuzz targets the replay program holds, found by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rv::fuzz {

// A target's entry: the function libFuzzer calls with one input.
using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

// The entry of the target `name` (its file name in fuzz/targets without .cpp), or null.
FuzzEntry replay_entry(std::string_view name);

}  // namespace rv::fuzz
