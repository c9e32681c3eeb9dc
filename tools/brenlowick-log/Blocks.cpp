// brenlowick-log blocks: a list of blocked patrons made from a library system's CSV export, in
// the form the desk reads.

#include "Commands.h"
#include "CsvReader.h"
#include "Output.h"
#include "core/log/BlockList.h"
#include "core/platform/MessageTexts.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A column given by number (counted from 1) or by its name in the header row: its index, or -1
// when the header has none of that name. numbered tells which it was.
qsizetype columnIndex(const QString& column, const QStringList& header, bool& numbered)
{
    bool isNumber = false;
    const int number = column.toInt(&isNumber);
    // Only a number of 1 or more counts as numbered. "0" or "-2" is looked up as a header name.
    numbered = isNumber && number >= 1;
    if (numbered) {
        return number - 1;
    }
    for (qsizetype i = 0; i < header.size(); ++i) {
        // Both sides are trimmed and compared without case, and the first matching header wins.
        if (header.at(i).trimmed().compare(column.trimmed(), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// Turns a barcode write problem into its message. None gives empty text, so callers use this only
// after a problem has been found.
QString problemText(BlockList::WriteProblem problem, const QString& barcode)
{
    switch (problem) {
    case BlockList::WriteProblem::EmptyBarcode:
        return MessageTexts::logToolImportNoBarcode();
    case BlockList::WriteProblem::ControlCharacter:
        return MessageTexts::logToolImportControl().arg(barcode);
    case BlockList::WriteProblem::Separator:
        return MessageTexts::logToolImportSeparator().arg(barcode);
    case BlockList::WriteProblem::Quote:
        return MessageTexts::logToolImportQuote().arg(barcode);
    case BlockList::WriteProblem::CommentSign:
        return MessageTexts::logToolImportComment().arg(barcode);
    case BlockList::WriteProblem::None:
        break;
    }
    return QString();
}

} // namespace

namespace Commands {

int blocks(const BlocksArguments& args)
{
    // The output is opened before the CSV is read, so a failure to open it ends the command with
    // nothing read. Nothing is published until the rows have been turned into patrons.
    DurableFile out(args.outPath, DurableFile::Mode::NewOnly);
    if (const DurableFile::Outcome opened = out.open(); !opened) {
        return notWritten(args.outPath, opened);
    }
    QFile csv(args.csvPath);
    if (!csv.open(QIODevice::ReadOnly)) {
        Output::err(MessageTexts::logToolCannotRead().arg(args.csvPath, csv.errorString()));
        return Failed;
    }
    const QByteArray bytes = csv.readAll();
    // readAll alone does not report a read failure, so the device's error is checked after it.
    if (csv.error() != QFileDevice::NoError) {
        Output::err(MessageTexts::logToolCannotRead().arg(args.csvPath, csv.errorString()));
        return Failed;
    }
    const QString text = CsvReader::decode(bytes);
    const QList<CsvReader::Row> rows = CsvReader::rows(
        text, args.separator.isNull() ? CsvReader::detectSeparator(text) : args.separator);
    // Taken from the first row whether or not that row turns out to be a header; it is only used
    // to look up named columns and to judge the first row.
    const QStringList header = rows.isEmpty() ? QStringList() : rows.first().fields;
    bool barcodeNumbered = false;
    // Starts as true so that an absent reason column does not count as a named one and force a
    // header row.
    bool reasonNumbered = true;
    const qsizetype barcodeAt = columnIndex(args.barcodeColumn, header, barcodeNumbered);
    const qsizetype reasonAt =
        args.reasonColumn.isEmpty() ? -1 : columnIndex(args.reasonColumn, header, reasonNumbered);
    // Stops when a column given by name is not in the header. A numbered column beyond the header
    // passes here and is caught on each row as a short row.
    for (const auto& [column, at] :
         {std::pair(args.barcodeColumn, barcodeAt), std::pair(args.reasonColumn, reasonAt)}) {
        if (!column.isEmpty() && at < 0) {
            Output::err(MessageTexts::logToolImportNoColumn().arg(column, args.csvPath));
            return Failed;
        }
    }
    // A header row: when a column is named, or when, as the desk judges a list's first line,
    // the first row's barcode holds no digit.
    bool hasHeader = !barcodeNumbered || !reasonNumbered;
    // Example: barcode column "2" and a first row "Name,Barcode" — column 2 holds "Barcode", with
    // no digit, so that row is skipped as a header.
    if (!hasHeader && !rows.isEmpty() && barcodeAt < header.size()) {
        hasHeader = !header.at(barcodeAt).contains(QRegularExpression(u"[0-9]"_s));
    }

    QList<BlockList::Patron> patrons;
    QHash<QString, qint64> listedOn;
    qint64 skipped = 0;
    const auto skip = [&](const CsvReader::Row& row, const QString& why) {
        Output::report(args.csvPath, row.line, why);
        ++skipped;
    };
    // Each skip is reported with its line and counted, and the remaining rows are still read.
    for (qsizetype r = hasHeader ? 1 : 0; r < rows.size(); ++r) {
        const CsvReader::Row& row = rows.at(r);
        if (row.unclosed) {
            skip(row, MessageTexts::logToolImportUnclosed());
            continue;
        }
        if (barcodeAt >= row.fields.size()) {
            // barcodeAt + 1 names the column as the user counts it, from 1.
            skip(row, MessageTexts::logToolImportShortRow().arg(barcodeAt + 1));
            continue;
        }
        const QString barcode = row.fields.at(barcodeAt).trimmed();
        if (const auto problem = BlockList::writeProblem(barcode);
            problem != BlockList::WriteProblem::None) {
            skip(row, problemText(problem, barcode));
            continue;
        }
        // The first row with a barcode is kept; later ones are skipped, and the message names the
        // line where it was first listed.
        if (const auto first = listedOn.constFind(barcode); first != listedOn.constEnd()) {
            skip(row, MessageTexts::logToolImportDuplicate().arg(barcode).arg(*first));
            continue;
        }
        listedOn.insert(barcode, row.line);
        // A row too short for the reason column, or no reason column at all, gives an empty
        // reason.
        const QString reason = reasonAt >= 0 && reasonAt < row.fields.size()
                                   ? BlockList::writtenReason(row.fields.at(reasonAt))
                                   : QString();
        patrons.append({barcode, reason});
    }
    std::fflush(stdout);
    out.write(BlockList::write(patrons));
    if (const DurableFile::Outcome published = out.publish(); !published) {
        return notWritten(args.outPath, published);
    }
    Output::out(
        MessageTexts::logToolImported().arg(args.outPath, QString::number(patrons.size()),
                                            QString::number(rows.size() - (hasHeader ? 1 : 0)),
                                            args.csvPath, QString::number(skipped)));
    return Ok;
}

} // namespace Commands
