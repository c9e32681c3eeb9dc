/*
 * Turns what the station reports about the list of blocked patrons into message boxes:
 * readAtStartup reads the list once and tells at most two notices (the copy in use, then one of
 * unreadable, skipped lines or empty), and confirm reads the list again before a scanned barcode
 * is checked, then asks the operator whether to go on.
 */
#include "BlockedPatron.h"

#include "core/platform/DateForms.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"

#include <QDir>

namespace BlockedPatron {

namespace {

// The list by the path it was read from, as the log's messages name the log.
QString listName(Station& station)
{
    // Native separators, so the path shows as the system writes it, for example with backslashes
    // on Windows.
    return QDir::toNativeSeparators(station.blocks().path());
}

} // namespace

void readAtStartup(Station& station)
{
    const Station::BlockListOutcome outcome = station.readBlockList();
    // The copy notice is told before the found check and apart from it.
    if (outcome.copyMade.isValid()) {
        MessageBox::inform(
            MessageTexts::blockListCopyInUse().arg(station.settings().logDrive(), listName(station),
                                                   DateForms::generalDate(outcome.copyMade)),
            MessageBox::Icon::Exclamation);
    }
    if (!outcome.found) {
        return;
    }
    // The three cases exclude one another: an unreadable list is never also reported as skipped or
    // empty, and a list with skipped lines but no patron gets the no-usable-line text rather than
    // the empty one.
    if (!outcome.readable) {
        MessageBox::inform(
            MessageTexts::blockListUnreadable().arg(listName(station), outcome.error),
            MessageBox::Icon::Exclamation);
    } else if (outcome.skipped > 0) {
        // Without a single usable line, "the rest of the list" would be nothing.
        const QString text = outcome.patrons > 0 ? MessageTexts::blockListLinesSkipped()
                                                 : MessageTexts::blockListNoLineUsable();
        MessageBox::inform(text.arg(listName(station), QString::number(outcome.skipped),
                                    QString::number(outcome.firstSkippedLine),
                                    BlockList::problemText(outcome.firstProblem),
                                    outcome.firstSkippedText),
                           MessageBox::Icon::Exclamation);
    } else if (outcome.patrons == 0) {
        MessageBox::inform(MessageTexts::blockListEmpty().arg(listName(station)),
                           MessageBox::Icon::Exclamation);
    }
}

bool confirm(Station& station, const QString& barcode, Step step)
{
    station.refreshBlockList();
    // No value means the barcode is not on the list; a listed barcode whose reason is empty gets
    // the text without a reason.
    const std::optional<QString> reason = station.blocks().reasonFor(barcode);
    if (!reason) {
        return true;
    }
    const bool checkout = step == Step::Checkout;
    const QString text = reason->isEmpty() ? (checkout ? MessageTexts::blockedPatron()
                                                       : MessageTexts::blockedNewPatron())
                                                 .arg(barcode)
                                           : (checkout ? MessageTexts::blockedPatronWithReason()
                                                       : MessageTexts::blockedNewPatronWithReason())
                                                 .arg(barcode, *reason);
    return MessageBox::show({MessageBox::kTitle, text, MessageBox::Buttons::YesNo,
                             MessageBox::Answer::No, MessageBox::Icon::Exclamation}) ==
           MessageBox::Answer::Yes;
}

} // namespace BlockedPatron
