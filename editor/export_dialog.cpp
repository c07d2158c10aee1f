#include "editor/export_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "editor/map_export.h"

// A folder's path as a whole: a long one is shortened in its middle, so that both where
// it lies and the folder itself stay in view, and the tooltip gives it whole.
class TPathLabel : public QLabel {
public:
  void SetPath(const QString& path)
  {
    path_ = path;
    setToolTip(path);
    setAccessibleDescription(path);
    Elide();
    updateGeometry();
  }
  const QString& Path() const { return path_; }

  // Of one line, whatever is shown of the path at the moment.
  QSize sizeHint() const override
  {
    return {std::min(fontMetrics().horizontalAdvance(path_) + Frame() + 4, 480),
            fontMetrics().height() + Frame()};
  }
  QSize minimumSizeHint() const override { return {120, fontMetrics().height() + Frame()}; }

protected:
  void resizeEvent(QResizeEvent* event) override
  {
    QLabel::resizeEvent(event);
    Elide();
  }

private:
  int Frame() const { return 2 * (frameWidth() + margin()); }
  void Elide() { setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, contentsRect().width())); }

  QString path_;
};

TExportDialog::TExportDialog(const QString& name, const QString& folder, QWidget* parent)
  : QDialog(parent), name_(new QLineEdit(name)), folder_(new TPathLabel), fault_(new QLabel)
{
  setObjectName("exportDialog");
  setWindowTitle("In Kartenordner übernehmen");
  name_->setObjectName("exportName");
  name_->setAccessibleName("Kartenname");
  folder_->setObjectName("exportFolder");
  folder_->setAccessibleName("Kartenordner");
  folder_->setFrameShape(QFrame::StyledPanel);
  folder_->SetPath(folder);
  fault_->setObjectName("exportFault");
  fault_->setAccessibleName("Hinweis zum Kartennamen");
  fault_->setWordWrap(true);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_);
#ifdef Q_OS_WASM
  // In a page the one folder that outlasts it is the browser's storage, and a chooser
  // opened from this dialog would be a dialog in a dialog, which the page's loop cannot
  // wait in: it would freeze. So the folder is named, not asked for.
  folder_->hide();
  auto* where = new QLabel(MapFolderName(folder) + ", dazu eine ZIP-Datei zum Herunterladen");
  where->setObjectName("exportWhere");
  where->setAccessibleName("Kartenordner");
  folderRow->addWidget(where);
#else
  auto* browse = new QPushButton("Durchsuchen…");
  browse->setObjectName("exportBrowse");
  browse->setAccessibleName("Kartenordner suchen");
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, "Kartenordner", folder_->Path());
    if (!chosen.isEmpty())
      folder_->SetPath(chosen);
  });
  folderRow->addWidget(browse);
#endif

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  accept_ = buttons->button(QDialogButtonBox::Ok);
  accept_->setText("Übernehmen");
  accept_->setObjectName("exportAccept");
  accept_->setAccessibleName("Übernehmen");
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setText("Abbrechen");
  cancel->setObjectName("exportCancel");
  cancel->setAccessibleName("Abbrechen");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow("Kartenname:", name_);
  form->addRow("Kartenordner:", folderRow);
  form->addRow(fault_);
  form->addRow(buttons);
  connect(name_, &QLineEdit::textChanged, this, &TExportDialog::CheckName);
  CheckName();
}

QString TExportDialog::Name() const
{
  return name_->text();
}

QString TExportDialog::Folder() const
{
  return folder_->Path();
}

void TExportDialog::CheckName()
{
  const QString fault = MapNameFault(name_->text());
  fault_->setText(fault);
  accept_->setEnabled(fault.isEmpty());
  // A window's layout leaves its height as it is when a wrapped text needs more lines.
  adjustSize();
}
