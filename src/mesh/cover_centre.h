// Centre patterns of a cover: the open centre that the innermost flat layer of the ring
// builder leaves is given straight sides and filled with a structured grid of
// quadrilaterals: the quarter pattern for a fan of about 90°, the half pattern for a half
// circle; in dome mode everything is lifted onto a rounded lid. Both work in a frame turned
// so that the first arc row lies at angle 0, and turn the result back.
//
// Input from the ring builder: edge list rows 1 .. edge_count, column 2 the node slot of the
// row in the first flat layer, column 3 in the last (the layers are consecutive blocks of n
// slots); TForm2::bunc[0] the last slot of the rounded layers.
#pragma once

#include <cstdint>

namespace rv::TForm2 {

// nstart: number of the first new node; boko: dome mode; Rev: reversed elements; sr: signed
// SR; takasa: z of arc node 1 in the current system. Nodes and elements are appended;
// bunc[5] becomes the last number used. False after an error (nothing of the pattern made).
bool Cover_make_90(int i, std::int32_t nstart, bool boko, bool Rev, double sr, double takasa);
bool cover_make_180(int i, std::int32_t nstart, bool boko, bool Rev, double sr, double takasa);

}  // namespace rv::TForm2
