// The question behind "Zufallskarte…": what the teacher fixes of the random map, and the
// seed that makes it again.
#pragma once

#include <QDialog>
#include <cstdint>

#include "editor/random_map.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

class TRandomDialog : public QDialog {
  Q_OBJECT

public:
  TRandomDialog(const TRandomOptions& options, std::uint32_t seed, QWidget* parent = nullptr);

  TRandomOptions Options() const;
  std::uint32_t Seed() const;

private:
  QSpinBox* sites_;
  QCheckBox* unitGauges_;
  QCheckBox* wholeWeights_;
  QComboBox* gauges_;
  QSpinBox* seed_;
};
