// The parameter studies' controls wired to their handlers (once, at program start).
#pragma once

namespace rv::params {
void wire_parameter_controls();
// The parameter window's own controls (called by wire_parameter_controls).
void wire_parameter_window();
}  // namespace rv::params
