#include "interpreter/expression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "interpreter/expression_program.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/whole_numbers.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using expr::Part;
using expr::Program;
using words::J;

// A strip text box may name a value whose text names it again: evaluations nest only so far.
constexpr int kMaxNesting = 32;

class NestingGuard {
 public:
  NestingGuard() { ++depth_; }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  static bool too_deep() { return depth_ > kMaxNesting; }
  // No other evaluation is running around this one.
  static bool outermost() { return depth_ == 1; }

 private:
  static inline int depth_ = 0;
};

// Programs by text. Texts whose indexes were rewritten carry a leading \x01 so that they
// never meet a text still to be scanned. The cache is emptied when it grows large (index
// values make many texts of one array expression), and only by an outermost evaluation: a
// nested one runs while the programs around it are running, so none may go.
constexpr std::size_t kCacheLimit = 4096;

const Program& program_of(const std::string& key, bool scanned) {
  static std::unordered_map<std::string, std::unique_ptr<const Program>> cache;
  if (auto it = cache.find(key); it != cache.end()) return *it->second;
  if (cache.size() >= kCacheLimit && NestingGuard::outermost()) cache.clear();
  auto program = std::make_unique<const Program>(
      expr::compile_expression(scanned ? key.substr(1) : key, scanned));
  return *cache.emplace(key, std::move(program)).first->second;
}

struct PartContext {
  const Part* part;
  const double* slots;
};

std::string build_part_text(const void* ctx) {
  const auto* c = static_cast<const PartContext*>(ctx);
  return expr::part_text(*c->part, c->slots);
}

double eval_part(int i, const Part& part, const double* slots) {
  if (!part.dynamic) {
    const PartContext ctx{&part, slots};
    expr::TextSource source;
    if (part.has_slots) {
      source.build = build_part_text;
      source.ctx = &ctx;
    } else {
      source.text = &part.text;
    }
    return expr::eval_flat(i, part.form, slots, source);
  }
  const std::string text = expr::part_text(part, slots);
  expr::FlatForm form;
  expr::split_flat(text, form);
  return expr::eval_flat(i, form, nullptr, expr::TextSource{&text});
}

void bracket_error(int i, const std::string& text) {
  TForm2::Write_Message(i, ui_english ? "ERROR  " + text + "  Usage of () is wrong"
                                      : J("エラー   ") + text + J("　の、括弧に不整合があります。"));
}

double run_program(int i, const Program& program) {
  if (!program.balanced) {
    bracket_error(i, program.rewritten);
    return 0.0;
  }
  const std::size_t n = program.steps.size();
  // Step k reads only the slots of the steps before it; each slot is cleared all the same.
  double small[16] = {};
  std::unique_ptr<double[]> large;
  double* slots = small;
  if (n > 16) {
    large = std::make_unique<double[]>(n);
    slots = large.get();
  }
  for (std::size_t k = 0; k < n; ++k) {
    const expr::Step& step = program.steps[k];
    double v = eval_part(i, step.part, slots);
    if (scr_error_stop) return 0.0;
    if (step.function != expr::Function::None) v = expr::apply_function(i, step.function, v);
    slots[k] = expr::round15(v);
  }
  return eval_part(i, program.last, slots);
}

}  // namespace

double TForm2::Buf_To_Float(int i, const std::string& Buf) {
  if (Buf.empty() || Buf[0] == '*') return 0.0;
  const NestingGuard guard;
  if (NestingGuard::too_deep()) {
    Write_Message(i, ui_english ? "ERROR ERROR expression nested too deeply: " + Buf
                                : J("エラー　式の入れ子が深すぎます: ") + Buf);
    scr_error_stop = 1;
    return 0.0;
  }
  if (Buf.find('[') == std::string::npos) {
    return run_program(i, program_of(Buf, false));
  }
  std::string text = Buf;
  if (!expr::rewrite_indexes_and_signs(i, text, true)) {
    bracket_error(i, text);
    return 0.0;
  }
  return run_program(i, program_of("\x01" + text, true));
}

std::int32_t TForm2::Buf_to_Int(int i, const std::string& Buf) {
  return whole::checked(i, Buf, round_half_even(Buf_To_Float(i, Buf)));
}

double TForm2::Buf_To_Float_2x(int i, const std::string& Buf) {
  expr::FlatForm form;
  expr::split_flat(Buf, form);
  return expr::eval_flat(i, form, nullptr, expr::TextSource{&Buf});
}

std::string TForm2::Buf_To_Buf_Sin(int, const std::string& Buf) { return expr::wrap_function_calls(Buf); }

std::int32_t TForm2::Roundoff(double X) { return TForm1::Roun2(X); }

std::int32_t TForm2::Roundoff(int i, const std::string& item, double X) {
  return whole::checked(i, item, round_half_away(X));
}

}  // namespace rv
