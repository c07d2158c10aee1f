// The editor's undo steps, the operations drawn from the input's bytes as the release
// suite draws them from a seeded generator: undoing every step gives back the first
// source byte for byte, and redoing every step the last.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "undo_operations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  std::size_t at = 0;
  // One byte a number, 0 once the input is used up.
  const TUndoOperations::TNumbers next = [&] { return at < size ? data[at++] : 0u; };
  TMapDocument document;
  TMapSource source{"zufall", "Karte", {}, {}};
  for (int i = int(next() % 6); i > 0; --i)
    source.sites.push_back(TUndoOperations::Site(next));
  document.Replace(source, "zufall.ini", true);
  const std::string first = TUndoOperations::Text(document.Source());
  TUndoOperations operations(document, next);
  for (int k = 0; k < 200 && at < size; ++k)
    operations.Any();
  const std::string last = TUndoOperations::Text(document.Source());
  QUndoStack& steps = *document.UndoStack();
  while (steps.canUndo())
    steps.undo();
  Require(TUndoOperations::Text(document.Source()) == first,
          "undoing every step misses the first source");
  while (steps.canRedo())
    steps.redo();
  Require(TUndoOperations::Text(document.Source()) == last,
          "redoing every step misses the last source");
  return 0;
}
