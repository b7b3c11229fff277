#pragma once
// What Drumelt reads from a Fullsweep report: its VIN and the addresses of the
// control modules it lists. Keywords and address words are compared exactly
// and case-sensitively; the lines are those of drumelt_text's reader.
#include <wx/string.h>

#include <vector>

#include "drumelt_text.h"

namespace drumelt {

// The second token of the first line whose first token contains "VIN:", else
// "Fahrzeug-Ident.-Nr.:", else "Stelnummer:"; empty when no line does (or the
// line has no second token).
wxString FindVin(const Lines& lines);

// For every line whose first token is an address word of a report language,
// its second token without ":" (empty when there is none); in file order,
// duplicates kept.
std::vector<wxString> FindModuleAddresses(const Lines& lines);

}  // namespace drumelt
