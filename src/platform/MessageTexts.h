/*
 * Turns one X-macro list of operator texts into an inline function per text that returns the
 * template as a QString, and declares all() for the whole list. The same list macro can be
 * expanded again with any other X, so a text added to it appears everywhere that list is used.
 */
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
    /* The clock guard at start-up */                                                           \
    X(clockBehindLog, u"The date and time of this station are %1.\n\nThe newest record in the "  \
                      u"log was written at %2 by station %3.\n\nPlease check the date and "     \
                      u"time of this station before any transaction.")                        \
    /* The log tool (brenlowick-log): what check, summary and merge report */                   \
    X(logToolTornTail, u"line not ended by CR LF (torn tail)")                                  \
    X(logToolLfOnly, u"line ended by LF alone, not CR LF")                                      \
    X(logToolLineTooLong, u"line longer than %1 bytes, not a record")                           \
    X(logToolBadByte, u"column %1 holds byte 0x%2, a control character or a byte Windows-1252 " \
                      u"leaves undefined")                                                      \
    X(logToolBadStamp, u"line does not begin with a stamp (D, 14 digits, station, R, blank)")   \
    X(logToolNotARealDateTime, u"stamp is not a real date and time")                           \
    X(logToolNoRequest, u"no request (^S01) after the stamp")                                  \
    X(logToolUnknownKind, u"unknown record kind")                                               \
    X(logToolFieldOutOfOrder, u"field %1 out of order")                                         \
    X(logToolMissingField, u"field %1 missing")                                                 \
    X(logToolUnexpectedText, u"text that is no field where field %1 belongs")                  \
    X(logToolWrongFixedValue, u"field %1 does not hold its fixed text")                        \
    X(logToolBadEnding, u"record does not end with OM^^O after its fields")                    \
    X(logToolEmptyBarcode, u"empty barcode in field %1")                                        \
    X(logToolNotARealRecordDate, u"date %1 in field %2 is not a real date")                    \
    X(logToolMixedDateOrder, u"station %1: date %2 is valid only %3 here, only %4 at %5") \
    X(logToolMonthFirst, u"month-first")                                                        \
    X(logToolDayFirst, u"day-first")                                                            \
    X(logToolBarcodeRefused, u"barcode %1 in field %2 would be refused by station %3")         \
    X(logToolTornEntry, u"torn tail of %1 at offset %2, %3 bytes, moved aside %4")              \
    X(logToolBadTornEntry, u"not an entry of the torn-tail side file")                          \
    X(logToolCannotRead, u"cannot read %1: %2")                                                 \
    X(logToolUsage, u"%1\nTry 'brenlowick-log %2 --help'.")                                      \
    X(logToolBackwards, u"station %1: stamp %2 is earlier than %3 on line %4 before it")        \
    X(logToolInFuture, u"stamp %1 is later than now")                                           \
    X(logToolDuplicateLine, u"duplicate of %1:%2")                                              \
    X(logToolCheckedOutTwice, u"item %1 checked out to patron %2 again, with no check-in "     \
                              u"since %3:%4")                                                   \
    X(logToolRegisteredTwice, u"patron %1 registered again (first at %2:%3)")                  \
    X(logToolMergeHasProblems, u"%1 has problems (see brenlowick-log check); give --keep-bad " \
                               u"to merge it as it is")                                         \
    X(logToolOutputExists, u"%1 exists already; it is never overwritten")                       \
    X(logToolCannotWrite, u"cannot write %1: %2")                                               \
    X(logToolMerged, u"%1: %2 lines from %3 inputs; %4 lines found in more than one input "    \
                     u"kept once")                                                              \
    X(logToolUnknownCommand, u"unknown command '%1'")                                           \
    X(logToolUnknownOption, u"unknown option '%1'")                                             \
    X(logToolMissingValue, u"option %1 needs a value")                                          \
    X(logToolNoFiles, u"no input files")                                                        \
    X(logToolSettingsOrCodes, u"give either --settings or the codes, not both")                \
    X(logToolBothCodes, u"--patron-code and --item-code go together")                          \
    X(logToolOneCharacter, u"%1 takes one character")                                           \
    X(logToolNoOutput, u"merge needs -o OUT")                                                   \
    X(logToolTooManyInputs, u"merge takes at most 64 inputs")                                   \
    X(logToolOneFormat, u"give at most one of --json, --csv and --html")                       \
    X(logToolCountsHeading, u"Records per day, station and kind")                              \
    X(logToolStationsHeading, u"First and last stamp per station")                             \
    X(logToolWarningsHeading, u"Warnings")                                                      \
    X(logToolNoWarnings, u"none")                                                               \
    X(logToolNotRecords, u"Lines not read as records (see check): %1")                         \
    X(logToolChartHeading, u"Transactions per hour of the day, by kind")                       \
    X(logToolReportTitle, u"Brenlowick log summary")

namespace MessageTexts {

// Each X(name, text) entry becomes a function named after the entry that builds a fresh QString
// from the UTF-16 literal on every call. Because these functions are inline, the header can be
// included by many files without duplicate definitions.
#define BRENLOWICK_DECLARE_MESSAGE_TEXT(name, text)                                             \
    inline QString name() { return QString::fromUtf16(text); }
// The expansion happens inside the namespace, so each text is called as MessageTexts::name(). The
// helper macro is undefined straight after so that it cannot leak into files that include this
// header.
BRENLOWICK_MESSAGE_TEXTS(BRENLOWICK_DECLARE_MESSAGE_TEXT)
#undef BRENLOWICK_DECLARE_MESSAGE_TEXT

struct Entry {
    QString name;
    QString text;
};

// Every text of the catalogue, in the order of the list above.
QList<Entry> all();

} // namespace MessageTexts
