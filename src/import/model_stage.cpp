#include "import/model_stage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "import/deck_sets.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv::import {

// The tables a reader writes: nodes, elements, named sets and face sets, with the items of
// the two set selectors.
struct ModelItems {
  std::int32_t nodes = 0, elems = 0, sets = 0, face_sets = 0;
  zeroed_vector<std::int32_t> node_label, node_index_of_label;
  ColumnTable<double> node_xyz;
  RowTable<std::int32_t> elem_conn;
  StartedVector<ElemRecord> elem_rec;
  std::vector<std::string> set_name, face_set_name;
  zeroed_vector<std::int32_t> set_kind, face_set_size;
  ColumnTable<std::uint8_t> set_member;
  zeroed_vector<double> face_set_entry;
  std::vector<std::string> ne_items, men_items;

  // Exchanges these tables with the model's.
  void swap_with_model() {
    std::swap(nodes, node_count);
    std::swap(elems, elem_count);
    std::swap(sets, set_count);
    std::swap(face_sets, face_set_count);
    node_label.swap(rv::node_label);
    node_index_of_label.swap(rv::node_index_of_label);
    std::swap(node_xyz, rv::node_xyz);
    std::swap(elem_conn, rv::elem_conn);
    elem_rec.swap(rv::elem_rec);
    set_name.swap(rv::set_name);
    face_set_name.swap(rv::face_set_name);
    set_kind.swap(rv::set_kind);
    face_set_size.swap(rv::face_set_size);
    std::swap(set_member, rv::set_member);
    face_set_entry.swap(rv::face_set_entry);
    ne_items.swap(TForm1::Combo_NE.Items);
    men_items.swap(TForm1::Combo_men.Items);
    // The element-label index of the set readers is built again for the tables in use.
    deck_sets::elem_index_built_for = -1;
  }

  // No items left; each table's block below platform::kZeroedPagesFrom kept for a next
  // stage, larger blocks freed.
  void empty_keeping_small_blocks() {
    nodes = elems = sets = face_sets = 0;
    for (auto* v : {&node_label, &node_index_of_label, &set_kind, &face_set_size}) empty_keeping_small_block(*v);
    node_xyz.empty_keeping_small_block();
    elem_conn.empty_keeping_small_block();
    elem_rec.empty_keeping_small_block();
    empty_keeping_small_block(set_name);
    empty_keeping_small_block(face_set_name);
    set_member.empty_keeping_small_block();
    empty_keeping_small_block(face_set_entry);
    ne_items.clear();
    men_items.clear();
  }
};

namespace {

int open_stages = 0;

// The tables of the last stage that went (a dropped read's, or the model a read replaced),
// emptied: the next stage sizes them again at the cost of the entries written rather than
// with new blocks.
ModelItems spare_tables;

void keep_as_spare(ModelItems& tables) {
  std::swap(spare_tables, tables);
  spare_tables.empty_keeping_small_blocks();
}

// Empty tables of the sizes of `like`, as a model reset leaves them: no items, element
// records 1, every set kind -1.
void make_empty(ModelItems& t, const ModelItems& like) {
  t.node_label.resize(like.node_label.size());
  t.node_index_of_label.resize(like.node_index_of_label.size());
  t.node_xyz.allocate(like.node_xyz.rows(), like.node_xyz.width());
  t.node_xyz.keep_column_starts_small();
  t.elem_conn.allocate(like.elem_conn.rows(), like.elem_conn.width());
  t.elem_rec.resize(like.elem_rec.size());
  t.elem_rec.start_entries(1, t.elem_rec.size(), ElemRecord{1, 1, 1, 1, 1});
  t.set_name.assign(like.set_name.size(), "");
  t.face_set_name.assign(like.face_set_name.size(), "");
  t.set_kind.resize(like.set_kind.size());
  for (std::size_t k = 0; k < t.set_kind.size() && k <= static_cast<std::size_t>(std::max(cap_set, 0)); ++k) t.set_kind[k] = -1;
  t.face_set_size.resize(like.face_set_size.size());
  t.set_member.allocate(like.set_member.rows(), like.set_member.width());
  t.face_set_entry.resize(like.face_set_entry.size());
}

// The items of `from` copied into the empty tables `to`: the rows the model uses.
void copy_items(ModelItems& to, ModelItems& from) {
  to.nodes = from.nodes;
  to.elems = from.elems;
  to.sets = from.sets;
  to.face_sets = from.face_sets;
  const auto nodes = static_cast<std::size_t>(std::clamp<std::int64_t>(from.nodes, 0, std::max<std::int64_t>(0, static_cast<std::int64_t>(from.node_label.size()) - 1)));
  const auto elems = static_cast<std::size_t>(std::clamp<std::int64_t>(from.elems, 0, std::max<std::int64_t>(0, static_cast<std::int64_t>(from.elem_rec.size()) - 1)));
  for (std::size_t s = 1; s <= nodes; ++s) {
    const std::int32_t label = from.node_label[s];
    to.node_label[s] = label;
    if (label >= 0 && static_cast<std::size_t>(label) < to.node_index_of_label.size())
      to.node_index_of_label[static_cast<std::size_t>(label)] = static_cast<std::int32_t>(s);
  }
  for (std::size_t c = 0; c < from.node_xyz.width(); ++c)
    for (std::size_t s = 1; s <= nodes; ++s) to.node_xyz.at(s, c) = from.node_xyz.at(s, c);
  for (std::size_t e = 1; e <= elems; ++e) {
    for (std::size_t c = 0; c < from.elem_conn.width(); ++c) to.elem_conn.at(e, c) = from.elem_conn.at(e, c);
    to.elem_rec[e] = from.elem_rec[e];
  }
  to.set_name = from.set_name;
  to.face_set_name = from.face_set_name;
  std::copy(from.set_kind.begin(), from.set_kind.end(), to.set_kind.begin());
  std::copy(from.face_set_size.begin(), from.face_set_size.end(), to.face_set_size.begin());
  const std::size_t rows = std::min(std::max(nodes, elems), from.set_member.rows() - 1);
  const std::size_t columns = std::min<std::size_t>(static_cast<std::size_t>(std::max(from.sets, 0)), from.set_member.width() - 1);
  for (std::size_t c = 1; c <= columns; ++c)
    for (std::size_t r = 1; r <= rows; ++r)
      if (const std::uint8_t m = from.set_member.at(r, c)) to.set_member.at(r, c) = m;
  // Face-set entries lie back to back from entry 1 up to the first 0.
  for (std::size_t k = 1; k < from.face_set_entry.size() && from.face_set_entry[k] != 0; ++k)
    to.face_set_entry[k] = from.face_set_entry[k];
  to.ne_items = from.ne_items;
  to.men_items = from.men_items;
}

}  // namespace

bool staging() { return open_stages > 0; }

ModelStage::ModelStage(Mode mode) : mode_(mode), aside_(std::make_unique<ModelItems>()) {
  nodes_before_ = mode == Mode::Add ? std::max(node_count, 0) : 0;
  elems_before_ = mode == Mode::Add ? elem_count : 0;
  sets_before_ = mode == Mode::Add ? set_count : 0;
  face_sets_before_ = mode == Mode::Add ? face_set_count : 0;
  // The model's tables go aside; the reader gets tables of the same sizes.
  aside_->swap_with_model();
  ModelItems stage;
  std::swap(stage, spare_tables);
  make_empty(stage, *aside_);
  if (mode == Mode::Add) copy_items(stage, *aside_);
  stage.swap_with_model();
  ++open_stages;
}

ModelStage::~ModelStage() { drop(); }

void ModelStage::drop() {
  if (!open_) return;
  open_ = false;
  --open_stages;
  aside_->swap_with_model();
  keep_as_spare(*aside_);
  aside_.reset();
}

void ModelStage::accept(const std::function<void()>& reset) {
  if (!open_) return;
  open_ = false;
  --open_stages;
  if (mode_ == Mode::Replace && reset) {
    // The reset runs over the model of before; then the read takes its place.
    aside_->swap_with_model();
    reset();
    aside_->swap_with_model();
  }
  keep_as_spare(*aside_);
  aside_.reset();
}

bool ModelStage::read_anything() const {
  return node_count > nodes_before_ || elem_count > elems_before_ || set_count > sets_before_ ||
         face_set_count > face_sets_before_;
}

void report_nothing_read(const std::string& path) {
  report("ERROR  No node, element or set was found in the file " + path + ": it is not a file of this kind",
         words::J("エラー　ファイル ") + path + words::J(" に節点・要素・セットがありません (この種類のファイルではありません)"));
}

bool settle_read(ModelStage& stage, const DeckReadResult& result, const std::string& path,
                 const std::function<void()>& reset) {
  if (!result.completed) {
    stage.drop();
    return false;
  }
  if (!stage.read_anything()) {
    stage.drop();
    report_nothing_read(path);
    return false;
  }
  stage.accept(reset);
  return true;
}

}  // namespace rv::import
