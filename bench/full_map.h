// The largest problem the store holds: 255 sites of both gauge kinds and 255
// candidates, spread over the map area with values that need every bit.
#pragma once

#include <string>

#include "mapdata/map_file.h"
#include "model/problem.h"

inline void FillFullProblem()
{
  ResetProblem();
  SiteCount = MaxSlots;
  CandidateCount = MaxSlots;
  for (int i = 1; i <= MaxSlots; ++i) {
    Sites[i] = {(i * 37 % 110) / 10.0 - 1, (i * 53 % 110) / 10.0 - 1, 1 + i % 7 / 3.0,
                i % 2 ? GaugeBox : GaugeDiamond, 1 + i % 3 / 4.0, 1 + i % 5 / 8.0};
    Candidates[i] = {(i * 29 % 110) / 10.0 - 1, (i * 31 % 110) / 10.0 - 1, 0};
  }
}

// The full problem as a map description with every key.
inline std::string FullMapText()
{
  FillFullProblem();
  std::string orte = "[Orte]\r\nAnzahl=255\r\n", gewichte = "[Gewichte]\r\n",
              punkte = "[Schnittpunkte]\r\nAnzahl=255\r\n";
  auto number = [](double v) { return std::to_string(v); };
  for (int i = 1; i <= MaxSlots; ++i) {
    const TSite& s = Sites[i];
    orte += IndexedKey("A", i, "_x=") + number(s.x) + "\r\n" + IndexedKey("A", i, "_y=") +
            number(s.y) + "\r\n" + IndexedKey("A", i, "_gauge=") + std::to_string(s.kind) +
            "\r\n" + IndexedKey("A", i, "_gauge_x=") + number(s.gx) + "\r\n" +
            IndexedKey("A", i, "_gauge_y=") + number(s.gy) + "\r\n";
    gewichte += IndexedKey("w", i, "=") + number(s.w) + "\r\n";
    punkte += IndexedKey("P", i, "_x=") + number(Candidates[i].x) + "\r\n" +
              IndexedKey("P", i, "_y=") + number(Candidates[i].y) + "\r\n";
  }
  return orte + gewichte + punkte;
}
