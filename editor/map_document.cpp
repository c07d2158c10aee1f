#include "editor/map_document.h"

TMapDocument::TMapDocument(QObject* parent) : QObject(parent)
{
  connect(&undo_, &QUndoStack::cleanChanged, this, &TMapDocument::FileChanged);
}

const TMapState& TMapDocument::State() const
{
  if (!state_)
    state_ = AnalyseAndEvaluate(source_);
  return *state_;
}

const TExactState& TMapDocument::Exact() const
{
  if (!exact_)
    exact_ = ExactState(source_, State());
  return *exact_;
}

void TMapDocument::Replace(const TMapSource& source, const QString& path, bool isSource)
{
  // Cleared first, since clearing it may report the file of the map still here.
  undo_.clear();
  source_ = source;
  path_ = path;
  isSource_ = isSource;
  // Told after what was derived from the map before is gone, as SitesNowChanged tells.
  state_.reset();
  exact_.reset();
  emit RegionsChanged();
  SitesNowChanged();
  emit FileChanged();
}

void TMapDocument::MarkSaved(const QString& path, const std::string& name)
{
  path_ = path;
  isSource_ = true;
  source_.name = name;
  undo_.setClean();
  emit FileChanged();
}

void TMapDocument::InsertSite(int site, const TSite& value)
{
  source_.sites.insert(source_.sites.begin() + (site - 1), value);
  SitesNowChanged();
}

void TMapDocument::RemoveSite(int site)
{
  source_.sites.erase(source_.sites.begin() + (site - 1));
  SitesNowChanged();
}

void TMapDocument::SetSite(int site, const TSite& value)
{
  source_.sites[site - 1] = value;
  state_.reset();
  exact_.reset();
  emit SiteChanged(site);
  emit Changed();
}

void TMapDocument::SetTitle(const std::string& title)
{
  source_.title = title;
  state_.reset();
  exact_.reset();
  emit Changed();
}

void TMapDocument::SitesNowChanged()
{
  state_.reset();
  exact_.reset();
  emit SitesChanged();
  emit Changed();
}

void TMapDocument::InsertRegion(int region, const TRegion& value)
{
  source_.regions.insert(source_.regions.begin() + (region - 1), value);
  RegionsNowChanged();
}

void TMapDocument::RemoveRegion(int region)
{
  source_.regions.erase(source_.regions.begin() + (region - 1));
  RegionsNowChanged();
}

void TMapDocument::SetRegion(int region, const TRegion& value)
{
  source_.regions[region - 1] = value;
  RegionsNowChanged();
}

// The regions restrict where the minimum may lie, so what was derived goes with them.
void TMapDocument::RegionsNowChanged()
{
  state_.reset();
  exact_.reset();
  emit RegionsChanged();
  emit Changed();
}
