#include "MessageTexts.h"

#include <QCoreApplication>

namespace MessageTexts {

QString translated(const char* name, const char16_t* english)
{
    // The translations are keyed by the English text in UTF-8, the form lupdate reads it in;
    // with none installed, translate() gives that text back unchanged.
    const QByteArray source = QString::fromUtf16(english).toUtf8();
    return QCoreApplication::translate(kTranslationContext, source.constData(), name);
}

#define BRENLOWICK_LIST_MESSAGE_TEXT(name, text) {QStringLiteral(#name), QString::fromUtf16(text)},

QList<Entry> all()
{
    return {BRENLOWICK_MESSAGE_TEXTS(BRENLOWICK_LIST_MESSAGE_TEXT)
                BRENLOWICK_ENGLISH_TEXTS(BRENLOWICK_LIST_MESSAGE_TEXT)};
}

QList<Entry> deskTexts()
{
    return {BRENLOWICK_MESSAGE_TEXTS(BRENLOWICK_LIST_MESSAGE_TEXT)};
}

#undef BRENLOWICK_LIST_MESSAGE_TEXT

} // namespace MessageTexts
