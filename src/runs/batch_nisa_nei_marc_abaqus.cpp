// The run batches of NISA, NEi Nastran, Marc and ABAQUS slots.
//
// NISA, NEi Nastran and ABAQUS run on a copy of the deck in the work folder ("ktemp" with the
// solver's extension) and copy the result back beside the deck; Marc runs its own script on
// the deck's name in the work folder. The line listing the result into the completion marker
// is the last line of every batch, so the run is over (its clean-up included) once the marker
// exists.
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/words.h"
#include "platform/files.h"
#include "runs/batch_files.h"
#include "runs/batch_line_texts.h"
#include "runs/run_texts.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

namespace {

using runs::bare_arg;

std::string quoted_path(const std::string& path) { return "\"" + path + "\""; }

// The second-stage batch is never run; an old one must not stay beside the run batch.
void delete_second_stage_batch() { platform::remove_file(path_work + "kivun_bat2.bat"); }

double slot_code(int k) { return batch_slot_exists(k) ? run_solver_code[static_cast<std::size_t>(k)] : 0.0; }

void set_result(int k, const std::string& path) {
  if (batch_slot_exists(k)) run_slot_file[static_cast<std::size_t>(k)][2] = path;
}

// The deck and the work folder can stand in the lines (see batch_line_texts.h).
bool deck_fits(const BatchDeck& d) { return runs::batch_texts_fit({d.deck, d.W}); }

// The NISA command: the E_Nis text, put in double quotes for a static slot (code exactly 1)
// unless it has them already.
std::string nisa_command(int k) {
  const std::string text = runs::text(TForm1::E_Nis);
  const bool quoted = !text.empty() && (text.front() == '"' || text.back() == '"');
  return slot_code(k) == 1 && !quoted ? quoted_path(text) : text;
}

// The name field of slot k (and its size field) in blue when the NEi Nastran line names an
// ini copy, else in black.
void mark_nei_slot(int k, bool copy_named) {
  if (!batch_slot_exists(k)) return;
  const platform::TColor colour = copy_named ? platform::clBlue : platform::clBlack;
  for (const char* field : {"bfe", "you"})
    if (platform::Widget* w = TForm1::Form.find(field + std::to_string(k))) w->Font.Color = colour;
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

void Make_BatchFile_Nisa(int k, bool Rev) {
  const BatchDeck d = batch_deck(k);
  if (d.deck.size() < 4 || !deck_fits(d)) return;
  delete_second_stage_batch();
  const long n = std::lround(std::fabs(slot_code(k)));
  const std::string result = d.base + (n == 1 ? ".out" : "_Heat.out");
  set_result(k, result);
  const std::string nis = quoted_path(d.W + "ktemp.nis"), out = quoted_path(d.W + "ktemp.out");
  const std::string program = n == 1 ? nisa_command(k) : n == 2 ? "heat" : "heat3";
  write_run_batch(Rev, {
                           "CD " + bare_arg(d.W),
                           "del *.PCE",
                           "del " + nis,
                           "del " + out,
                           "del " + quoted_path(d.W + "ktdir.out"),
                           "copy " + quoted_path(d.deck) + " " + nis,
                           program + " " + nis + " " + out + " return",
                           "del " + quoted_path(result),
                           "copy " + out + " " + quoted_path(result),
                           "del dsp*.ses",
                           "del dsp*.dbs",
                           "del *.TMP",
                           "dir " + quoted_path(result) + "> " + quoted_path(d.W + "ktdir.out"),
                       });
}

void Make_BatchFile_NEi(int k, bool Rev) {
  const BatchDeck d = batch_deck(k);
  if (d.deck.size() < 4 || !deck_fits(d)) return;
  delete_second_stage_batch();
  const bool heat = std::lround(std::fabs(slot_code(k))) == 12;
  const std::string result = d.base + (heat ? "_NEiH.out" : ".out");
  set_result(k, result);
  const std::string marked = heat ? TForm4::define_buf6t(k) : TForm4::define_buf6f(k);
  mark_nei_slot(k, !marked.empty() && marked[0] == '*');
  if (!runs::batch_texts_fit({result, runs::text(e_NEi)})) return;
  const std::string nas = quoted_path(d.W + "ktemp.nas"), out = quoted_path(d.W + "ktemp.out");
  write_run_batch(Rev, {
                           "CD " + bare_arg(d.W),
                           "",
                           "del " + nas,
                           "del " + out,
                           "del " + quoted_path(d.W + "ktdir.out"),
                           "copy " + quoted_path(d.deck) + " " + nas,
                           marked.substr(1),
                           "del " + quoted_path(result),
                           "copy " + out + " " + quoted_path(result),
                           "del *.tmp\"",
                           "dir " + quoted_path(result) + "> " + quoted_path(d.W + "ktdir.out"),
                       });
}

void Make_BatchFile_Marc(int k, bool Rev) {
  const BatchDeck d = batch_deck(k);
  if (d.deck.size() < 4 || !deck_fits(d)) return;
  if (batch_slot_exists(k)) path_batch_make = run_batch_make_file[static_cast<std::size_t>(k)];
  const char* ext = Rsol_Nis.Checked || rsol_nei.Checked ? ".out" : Rsol_ABAQ.Checked ? ".dat" : ".t19";
  set_result(k, d.base + ext);
  write_run_batch(Rev, {
                           "CD " + bare_arg(d.W),
                           "call run_marc -j " + bare_arg(d.stem) + " -b n",
                           "dir " + quoted_path(d.deck) + " > " + d.W.substr(0, 2) + "\"\\VEVUDUVID\\ktdir.out\"",
                       });
}

void Make_BatchFile_ABAQ(int k, bool Rev) {
  const BatchDeck d = batch_deck(k);
  delete_second_stage_batch();
  set_result(k, d.base + ".dat");
  const std::string choice = runs::text(C_ABAQ);
  if (choice.starts_with(words::J("バッチ")) || runs::begins_ci(choice, "batch")) {
    Make_BatchFile_Marc(k, Rev);
    return;
  }
  if (!deck_fits(d)) return;
  const std::string dat = d.base + ".dat";
  write_run_batch(Rev, {
                           "CD " + bare_arg(d.W),
                           "del " + quoted_path(d.W + "ktemp.*"),
                           "copy " + quoted_path(d.deck) + " " + quoted_path(d.W + "ktemp.inp"),
                           "call " + runs::text(E_ABAQ) + " job=ktemp interactive",
                           "del " + quoted_path(dat),
                           "copy " + quoted_path(d.W + "ktemp.dat") + " " + quoted_path(dat),
                           "dir " + quoted_path(dat) + "> " + quoted_path(d.W + "ktdir.out"),
                       });
}

}  // namespace rv::TForm1
