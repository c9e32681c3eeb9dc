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
    /* The settings file */                                                                      \
    X(settingsUnreadable, u"The settings file %1 could not be read: %2.\n\n"                     \
                          u"The file will be left untouched: this run neither reads nor writes " \
                          u"it.\n\nStart on default settings?")                                  \
    X(settingsFileIsFolder, u"a folder stands in its place")                                     \
    X(settingsFileTooLarge, u"it is larger than 1 MiB, too large for a settings file")           \
    X(settingsFileHasNul, u"it holds a NUL byte, so it is not a settings text")                  \
    X(settingsFileUtf16, u"it is saved as UTF-16 text; settings files are Windows-1252 or "      \
                         u"UTF-8 text")                                                          \
    X(settingsFileBadUtf8, u"it is marked as UTF-8 text but is not UTF-8")                       \
    X(settingsNotSaved, u"The settings could not be saved in the settings file %1: %2.\n\n"      \
                        u"The file keeps the settings it held before.")                          \
    X(settingsCharacterNotWritable, u"the character \"%1\" cannot be written in Windows-1252")   \
    X(listTooLong, u"%1 cannot be added: the list would be longer than the %2 characters that "  \
                   u"the settings file keeps.\n\nRemove a code that is no longer used first.")   \
    X(headerTooLong, u"The receipt header has %1 characters; the settings file keeps at most "   \
                     u"%2, so it would not come back whole at the next start.\n\n"               \
                     u"Shorten the header.")                                                     \
    X(headerLosesEdges, u"The receipt header begins or ends with a blank, or is enclosed in "    \
                        u"quotes, which the settings file does not keep.\n\n"                    \
                        u"Remove them from the header.")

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
