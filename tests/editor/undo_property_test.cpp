// The undo steps on random maps: after a random sequence of 50 operations (adding,
// dragging and arrow moves, deleting, cells typed, gauges and titles changed, regions
// added, their corners dragged, regions deleted), undoing every step gives back the
// source it began with byte for byte, and redoing every step the source it ended with.
#include <gtest/gtest.h>
#include <random>

#include "undo_operations.h"

TEST(UndoSteps, UndoingAndRedoingEveryStepGivesBackBothSourcesByteForByte)
{
  std::mt19937 random(18);
  const TUndoOperations::TNumbers next = [&random] { return std::uint32_t(random()); };
  for (int sequence = 0; sequence < 10000; ++sequence) {
    TMapDocument document;
    TMapSource source{"zufall", "Karte " + std::to_string(next() % 100), {}, {}};
    for (int i = int(next() % 6); i > 0; --i)
      source.sites.push_back(TUndoOperations::Site(next));
    for (int k = int(next() % 3); k > 0; --k)
      source.regions.push_back(TUndoOperations::Region(next));
    document.Replace(source, "zufall.ini", true);
    const std::string first = TUndoOperations::Text(document.Source());
    TUndoOperations operations(document, next);
    for (int k = 0; k < 50; ++k)
      operations.Any();
    const std::string last = TUndoOperations::Text(document.Source());
    QUndoStack& steps = *document.UndoStack();
    while (steps.canUndo())
      steps.undo();
    ASSERT_EQ(TUndoOperations::Text(document.Source()), first) << "Folge " << sequence;
    while (steps.canRedo())
      steps.redo();
    ASSERT_EQ(TUndoOperations::Text(document.Source()), last) << "Folge " << sequence;
  }
}
