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
    /* The log */                                                                               \
    X(logInUseTitle, u"Brenlowick)")                                                            \
    X(logInUse, u"Transaction could not be completed: Logfile is in use by someone else.\n\n"    \
                u"Please wait a few seconds then retry the transaction.")                      \
    X(logRecordNotWritable, u"Transaction could not be completed: the record holds characters " \
                            u"that cannot be written to the log file.\n\nNothing was written.") \
    /* One copy per station */                                                                  \
    X(alreadyRunning, u"Brenlowick is already running.")                                        \
    X(instanceNotChecked, u"Brenlowick could not check whether another copy of it is running: " \
                          u"its lock file %1 could not be opened (%2).\n\n"                      \
                          u"Please ask the system librarian to check the station's folder.")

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
