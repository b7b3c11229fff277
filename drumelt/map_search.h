#pragma once
// Finding a vehicle's channel maps in the map folder: which file names hold
// the VIN, which module address a name stands for, and the keep-newest rule
// that leaves one map per address unless every map is asked for. The search
// itself is FileDrumelt::FindMaps (collector.h), defined in map_search.cpp.
#include <wx/string.h>

namespace drumelt {

// The text with every letter in lower case, by the Unicode tables and not by
// the locale the program runs in ("É" folds to "é" everywhere). The list's
// order and the keep-newest rule compare map names folded this way.
wxString FoldCase(const wxString& text);

// Joins a folder text and a name with exactly the separator needed.
wxString JoinPath(const wxString& folder, const wxString& name);

}  // namespace drumelt
