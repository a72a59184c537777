// The environment the OpenFOAM tools run in, as OpenFOAM's own "etc/bashrc" sets it up.
//
// The bashrc is sourced once per installation folder by a probe: bash started with an
// argument vector (no profile, no rc files, a fixed script text), a fixed starting
// environment, and the bashrc's path and the output file as its arguments, never as part of
// the script. The variables it sets or changes become the "set NAME=VALUE" lines of the
// OpenFOAM batches, which the batch runner passes to the tools as their environment.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rv::openfoam {

using Environment = std::vector<std::pair<std::string, std::string>>;  // CP932 name, value

// The environment of the installation in `install_folder` (a program path holding
// "etc\bashrc"). nullopt, with the reason in *error, when the probe fails.
std::optional<Environment> environment_of(const std::string& install_folder, std::string* error = nullptr);

// The batch lines that set the environment ("set NAME=VALUE").
std::vector<std::string> environment_lines(const Environment& env);

void reset_openfoam_environment();

}  // namespace rv::openfoam
