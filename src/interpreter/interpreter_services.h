// Small routines the interpreter and the script window share.
#pragma once

#include <string>

// The services of the script window (input-row gaps, pick panel, quit number, programs folder).
#include "script_window/script_window_services.h"

namespace rv::TForm4 {

// Occurrences of `buf` in `bufm` (any case); 0 when a "!" stands before the first one.
int num_buf(int i, const std::string& bufm, const std::string& buf);
// `buf` without blanks.
std::string buf_short(const std::string& buf);
// Node slots 1 .. node_count whose selected flag is set.
int num_nsel(int i);
// ((B - A) x (C - A)) . (P - A) / 3 for the nodes in slots k0, k1, k2 (A, B, C) and the point
// P: twice the signed volume of the tetrahedron A B C P.
double Tetra_taiseki_nxyz(int k0, int k1, int k2, double xx, double yy, double zz);

}  // namespace rv::TForm4
