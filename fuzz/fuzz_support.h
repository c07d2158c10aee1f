// What the fuzz targets share: a private working folder, since the readers open
// paths relative to it, the input written as a file there, the run under each decimal
// separator, and the check that turns a broken invariant into a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// Makes a fresh folder below the temp folder, with an empty "maps" folder in it, current
// and removes it at a normal exit. Corpus and artifact paths must therefore be absolute,
// and so must the target's own path where libFuzzer starts it again (-merge=1, -fork).
void EnterPrivateFolder();

// Writes the input to the file at path, relative to the private folder, and returns it.
std::string_view WriteInput(std::string_view path, const std::uint8_t* data, std::size_t size);

// Runs check with the decimal separator '.', then ',', then restores the one before.
void ForEachSeparator(const std::function<void(char separator)>& check);

// Aborts with the text when the condition is false, so libFuzzer keeps the input.
void Require(bool condition, std::string_view what);
