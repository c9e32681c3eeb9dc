// Writes the desk's texts of the message catalogue (core/platform/MessageTexts.h) as a C++
// source that Qt's lupdate reads: one QT_TRANSLATE_NOOP3 per text, in the context the
// catalogue's translated lookup uses, with the entry's name as its disambiguation. lupdate
// cannot read the catalogue itself (its texts sit inside a macro), and so the catalogue stays
// the one source of every text. scripts/translations.sh runs this; the output is never compiled.
// Usage: catalogue-source > FILE

#include "core/platform/MessageTexts.h"

#include <QByteArray>

#include <cstdio>

namespace {

// The text as a C string literal: UTF-8, with the escapes lupdate reads back.
QByteArray literal(const QString& text)
{
    QByteArray result = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            result += "\\\\";
            break;
        case '"':
            result += "\\\"";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        default:
            result += c;
        }
    }
    return result + '"';
}

} // namespace

int main()
{
    std::fputs("// The desk's texts of src/core/platform/MessageTexts.h for lupdate, written by\n"
               "// tools/catalogue-source.cpp (scripts/translations.sh); never compiled.\n",
               stdout);
    for (const MessageTexts::Entry& entry : MessageTexts::deskTexts()) {
        std::printf("QT_TRANSLATE_NOOP3(\"%s\", %s, \"%s\");\n", MessageTexts::kTranslationContext,
                    literal(entry.text).constData(), qPrintable(entry.name));
    }
    return 0;
}
