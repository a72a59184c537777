// The run batches of FrontISTR and ELF slots.
//
// FrontISTR runs on copies of the mesh and control file in the work folder ("ktemp.msh",
// "ktemp.cnt") and copies its step files back beside the deck, or, for a negative slot code,
// runs in the deck's folder from "run_front.bat" there. ELF runs on copies of its two input
// files in the work folder. The lines listing the result into the completion marker come
// last, after every copy back, so a result is complete once the marker exists.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "runs/batch_files.h"
#include "runs/batch_line_texts.h"
#include "runs/run_texts.h"
#include "runs/solver_programs.h"
#include "shell/information_window_ops.h"
#include "view/main_window.h"

namespace rv {

namespace {

using runs::bare_arg;

constexpr const char* kStepPrefix = ".vis_psf.";
constexpr const char* kDefaultSuffix = ".vis_psf.0001.inp";

std::string q(const std::string& path) { return "\"" + path + "\""; }

// The result suffixes of slot k given by the solver command; the first one is the step file
// of step 1 when none was given (and is stored so).
struct Suffixes {
  std::string first, second;
  const std::string& last() const { return second.empty() ? first : second; }
};

Suffixes suffixes_of(int k) {
  auto& extra = run_extra_out_file[static_cast<std::size_t>(k)];
  if (extra[1].empty()) extra[1] = kDefaultSuffix;
  return {extra[1], extra[2]};
}

// The suffix of the step file of step j: ".vis_psf.0003.inp" for 3.
std::string step_suffix(int j) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", j);
  return std::string(kStepPrefix) + digits + ".inp";
}

// The step number of a ".vis_psf." suffix, or -1 when the four characters after it are not
// digits.
int step_of(const std::string& suffix) {
  const std::string prefix = kStepPrefix;
  if (suffix.compare(0, prefix.size(), prefix) != 0 || suffix.size() < prefix.size() + 4) return -1;
  const std::string digits = suffix.substr(prefix.size(), 4);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return -1;
  return std::stoi(digits);
}

// If-exist lines that list each result into the completion marker.
void add_marker_lines(std::vector<std::string>& lines, const std::string& W, const std::vector<std::string>& results) {
  for (const std::string& r : results)
    lines.push_back("if exist " + q(r) + " dir " + q(r) + " > " + q(W + "ktdir.out"));
}

// The copy-back lines of the work-folder run: every step file up to the largest step named,
// or the one result file when no step file is named.
void add_copy_back_lines(std::vector<std::string>& lines, const BatchDeck& d, const Suffixes& s) {
  const int steps = std::max({0, step_of(s.first), s.second.empty() ? 0 : step_of(s.second)});
  const std::string target = d.folder_slashed + d.stem;
  if (steps == 0) {
    lines.push_back("copy " + bare_arg(d.W + "ktemp" + s.last()) + " " + bare_arg(target + s.last()));
    return;
  }
  for (int j = 0; j <= steps; ++j) {
    const std::string from = q(d.W + "ktemp" + step_suffix(j));
    const std::string to = q(target + step_suffix(steps == 1 && j == 0 ? 1 : j));
    lines.push_back("if exist " + from + " copy " + from + " " + to);
  }
}

std::vector<std::string> work_folder_lines(const BatchDeck& d, const Suffixes& s, const std::string& fistr) {
  const std::string k1 = d.W + "ktemp" + s.first, k2 = d.W + "ktemp" + s.second;
  std::vector<std::string> lines = {"cd " + bare_arg(d.W), "if exist " + q(k1) + " del " + q(k1)};
  if (!s.second.empty()) lines.push_back("if exist " + q(k2) + " del " + q(k2));
  lines.push_back("copy " + q(d.deck) + " " + bare_arg(d.W + "ktemp.msh"));
  lines.push_back("copy " + q(d.base + ".cnt") + " " + bare_arg(d.W + "ktemp.cnt"));
  lines.push_back(TForm13::vista_check() ? "timeout 2" : "Dir /w");
  lines.push_back(q(fistr) + " hecmw_ctrl.dat");
  add_copy_back_lines(lines, d, s);
  add_marker_lines(lines, d.W, s.second.empty() ? std::vector<std::string>{k1} : std::vector<std::string>{k1, k2});
  return lines;
}

std::vector<std::string> deck_folder_lines(const BatchDeck& d, const Suffixes& s, const std::string& fistr) {
  const std::string r1 = d.base + s.first, r2 = d.base + s.second;
  const bool two = !s.second.empty();
  std::vector<std::string> lines = {"cd " + bare_arg(d.folder), "if exist " + q(r1) + " del " + q(r1),
                                    "if exist " + q(r1) + " del " + q(r1)};
  if (two) lines.push_back("if exist " + q(r2) + " del " + q(r2));
  lines.push_back(bare_arg(fistr) + " hecmw_ctrl.dat");
  add_marker_lines(lines, d.W, two ? std::vector<std::string>{r2, r1, r2} : std::vector<std::string>{r1, r1});
  return lines;
}

// Fields 2 and 5 of slot k: the first and second result.
void set_results(int k, const std::string& first, const std::string& second) {
  auto& files = run_slot_file[static_cast<std::size_t>(k)];
  files[2] = first;
  if (!second.empty()) files[5] = second;
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

void Make_BatchFile_Front_Vevuduvid(int k, bool Rev) {
  if (!batch_slot_exists(k) || !TForm4::front_exe_check()) return;
  if (run_solver_code[static_cast<std::size_t>(k)] <= -1) {
    Make_BatchFile_Front_Nyuuryoku(k, Rev);
    return;
  }
  const BatchDeck d = batch_deck(k);
  if (d.deck.size() < 4) return;
  const Suffixes s = suffixes_of(k);
  const std::string fistr = runs::text(E_Front);
  set_results(k, d.base + s.first, s.second.empty() ? std::string() : d.base + s.second);
  if (!runs::batch_texts_fit({d.deck, d.W, s.first, s.second, fistr})) return;
  write_run_batch(Rev, work_folder_lines(d, s, fistr));
}

void Make_BatchFile_Front_Nyuuryoku(int k, bool Rev) {
  if (!batch_slot_exists(k)) return;
  const BatchDeck d = batch_deck(k);
  if (d.deck.size() < 4) return;
  run_batch_file = d.folder_slashed + "run_front.bat";
  run_batch_file_rev = d.folder_slashed + "run_front_rev.bat";
  platform::remove_file(run_batch_target(Rev));  // an old batch there must not run for this slot
  const Suffixes s = suffixes_of(k);
  const std::string fistr = runs::text(E_Front);
  set_results(k, d.base + s.first, s.second.empty() ? std::string() : d.base + s.second);
  if (!runs::batch_texts_fit({d.deck, d.W, s.first, s.second, fistr})) return;
  write_run_batch(Rev, deck_folder_lines(d, s, fistr));
}

}  // namespace rv::TForm1

namespace rv::TForm3 {

void Make_BatchFile_Elf(int k, bool Rev) {
  const BatchDeck d = batch_deck(k);
  if (batch_slot_exists(k)) run_slot_file[static_cast<std::size_t>(k)][2] = d.base + ".mag";
  const std::string elf = runs::drop_tail(runs::text(TForm1::E_ELF), 4);
  if (!runs::batch_texts_fit({d.deck, d.W, elf})) return;
  const std::string W = d.W;
  write_run_batch(Rev, {
                           W.substr(0, 2),
                           "CD " + bare_arg(W),
                           "del " + q(W + "ktemp.*"),
                           "copy " + q(d.base + ".meg") + " " + q(W + "ktemp.meg"),
                           "copy " + q(d.base + ".mai") + " " + q(W + "ktemp.mai"),
                           bare_arg(elf) + " ktemp.mai",
                           "copy ktemp.mag " + bare_arg(d.base + ".mag"),
                           "copy ktemp.mao " + bare_arg(d.base + ".mao"),
                           "dir " + q(d.base + ".mag") + " > " + q(W + "ktdir.out"),
                       });
}

}  // namespace rv::TForm3
