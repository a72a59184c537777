// OpenFOAM polyMesh folders in ASCII: "points" become nodes, every face of "faces" a shell
// element (triangles and quadrilaterals as they are, faces of 5 to 8 points as the
// quadrilateral of their first four), and the header of "owner" gives the number of internal
// faces, from which two element sets are made: "nInternalFaces" and "nBoundaryFaces".
//
// A binary file among them refuses the whole mesh (faces of ASCII files would point at nodes
// never read), as do a missing file, a line that does not hold what the file holds, or a
// point number outside the points; the model then keeps what it had.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rv::import {

struct PolyMesh {
  std::vector<double> xyz;                      // x, y, z per point
  std::vector<std::array<std::int32_t, 4>> faces;  // node numbers (point + 1); triangles repeat the third
  std::int64_t internal_faces = 0;              // from the owner header (0: no sets)
  std::int64_t cells = 0;                       // nCells of the owner header (0: not given)
  bool reduced = false;                         // faces of 5 to 8 points were cut to 4
  bool skipped = false;                         // faces of other sizes were left out
};

struct PolyMeshError {
  std::string english, japanese;  // CP932
};

// A missing "faces" or "owner" file ends the read with what was read before it, and with
// its message in *notice.

// Reads the polyMesh folder (program path ending in a backslash). `max_items`: the room for
// nodes and for elements.
std::optional<PolyMesh> read_polymesh(const std::string& folder, std::int64_t max_items, PolyMeshError* error,
                                     PolyMeshError* notice);

// Puts a mesh read after the nodes and elements the model has: nodes, faces as shell
// elements, and the sets "nInternalFaces" and "nBoundaryFaces" (listed in Combo_NE).
void put_polymesh(const PolyMesh& mesh);

// The hint added to a missing points file (CP932): make the mesh with the panel's mesh
// application; empty while the panel shows none.
std::string mesh_hint();

}  // namespace rv::import

namespace rv::TForm3 {

// Reads the ASCII polyMesh in `folder` (ending in a backslash) into the model the caller has
// cleared: nodes, faces as shell elements and the two face sets. Reports a refusal (with the
// mesh application as a hint when the points are missing) and the face warnings; false when
// nothing was read.
bool Read_Foam_file(const std::string& folder);

}  // namespace rv::TForm3
