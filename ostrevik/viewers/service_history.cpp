/*
 * Decodes the lines of a measuring-value log into an odometer reading, a car age and rows of
 * service events. ReadServiceHistory is the entry point: it classifies each line, passes it to the
 * matching decoder and collects the results. The decoders do not catch conversion errors
 * themselves; EConvertError travels up to ReadServiceHistory, which stores its text and returns
 * what it had gathered. Nothing is kept between calls, and the only shared data is the constant
 * event table.
 */
#include "viewers/service_history.h"

#include "hvbattery/channel_map.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_viewers.h"

namespace ostrevik::sh {

namespace tv = txt::view;

namespace {

// The largest number five hexadecimal digits can hold, which is the width of the amount
// DecodeHistoryLine reads.
constexpr int32_t kNoDate = 0xFFFFF;

// The service-event table, one row per type 0 to 15; a null unit marks type 5.
struct EventRow {
    const char* unit;
    const char* typeOfService;
    const char* howPerformed;
    const char* jobPerformed;
};

const EventRow kUnknownRow = {txt::Unknown, txt::Unknown, txt::Unknown, txt::Unknown};
const EventRow kUnknownDays = {tv::UnitDays, txt::Unknown, txt::Unknown, txt::Unknown};

// The type is used directly as the index, so rows must keep their places and the table its 16
// entries.
const std::array<EventRow, 16> kServiceEventTable = {{
    {tv::UnitKm, tv::OilByDistance, tv::ResetByDiagnostics, tv::ServiceWarningReset},           // 0
    kUnknownDays,                                                                               // 1
    {tv::UnitKm, tv::OilByDistance, tv::ResetThroughCarMenu, tv::ServiceWarningReset},          // 2
    {tv::UnitKm, tv::OilByDistance, tv::ResetThroughCarMenu, tv::ServiceIsActive},              // 3
    {tv::UnitDays, tv::OilByTime, tv::ResetByDiagnostics, tv::ServiceWarningReset},             // 4
    {nullptr, nullptr, nullptr, nullptr},                                                       // 5
    {tv::UnitDays, tv::OilByTime, tv::ResetThroughCarMenu, tv::ServiceWarningReset},            // 6
    {tv::UnitDays, tv::OilByTime, tv::ResetThroughCarMenu, tv::ServiceActive},                  // 7, slot 1
    {tv::UnitKm, tv::InspectionByDistance, tv::ResetByDiagnostics, tv::ServiceWarningReset},    // 8
    kUnknownRow,                                                                                // 9
    kUnknownRow,                                                                                // 10
    {tv::UnitKm, tv::InspectionByDistance, tv::ResetThroughCarMenu, tv::ServiceIsActive},       // 11
    {tv::UnitDays, tv::InspectionByTime, tv::ResetByDiagnostics, tv::ServiceWarningReset},      // 12
    kUnknownRow,                                                                                // 13
    kUnknownRow,                                                                                // 14
    kUnknownDays,                                                                               // 15
}};

// The "$" prefix is the Pascal mark for hexadecimal: "16D" is read as 365. Text that is not a
// number throws EConvertError.
int32_t Hex(std::string_view digits) { return StrToInt("$" + std::string(digits)); }

// d less its last n digits (empty when d has n digits or fewer).
std::string DropLastDigits(const std::string& d, int n) { return Copy(d, 1, Length(d) - n); }

}  // namespace

LineClass ClassifyLine(std::string_view line) {
    if (LineHasChannel(line, "IDE00819")) return {LineKind::CarAge, 0};
    // The slot number is the last digit of the identifier, so slot 3 looks for "IDE03913". The
    // first match ends the search, even if the line holds another identifier.
    for (int slot = 4; slot >= 1; --slot)
        if (LineHasChannel(line, "IDE0391" + std::to_string(slot))) return {LineKind::HistorySlot, slot};
    if (LineHasChannel(line, "IDE03506")) return {LineKind::Odometer, 0};
    return {};
}

std::optional<ServiceEvent> ServiceEventFor(int type, int slot) {
    // Keeps the table index in range, also for callers that do not take the type from a single
    // hexadecimal digit.
    if (type < 0 || type > 15) return std::nullopt;
    // Type 7 has its full meaning in slot 1 only; in slots 2 to 4 it falls back to a row that
    // knows just the unit, days.
    const EventRow& row = type == 7 && slot != 1 ? kUnknownDays : kServiceEventTable[static_cast<size_t>(type)];
    if (!row.unit) return std::nullopt;
    return ServiceEvent{row.unit, row.typeOfService, row.howPerformed, row.jobPerformed};
}

Odometer DecodeOdometer(std::string_view value) {
    Odometer o;
    if (Length(value) <= 10) {
        // A hexadecimal count of metres.
        const std::string d = IntToStr(Hex(value));
        // The last three decimal digits are the metres, the ones before them the kilometres:
        // "1E240" is 123456, shown as "123" and "456".
        o.kilometres = DropLastDigits(d, 3);
        o.remainder = Copy(d, Length(d) - 2, 3);
        o.unitLabel = tv::Meter;
        return o;
    }
    // Six bytes, little-endian: millimetres.
    std::string bigEndian;
    // Takes the two-digit bytes from last to first, so "010203040506" becomes "060504030201".
    // Twelve hexadecimal digits can exceed 32 bits, hence StrToInt64 below.
    for (int at : {11, 9, 7, 5, 3, 1}) bigEndian += Copy(value, at, 2);
    const std::string d = IntToStr(StrToInt64("$" + bigEndian));
    o.kilometres = DropLastDigits(d, 7);
    o.remainder = txt::Unknown;
    o.unitLabel = tv::Millimetre;
    return o;
}

std::string EntryNumber(std::string_view line) {
    // The search starts just after the first comma, so it finds the second one.
    const int secondComma = PosEx(",", line, Pos(",", line) + 1);
    const std::string three = Copy(line, secondComma - 3, 3);
    // A one-digit entry leaves a blank in the middle, as in "x 7", and gives "7"; a two-digit one
    // has it in front, as in " 12", and gives "12". Without a blank the first two characters are
    // taken.
    const int blank = Pos(" ", three);
    return blank > 0 ? Copy(three, blank + 1, 2) : Copy(three, 1, 2);
}

HistoryRow DecodeHistoryLine(std::string_view line, int slot) {
    const std::string entry = EntryNumber(line);
    const std::string value = MapValue(line);
    // Character 1 is the type and characters 4 to 8 the amount. "4000016D" is type 4 with "0016D",
    // so 365 days. Characters 2 and 3 are not used.
    const int type = Hex(Copy(value, 1, 1));
    const int32_t amount = Hex(Copy(value, 4, 5));
    HistoryRow row{};
    const std::optional<ServiceEvent> event = ServiceEventFor(type, slot);
    // The empty row is still added by the caller, which keeps one row per history line. Both
    // numbers were converted before this point, so a bad amount throws even for a type without an
    // event.
    if (!event) return row;
    row = {IntToStr(slot), entry, IntToStr(amount), event->unit, event->typeOfService, event->howPerformed,
           event->jobPerformed};
    // Only type 15 has this amount replaced by words; with another type that has an event the row
    // shows it as the number 1048575.
    if (type == 15 && amount == kNoDate) {
        row[2] = tv::NoValue;
        row[3] = tv::NoUnit;
    }
    return row;
}

ServiceHistory ReadServiceHistory(const std::vector<std::string>& lines) {
    ServiceHistory result;
    // The try surrounds the whole loop, so the first bad value ends the reading. A decoder that
    // throws does so before its result is stored, so no half-decoded row or odometer is left
    // behind.
    try {
        for (const std::string& line : lines) {
            const LineClass c = ClassifyLine(line);
            switch (c.kind) {
                case LineKind::None: break;
                // A later car-age or odometer line replaces the earlier one, while history rows
                // add up.
                case LineKind::CarAge: result.carAge = MapValue(line); break;
                case LineKind::Odometer: result.odometer = DecodeOdometer(MapValue(line)); break;
                case LineKind::HistorySlot: result.rows.push_back(DecodeHistoryLine(line, c.slot)); break;
            }
        }
    } catch (const EConvertError& e) {
        // The failing text is the file's own, Windows-1252: shown as the user wrote it.
        result.error = Cp1252ToUtf8(e.what());
    }
    return result;
}

}  // namespace ostrevik::sh
