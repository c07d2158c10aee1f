// The draft of the map being edited: while the map has changes not saved, its source is
// kept in a file of the drafts' folder, so that a closed tab, a flat battery or a crash
// does not lose it, and the next start offers it again. Each running editor keeps its
// draft under a key of its own; a draft whose key no running editor holds is left over.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "tools/map_source.h"

class QLockFile;

struct TMapDraft {
  TMapSource source;
  QString path;  // the file the map came from or was saved to; empty for a new map
  bool isSource = false;  // as the document's: saving writes back to that file
  QDateTime time;  // when it was kept
};

// The file of the key's draft in the folder.
QString DraftFile(const QString& folder, const QString& key);

// The map's source as the editor saves it, with the section "Entwurf" (the file, whether
// it is a source, the map's name and the time) that the source's reader passes over;
// raises the file-create failure, with the old draft as it was, when that fails.
void WriteDraft(const QString& file, const TMapDraft& draft);

// Raises a TFailure that names the file and keeps it when it is no draft or its map
// cannot be read as a source still being made.
TMapDraft ReadDraft(const QString& file);

// A draft gone already is none to remove; raises a TFailure when it cannot be removed.
void RemoveDraft(const QString& file);

// What the start asks about the draft.
QString DraftQuestion(const TMapDraft& draft);

// The draft a start offers: the own key's, else the newest of those whose keys are not
// held; empty when there is none.
QString OfferedDraft(const QString& folder, const QString& ownKey, const QStringList& heldKeys);

// On a desktop an editor holds its key by a lock file beside its draft for as long as it
// runs; a crashed editor's lock is stale and held by nobody. (In a page the page holds
// its tab's key, web/seite.js.) HoldDraftKey returns nullptr when the key is held.
std::unique_ptr<QLockFile> HoldDraftKey(const QString& folder, const QString& key);
QStringList HeldDraftKeys(const QString& folder);
