/*
 * Shows the chosen point, a table of slopes and a verdict, and takes points typed in. A typed
 * point is only parsed and signalled by PointTyped; it appears once Show or ShowWithout is called
 * with it. These two and ShowNone each set the point's line, the table, the verdict and lines_
 * together, so a change to one part must keep the others in step.
 */
#include "editor/proof_panel.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/spoken_text.h"
#include "ui/page_announce.h"


namespace {

QString PointLine(const TChosenPoint& point)
{
  return "X = " + QString::fromStdString(ExactPointText(point.exact));
}

} // namespace

TProofPanel::TProofPanel(QAction* probe, QWidget* parent)
  : QGroupBox("Warum hier?", parent), point_(new QLabel), typed_(new QLineEdit),
    slopes_(new QTreeWidget), verdict_(new QLabel)
{
  setObjectName("proofPanel");
  setAccessibleName("Warum hier?");
  auto* button = new QToolButton;
  // The button shares the action's text and checked state, so both switch the same mode.
  button->setDefaultAction(probe);
  button->setObjectName("probeButton");
  // The "&" that marks a shortcut letter would otherwise be part of the spoken name.
  button->setAccessibleName(probe->text().remove('&'));
  point_->setObjectName("proofPoint");
  point_->setAccessibleName("Gewählter Punkt");
  typed_->setObjectName("proofPointInput");
  typed_->setAccessibleName("Punkt X eingeben");
  typed_->setPlaceholderText("X eingeben, z. B. 4,2 / 3,35 oder 21/5 / 67/20");
  typed_->setToolTip("x und y, getrennt durch „ / “ oder „;“, dann Eingabetaste");
  connect(typed_, &QLineEdit::returnPressed, this, &TProofPanel::TakeTyped);
  // A checked tool button looks barely different from an unchecked one.
  connect(probe, &QAction::toggled, this, [this](bool on) {
    setTitle(on ? "Warum hier? – Punkt prüfen ist an" : "Warum hier?");
  });
  slopes_->setObjectName("proofSlopes");
  slopes_->setAccessibleName("Ableitungen in den Grundrichtungen");
  // ProofText pads its columns with blanks.
  slopes_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  slopes_->setRootIsDecorated(false);
  slopes_->header()->setAccessibleName("Spalten der Ableitungen");
  // The text of an empty proof still begins with the head line, so the table has its heading
  // before a point is chosen.
  slopes_->setHeaderLabels({QString::fromStdString(ProofText({}).front())});
  verdict_->setObjectName("proofVerdict");
  verdict_->setAccessibleName("Urteil");
  verdict_->setWordWrap(true);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* top = new QHBoxLayout;
  top->addWidget(point_, 1);
  top->addWidget(button);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(typed_);
  column->addWidget(slopes_, 1);
  column->addWidget(verdict_);
  ShowNone();
}

void TProofPanel::ShowNone()
{
  ShowSpokenText(point_, "Kein Punkt gewählt");
  lines_.clear();
  slopes_->clear();
  ShowVerdict("Ein Klick auf einen Schnittpunkt, Alt+Klick auf einen beliebigen Punkt, "
              "„Punkt prüfen“ oder ein Punkt im Feld oben wählt den Punkt X.");
}

void TProofPanel::TakeTyped()
{
  const std::string text = typed_->text().toStdString();
  // "21/5 / 67/20" is x = 4.2 and y = 3.35, kept as exact fractions. Text that is no point
  // replaces only the verdict: the point, its slopes and lines_ stay, and so does the text, to be
  // corrected.
  if (const std::optional<TExactPoint> at = ParseExactPoint(text)) {
    emit PointTyped(*at);
    return;
  }
  const QString error = "„" + typed_->text() + "“ ist kein Punkt: x und y durch „ / “ oder „;“ "
                        "getrennt, jede als 4,2, 4.2, 42E-1 oder 21/5.";
  ShowVerdict(error);
  AnnounceInPage({error.toStdString()});
}

void TProofPanel::Show(const TChosenPoint& point, const TDescentProof& proof)
{
  ShowSpokenText(point_, PointLine(point));
  // The table's head, a line per direction, and the verdict.
  const std::vector<std::string> lines = ProofText(proof);
  lines_ = {PointLine(point)};
  for (const std::string& line : lines)
    lines_ << QString::fromStdString(line);
  slopes_->clear();
  slopes_->setHeaderLabels({QString::fromStdString(lines.front())});
  // The first line is the head and the last the verdict, so k counts directions from 0 and can be
  // compared with steepest. Of six lines, k = 0 to 3 takes lines[1] to lines[4].
  for (int k = 0; k + 2 < int(lines.size()); ++k) {
    auto* item = new QTreeWidgetItem(slopes_, {QString::fromStdString(lines[k + 1])});
    if (k == proof.steepest) {
      QFont font = item->font(0);
      font.setBold(true);
      item->setFont(0, font);
    }
  }
  ShowVerdict(QString::fromStdString(lines.back()));
  // The slopes are not announced, only the point and the verdict; the slopes can be read in the
  // table.
  AnnounceInPage({PointLine(point).toStdString(), lines.back()});
}

void TProofPanel::ShowWithout(const TChosenPoint& point, const std::string& why)
{
  ShowSpokenText(point_, PointLine(point));
  lines_ = {PointLine(point), QString::fromStdString(why)};
  // Removes the rows but not the heading.
  slopes_->clear();
  ShowVerdict(QString::fromStdString(why));
  AnnounceInPage({PointLine(point).toStdString(), why});
}

// The verdict is the tree's description too, so that it is read with the slopes.
void TProofPanel::ShowVerdict(const QString& verdict)
{
  ShowSpokenText(verdict_, verdict);
  slopes_->setAccessibleDescription(verdict);
}
