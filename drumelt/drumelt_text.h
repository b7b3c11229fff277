#pragma once
// Text files and splitting as Drumelt sees them.
//
// Every text file is read whole and decoded once: a byte-order mark names the
// encoding, else the bytes are UTF-8 when all of them are valid UTF-8, else
// ISO-8859-1. Lines end at CR LF, LF or a lone CR; a line end at the very end
// adds no empty line. A file that cannot be opened reads as no lines, silently.
// Written files are UTF-8 without a byte-order mark.
#include <wx/string.h>

#include <filesystem>
#include <vector>

namespace drumelt {

using Lines = std::vector<wxString>;

// Paths travel as wxString in the program; std::filesystem meets them here, as UTF-8.
std::filesystem::path ToPath(const wxString& path);
wxString FromPath(const std::filesystem::path& path);

// True for a path that names a place on its own; a relative path would
// depend on where the program was started, so Drumelt neither reads nor lists one.
bool IsAbsolutePath(const wxString& path);

// The platform's path separator as text ("/" here, "\" on Windows).
wxString PathSeparator();

// Decodes bytes with the detection above and splits them into lines.
Lines DecodeLines(const char* data, size_t size);
// Reads a whole file; a missing or unreadable file gives no lines.
Lines ReadTextLines(const wxString& path);

// Runs of characters other than blank, tab, CR and LF.
std::vector<wxString> WhiteSpaceSplit(const wxString& text);
// Each delimiter ends a field; nothing follows the last non-delimiter character.
// "a--b-" gives a, "", b; "---" gives one empty field; "" gives none.
std::vector<wxString> DelimiterSplit(const wxString& text, wxUniChar delimiter);
// Field n (from 1) of a split; empty beyond the last one.
wxString FieldAt(const std::vector<wxString>& fields, size_t n);

// Writes `text` as UTF-8 (no byte-order mark) into a temporary file beside
// `path` and then puts it in place, so a failed write never leaves a half
// file. Returns false when any step failed.
bool WriteUtf8File(const wxString& path, const wxString& text);

}  // namespace drumelt
