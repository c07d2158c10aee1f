// A map's sites as text, as the editor's table shows them and the worksheet prints them:
// the columns' names, the gauge's name, and numbers with the locale's decimal separator.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

inline const char* const SiteColumnNames[] = {"Ort", "x", "y", "Eichfunktion", "gx", "gy", "Gewicht"};

inline const char* const KindNames[] = {"Kasten", "Raute"};

// "Kasten", "Raute", or the number of another kind.
QString KindText(std::int32_t kind);

// The gauge in words with its extents, as the worksheet's task names it: "Kasten 1 × 2".
QString GaugeText(std::int32_t kind, double gx, double gy);

// The locale's numbers without group separators, which would turn "2.5" typed under a
// German locale into 25.
QLocale NumberLocale();

// The number as the table shows it: the shortest text that reads back as the same
// double, with the locale's decimal separator.
QString NumberText(double value);
