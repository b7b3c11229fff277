#pragma once
// The user's decimal separator (the locale's), with a seam for tests.
namespace ostrevik {
char UserDecimalSeparator();
// Overrides the separator; '\0' goes back to the locale's.
void SetUserDecimalSeparator(char separator);
}  // namespace ostrevik
