/*
 * Runs a bash probe that sources an installation's bashrc and turns the environment it leaves into
 * name and value pairs for batch lines. environment_of looks in the table of earlier answers
 * first; on a miss it starts the probe, waits for it, reads its output from a file in the work
 * folder and keeps the entries that differ from the starting environment. Only a successful answer
 * enters the table, so a failed probe is tried again at the next call.
 */
#include "runs/openfoam_environment.h"

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "shell/start_values.h"
#include "shell/work_folder.h"

namespace rv::openfoam {

namespace {

// Sources the bashrc given as $1 and writes the environment it leaves into $2. The bashrc
// takes the arguments it is sourced with as settings of its own: it gets none.
constexpr char kProbe[] = "f=$1; o=$2; shift 2; . \"$f\" >/dev/null 2>&1 </dev/null; env -0 > \"$o\"";
constexpr char kStartPath[] = "/usr/bin:/bin";

// Keyed by the folder as it is spelled. An entry, once made, is returned without a look at the
// bashrc, so an edited bashrc has no effect until the entry is gone.
std::map<std::string, Environment> probed;

// Stands after the table because objects of one source file are initialised in order and this one
// is handed the table.
const StartValues kOpenfoamEnvironmentStart(probed);

// HOME falls back on the work folder when unset or empty. The entries have the NAME=VALUE form
// that env prints, which changed_variables relies on to compare them.
std::vector<std::string> start_environment(const std::string& work) {
  const char* home = getenv("HOME");
  return {"HOME=" + (home && *home ? std::string(home) : work), std::string("PATH=") + kStartPath, "LANG=C.UTF-8", "USER=" + std::string(getenv("USER") ? getenv("USER") : "")};
}

bool plain_name(const std::string& name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// A value a batch line can carry: no control character and no %.
bool plain_value(const std::string& value) {
  for (char c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '%') return false;
  return true;
}

// The variables of the probe's output that the bashrc set or changed (PATH always).
Environment changed_variables(const std::string& output, const std::vector<std::string>& start) {
  // Whole entries are compared: an untouched LANG=C.UTF-8 is found here and dropped, while LANG=C
  // is not found and is kept.
  const std::set<std::string> before(start.begin(), start.end());
  // Bash sets these itself, so they would pass for changes made by the bashrc.
  static const std::set<std::string> kShell{"PWD", "OLDPWD", "SHLVL", "_"};
  Environment env;
  std::size_t from = 0;
  while (from < output.size()) {
    // env -0 ends each entry with a NUL, so a value with a line break stays one entry, which
    // plain_value then refuses.
    std::size_t end = output.find('\0', from);
    if (end == std::string::npos) end = output.size();
    const std::string entry = output.substr(from, end - from);
    from = end + 1;
    const std::size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = entry.substr(0, eq), value = entry.substr(eq + 1);
    if (kShell.count(name) || !plain_name(name) || !plain_value(value)) continue;
    if (before.count(entry) && name != "PATH") continue;
    const std::string cp932 = platform::utf8_to_cp932(value);
    if (platform::cp932_to_utf8(cp932) != value) continue;  // a value CP932 cannot carry
    env.emplace_back(name, cp932);
  }
  return env;
}

}  // namespace

std::optional<Environment> environment_of(const std::string& install_folder, std::string* error) {
  if (auto it = probed.find(install_folder); it != probed.end()) return it->second;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::optional<Environment>();
  };
  const auto bashrc = platform::host_path(install_folder + "\\etc\\bashrc");
  const auto work = platform::host_path(path_work);
  if (!bashrc || !work) return fail("The OpenFOAM folder " + install_folder + " cannot be reached");
  if (!platform::file_exists(install_folder + "\\etc\\bashrc")) return fail("The file " + install_folder + "\\etc\\bashrc does not exist");
  const std::string out_file = path_work + "foam_env.tmp";
  const auto out_host = platform::host_path(out_file);
  // A file left by an earlier probe would be read as this one's answer if bash wrote nothing.
  platform::remove_file(out_file);
  const std::vector<std::string> start = start_environment(work->string());
  std::string why;
  auto probe = platform::spawn_host_process({"/bin/bash", "--noprofile", "--norc", "-c", kProbe, "rodaruvur-probe",
                                             bashrc->string(), out_host->string()},
                                            work->string(), &start, &why);
  if (!probe) return fail("The OpenFOAM environment could not be read: " + why);
  // The caller is blocked for at most about 30 seconds; the steady clock keeps that limit when the
  // system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (probe->running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (probe->running()) probe->terminate();
  const auto output = platform::read_bytes_file(out_file);
  platform::remove_file(out_file);
  if (!output || output->empty()) return fail("The OpenFOAM environment could not be read from " + install_folder + "\\etc\\bashrc");
  Environment env = changed_variables(*output, start);
  probed[install_folder] = env;
  return env;
}

std::vector<std::string> environment_lines(const Environment& env) {
  std::vector<std::string> lines;
  for (const auto& [name, value] : env) lines.push_back("set " + name + "=" + value);
  return lines;
}

void reset_openfoam_environment() { kOpenfoamEnvironmentStart.restore(); }

}  // namespace rv::openfoam
