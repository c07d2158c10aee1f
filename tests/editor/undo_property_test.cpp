// The undo steps on random maps: after a random sequence of 50 operations (adding,
// dragging and arrow moves, deleting, cells typed, gauges and titles changed), undoing
// every step gives back the source it began with byte for byte, and redoing every step
// the source it ended with.
#include <gtest/gtest.h>
#include <random>

#include "editor/edit_commands.h"
#include "editor/sites_model.h"
#include "tools/map_writer.h"

namespace {

// Quarter-grid values, which the editor's snapping makes, and any others.
double RandomNumber(std::mt19937& random)
{
  return random() % 2 ? int(random() % 48) / 4.0 - 1
                      : std::uniform_real_distribution<double>(-2, 12)(random);
}

TSite RandomSite(std::mt19937& random)
{
  return {RandomNumber(random), RandomNumber(random), RandomNumber(random),
          random() % 2 ? GaugeBox : GaugeDiamond, 0.5 + random() % 4, 0.5 + random() % 4};
}

TMapSource RandomSource(std::mt19937& random)
{
  TMapSource source{"zufall", "Karte " + std::to_string(random() % 100), {}};
  for (int i = int(random() % 6); i > 0; --i)
    source.sites.push_back(RandomSite(random));
  return source;
}

class TOperations {
public:
  TOperations(TMapDocument& document, std::mt19937& random)
    : document_(document), model_(&document), random_(random)
  {
  }

  void Any()
  {
    const int sites = document_.Sites();
    const int site = sites == 0 ? 0 : 1 + int(random_() % sites);
    switch (site == 0 ? 0 : random_() % 7) {
    case 0: Push(new TAddSite(&document_, RandomSite(random_))); break;
    case 1: Drag(site); break;
    case 2: Push(new TMoveSite(&document_, site, Moved(site), TMoveSite::ArrowGesture)); break;
    case 3: Push(new TDeleteSite(&document_, site)); break;
    case 4: TypeNumber(site); break;
    case 5: model_.setData(model_.index(site - 1, ColumnGauge), KindNames[random_() % 2]); break;
    default: Push(new TChangeTitle(&document_, Titles[random_() % std::size(Titles)]));
    }
  }

private:
  static constexpr const char* Titles[] = {"", "Übung 1", "Karte", "Täler und Höhen"};

  void Push(QUndoCommand* step) { document_.UndoStack()->push(step); }

  TPoint Moved(int site)
  {
    const TSite& s = document_.Site(site);
    const double step = 0.25 * (int(random_() % 3) - 1);
    return {s.x + step, s.y - step};
  }

  // A few steps, one gesture; now and then back to where it began.
  void Drag(int site)
  {
    ++gesture_;
    const TSite start = document_.Site(site);
    for (int k = int(random_() % 4); k >= 0; --k)
      Push(new TMoveSite(&document_, site, Moved(site), gesture_));
    if (random_() % 4 == 0)
      Push(new TMoveSite(&document_, site, {start.x, start.y}, gesture_));
  }

  // As typed: the number's text in the locale's form, which the table shows.
  void TypeNumber(int site)
  {
    const int columns[] = {ColumnX, ColumnY, ColumnGx, ColumnGy, ColumnWeight};
    const int column = columns[random_() % std::size(columns)];
    model_.setData(model_.index(site - 1, column), NumberText(RandomNumber(random_)));
  }

  TMapDocument& document_;
  TSitesModel model_;
  std::mt19937& random_;
  int gesture_ = TMoveSite::ArrowGesture;
};

} // namespace

TEST(UndoSteps, UndoingAndRedoingEveryStepGivesBackBothSourcesByteForByte)
{
  std::mt19937 random(18);
  for (int sequence = 0; sequence < 10000; ++sequence) {
    TMapDocument document;
    document.Replace(RandomSource(random), "zufall.ini", true);
    const std::string first = SourceText(document.Source());
    TOperations operations(document, random);
    for (int k = 0; k < 50; ++k)
      operations.Any();
    const std::string last = SourceText(document.Source());
    QUndoStack& steps = *document.UndoStack();
    while (steps.canUndo())
      steps.undo();
    ASSERT_EQ(SourceText(document.Source()), first) << "Folge " << sequence;
    while (steps.canRedo())
      steps.redo();
    ASSERT_EQ(SourceText(document.Source()), last) << "Folge " << sequence;
  }
}
