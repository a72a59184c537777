// The CalculiX thermal-stress deck of a heat result (a FrontISTR heat run followed by a
// CalculiX stress run): the model with its four-node shells made quadratic (the mid-side
// nodes take the mean temperature of their edge), a material per material number from the
// parameter title values with the reference temperature as the expansion's zero, the fixed
// points of the heat-exchanger model, the node temperatures of the result as the load, and
// the water pressure on the pipe walls. Written beside the result as "<base>_S.inp".
#pragma once

#include <string>

namespace rv::TForm3 {

// Writes the deck for heat result `data` ("<base>.vis_psf.0001.inp"); another name, an
// element CalculiX cannot take, a shell without a thickness (script array SECDATA by
// property) or a file that cannot be written is refused with a message. True when written.
bool Output_Stress_calculix_fromf(const std::string& data);

}  // namespace rv::TForm3
