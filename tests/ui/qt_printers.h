// How the tests' failure messages show Qt values: texts as text, points as (x, y).
#pragma once

#include <QPoint>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QPoint point, std::ostream* out)
{
  *out << '(' << point.x() << ", " << point.y() << ')';
}
