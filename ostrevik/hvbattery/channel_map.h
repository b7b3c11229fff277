#pragma once
// Channel maps: the comma-separated per-module files Pelorn writes
// ("blockmap-<address>-..." measuring values, "adpmap-<address>-..." adaptations).
// This is the one place for reading map lines; the battery readers, the lamp
// converter, the service history and the comparison window all use it.
//
// Lines are read with AnsiTextReader (8-bit, LF ends a line). A channel is found
// by a case-sensitive substring search of its identifier in the whole line.
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevik {

enum class ChannelMapKind { Other, Measuring, Adaptation };

// The lower-cased file name (not the folder) holds `marker` ("blockmap-8c",
// "adpmap-09", ...); the address may be written in either case.
bool MapNameHas(std::string_view pathOrName, std::string_view marker);
// File name without its folder (either separator).
std::string MapFileName(std::string_view path);
// The file name as display text: a name that is no valid UTF-8 (copied from
// an old share) shows its bad bytes as U+FFFD.
std::string MapDisplayName(std::string_view path);
ChannelMapKind MapKindOf(std::string_view pathOrName);
// The VIN a map's file name carries (Pelorn names a map "...-<VIN>.csv"): a
// field of 17 letters and digits between hyphens, upper-cased; empty when the
// name holds none.
std::string MapVin(std::string_view pathOrName);
// Two maps are of one car when both names carry the same VIN, or both carry
// none: a name without a VIN says nothing of which car it is from.
bool SameCarMaps(std::string_view a, std::string_view b);

// Field n (1-based) of a data line: the text between the (n-1)th and the nth
// comma. Field n is empty when the line has fewer than n commas, except that the
// last field of a line (after its final comma) is returned for FieldOrLast.
std::string Field(std::string_view line, int n);
// Field 3 by the measuring-value rule: empty when fewer than three commas.
std::string Field3(std::string_view line);
// The "rest of line" rule: field 3 when the line has a third comma; otherwise
// everything after the second comma, after the first when only one, the whole
// line when none.
std::string Field3OrRest(std::string_view line);

// A header line begins with ';'.
bool IsHeaderLine(std::string_view line);
// The date line holds ";" and ",202" (years 2020 to 2029).
bool IsDateLine(std::string_view line);
// ";EV_..." -> the text from the second character up to the first ","; empty
// when the line is no module-variant line.
std::string VariantName(std::string_view line);
// The identifier occurs anywhere in the line (case-sensitive substring).
bool LineHasChannel(std::string_view line, std::string_view identifier);

// The value of a measuring-value line: field 3 with every blank removed.
std::string MapValue(std::string_view line);
// The same by the "rest of line" rule (Field3OrRest), blanks removed.
std::string MapRestValue(std::string_view line);

// Deletes every '.' and blank and converts the rest as a decimal integer
// ("3.912" -> 3912). Throws EConvertError when the rest is not one.
int32_t MapValueToInt(std::string_view value);
// The value's text with the '.' and blanks deleted (what MapValueToInt converts).
std::string MapValueDigits(std::string_view value);

}  // namespace ostrevik
