#pragma once
// Printing through wxPrintout: plain text lines in a given font, and an image
// of a window. Normally the platform's print dialog picks the printer; tests
// (and anyone who wants a file) redirect every print to a PostScript file
// with RedirectPrintingToFile, which prints without a dialog.
#include <string>
#include <vector>

class wxWindow;
class wxFont;
class wxPrintout;

namespace ostrevik {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Prints the lines (UTF-8) top to bottom, as many pages as they need.
PrintOutcome PrintTextLines(wxWindow* parent, const std::vector<std::string>& lines, const wxFont& font,
                            const std::string& title);
// Prints a printout of the caller's own (through the print dialog, or to
// the redirect file).
PrintOutcome PrintPrintout(wxWindow* parent, wxPrintout& printout);
// Prints what the window shows now, scaled to fit one page.
PrintOutcome PrintWindowImage(wxWindow* window, const std::string& title);

// Sends every print to this PostScript file ("" restores the printer).
void RedirectPrintingToFile(const std::string& path);

class ScopedPrintToFile {
public:
    explicit ScopedPrintToFile(const std::string& path) { RedirectPrintingToFile(path); }
    ~ScopedPrintToFile() { RedirectPrintingToFile(""); }
};

}  // namespace ostrevik
