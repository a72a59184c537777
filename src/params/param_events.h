// The parameter studies' controls wired to their handlers (once, at program start).
#pragma once

namespace rv::params {
void wire_parameter_controls();
}  // namespace rv::params
