#include "ui/memo_lines.h"

#include <QTextDocument>

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines)
{
  QString text;
  for (const std::string& line : lines)
    text += QString::fromStdString(line) + '\n';
  memo.setPlainText(text);
}

// The raw text, since the plain text turns a no-break space into a blank; its blocks
// end with a paragraph separator, and a line separator breaks a line within one.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo)
{
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
  QStringList parts = text.split('\n');
  if (parts.back().isEmpty())
    parts.removeLast();
  std::vector<std::string> lines;
  for (const QString& part : parts)
    lines.push_back(part.toStdString());
  return lines;
}
