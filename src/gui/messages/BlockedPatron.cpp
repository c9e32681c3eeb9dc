#include "BlockedPatron.h"

#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"

namespace BlockedPatron {

namespace {

// The list as the operator knows the log: on the log drive.
QString listName(Station& station)
{
    return station.settings().logDrive() + QStringLiteral("BLOCKS");
}

} // namespace

void readAtStartup(Station& station)
{
    const BlockList::ReadOutcome outcome = station.readBlockList();
    if (!outcome.found) {
        return;
    }
    if (!outcome.readable) {
        MessageBox::inform(
            MessageTexts::blockListUnreadable().arg(listName(station), outcome.error),
            MessageBox::Icon::Exclamation);
    } else if (outcome.skipped > 0) {
        MessageBox::inform(MessageTexts::blockListLinesSkipped().arg(
                               listName(station), QString::number(outcome.skipped),
                               QString::number(outcome.firstSkippedLine),
                               BlockList::problemText(outcome.firstProblem),
                               outcome.firstSkippedText),
                           MessageBox::Icon::Exclamation);
    }
}

bool confirm(Station& station, const QString& barcode, Step step)
{
    BlockList& list = station.blocks();
    list.refresh();
    const std::optional<QString> reason = list.reasonFor(barcode);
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
