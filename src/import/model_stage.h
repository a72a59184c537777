// The staging of a read: while a reader runs, the node, element and set tables it writes are
// tables of the stage, not the model's. The model's tables are set aside untouched; when the
// whole file was accepted the staged tables become the model's in one step, and when the read
// was refused (a bad line, a full table, the Stop button) they are dropped and the model is as
// it was before the read.
//
// A replacing read (the read menu) stages into empty tables and resets the model only when
// the file is accepted; an adding read (the script's file-input command) stages into a copy of
// the model, so that the file's sets and loads can name the model's nodes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

struct ModelItems;

class ModelStage {
 public:
  enum class Mode { Replace, Add };
  // Sets the model's tables aside and gives the reader the stage's.
  explicit ModelStage(Mode mode);
  // Not accepted: the stage's tables go and the model's come back.
  ~ModelStage();
  ModelStage(const ModelStage&) = delete;
  ModelStage& operator=(const ModelStage&) = delete;

  // The staged read becomes the model. A replacing read first runs `reset` over the model of
  // before (the reset a new model goes through), then the staged tables take its place.
  void accept(const std::function<void()>& reset = nullptr);
  // The stage's tables go and the model's come back (the destructor does it too).
  void drop();

  // Whether a read left anything in the stage: nodes, elements or sets beyond the model's.
  bool read_anything() const;

 private:
  Mode mode_;
  std::unique_ptr<ModelItems> aside_;
  std::int32_t nodes_before_ = 0, elems_before_ = 0, sets_before_ = 0, face_sets_before_ = 0;
  bool open_ = true;
};

// Whether a stage is open: a read runs into staged tables.
bool staging();

// The refusal of a file from which a read took neither nodes nor elements nor sets (random
// bytes, a file of another kind), naming the file; reported as the reader reports.
void report_nothing_read(const std::string& path);

// Ends a staged read: accepted (see ModelStage::accept) when the reader got to the end of the
// file and took anything from it; otherwise dropped, a file that gave nothing refused with
// report_nothing_read. True when accepted.
bool settle_read(ModelStage& stage, const DeckReadResult& result, const std::string& path,
                 const std::function<void()>& reset = nullptr);

}  // namespace rv::import
