#pragma once

#include "core/platform/EnumRows.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// The kinds of record a station writes. Each has the two letters that name it in a record line
// (after "^S01") and, where a screen prints a receipt for it, that receipt's title.
enum class RecordKind {
    Checkout,
    Checkin,
    Renewal,
    ReserveCheckout,
    AddPatron,
};

struct RecordKindRow {
    RecordKind kind;
    // Two letters; a record line holds them as they are.
    const char* code;
    // The receipt's title line; empty for a kind no screen prints a receipt for.
    const char16_t* receiptTitle;
};

// One row per kind, in the order of the enum: a new kind is its enumerator and its row.
inline constexpr auto kRecordKinds = std::to_array<RecordKindRow>({
    {RecordKind::Checkout, "CV", u"Checkout Receipt"},
    {RecordKind::Checkin, "EV", u"Checkin/Discharge Receipt"},
    {RecordKind::Renewal, "RV", u"Renewal Receipt"},
    {RecordKind::ReserveCheckout, "CX", u""},
    {RecordKind::AddPatron, "JY", u""},
});

constexpr const RecordKindRow& recordKindRow(RecordKind kind)
{
    return kRecordKinds[static_cast<std::size_t>(kind)];
}

// "CV", "EV", "RV", "CX" or "JY".
constexpr const char* recordKindCode(RecordKind kind)
{
    return recordKindRow(kind).code;
}

inline QLatin1StringView recordKindCodeText(RecordKind kind)
{
    return QLatin1StringView(recordKindCode(kind), 2);
}

inline QStringView receiptTitle(RecordKind kind)
{
    return QStringView(recordKindRow(kind).receiptTitle);
}

// The kind a record line's two letters name; none for any other text.
constexpr std::optional<RecordKind> recordKindFromCode(QByteArrayView code)
{
    if (code.size() != 2) {
        return std::nullopt;
    }
    for (const RecordKindRow& row : kRecordKinds) {
        if (code[0] == row.code[0] && code[1] == row.code[1]) {
            return row.kind;
        }
    }
    return std::nullopt;
}

namespace RecordKindChecks {

constexpr bool codesNameTheirKind()
{
    for (const RecordKindRow& row : kRecordKinds) {
        if (recordKindFromCode(QByteArrayView(row.code, 2)) != row.kind || row.code[2] != '\0') {
            return false;
        }
    }
    return true;
}

static_assert(rowsFollowEnum(kRecordKinds, &RecordKindRow::kind),
              "kRecordKinds holds one row per RecordKind, in its order");
static_assert(codesNameTheirKind(), "each code is two letters of one kind alone");

} // namespace RecordKindChecks
