// The map being edited: its source with its sites and forbidden regions, the file it came
// from or was saved to, and whether that file is a source (saving writes back to it) or a
// built map. Every change goes
// through the writes below, made by the undo steps, and is signalled; what is shown
// about the map is derived from the source when asked for.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "editor/map_state.h"
#include "tools/map_source.h"

class TMapDocument : public QObject {
  Q_OBJECT

public:
  explicit TMapDocument(QObject* parent = nullptr);

  const TMapSource& Source() const { return source_; }
  // Sites are numbered from 1.
  const TSite& Site(int site) const { return source_.sites[site - 1]; }
  int Sites() const { return int(source_.sites.size()); }
  // Regions are numbered from 1 too.
  const TRegion& Region(int region) const { return source_.regions[region - 1]; }
  int Regions() const { return int(source_.regions.size()); }
  // Empty for a new map.
  const QString& Path() const { return path_; }
  bool IsSource() const { return isSource_; }
  QUndoStack* UndoStack() { return &undo_; }

  // The analysis, the program's verdict and the level curves of the source, computed
  // on the first call after a change.
  const TMapState& State() const;
  // Its exact layer, likewise on the first call after a change; for sound sites only.
  const TExactState& Exact() const;

  // Another map in place of this one, with nothing to undo.
  void Replace(const TMapSource& source, const QString& path, bool isSource);
  // The map is now the source in the file of that path, named after it.
  void MarkSaved(const QString& path, const std::string& name);

  // The map differs from its file, though there is nothing to undo: a draft restored.
  void MarkChanged() { undo_.resetClean(); }

  // The writes of the undo steps.
  void InsertSite(int site, const TSite& value);
  void RemoveSite(int site);
  void SetSite(int site, const TSite& value);
  void SetTitle(const std::string& title);
  void InsertRegion(int region, const TRegion& value);
  void RemoveRegion(int region);
  void SetRegion(int region, const TRegion& value);

signals:
  // The values of one site changed.
  void SiteChanged(int site);
  // A site was added or removed, or the map replaced.
  void SitesChanged();
  // A region was added, removed or changed, or the map replaced.
  void RegionsChanged();
  // After each change of the map.
  void Changed();
  // The file changed, or whether the map differs from it.
  void FileChanged();

private:
  // SitesChanged, then Changed, with what was derived from the map before already gone,
  // since those told may look at it.
  void SitesNowChanged();
  void RegionsNowChanged();

  TMapSource source_;
  QString path_;
  bool isSource_ = false;
  QUndoStack undo_;
  mutable std::optional<TMapState> state_;
  mutable std::optional<TExactState> exact_;
};
