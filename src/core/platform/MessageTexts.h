/*
 * Turns the two text lists above into one inline function per entry in the namespace MessageTexts,
 * each returning its text as a QString. A desk text's function hands its entry name and English
 * literal to translated(), while an English-only text's function only wraps its literal with
 * QString::fromUtf16. Adjacent u"..." pieces of one entry are joined into a single literal at
 * compile time, so a long text reaches its function whole. Entry, all() and deskTexts() give the
 * same catalogue as a list of name and English text pairs. Both list macros stay defined after
 * this header, and the two helper macros are removed.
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
// The desk's texts (the first list) are shown in the operator's language: name() gives the
// translation installed for the context "MessageTexts" (the entry's name tells apart two equal
// English texts), and the English text itself when there is none, so that an English desk
// shows exactly the text below. The second list stays English: the log tool's output is read
// by scripts and quoted in its manual, and a text written before the program has a window
// cannot be translated yet.
//
// To add a text: one line in the list below, then use MessageTexts::name() where it is shown;
// a desk text then needs its translations (README, "Translations").
#define BRENLOWICK_MESSAGE_TEXTS(X)                                                                \
    /* Blocked patrons: the list BLOCKS beside the log */                                          \
    X(blockedPatron, u"Patron %1 is blocked.\n\nCheck out to this patron anyway?")                 \
    X(blockedPatronWithReason, u"Patron %1 is blocked: %2\n\nCheck out to this patron anyway?")    \
    X(blockedNewPatron, u"Barcode %1 is that of a blocked patron.\n\nAdd patron anyway?")          \
    X(blockedNewPatronWithReason,                                                                  \
      u"Barcode %1 is that of a blocked patron: %2\n\nAdd patron anyway?")                         \
    X(blockListUnreadable, u"The list of blocked patrons %1 could not be read: %2\n\n"             \
                           u"Patrons are not checked against it until it can be read.")            \
    X(blockListLinesSkipped, u"The list of blocked patrons %1 has lines that cannot be used. "     \
                             u"Lines skipped: %2.\n\nThe first is line %3 (%4):\n%5\n\n"           \
                             u"The rest of the list is in use.")                                   \
    X(blockListNoLineUsable, u"The list of blocked patrons %1 has no line that can be used. "      \
                             u"Lines skipped: %2.\n\nThe first is line %3 (%4):\n%5\n\n"           \
                             u"No patron is checked against it.")                                  \
    X(blockListEmpty, u"The list of blocked patrons %1 holds no patron.\n\n"                       \
                      u"No patron is checked against it.")                                         \
    X(blockListCopyInUse, u"The list of blocked patrons on the log drive %1 cannot be reached. "   \
                          u"Patrons are checked against this station's copy of it, %2, made "      \
                          u"%3.\n\nA patron blocked since then is not on it.")                     \
    X(blockListEmptyBarcode, u"no barcode")                                                        \
    X(blockListControlCharacter, u"a control character in the barcode")                            \
    X(blockListInvalidBarcode, u"not a valid patron barcode")                                      \
    /* The log */                                                                                  \
    X(logInUseTitle, u"Brenlowick)")                                                               \
    X(logInUse, u"Transaction could not be completed: Logfile is in use by someone else.\n\n"      \
                u"Please wait a few seconds then retry the transaction.")                          \
    X(logRecordNotWritable, u"Transaction could not be completed: the record holds characters "    \
                            u"that cannot be written to the log file.\n\nNothing was written.")    \
    /* The log: what an append, the log preparation and archiving tell */                          \
    X(logNotOpened, u"Transaction could not be completed: the log file %1 could not be opened "    \
                    u"(%2).\n\nNothing was written. Please check the log drive, then retry the "   \
                    u"transaction.")                                                               \
    X(logNotWritten, u"Transaction could not be completed: the log file %1 could not be written "  \
                     u"(%2).\n\nNothing was written. Please check the log drive, then retry the "  \
                     u"transaction.")                                                              \
    X(logDriveGone, u"Transaction could not be completed: the log drive %1 is no longer "          \
                    u"reachable.\n\nNothing was written. Please check the log drive, then retry "  \
                    u"the transaction.")                                                           \
    X(logDamaged, u"Transaction could not be completed: the log file %1 is damaged (%2).\n\n"      \
                  u"The record may not have been written whole. Please check the log file "        \
                  u"before the next transaction.")                                                 \
    X(logReasonNoDrive, u"the drive %1 cannot be reached")                                         \
    X(logUnfinishedLine, u"Transaction could not be completed: the log file %1 ends in an "        \
                         u"unfinished line (%2).\n\nNothing was written. The unfinished line "     \
                         u"needs the system librarian: please call the librarian before the "      \
                         u"next transaction.")                                                     \
    X(logReasonNoLineEnd, u"no line end in its last 64 KiB")                                       \
    X(logReasonTornNotSetAside, u"it could not be moved to %1: %2")                                \
    X(logReasonTornNotCut, u"it was copied to %1 but could not be cut off: %2")                    \
    X(logReasonNotTakenBack, u"a failed write could not be taken back: %1")                        \
    X(logDriveQuestion, u"Specified drive ( %1 ) could not be accessed.\r\r"                       \
                        u"Use C:\\ instead? (No will end the program.)")                           \
    X(logExistingQuestion, u"There is an existing log file from %1.  Append to existing file?")    \
    X(logNotArchived, u"The log file could not be archived: %1.\n\n"                               \
                      u"New records will be added to the existing log file.")                      \
    X(logArchiveNamesTaken, u"every archive name for %1 is taken")                                 \
    X(logStationLogHoldsRecords, u"This station's own log %1 on drive C: holds records, the "      \
                                 u"last written %2. This run writes to the log drive as set.\n\n"  \
                                 u"Tell the system librarian, so that the records on drive C: "    \
                                 u"are collected at the end of the outage.")                       \
    /* Receipts and start-up */                                                                    \
    X(receiptNotPrinted, u"The receipt could not be printed: %1\n\nEvery transaction is still "    \
                         u"recorded in the log. Later receipts are printed as soon as the "        \
                         u"printer works again; this message is not repeated.")                    \
    /* One copy per station */                                                                     \
    X(alreadyRunning, u"Brenlowick is already running.")                                           \
    X(instanceNotChecked, u"Brenlowick cannot start: it could not check whether another copy "     \
                          u"is running, because its lock file %1 could not be opened (%2).")       \
    /* The settings file */                                                                        \
    X(settingsUnreadable, u"The settings file %1 could not be read: %2.\n\n"                       \
                          u"The file will be left untouched: this run neither reads nor writes "   \
                          u"it.\n\nStart on default settings?")                                    \
    X(settingsFileIsFolder, u"a folder stands in its place")                                       \
    X(settingsFileNotRegular, u"it is not a regular file but a pipe, a device or a socket")        \
    X(settingsFileDanglingLink, u"it is a link that points to a file that does not exist (%1)")    \
    X(settingsFileNoSettings, u"it holds no [Default] section, so no settings")                    \
    X(settingsFileTooLarge, u"it is larger than 1 MiB, too large for a settings file")             \
    X(settingsFileHasNul, u"it holds a NUL byte, so it is not a settings text")                    \
    X(settingsFileUtf16, u"it is saved as UTF-16 text; settings files are Windows-1252 or "        \
                         u"UTF-8 text")                                                            \
    X(settingsFileBadUtf8, u"it is marked as UTF-8 text but is not UTF-8")                         \
    X(settingsNotSaved, u"The settings could not be saved in the settings file %1: %2.\n\n"        \
                        u"The file keeps the settings it held before.")                            \
    X(settingsNotCreated, u"The settings file %1 could not be created: %2.\n\n"                    \
                          u"The settings of this run will not be there at the next start.")        \
    X(settingsMayBeDamaged, u"The settings could not be saved in the settings file %1: %2.\n\n"    \
                            u"The file may be damaged. Please check %1 before the program is "     \
                            u"started again.")                                                     \
    X(settingsCharacterNotWritable, u"the character \"%1\" cannot be written in Windows-1252")     \
    X(listTooLong, u"%1 cannot be added: the list would be longer than the %2 characters that "    \
                   u"the settings file keeps.\n\nRemove a code that is no longer used first.")     \
    X(listDropsCodes, u"The settings file holds more codes in this list than the %1 characters "   \
                      u"a list keeps. These codes were not shown, and this change drops them "     \
                      u"from the settings file: %2\n\nChange the list anyway?")                    \
    X(headerTooLong, u"The receipt header has %1 characters; the settings file keeps at most "     \
                     u"%2, so it would not come back whole at the next start.\n\n"                 \
                     u"Shorten the header.")                                                       \
    X(headerLosesEdges, u"The receipt header begins or ends with a blank, or is enclosed in "      \
                        u"quotes, which the settings file does not keep.\n\n"                      \
                        u"Remove them from the header.")                                           \
    /* The clock guard at start-up */                                                              \
    X(clockBehindLog, u"The date and time of this station are %1.\n\nThe newest record in the "    \
                      u"log was written at %2 by station %3.\n\nPlease check the date and "        \
                      u"time of this station before any transaction.")                             \
    /* Waiting for a log drive that does not answer */                                             \
    X(logDriveWaiting, u"Waiting for the log drive %1 ...\n\n%2 seconds so far.")                  \
    /* The desk: message box title, library chooser, settings editor, list editor */               \
    X(messageTitle, u"Brenlowick")                                                                 \
    X(stationLibraryQuestion, u"Station Library is: %1")                                           \
    X(exitQuestion, u"Do you want to exit the Brenlowick program?")                                \
    X(exitWithoutSavingQuestion, u"Do you want to exit the Brenlowick program without saving "     \
                                 u"any changed settings?")                                         \
    X(listNeedsEntry, u"The list must contain at least one policy.")                               \
    X(listEntryNotACode, u"\"%1\" is not a code: a code keeps only the letters A to Z, digits, "   \
                         u"\"-\" and \"_\", and this one has none of them.\n\n"                    \
                         u"Remove it from the list.")                                              \
    /* The desk: scanning screens */                                                               \
    X(invalidBarcode, u"%1 is not a valid barcode.")                                               \
    X(checkOutAgainQuestion, u"You have already checked that item out to this patron.  Check "     \
                             u"it out to this patron again?")                                      \
    X(checkInAgainQuestion, u"You have already checked in that item during this session.  "        \
                            u"Check it in again?")                                                 \
    X(renewAgainQuestion, u"You have already renewed that item during this session.  Renew it "    \
                          u"again?")                                                               \
    /* The desk: add patron */                                                                     \
    X(patronEntryHoldsCharacter, u"%1 holds \"%2\", which cannot be written to the log. "          \
                                 u"Please correct it.")                                            \
    X(patronEntryHoldsControl, u"%1 holds a control character, which cannot be written to the "    \
                               u"log. Please correct it.")                                         \
    X(patronLastNameEntry, u"The last name")                                                       \
    X(patronFirstNameEntry, u"The first name")                                                     \
    X(patronMiddleInitialEntry, u"The middle initial")                                             \
    X(patronBarcodeEntry, u"The barcode")                                                          \
    X(nameLooksLikeBarcode, u"You have entered a barcode as a name.  Add patron anyway?")          \
    X(invalidUserBarcode, u"\"%1\" is not a valid user barcode.")                                  \
    X(invalidUserBarcodeNamesRequired, u"\"%1\" is not a valid user barcode.\n\n"                  \
                                       u"Last Name & First Name are required fields.")             \
    X(namesRequired, u"Last Name & First Name are required fields")                                \
    X(patronAdded, u"Patron Added.")                                                               \
    /* Reasons a receipt was not printed */                                                        \
    X(printerNone, u"there is no default printer")                                                 \
    X(printerNotOpened, u"the printer %1 could not be opened")                                     \
    X(printJobNotFinished, u"the print job could not be finished")                                 \
    X(printReasonUnknown, u"unknown reason")                                                       \
    /* Reasons a file could not be used where the system names none */                             \
    X(fileNotRegular, u"not a regular file")                                                       \
    X(fileReplacedWhileOpening, u"the file was replaced while it was being opened")                \
    X(fileEndedEarly, u"the file ended early")                                                     \
    X(lineWrittenInPart, u"only part of the line could be written")                                \
    X(lockFileNotOrdinary, u"%1 is not an ordinary file")                                          \
    X(blockListTooLarge, u"File too large")

// The texts that stay English: what the program writes before it has a window, and the log
// tool's.
#define BRENLOWICK_ENGLISH_TEXTS(X)                                                                \
    /* Started where there is no display (standard error, before any window) */                    \
    X(noDisplay, u"brenlowick: no display to show its windows on (set DISPLAY, or run it from "    \
                 u"a desktop session).")                                                           \
    /* The log tool (brenlowick-log): what check, summary and merge report */                      \
    X(logToolTornTail, u"line not ended by CR LF (torn tail)")                                     \
    X(logToolLfOnly, u"line ended by LF alone, not CR LF")                                         \
    X(logToolCrAlone, u"line ended by CR alone, not CR LF")                                        \
    X(logToolLineTooLong, u"line longer than %1 bytes, not a record")                              \
    X(logToolBadByte, u"column %1 holds byte 0x%2, a control character or a byte Windows-1252 "    \
                      u"leaves undefined")                                                         \
    X(logToolBadStamp, u"line does not begin with a stamp (D, 14 digits, station, R, blank)")      \
    X(logToolNotARealDateTime, u"stamp is not a real date and time")                               \
    X(logToolNoRequest, u"no request (^S01) after the stamp")                                      \
    X(logToolUnknownKind, u"unknown record kind")                                                  \
    X(logToolFieldOutOfOrder, u"field %1 out of order")                                            \
    X(logToolMissingField, u"field %1 missing")                                                    \
    X(logToolUnexpectedText, u"text that is no field where field %1 belongs")                      \
    X(logToolWrongFixedValue, u"field %1 does not hold its fixed text")                            \
    X(logToolBadEnding, u"record does not end with OM^^O after its fields")                        \
    X(logToolEmptyBarcode, u"empty barcode in field %1")                                           \
    X(logToolNotARealRecordDate, u"date %1 in field %2 is not a real date")                        \
    X(logToolMixedDateOrder, u"station %1: date %2 is valid only %3 here, only %4 at %5")          \
    X(logToolMonthFirst, u"month-first")                                                           \
    X(logToolDayFirst, u"day-first")                                                               \
    X(logToolBarcodeRefused, u"barcode %1 in field %2 would be refused by station %3")             \
    X(logToolTornEntry, u"torn tail of %1 at offset %2, %3 bytes, moved aside %4")                 \
    X(logToolBadTornEntry, u"not an entry of the torn-tail side file")                             \
    X(logToolCannotRead, u"cannot read %1: %2")                                                    \
    X(logToolUsage, u"%1\nTry 'brenlowick-log %2 --help'.")                                        \
    X(logToolBackwards, u"station %1: stamp %2 is earlier than %3 on line %4 before it")           \
    X(logToolInFuture, u"stamp %1 is later than now")                                              \
    X(logToolDuplicateLine, u"duplicate of %1:%2")                                                 \
    X(logToolCheckedOutTwice, u"item %1 checked out to patron %2 again, with no check-in "         \
                              u"since %3:%4")                                                      \
    X(logToolRegisteredTwice, u"patron %1 registered again (first at %2:%3)")                      \
    X(logToolMergeHasProblems, u"%1 has problems (see brenlowick-log check); give --keep-bad "     \
                               u"to merge it as it is")                                            \
    X(logToolOutputExists, u"%1 exists already; it is never overwritten")                          \
    X(logToolTornNotMerged, u"%1 is the side file of torn tails, not a log; it is never merged")   \
    X(logToolImported, u"%1: %2 patrons from %3 rows of %4; %5 rows skipped")                      \
    X(logToolImportNoColumn, u"no column named %1 in the header row of %2")                        \
    X(logToolImportNoBarcode, u"no barcode")                                                       \
    X(logToolImportShortRow, u"no column %1 in this row")                                          \
    X(logToolImportControl, u"barcode %1 holds a control character")                               \
    X(logToolImportSeparator, u"barcode %1 holds a tab, comma or semicolon")                       \
    X(logToolImportQuote, u"barcode %1 begins or ends with a double quote")                        \
    X(logToolImportComment, u"barcode %1 begins with #")                                           \
    X(logToolImportDuplicate, u"barcode %1 is on the list already (line %2)")                      \
    X(logToolImportUnclosed, u"a quoted field is not closed by the end of the file")               \
    X(logToolImportSeparatorName, u"--separator takes comma, semicolon or tab")                    \
    X(logToolImportNeedsColumns,                                                                   \
      u"blocks needs --from-csv EXPORT, --barcode-column and -o BLOCKS")                           \
    X(logToolCannotWrite, u"cannot write %1: %2")                                                  \
    X(logToolMerged, u"%1: %2 lines from %3 inputs; %4 lines found in more than one input "        \
                     u"kept once")                                                                 \
    X(logToolUnknownCommand, u"unknown command '%1'")                                              \
    X(logToolUnknownOption, u"unknown option '%1'")                                                \
    X(logToolMissingValue, u"option %1 needs a value")                                             \
    X(logToolNoFiles, u"no input files")                                                           \
    X(logToolSettingsOrCodes, u"give either --settings or the codes, not both")                    \
    X(logToolBothCodes, u"--patron-code and --item-code go together")                              \
    X(logToolOneCharacter, u"%1 takes one character")                                              \
    X(logToolNoOutput, u"merge needs -o OUT")                                                      \
    X(logToolTooManyInputs, u"merge takes at most 64 inputs")                                      \
    X(logToolOneFormat, u"give at most one of --json, --csv and --html")                           \
    X(logToolCountsHeading, u"Records per day, station and kind")                                  \
    X(logToolStationsHeading, u"First and last stamp per station")                                 \
    X(logToolWarningsHeading, u"Warnings")                                                         \
    X(logToolNoWarnings, u"none")                                                                  \
    X(logToolNotRecords, u"Lines not read as records (see check): %1")                             \
    X(logToolBlockListSkipped, u"list of blocked patrons %1: lines skipped: %2; the first is "     \
                               u"line %3 (%4): %5")                                                \
    X(logToolBlockedHeading, u"Checkouts to blocked patrons (list %1, %2 patrons)")                \
    X(logToolBlockedNote, u"Checkouts to patrons on the list. A desk asks before each one only "   \
                          u"while it has the list; check these with the patron's record.")         \
    X(logToolBlockedCheckout, u"item %1 checked out to blocked patron %2")                         \
    X(logToolBlockedCheckoutWithReason, u"item %1 checked out to blocked patron %2: %3")           \
    X(logToolChartHeading, u"Transactions per hour of the day, by kind")                           \
    X(logToolMoreWarnings, u"... and %1 more %2 in %3")                                            \
    X(logToolDuplicateRun, u"duplicates of lines")                                                 \
    X(logToolBackwardsRun, u"stamps earlier than the one before")                                  \
    X(logToolInFutureRun, u"stamps later than now")                                                \
    X(logToolCheckedOutTwiceRun, u"checkouts to the same patron again")                            \
    X(logToolRegisteredTwiceRun, u"patrons registered again")                                      \
    X(logToolTotalsHeading, u"Records by kind")                                                    \
    X(logToolDayChartHeading, u"Records per day, by kind")                                         \
    X(logToolDetailHeading, u"Records per day and station (%1 rows)")                              \
    X(logToolReportTitle, u"Brenlowick log summary")

namespace MessageTexts {

// The context of the desk's texts in the translations.
inline constexpr char kTranslationContext[] = "MessageTexts";

// The installed translation of a desk text, or the English text when there is none.
QString translated(const char* name, const char16_t* english);

// The # operator turns the entry's identifier into a string literal, so blockedPatron() calls
// translated("blockedPatron", u"Patron %1 is blocked.\n\nCheck out to this patron anyway?"). The
// lookup key is therefore the identifier and not the English text, which lets two entries with the
// same English carry different translations. Each function is inline, so every file that includes
// this header may define it without a duplicate-definition error. A call returns a new QString
// with its placeholders still open; the window that shows it fills them.
#define BRENLOWICK_DECLARE_MESSAGE_TEXT(name, text)                                                \
    inline QString name()                                                                          \
    {                                                                                              \
        return translated(#name, text);                                                            \
    }
// Each X(name, text) line of the desk list becomes a function called name() here. All entries of
// both lists share this namespace with translated, kTranslationContext, Entry, all and deskTexts.
// A name used twice, or an entry called all or deskTexts, therefore fails to compile, because
// functions may not differ by return type alone. An entry named translated would instead collide
// with the lookup that every desk text makes.
BRENLOWICK_MESSAGE_TEXTS(BRENLOWICK_DECLARE_MESSAGE_TEXT)
#undef BRENLOWICK_DECLARE_MESSAGE_TEXT

#define BRENLOWICK_DECLARE_ENGLISH_TEXT(name, text)                                                \
    inline QString name()                                                                          \
    {                                                                                              \
        return QString::fromUtf16(text);                                                           \
    }
BRENLOWICK_ENGLISH_TEXTS(BRENLOWICK_DECLARE_ENGLISH_TEXT)
#undef BRENLOWICK_DECLARE_ENGLISH_TEXT

struct Entry {
    // For a desk text, this is the entry's identifier as text, the same string the macro above
    // passes to translated() as the key, such as "blockedPatron". A translation is found by this
    // name rather than by the English text.
    QString name;
    // The English text.
    QString text;
};

// Every text of the catalogue, in the order of the lists above.
QList<Entry> all();
// The desk's texts, those that are translated, in the order of their list.
QList<Entry> deskTexts();

} // namespace MessageTexts
