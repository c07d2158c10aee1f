// What the fuzz targets share: a private working folder, since the readers open
// paths relative to it, and the check that turns a broken invariant into a finding.
#pragma once

#include <string_view>

// Makes a fresh folder below the temp folder current and removes it at a normal exit.
// Corpus and artifact paths must therefore be absolute, and so must the target's own
// path where libFuzzer starts it again (-merge=1, -fork).
void EnterPrivateFolder();

// Aborts with the text when the condition is false, so libFuzzer keeps the input.
void Require(bool condition, std::string_view what);
