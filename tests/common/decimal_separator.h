// The decimal separator for the time a guard lives: set when it is made, and the one
// before back when it ends, also when a failed assertion ends the test early.
#pragma once

#include "model/number_text.h"

class TSeparator {
public:
  explicit TSeparator(char separator) : previous_(DecimalSeparator())
  {
    SetDecimalSeparator(separator);
  }
  ~TSeparator() { SetDecimalSeparator(previous_); }
  TSeparator(const TSeparator&) = delete;
  TSeparator& operator=(const TSeparator&) = delete;

private:
  char previous_;
};
