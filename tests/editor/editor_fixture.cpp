/*
 * Drives the editor's window with synthetic Qt events and reads back what its widgets then show.
 * Map points become widget positions through Pixel, and cell input goes through the editor that
 * the table itself opens. A menu or message box can hold up the call that opens it, so those steps
 * first queue a timer, which acts from the event loop running meanwhile. Last come helpers that
 * build and compare sites and run the program's own window for its listing.
 */
#include "editor_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "editor/map_area.h"
#include "editor/sites_table.h"
#include "tools/map_writer.h"
#include "ui/main_window.h"
#include "ui/map_view.h"

namespace {

// Chooses the item of the menu that is open, once it is.
void PickFromPopup(const QString& item)
{
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) {
    // The first try can run before the menu is up, so it looks again every 10 ms. The text is
    // captured by value, since these calls outlast the caller's frame.
    QTimer::singleShot(10, [item] { PickFromPopup(item); });
    return;
  }
  for (QAction* action : menu->actions())
    if (action->text() == item)
      menu->setActiveAction(action);
  QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace

QPoint Pixel(TPoint p)
{
  const TPixel pixel = MapToPixel(p);
  return {pixel.px, pixel.py};
}

// dir_ is declared before window_, so the working directory is set up before the window is built
// and torn down after it. A constructor cannot use ASSERT, hence the EXPECT.
EditorTest::EditorTest()
{
  // A school laptop's screen, where the map is shown a picture pixel a screen pixel.
  window_.resize(1366, 768);
  window_.show();
  window_.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
}

TMapArea* EditorTest::Area()
{
  return window_.findChild<TMapArea*>("mapArea");
}

TSitesTable* EditorTest::Table()
{
  return window_.findChild<TSitesTable*>("sitesTable");
}

QString EditorTest::AnalysisText()
{
  const QTreeWidget* analysis = window_.findChild<QTreeWidget*>("analysis");
  QString text;
  for (int i = 0; i < analysis->topLevelItemCount(); ++i)
    text += analysis->topLevelItem(i)->text(0) + "\n";
  return text;
}

QString EditorTest::Status()
{
  return window_.statusBar()->currentMessage();
}

QAction* EditorTest::Action(const char* name)
{
  return window_.findChild<QAction*>(name);
}

void EditorTest::OpenSites(const std::vector<TSite>& sites, const std::string& name)
{
  dir_.Write(name + ".ini", SourceText({name, "Prüfkarte", sites, {}}));
  // A failing ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(window_.OpenFile(QString::fromStdString(name + ".ini")));
}

void EditorTest::ClickAt(TPoint p)
{
  // The point must not map to pixel (0, 0): QTest takes a null position as the widget's centre.
  QTest::mouseClick(Area(), Qt::LeftButton, {}, Pixel(p));
}

void EditorTest::DoubleClickAt(TPoint p)
{
  ClickAt(p);
  QTest::mouseDClick(Area(), Qt::LeftButton, {}, Pixel(p));
  QTest::mouseRelease(Area(), Qt::LeftButton, {}, Pixel(p));
}

void EditorTest::ChooseFromMenuAt(TPoint p, const QString& item)
{
  // Queued before the event is sent, because sendEvent returns only when the handler is done,
  // which may be after the menu has closed.
  QTimer::singleShot(0, [item] { PickFromPopup(item); });
  QContextMenuEvent event(QContextMenuEvent::Mouse, Pixel(p), Area()->mapToGlobal(Pixel(p)));
  QApplication::sendEvent(Area(), &event);
}

void EditorTest::FingerAlong(const std::vector<TPoint>& path, THold hold, const QString& item)
{
  // One device serves all calls, created on the first.
  static QPointingDevice* const finger = QTest::createTouchDevice();
  QTest::touchEvent(Area(), finger).press(0, Pixel(path.front()));
  // The path must not be empty. Its first point is sent again as a move on the spot, so a
  // one-point path gives press, move and release at one pixel.
  for (TPoint p : path)
    QTest::touchEvent(Area(), finger).move(0, Pixel(p));
  if (hold == THold::Long && item.isEmpty()) {
    // Looks once and does not retry, unlike PickFromPopup, since here it is no error if no menu
    // opens.
    QTimer::singleShot(0, [] {
      if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, Pixel(path.front()),
                            Area()->mapToGlobal(Pixel(path.front())));
    QApplication::sendEvent(Area(), &event);
  } else if (hold == THold::Long) {
    ChooseFromMenuAt(path.front(), item);
  }
  QTest::touchEvent(Area(), finger).release(0, Pixel(path.back()));
}

void EditorTest::DrawRegion(const std::vector<TPoint>& corners)
{
  QAction* drawing = Action("actionDrawRegion");
  const bool wasOn = drawing->isChecked();
  drawing->setChecked(true);
  for (TPoint p : corners)
    ClickAt(p);
  ClickAt(corners.front());
  drawing->setChecked(wasOn);
}

void EditorTest::DragFromTo(TPoint from, const std::vector<TPoint>& through)
{
  QTest::mousePress(Area(), Qt::LeftButton, {}, Pixel(from));
  for (TPoint p : through)
    QTest::mouseMove(Area(), Pixel(p));
  // Needs at least one point in through, whose last is where the button is let go.
  QTest::mouseRelease(Area(), Qt::LeftButton, {}, Pixel(through.back()));
}

void EditorTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
  // A closed popup menu leaves the window inactive on the offscreen platform, and
  // shortcuts reach only the active window.
  window_.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
  // This takes the focus from a field being typed in; a test that needs it kept there sends its
  // key to the focus widget instead.
  Area()->setFocus();
  QTest::keyClick(Area(), Qt::Key(key), modifiers);
}

QLineEdit* EditorTest::OpenCell(int row, int column)
{
  Table()->setFocus();
  const QModelIndex cell = Table()->model()->index(row, column);
  Table()->setCurrentIndex(cell);
  Table()->edit(cell);
  // The cell's editor itself rather than the focus widget: on a busy machine the window
  // may not be active yet, and then no widget has the focus.
  auto* editor = qobject_cast<QLineEdit*>(Table()->indexWidget(cell));
  // Callers must check for null: the failure is recorded, but the test is not stopped.
  if (!editor) {
    ADD_FAILURE() << "no editor opened on cell " << row << ", " << column;
    return nullptr;
  }
  // Typed keys replace the selection: 7 typed over a weight of 1 gives 7, not 17.
  editor->selectAll();
  return editor;
}

QString EditorTest::CellText(int row, int column)
{
  return Table()->model()->index(row, column).data().toString();
}

void EditorTest::TypeIntoCell(int row, int column, const QString& text)
{
  QLineEdit* editor = OpenCell(row, column);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits a cell that Return ends through the event queue.
  QApplication::processEvents();
}

namespace {

// Shared by Answering and its queued polls, the last of which may run after Answering has
// returned.
struct TAnswers {
  QStringList buttons;
  QStringList texts;
  bool over = false;
};

// Answers the message box that is open, once it is, then waits for the next, until the
// step that opens them is over.
void AnswerBoxes(const std::shared_ptr<TAnswers>& answers)
{
  if (answers->over)
    return;
  QWidget* modal = QApplication::activeModalWidget();
  // Any other dialog (a file dialog, the seed's question) is closed unanswered, its
  // title taken for its text.
  if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !qobject_cast<QMessageBox*>(modal) &&
                                                     !dialog->property("answered").toBool()) {
    // The mark keeps a later poll from recording the same dialog twice while it is still closing.
    // No entry of buttons is used up here.
    dialog->setProperty("answered", true);
    answers->texts.append(dialog->windowTitle());
    QTimer::singleShot(0, dialog, &QDialog::reject);
  }
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box != nullptr && !box->property("answered").toBool()) {
    box->setProperty("answered", true);
    answers->texts.append(box->text());
    // A box beyond those expected is closed, so that its text fails the test instead of
    // the test waiting for ever.
    const QString button = answers->buttons.isEmpty() ? QString() : answers->buttons.takeFirst();
    QTimer::singleShot(0, box, &QDialog::reject);
    // The whole text is compared, so any "&" of a shortcut counts.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == button)
        QTimer::singleShot(0, b, &QAbstractButton::click);
  }
  QTimer::singleShot(10, [answers] { AnswerBoxes(answers); });
}

} // namespace

QStringList EditorTest::Answering(const QStringList& buttons, const std::function<void()>& step)
{
  const auto answers = std::make_shared<TAnswers>();
  answers->buttons = buttons;
  QTimer::singleShot(0, [answers] { AnswerBoxes(answers); });
  step();
  // Ends the polling: a poll still pending sees this and does not queue another. Boxes opened
  // after the step returns go unanswered.
  answers->over = true;
  return answers->texts;
}

TSite Box(double x, double y, double w, double gx)
{
  return {x, y, w, GaugeBox, gx, 1};
}

TSite Diamond(double x, double y, double w)
{
  return {x, y, w, GaugeDiamond, 1, 1};
}

std::vector<double> Values(const std::vector<TSite>& sites)
{
  // Six numbers a site, in the order below, so a mismatch reported at element 11 is the second
  // site's w (6 + 5).
  std::vector<double> values;
  for (const TSite& s : sites)
    values.insert(values.end(), {s.x, s.y, double(s.kind), s.gx, s.gy, s.w});
  return values;
}

QString ListingInProgram(const std::string& folder, const QString& map)
{
  const std::filesystem::path here = std::filesystem::current_path();
  // The current directory belongs to the whole process, so it is changed before the form is built
  // and put back once the listing is read.
  std::filesystem::current_path(NativePath(folder));
  TForm1 form;
  form.show();
  QComboBox* chooser = form.findChild<QComboBox*>("ComboBox1");
  const int row = chooser->findText(map, Qt::MatchExactly);
  if (row >= 0) {
    chooser->showPopup();
    QAbstractItemView* list = chooser->view();
    const QModelIndex entry = list->model()->index(row, 0);
    // visualRect is in viewport coordinates, so the entry must be scrolled into view for its
    // centre to be clickable.
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
  }
  const QString listing = form.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
  std::filesystem::current_path(here);
  // A map not found returns a text naming it, which then appears in the failing comparison.
  return row >= 0 ? listing : "(nicht in der Kartenauswahl: " + map + ")";
}
