// The text of a deck block of many items (a node or an element line each) made on several
// processors: helper threads put the lines of runs of items into buffers of their own, ahead
// of the writer, which takes the texts in item order, so the deck is byte for byte the one a
// single loop writes. The writer keeps its own loop of progress, pumps and stop checks; before
// a pump that may run an event it pauses the helpers, and what they made past that point is
// made again afterwards, so every line shows the model as the single loop would see it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rv::decks {

class BlockText {
 public:
  // Appends the lines of item k, each followed by CR LF. It only reads the model, from
  // several threads at once.
  using Format = std::function<void(std::size_t k, std::string& text)>;

  // Items [0, count), made by `helpers` threads beside the caller.
  BlockText(std::size_t count, Format format, unsigned helpers);
  ~BlockText();
  BlockText(const BlockText&) = delete;
  BlockText& operator=(const BlockText&) = delete;

  // Hands the text of items [first, end) to `write` in one or more pieces, in order; each
  // call starts where the one before ended. An error of the format comes out here, after
  // the text of the items before it.
  void take(std::size_t first, std::size_t end, const std::function<void(std::string_view)>& write);
  // The writer's pump (platform::ProcessMessages) before item k: where it may run an event,
  // the helpers stop first and make again afterwards what they had made from item k on.
  void pump_before(std::size_t k);

  // Helper threads worth starting for `count` items: none for a small block, on the desktop
  // (whose pumps may run an event at every check), or where the program may run on one
  // processor only.
  static unsigned helpers_for(std::size_t count);

 private:
  void pause();
  void resume_at(std::size_t k);

  struct Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace rv::decks
