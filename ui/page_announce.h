// In a page, a screen reader does not hear the program change a field's text: what the
// program finds for the user (a readout, a listing's gist, an analysis) goes to the
// page's polite live region instead. Outside a page a screen reader follows the fields.
#pragma once

#include <string>
#include <vector>

// Read out once, the first lines of a long text and how many more there are.
void AnnounceInPage(const std::vector<std::string>& lines);
