#pragma once

#include <QList>
#include <QString>

// The catalogue of the texts the program shows the operator. Each text is a template: its
// placeholders %1, %2, ... are filled by the window that shows it, with QString::arg given all
// values in one call (so that a value holding "%1" is never filled in again). Windows take
// their texts from here and nowhere else, so that a guide can quote them and a test can hold
// the guide to them.
//
// To add a text: one line in the list below, then use MessageTexts::name() where it is shown.
#define BRENLOWICK_MESSAGE_TEXTS(X)                                                              \
    /* Blocked patrons: the list BLOCKS beside the log */                                       \
    X(blockedPatron, u"Patron %1 is blocked.\n\nCheck out to this patron anyway?")               \
    X(blockedPatronWithReason, u"Patron %1 is blocked: %2\n\nCheck out to this patron anyway?")  \
    X(blockedNewPatron, u"Barcode %1 is that of a blocked patron.\n\nAdd patron anyway?")        \
    X(blockedNewPatronWithReason,                                                               \
      u"Barcode %1 is that of a blocked patron: %2\n\nAdd patron anyway?")                      \
    X(blockListUnreadable, u"The list of blocked patrons %1 could not be read: %2\n\n"          \
                           u"Patrons are not checked against it until it can be read.")         \
    X(blockListLinesSkipped, u"The list of blocked patrons %1 has lines that cannot be used. "   \
                             u"Lines skipped: %2.\n\nThe first is line %3 (%4):\n%5\n\n"        \
                             u"The rest of the list is in use.")                                \
    X(blockListEmptyBarcode, u"no barcode")                                                     \
    X(blockListControlCharacter, u"a control character in the barcode")                        \
    X(blockListInvalidBarcode, u"not a valid patron barcode")                                   \
    /* The log */                                                                               \
    X(logInUseTitle, u"Brenlowick)")                                                            \
    X(logInUse, u"Transaction could not be completed: Logfile is in use by someone else.\n\n"    \
                u"Please wait a few seconds then retry the transaction.")                      \
    X(logRecordNotWritable, u"Transaction could not be completed: the record holds characters " \
                            u"that cannot be written to the log file.\n\nNothing was written.")

namespace MessageTexts {

#define BRENLOWICK_DECLARE_MESSAGE_TEXT(name, text)                                             \
    inline QString name() { return QString::fromUtf16(text); }
BRENLOWICK_MESSAGE_TEXTS(BRENLOWICK_DECLARE_MESSAGE_TEXT)
#undef BRENLOWICK_DECLARE_MESSAGE_TEXT

struct Entry {
    QString name;
    QString text;
};

// Every text of the catalogue, in the order of the list above.
QList<Entry> all();

} // namespace MessageTexts
