// The lines of a multi-line text box as the program reads and writes them: every line
// ends with a line break, as in the platform's memo, and the empty line after the last
// break is no line of its own. The listing sink fills a box in one go.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "model/evaluation.h"

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);

// Collects the lines and writes them to the box when destroyed, so that the box is laid
// out once per listing, and after a failure holds the lines appended before it.
class TMemoListing : public TLineSink {
public:
  explicit TMemoListing(QPlainTextEdit& memo) : memo_(memo) {}
  ~TMemoListing() override { SetMemoLines(memo_, lines_); }
  TMemoListing(const TMemoListing&) = delete;
  TMemoListing& operator=(const TMemoListing&) = delete;

  void Clear() override { lines_.clear(); }
  void Append(const std::string& line) override { lines_.push_back(line); }

private:
  QPlainTextEdit& memo_;
  std::vector<std::string> lines_;
};
