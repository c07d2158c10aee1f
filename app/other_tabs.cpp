/*
 * Gives the page's JavaScript three functions that work on one remembered window. FollowOtherTabs
 * sets that window; until then the two notifications do nothing, while the query for the shown map
 * works regardless. A failure while maps are added ends in an error box and does not reach the
 * JavaScript caller.
 */
#include "app/other_tabs.h"

#include <QComboBox>
#include <emscripten/bind.h>
#include <string>

#include "app/stored_maps.h"
#include "mapdata/catalogue.h"
#include "model/problem.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace {

TForm1* followed = nullptr;

// The chooser keeps its entries, its text and the map shown; the new ones follow them.
void StoredMapsChanged()
{
  if (!followed)
    return;
  try {
    AddStoredMaps();
    auto* chooser = followed->findChild<QComboBox*>("ComboBox1");
    // The catalogue is read whole on each call, so names the chooser already has are skipped and a
    // repeated message adds no duplicates.
    for (const std::string& name : ReadCatalogue())
      if (chooser->findText(QString::fromStdString(name), Qt::MatchExactly) < 0)
        chooser->addItem(QString::fromStdString(name));
  } catch (const std::exception& failure) {
    ShowErrorBox(followed, failure.what());
  }
}

std::string ShownMap()
{
  return CurrentMap;
}

void AppliedWeightsChanged(const std::string& map)
{
  // An empty name is turned away first, since it would otherwise match an empty CurrentMap.
  if (followed && !map.empty() && map == CurrentMap)
    followed->TakeAppliedWeights();
}

} // namespace

EMSCRIPTEN_BINDINGS(other_tabs)
{
  emscripten::function("storedMapsChanged", &StoredMapsChanged);
  emscripten::function("shownMap", &ShownMap);
  emscripten::function("appliedWeightsChanged", &AppliedWeightsChanged);
}

void FollowOtherTabs(TForm1& window)
{
  followed = &window;
}
