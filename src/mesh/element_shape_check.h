// The shape check of elements: every face of the elements to check is judged by its corner
// angles (the sine of each corner against the allowed angle), its shortest edge and, for a
// quadrilateral lying in a coordinate plane, by whether it is folded or crossed. The failed
// elements stay flagged, the faces of the tested elements become the view's face list with
// the faces of the failed ones marked.
#pragma once

#include <array>
#include <cstdint>

namespace rv {

// Set by a failing shape check of the check command in its error mode; cleared when a run
// starts and read by the result display at its end.
extern int elem_check_failed;
// Puts the check's values back to their start values.
void reset_element_shape_check();

}  // namespace rv

namespace rv::mesh {

// What the check measures on one face.
struct FaceShape {
  double smallest_sine = 1e10;  // smallest corner sine
  double shortest_edge = 1e20;
  double twist = 0;             // difference of the two diagonal splits (0 for a triangle)
  bool planar = false;          // all corners share one coordinate exactly
};

// Judges the face with these corner node slots (slot 0 counts as the origin). A face that
// repeats a corner (a triangle, a wedge's top face in its eight-slot form) is judged by its
// three distinct corners.
FaceShape judge_face(std::array<std::int32_t, 4> corners);

// The face fails: a corner sine below `smallest_sine`, an edge shorter than `shortest_edge`,
// or a folded or crossed quadrilateral in a coordinate plane.
struct FaceVerdict {
  bool angle = false, length = false, shape = false;
  bool failed() const { return angle || length || shape; }
};
FaceVerdict face_verdict(const FaceShape& f, double smallest_sine, double shortest_edge);

}  // namespace rv::mesh

namespace rv::TForm1 {

// The shape check over the elements flagged in column |mm| of elem_flag that lie in the
// evaluation region (sel_region column 2): k_max is the allowed corner angle in degrees
// (angles below it or above 180 - k_max fail), nagasa the smallest allowed edge length. The
// result column (2 when |mm| = 2, else 1) keeps exactly the failed elements (bars as they
// were); the faces of the region become the face list with the failed ones marked in
// face_flag column 1. i is the script line (0 from the selection strip: the message goes into
// the main window's message field); with i >= 1 and mm >= 1 a failure is an error that stops
// the run and sets elem_check_failed.
void elem_check_from_eok(int i, int mm, double k_max, double nagasa);

}  // namespace rv::TForm1
