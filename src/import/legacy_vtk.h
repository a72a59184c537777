// Legacy VTK files (ASCII, unstructured grid), as OpenFOAM's foamToVTK writes them with
// "-legacy -ascii": points become nodes, cells elements (stored by their cell type), and the
// point and cell data arrays U and p go into the result tables.
//
// The file is read as the format defines it: the version line, a title, "ASCII", "DATASET
// UNSTRUCTURED_GRID", then keyword sections in any order (FIELD, POINTS, CELLS, CELL_TYPES,
// CELL_DATA, POINT_DATA), values spread over any number of lines. A binary file, another
// dataset, an unknown cell type, a point number outside the points or a count past the tables
// refuses the whole file with a message naming the file, the line and the value; the model
// and the result tables then stay as they were.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rv::import {

// One data array of a CELL_DATA or POINT_DATA section that the program keeps.
struct VtkArray {
  std::string name;  // lower case
  int components = 0;
  std::vector<double> values;  // tuple after tuple
};

struct VtkFile {
  std::vector<double> xyz;                 // x, y, z per point
  std::vector<std::int64_t> cell_start;    // cells + 1 offsets into cell_points
  std::vector<std::int32_t> cell_points;   // point numbers from 0
  std::vector<int> cell_types;             // empty when the file has no CELL_TYPES
  std::vector<VtkArray> cell_data, point_data;
  std::size_t points() const { return xyz.size() / 3; }
  std::size_t cells() const { return cell_start.empty() ? 0 : cell_start.size() - 1; }
};

struct VtkError {
  std::string english, japanese;  // CP932
};

// Reads the file; the data sections only when !mesh_only. nullopt with *error on a refusal.
// `max_points` and `max_cells` are the room of the model tables.
std::optional<VtkFile> read_legacy_vtk(const std::string& path, bool mesh_only, std::int64_t max_points,
                                       std::int64_t max_cells, VtkError* error);

// Puts a file read as the model (slots from 1; the caller has cleared the model), and with
// `with_values` its U and p arrays into the result tables. True when a point-data U or p
// array was stored.
bool put_legacy_vtk(const VtkFile& file, bool with_values);

}  // namespace rv::import

namespace rv::TForm3 {

// Reads the legacy VTK file at `path` as the model (which the caller has cleared), and with
// !mesh_only its U and p arrays into res_node_vec (point data) and res_elem_stress (cell
// data); a point-data U or p offers the OpenFOAM display items. False, with the refusal
// reported, when the file is refused; nothing is changed then.
bool Read_Vtk_file(const std::string& path, bool mesh_only);

}  // namespace rv::TForm3
