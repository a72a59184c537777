// The cavity tutorial of openfoam-examples, meshed by blockMesh, solved by icoFoam and
// converted by foamToVTK ("-legacy -ascii") once per test binary; tests copy it into their
// own folder. The environment the tools need is set here, not taken from the host.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "peer_process.h"
#include "scratch_folder.h"

namespace rv {

inline const std::filesystem::path kCavityTutorial =
    "/usr/share/doc/openfoam-examples/examples/incompressible/icoFoam/cavity/cavity";
inline const std::filesystem::path kOpenFoamFolder = "/usr/share/openfoam";

// The program path ("Z:\\...") of a host path.
inline std::string cavity_program_path(const std::filesystem::path& host) {
  std::string p = "Z:" + host.string();
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

// Sets the environment the OpenFOAM tools of the Debian package need.
inline void openfoam_environment() {
  ::setenv("WM_PROJECT_DIR", kOpenFoamFolder.c_str(), 1);
  ::setenv("PATH", "/usr/bin:/bin", 1);
}

// A copy of the unsolved tutorial in `folder` / "cavity".
inline std::filesystem::path copy_cavity(const std::filesystem::path& folder) {
  const std::filesystem::path to = folder / "cavity";
  std::filesystem::create_directories(folder);
  std::filesystem::copy(kCavityTutorial, to, std::filesystem::copy_options::recursive);
  return to;
}

// The solved and converted cavity case (shared by the tests of one binary: copy it).
inline std::filesystem::path solved_cavity() {
  static std::filesystem::path done;
  if (!done.empty()) return done;
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("rv_foam_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  remove_when_process_ends(root);
  const std::filesystem::path c = copy_cavity(root);
  openfoam_environment();
  for (const std::vector<std::string>& tool : {std::vector<std::string>{"/usr/bin/blockMesh"},
                                                std::vector<std::string>{"/usr/bin/icoFoam"},
                                                std::vector<std::string>{"/usr/bin/foamToVTK", "-legacy", "-ascii"}})
    EXPECT_EQ(run_in(c, tool, c / "tool.log"), 0) << tool[0];
  done = c;
  return done;
}

// A copy of the solved case in `folder` / "cavity".
inline std::filesystem::path copy_solved_cavity(const std::filesystem::path& folder) {
  const std::filesystem::path to = folder / "cavity";
  std::filesystem::create_directories(folder);
  std::filesystem::copy(solved_cavity(), to, std::filesystem::copy_options::recursive);
  return to;
}

// The value after `key` in the note of an OpenFOAM header ("nCells:400").
inline long foam_note_value(const std::filesystem::path& file, const std::string& key) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(key + ":([0-9]+)"))) return -1;
  return std::stol(m[1]);
}

// The list count of a polyMesh file (the first line that is a number alone).
inline long foam_list_count(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return std::stol(line);
  return -1;
}

}  // namespace rv
