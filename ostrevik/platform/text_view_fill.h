#pragma once
// Filling a multi-line rich text control with a whole document at once, some
// of its lines emphasised (red and bold). Tens of megabytes go in as one text
// with the emphasis applied by line, and the control is never frozen while it
// is filled: on GTK a frozen text control loses the drop target it was given.
#include <string>
#include <vector>

class wxTextCtrl;

namespace ostrevik {

// `utf8` holds the lines separated by '\n' (no line break inside a line);
// `emphasised` the 0-based numbers of the lines to show in red bold, ascending.
void FillTextView(wxTextCtrl* view, const std::string& utf8, const std::vector<int>& emphasised);

}  // namespace ostrevik
