#pragma once
#include <string>

// The user's decimal separator (the locale's), with a seam for tests.
namespace ostrevik {
char UserDecimalSeparator();
// Overrides the separator; '\0' goes back to the locale's.
void SetUserDecimalSeparator(char separator);
// A date written by a strftime format with the user's day and month names
// (the environment's locale, whatever the process's own); UTF-8.
std::string FormatUserDate(const std::string& format, int year, int month, int day);
}  // namespace ostrevik
