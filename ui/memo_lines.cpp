#include "ui/memo_lines.h"

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines)
{
  QString text;
  for (const std::string& line : lines)
    text += QString::fromStdString(line) + '\n';
  memo.setPlainText(text);
}

std::vector<std::string> MemoLines(const QPlainTextEdit& memo)
{
  QStringList parts = memo.toPlainText().split('\n');
  if (parts.back().isEmpty())
    parts.removeLast();
  std::vector<std::string> lines;
  for (const QString& part : parts)
    lines.push_back(part.toStdString());
  return lines;
}
