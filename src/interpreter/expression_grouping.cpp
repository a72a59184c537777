#include "interpreter/expression_grouping.h"

#include <vector>

#include "interpreter/expression_flat.h"
#include "platform/encoding.h"

namespace rv::expr {

namespace {

constexpr int kNone = -1;

using platform::is_ascii_digit;

// The text as a doubly linked list of bytes. Each byte keeps whether it is the second byte of
// a double-byte character: an inserted bracket never splits a character, so the mark of a
// byte never changes once set.
class LinkedText {
 public:
  explicit LinkedText(const std::string& text) {
    nodes_.reserve(text.size() + text.size() / 2 + 8);
    const std::vector<bool> trail = trail_mask(text);
    for (std::size_t k = 0; k < text.size(); ++k) link(static_cast<int>(nodes_.size()), last_, kNone, text[k], trail[k]);
  }

  int first() const { return first_; }
  int last() const { return last_; }
  int next(int n) const { return nodes_[n].next; }
  int prev(int n) const { return nodes_[n].prev; }
  char at(int n) const { return nodes_[n].c; }
  bool trail(int n) const { return nodes_[n].trail; }
  std::size_t capacity() const { return nodes_.size(); }

  void insert_before(int n, char c) { link(static_cast<int>(nodes_.size()), prev(n), n, c, false); }
  void insert_after(int n, char c) { link(static_cast<int>(nodes_.size()), n, next(n), c, false); }

  std::string str() const {
    std::string s;
    s.reserve(nodes_.size());
    for (int n = first_; n != kNone; n = next(n)) s += at(n);
    return s;
  }

 private:
  struct Node {
    char c;
    bool trail;
    int prev, next;
  };

  // Puts a new node between `before` and `after` (either may be kNone).
  void link(int id, int before, int after, char c, bool trail) {
    // A byte after a lead byte that has no second byte yet becomes that second byte.
    if (before != kNone && !nodes_[before].trail && platform::is_cp932_lead(static_cast<unsigned char>(nodes_[before].c)))
      trail = true;
    nodes_.push_back(Node{c, trail, before, after});
    if (before != kNone) nodes_[before].next = id; else first_ = id;
    if (after != kNone) nodes_[after].prev = id; else last_ = id;
  }

  std::vector<Node> nodes_;
  int first_ = kNone, last_ = kNone;
};

// For every "(" node its closing ")" (where the depth counted from it first returns to 0),
// kNone when it has none.
std::vector<int> linked_bracket_matches(const LinkedText& t) {
  std::vector<int> match(t.capacity(), kNone);
  std::vector<int> open;
  for (int n = t.first(); n != kNone; n = t.next(n)) {
    if (t.trail(n)) continue;
    if (t.at(n) == '(') open.push_back(n);
    if (t.at(n) == ')' && !open.empty()) {
      match[open.back()] = n;
      open.pop_back();
    }
  }
  return match;
}

// The closing bracket of the "(" node `open`: from the matches of the pass where it has one
// (the brackets put in during a pass never come between an operator's bracket and its match),
// else by counting.
int closing_bracket(const LinkedText& t, const std::vector<int>& match, int open) {
  if (static_cast<std::size_t>(open) < match.size()) return match[open];
  int depth = 0;
  for (int q = open; q != kNone; q = t.next(q)) {
    if (t.trail(q)) continue;
    if (t.at(q) == '(') ++depth;
    if (t.at(q) == ')' && --depth == 0) return q;
  }
  return kNone;
}

// The minus sign of a number's exponent (1e-3): part of the number, never an operator.
bool exponent_sign(const LinkedText& t, int q) {
  const int e = t.prev(q);
  if (t.at(q) != '-' || e == kNone || t.trail(e) || (t.at(e) != 'e' && t.at(e) != 'E')) return false;
  const int before = t.prev(e);
  return before == kNone || is_ascii_digit(t.at(before));
}

bool group_boundary(const LinkedText& t, int q) {
  return !t.trail(q) && is_operator_char(t.at(q)) && !exponent_sign(t, q);
}

// Last node of the group right of the operator at p: before the next operator sign or before
// a ")" left open, or the content of the bracket that directly follows the operator.
int group_right_end(const LinkedText& t, const std::vector<int>& match, int p) {
  const int after = t.next(p);
  if (after != kNone && t.at(after) == '(') {
    const int close = closing_bracket(t, match, after);
    return close == kNone ? t.last() : t.prev(close);
  }
  int depth = 0;
  for (int q = after; q != kNone; q = t.next(q)) {
    if (t.trail(q)) continue;
    if (group_boundary(t, q)) return t.prev(q);
    if (t.at(q) == '(') ++depth;
    if (t.at(q) == ')' && depth-- == 0) return t.prev(q);
  }
  return t.last();
}

// First node of the group left of the operator at p: after the nearest operator sign, or after
// a "(" left open before p (so that a group never reaches out of a function's argument).
int group_left_start(const LinkedText& t, int p) {
  int depth = 0;
  for (int q = t.prev(p); q != kNone; q = t.prev(q)) {
    if (t.trail(q)) continue;
    if (group_boundary(t, q)) return t.next(q);
    if (t.at(q) == ')') ++depth;
    if (t.at(q) == '(' && depth-- == 0) return t.next(q);
  }
  return t.first();
}

// Puts each operand pair of op in brackets of its own, left to right.
void group_operator(LinkedText& t, char op) {
  const std::vector<int> match = linked_bracket_matches(t);
  int pos = t.first();
  while (pos != kNone) {
    int p = pos;
    while (p != kNone && (t.at(p) != op || t.trail(p))) p = t.next(p);
    if (p == kNone) return;
    const int r = group_right_end(t, match, p);
    const int s = group_left_start(t, p);
    t.insert_before(s, '(');
    t.insert_after(r, ')');
    pos = t.next(p);
  }
}

}  // namespace

std::string group_operators(const std::string& text) {
  LinkedText t(text);
  for (char op : {'^', '/', '*'}) group_operator(t, op);
  return t.str();
}

}  // namespace rv::expr
