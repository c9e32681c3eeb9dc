#include "MessageTexts.h"

namespace MessageTexts {

QList<Entry> all()
{
#define BRENLOWICK_LIST_MESSAGE_TEXT(name, text) {QStringLiteral(#name), QString::fromUtf16(text)},
    return {BRENLOWICK_MESSAGE_TEXTS(BRENLOWICK_LIST_MESSAGE_TEXT)};
#undef BRENLOWICK_LIST_MESSAGE_TEXT
}

} // namespace MessageTexts
