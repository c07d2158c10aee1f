// The draft of a changed map: kept while the map has changes not saved and gone with
// them, offered to another window that restores it as a changed map, refused when it is
// no readable map (and kept), and which of the drafts in a folder a start offers.
#include <QAction>
#include <QLockFile>
#include <QStatusBar>
#include <QTest>
#include <filesystem>

#include "editor/map_draft.h"
#include "editor_fixture.h"
#include "mapdata/file_access.h"
#include "named_case.h"
#include "tools/map_writer.h"

namespace {

bool Exists(const QString& file)
{
  return std::filesystem::exists(file.toStdString());
}

// Umlauts in name and title, coordinates such as 3.7 that no double holds exactly, both gauges and
// a region: a draft that loses the encoding, digits or a part of the map shows up in the
// comparisons.
const TMapSource Drafted{"übung", "Übung für Klasse 11 b",
                         {Box(3.7, 4.2, 2.5, 1.5), Diamond(6.1, 1.3, 0.8), Box(8.4, 7.9)},
                         {TRegion{{{1.2, 1.1}, {2.6, 1.1}, {1.9, 2.3}}}}};

} // namespace

TEST_F(EditorTest, TheDraftIsKeptWhileTheMapHasChangesNotSaved)
{
  OpenSites({Box(2, 2), Box(6, 2)});
  const QString draft = "entwuerfe/fenster.ini";
  window_.KeepDraftIn(draft);
  EXPECT_FALSE(Exists(draft)) << "an unchanged map has no draft";

  // A click on a free spot adds a site, the first change since the map was opened; the draft has
  // to be there right after it, without any wait.
  ClickAt({3, 4});
  ASSERT_TRUE(Exists(draft));
  const TMapDraft kept = ReadDraft(draft);
  EXPECT_EQ(Values(kept.source.sites), Values(window_.Source().sites));
  EXPECT_EQ(kept.source.title, "Prüfkarte");
  // The draft remembers the file the map belongs to, not its own place, so that a restored map can
  // be saved back there.
  EXPECT_EQ(kept.path, "karte.ini");
  EXPECT_TRUE(kept.isSource);

  // Undo takes the map back to its saved state, where a draft would offer nothing new; redo makes
  // it differ again and the draft returns.
  UndoStack()->undo();
  EXPECT_FALSE(Exists(draft)) << "undone back to the file";
  UndoStack()->redo();
  EXPECT_TRUE(Exists(draft));
  ASSERT_TRUE(window_.SaveTo("karte.ini"));
  EXPECT_FALSE(Exists(draft)) << "saved";

  ClickAt({5, 5});
  EXPECT_TRUE(Exists(draft));
  // Answering runs the action and presses the named button in the question it raises. Discarding
  // has to remove the draft as well, or the next start would offer changes the user gave up.
  Answering({"Verwerfen"}, [&] { Action("actionNew")->trigger(); });
  EXPECT_FALSE(Exists(draft)) << "dropped for a new map";

  ClickAt({5, 5});
  Answering({"Verwerfen"}, [&] { window_.close(); });
  EXPECT_FALSE(Exists(draft)) << "dropped as the window closed";
}

TEST_F(EditorTest, ADraftThatCannotBeWrittenIsSaidAndTheChangeStays)
{
  const QString draft = "entwuerfe/fenster.ini";
  // A folder with a file in it where the draft should be: neither written nor removed.
  std::filesystem::create_directories("entwuerfe/fenster.ini/belegt");
  window_.KeepDraftIn(draft);
  ClickAt({3, 4});
  // The failed draft must not take the edit back: the one site just clicked is still in the map.
  EXPECT_EQ(window_.Source().sites.size(), 1u);
  EXPECT_TRUE(Status().startsWith("Der Entwurf ist nicht gesichert: ")) << Status().toStdString();
}

TEST(MapDraft, ReadsBackWhatWasWritten)
{
  // Made before any file is touched, since the relative names below resolve against the current
  // folder.
  TWorkDir dir;
  const QDateTime time(QDate(2026, 12, 18), QTime(14, 5));
  // The folder does not exist yet in the fresh directory, so writing a draft has to create it. The
  // map's path is merely stored and read back; no such file is needed.
  WriteDraft("entwürfe/a.ini", {Drafted, "/home/lehrerin/Übungen/übung 1.ini", true, time});
  const TMapDraft read = ReadDraft("entwürfe/a.ini");
  EXPECT_EQ(read.source.name, Drafted.name);
  EXPECT_EQ(read.source.title, Drafted.title);
  EXPECT_EQ(Values(read.source.sites), Values(Drafted.sites));
  ASSERT_EQ(read.source.regions.size(), 1u);
  EXPECT_EQ(read.source.regions[0].corners.size(), 3u);
  // Compared without tolerance: the number written as text must read back as the very same double.
  EXPECT_EQ(read.source.regions[0].corners[2].y, 2.3);
  EXPECT_EQ(read.path, "/home/lehrerin/Übungen/übung 1.ini");
  EXPECT_TRUE(read.isSource);
  EXPECT_EQ(read.time, time);
  EXPECT_EQ(DraftQuestion(read), "Es gibt einen Entwurf vom 18.12.2026, 14:05 (Karte „Übung für "
                                 "Klasse 11 b“), der nicht gespeichert wurde. Wiederherstellen?");
}

// A draft another window left, or this window's own (a reload of the same tab).
TEST_F(EditorTest, ARestoredDraftOpensChangedAndBecomesThisWindowsDraft)
{
  const QString own = "entwuerfe/eigen.ini";
  window_.KeepDraftIn(own);
  // The second round offers the window its own draft file, where removing the offered draft after
  // restoring would delete the one just kept.
  for (const QString& offered : {QString("entwuerfe/alt.ini"), own}) {
    SCOPED_TRACE(offered.toStdString());
    WriteDraft(offered, {Drafted, "übung.ini", true, QDateTime::currentDateTime()});
    const QStringList asked = Answering({"Wiederherstellen"}, [&] { window_.OfferDraft(offered); });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Es gibt einen Entwurf vom ")) << asked[0].toStdString();
    EXPECT_EQ(Values(window_.Source().sites), Values(Drafted.sites));
    EXPECT_EQ(window_.Source().title, Drafted.title);
    // Restoring counts as a change although nothing was edited, so closing or opening another map
    // still asks before the work is lost.
    EXPECT_TRUE(window_.isWindowModified());
    // A foreign draft is gone once restored, since the window now keeps the map under its own
    // name; its own file has to stay.
    EXPECT_EQ(Exists(offered), offered == own);
    ASSERT_TRUE(Exists(own));
    EXPECT_EQ(Values(ReadDraft(own).source.sites), Values(Drafted.sites));

    // Saved where the map came from, and the draft goes.
    Key(Qt::Key_S, Qt::ControlModifier);
    // The saved file holds 3.7 as 37E-1, digits and a power of ten. A missing file becomes an
    // empty text here and fails the search.
    EXPECT_NE(ReadFileBytes("übung.ini").value_or("").find("A1_x=37E-1\r\n"), std::string::npos);
    EXPECT_FALSE(Exists(own));
    EXPECT_FALSE(window_.isWindowModified());
    // Removed so that the second round cannot find the file the first one saved and pass without
    // saving.
    std::filesystem::remove("übung.ini");
  }
}

TEST_F(EditorTest, ADraftDroppedIsGoneAndTheMapStays)
{
  window_.KeepDraftIn("entwuerfe/eigen.ini");
  // Dropping removes the draft whether it was left by another window or is this window's own.
  for (const QString& offered : {QString("entwuerfe/alt.ini"), QString("entwuerfe/eigen.ini")}) {
    SCOPED_TRACE(offered.toStdString());
    WriteDraft(offered, {Drafted, "", false, QDateTime::currentDateTime()});
    const QStringList asked = Answering({"Verwerfen"}, [&] { window_.OfferDraft(offered); });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Es gibt einen Entwurf vom ")) << asked[0].toStdString();
    EXPECT_TRUE(window_.Source().sites.empty());
    EXPECT_FALSE(window_.isWindowModified());
    EXPECT_FALSE(Exists(offered));
  }
}

// The raw bytes of a draft file and a piece of text the refusal must contain, so that each case
// fails for its own reason and not for another.
struct TUnreadableCase : TNamedCase {
  std::string bytes;
  const char* why;
};

class UnreadableDraftTest : public EditorTest, public testing::WithParamInterface<TUnreadableCase> {};

TEST_P(UnreadableDraftTest, IsRefusedAndKept)
{
  const QString file = "entwuerfe/kaputt.ini";
  dir_.Write("entwuerfe/kaputt.ini", GetParam().bytes);
  // The window's own draft is a different file, so nothing it keeps for itself touches the broken
  // one.
  window_.KeepDraftIn("entwuerfe/eigen.ini");
  const QStringList said = Answering({"OK"}, [&] { window_.OfferDraft(file); });
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith("Der Entwurf entwuerfe/kaputt.ini lässt sich nicht als Karte "
                                 "lesen und bleibt, wie er ist: "))
    << said[0].toStdString();
  EXPECT_TRUE(said[0].contains(GetParam().why)) << said[0].toStdString();
  // The bytes are compared, not just the file's existence: a refused draft may still be rescued by
  // hand and must stay as it was.
  EXPECT_EQ(ReadFileBytes(file.toStdString()), GetParam().bytes);
  EXPECT_TRUE(window_.Source().sites.empty());
}

// The first case is a good map without the draft's section, the second has that section but no
// map. The third is complete except for A1_x, written 3,7 with a comma, and the message has to
// name that key.
INSTANTIATE_TEST_SUITE_P(
  Drafts, UnreadableDraftTest,
  testing::Values(
    TUnreadableCase{{"NoDraftSection"}, SourceText(Drafted), "Zeit"},
    TUnreadableCase{{"NoMap"}, "Einkaufsliste\r\n[Entwurf]\r\nZeit=2026-12-18T13:05:00Z\r\n", "Orte"},
    TUnreadableCase{{"SiteRefused"},
                    "[Karte]\r\nTitel=x\r\n[Orte]\r\nAnzahl=1\r\nA1_x=3,7\r\nA1_y=4\r\nA1_Art=1\r\n"
                    "A1_gx=1\r\nA1_gy=1\r\n[Gewichte]\r\nw1=1\r\n[Entwurf]\r\nZeit=2026-12-18T13:05:00Z\r\n",
                    "A1_x"}),
  CaseName);

TEST(MapDraft, TheStartOffersItsOwnDraftElseTheNewestNotHeld)
{
  TWorkDir dir;
  const QString folder = "entwuerfe";
  EXPECT_EQ(OfferedDraft(folder, "eigen", {}), "") << "no folder yet";
  // Gives the time inside the draft and the file's modification time the same age, so the two
  // cannot disagree about which draft is newest.
  const auto write = [&](const QString& key, int secondsAgo) {
    WriteDraft(DraftFile(folder, key),
               {Drafted, "", false, QDateTime::currentDateTime().addSecs(-secondsAgo)});
    std::filesystem::last_write_time(DraftFile(folder, key).toStdString(),
                                     std::filesystem::file_time_type::clock::now() -
                                       std::chrono::seconds(secondsAgo));
  };
  write("alt", 600);
  write("neuer", 60);
  write("offen", 1);
  // The draft of 1 second ago is the newest but its key is held, so the one of 60 seconds wins
  // over the one of 600.
  EXPECT_EQ(OfferedDraft(folder, "eigen", {"offen"}), "entwuerfe/neuer.ini");
  EXPECT_EQ(OfferedDraft(folder, "eigen", {"offen", "neuer", "alt"}), "");
  // At 3600 seconds this is the oldest of all, and it is still offered: a start's own draft comes
  // before any newer one.
  write("eigen", 3600);
  EXPECT_EQ(OfferedDraft(folder, "eigen", {"offen"}), "entwuerfe/eigen.ini");
}

TEST(MapDraft, AKeyIsHeldWhileItsLockLives)
{
  TWorkDir dir;
  // The returned object is the hold itself and has to live as long as the key should count as
  // taken; a second try for the same key gives null, even within one process.
  auto held = HoldDraftKey("entwuerfe", "eins");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(HoldDraftKey("entwuerfe", "eins"), nullptr);
  {
    auto other = HoldDraftKey("entwuerfe", "zwei");
    QStringList both = HeldDraftKeys("entwuerfe");
    // Sorted because the order in which held keys are listed is not part of what is tested.
    both.sort();
    EXPECT_EQ(both, (QStringList{"eins", "zwei"}));
  }
  // The second hold ended with the block above, so its key is no longer listed while the first
  // still is.
  EXPECT_EQ(HeldDraftKeys("entwuerfe"), QStringList{"eins"});
}
