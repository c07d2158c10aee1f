// The panel "Warum hier?": for the point chosen on the map, f'(X; d) exactly in each
// fundamental direction of the map's gauges, and the verdict they prove, as lines a
// screen reader reads one by one.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <string>

#include "tools/descent_proof.h"

// The point chosen for the proof: where it is drawn, and its exact value (a candidate's
// exact crossing, or the decimals of a point on the grid).
struct TChosenPoint {
  TPoint at;
  TExactPoint exact;
};

class QAction;
class QLabel;
class QLineEdit;
class QTreeWidget;

class TProofPanel : public QGroupBox {
  Q_OBJECT

public:
  // probe is the action of the probe mode, offered on the panel as a button.
  explicit TProofPanel(QAction* probe, QWidget* parent = nullptr);

  void ShowNone();
  void Show(const TChosenPoint& point, const TDescentProof& proof);
  // A point for which there is no proof, and why.
  void ShowWithout(const TChosenPoint& point, const std::string& why);

  // The point's line, then the proof's lines as shown or why there is none; empty
  // without a point.
  QStringList Lines() const { return lines_; }

signals:
  // A point typed into the panel.
  void PointTyped(const TExactPoint& at);

private:
  void ShowVerdict(const QString& verdict);
  void TakeTyped();

  QLabel* point_;
  QLineEdit* typed_;
  QTreeWidget* slopes_;
  QLabel* verdict_;
  QStringList lines_;
};
