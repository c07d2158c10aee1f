// "Bearbeiten › Kopieren" for slides: the map, the weight plot and the proof as the
// pictures shown, the proof and the listing as text, each in the clipboard.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <filesystem>
#include <sstream>

#include "editor/map_area.h"
#include "editor/weight_plot.h"
#include "editor_fixture.h"
#include "named_case.h"
#include "tools/descent_proof.h"
#include "tools/show_map.h"
#include "ui/map_view.h"

namespace {

// Both this and the widget's picture are converted to RGB32, so that a comparison is about pixels
// and not about the format the clipboard hands back.
QImage ClipboardImage()
{
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns an image.
  EXPECT_TRUE(data && data->hasImage());
  return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

QString ClipboardText()
{
  // A clipboard that still holds a picture fails here, instead of showing up later as an empty
  // text.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(data && data->hasText());
  return QGuiApplication::clipboard()->text();
}

QImage Shown(QWidget* widget)
{
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(EditorTest, TheMapAndThePanelsAreCopiedAsThePicturesShown)
{
  OpenSites({Diamond(2, 2), Diamond(6, 2), Box(6.3, 5.7, 2)});
  // Nothing to copy yet of the panels.
  EXPECT_FALSE(Action("actionCopyPlot")->isEnabled());
  EXPECT_FALSE(Action("actionCopyProof")->isEnabled());

  // Emptied first, so that the image found afterwards can come from the shortcut alone.
  QGuiApplication::clipboard()->clear();
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QImage map = ClipboardImage();
  EXPECT_EQ(map.size(), QSize(MapAreaSize, MapAreaSize));
  EXPECT_EQ(map, Shown(Area()));
  EXPECT_EQ(Status(), "Die Karte ist als Bild kopiert.");

  // Even where the window is too small for the map, the picture is the full one.
  window_.resize(1280, 720);
  QApplication::processEvents();
  // Makes sure the map really is drawn smaller now; at full scale the next comparison would prove
  // nothing.
  ASSERT_LT(Area()->Scale(), 1);
  Action("actionCopyMap")->trigger();
  // Compared with the picture taken before the resize, since grabbing the area now would give the
  // reduced one.
  EXPECT_EQ(ClipboardImage(), map);

  // Clicks on the third site, after which there is a weight plot to copy; the proof still needs a
  // point, typed further down.
  ClickAt({6.3, 5.7});
  ASSERT_TRUE(Action("actionCopyPlot")->isEnabled());
  Action("actionCopyPlot")->trigger();
  EXPECT_EQ(ClipboardImage(), Shown(window_.findChild<TWeightPlot*>()));

  auto* typed = window_.findChild<QLineEdit*>("proofPointInput");
  typed->setText("4,2 / 3,3");
  QTest::keyClick(typed, Qt::Key_Return);
  ASSERT_TRUE(Action("actionCopyProof")->isEnabled());
  Action("actionCopyProof")->trigger();
  EXPECT_EQ(ClipboardImage(), Shown(window_.findChild<QWidget*>("proofPanel")));
}

// The point's line, the table and the verdict, as the panel shows them; for a point
// without a proof, the reason.
TEST_F(EditorTest, TheProofIsCopiedAsItsLines)
{
  const std::vector<TSite> sites{Diamond(2, 2), Diamond(6, 2), Box(6.3, 5.7, 2)};
  OpenSites(sites);
  auto* typed = window_.findChild<QLineEdit*>("proofPointInput");
  typed->setText("4,2 / 3,3");
  QTest::keyClick(typed, Qt::Key_Return);
  Key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  // The expected lines are computed from the same sites without the window. The point is written
  // with dots here and with commas in the input field; the literal has to parse, as the result is
  // dereferenced unchecked.
  const std::vector<std::string> proof = ProofText(ProveAt(sites, *ParseExactPoint("4.2 / 3.3")));
  QStringList expected{"X = (4,2 / 3,3)"};
  for (const std::string& line : proof)
    expected << QString::fromStdString(line);
  EXPECT_EQ(ClipboardText(), expected.join('\n'));
  // Ties the copied text to the panel: its last line is the verdict the label shows.
  EXPECT_EQ(expected.back(), window_.findChild<QLabel*>("proofVerdict")->text());

  // An extent of 0 makes the first site faulty. The point typed before stays, so its line is still
  // copied, followed by the reason in place of table and verdict.
  TypeIntoCell(0, 4, "0");
  Action("actionCopyProofText")->trigger();
  EXPECT_EQ(ClipboardText(), QString("X = (4,2 / 3,3)\nKein Beweis, solange Orte fehlerhaft sind "
                                     "(siehe Auswertung)."));
}

namespace {

// The map's name without extension: the test opens it as an .ini source, while Shown passes the
// bare name to ShowMap.
struct TListingCase : TNamedCase {
  const char* map;
};

class ListingCopyTest : public EditorTest, public testing::WithParamInterface<TListingCase> {};

// What mapmaker show prints for the built map, under the tests' decimal comma.
std::string Shown(const std::string& map)
{
  // ShowMap gets just a name, so RUN_DIR is made current while it runs. The former folder is put
  // back before returning, because the tests use relative file names.
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(RUN_DIR);
  std::ostringstream out;
  ShowMap(map, out);
  std::filesystem::current_path(here);
  return out.str();
}

} // namespace

TEST_P(ListingCopyTest, IsWhatMapmakerShowPrints)
{
  const std::string map = GetParam().map;
  // The window reads the source from DATA_MAPS while the expected listing comes from RUN_DIR, so
  // the two sides reach the same text by different ways.
  ASSERT_TRUE(window_.OpenFile(QString::fromStdString(DATA_MAPS "/" + map + ".ini")));
  Key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  // The copied text lacks the final line break that the printed listing ends with, so one is added
  // before comparing.
  EXPECT_EQ((ClipboardText() + "\n").toStdString(), Shown(map));
}

INSTANTIATE_TEST_SUITE_P(Maps, ListingCopyTest,
                         testing::Values(TListingCase{{"Kasten"}, "kasten"},
                                         TListingCase{{"Raute"}, "raute"},
                                         TListingCase{{"ZeroSum"}, "null"},
                                         TListingCase{{"Largest"}, "gross"}),
                         CaseName);

TEST_F(EditorTest, AMapWithoutAVerdictHasNoListingToCopy)
{
  // Weights 1.5 and -1 sum to 0.5 and still give no verdict, as in the UnboundedBelow case of the
  // analysis tests; raising the diamond's weight to 1 makes both positive and brings the listing
  // back.
  OpenSites({Box(3, 3, 1.5), Diamond(6, 6, -1)});
  EXPECT_FALSE(Action("actionCopyListing")->isEnabled());
  TypeIntoCell(1, 6, "1");
  EXPECT_TRUE(Action("actionCopyListing")->isEnabled());
}
