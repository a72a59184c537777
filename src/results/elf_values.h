// Display values of ELF magnetic-field results: the field's components and its magnitude.
#pragma once

namespace rv::TForm11 {

// The item of the post panel as one value per node: an item ending in "TX", "TY" or "TZ" the
// x, y or z component; one ending in "T", or naming the vector ("vect" in any case or
// "ベクトル"), the magnitude. Another item changes nothing.
void Elf_Mag_set();

}  // namespace rv::TForm11
