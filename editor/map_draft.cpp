/*
 * Keeps a map as its source text plus one more ini section, in a file whose base name is the key,
 * and reads it back. WriteDraft and ReadDraft must agree on the section's entries and their
 * encoding. A lock file of the same base name says that the key is in use: HeldDraftKeys finds
 * such keys by trying HoldDraftKey on each lock, and OfferedDraft passes over the keys it is
 * given.
 */
#include "editor/map_draft.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUrl>

#include "mapdata/file_access.h"
#include "mapdata/ini_reader.h"
#include "model/failure.h"
#include "tools/map_writer.h"

namespace {

const char* const Section = "Entwurf";

// The section's values are ASCII, so that a file name or a map's name of any letters
// survives the source's Windows-1252.
std::string Encoded(const QString& text)
{
  // "Straße 1" becomes "Stra%C3%9Fe%201"; a line break is encoded too, so a value cannot end its
  // line early.
  return QUrl::toPercentEncoding(text).toStdString();
}

QString Decoded(const std::string& text)
{
  return QUrl::fromPercentEncoding(QByteArray::fromStdString(text));
}

QString LockFile(const QString& folder, const QString& key)
{
  return folder + "/" + key + ".lock";
}

} // namespace

QString DraftFile(const QString& folder, const QString& key)
{
  return folder + "/" + key + ".ini";
}

void WriteDraft(const QString& file, const TMapDraft& draft)
{
  const std::string text =
    SourceText(draft.source) + "\r\n[" + Section + "]\r\nDatei=" + Encoded(draft.path) +
    "\r\nQuelle=" + (draft.isSource ? "1" : "0") +
    "\r\nName=" + Encoded(QString::fromStdString(draft.source.name)) +
    "\r\nZeit=" + draft.time.toUTC().toString(Qt::ISODate).toStdString() + "\r\n";
  QDir().mkpath(QFileInfo(file).path());
  if (!ReplaceFileBytes(file.toStdString(), text))
    throw FileCreateError(file.toStdString());
}

TMapDraft ReadDraft(const QString& file)
{
  const std::string path = file.toStdString();
  const auto refused = [&](const std::string& why) {
    return TFailure("Der Entwurf " + path + " lässt sich nicht als Karte lesen und bleibt, wie er "
                    "ist: " + why);
  };
  // Only tests that the file can be read, so that this case gets its own message; the bytes are
  // dropped.
  if (!ReadFileBytes(path))
    throw refused("die Datei ist nicht lesbar");
  const TIniFile ini(path);
  const QDateTime time =
    QDateTime::fromString(QString::fromStdString(ini.ReadString(Section, "Zeit", "")), Qt::ISODate);
  // The time marks a file as a draft: a plain source has none, and the empty default gives an
  // invalid time.
  if (!time.isValid())
    throw refused("ihm fehlt die Zeit im Abschnitt [Entwurf]");
  TMapDraft draft;
  try {
    draft.source = ReadSourceDraft(path);
  } catch (const TFailure& failure) {
    throw refused(failure.what());
  }
  draft.source.name = Decoded(ini.ReadString(Section, "Name", "")).toStdString();
  draft.path = Decoded(ini.ReadString(Section, "Datei", ""));
  // A missing entry counts as no source.
  draft.isSource = ini.ReadString(Section, "Quelle", "0") == "1";
  draft.time = time;
  return draft;
}

void RemoveDraft(const QString& file)
{
  if (!RemoveFile(file.toStdString()))
    throw TFailure("Der Entwurf " + file.toStdString() + " lässt sich nicht löschen");
}

QString DraftQuestion(const TMapDraft& draft)
{
  return QString("Es gibt einen Entwurf vom %1 (Karte „%2“), der nicht gespeichert wurde. "
                 "Wiederherstellen?")
    .arg(draft.time.toLocalTime().toString("dd.MM.yyyy, HH:mm"),
         QString::fromStdString(draft.source.title));
}

QString OfferedDraft(const QString& folder, const QString& ownKey, const QStringList& heldKeys)
{
  const QString own = DraftFile(folder, ownKey);
  // The own draft goes first even if another is newer, and whether or not its key is among the
  // held ones.
  if (QFileInfo(own).isFile())
    return own;
  // QDir::Time sorts the newest first, so the first key not held decides.
  for (const QFileInfo& draft : QDir(folder).entryInfoList({"*.ini"}, QDir::Files, QDir::Time))
    if (!heldKeys.contains(draft.completeBaseName()))
      return draft.filePath();
  return {};
}

std::unique_ptr<QLockFile> HoldDraftKey(const QString& folder, const QString& key)
{
  QDir().mkpath(folder);
  auto lock = std::make_unique<QLockFile>(LockFile(folder, key));
  // A running editor's lock is never stale, however long it runs.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0))
    return nullptr;
  return lock;
}

QStringList HeldDraftKeys(const QString& folder)
{
  QStringList held;
  for (const QFileInfo& lock : QDir(folder).entryInfoList({"*.lock"}, QDir::Files)) {
    const QString key = lock.completeBaseName();
    // A lock obtained here is released again at once, since the returned pointer is a temporary.
    if (!HoldDraftKey(folder, key))
      held << key;
  }
  return held;
}
