/*
 * Turns gauges and numbers into display text, with GaugeText built from the other functions and
 * the number format taken from NumberLocale.
 */
#include "tools/site_text.h"

#include "model/problem.h"

QString KindText(std::int32_t kind)
{
  return kind == GaugeBox ? KindNames[0] : kind == GaugeDiamond ? KindNames[1]
                                                                : QString::number(kind);
}

QString GaugeText(std::int32_t kind, double gx, double gy)
{
  return KindText(kind) + " " + NumberText(gx) + " × " + NumberText(gy);
}

QLocale NumberLocale()
{
  QLocale locale;
  // The first option acts on writing numbers, the second on reading them.
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

QString NumberText(double value)
{
  return NumberLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}
