#include "QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// A run of characters without a blank longer than this (a barcode scanned as one long code, a
// path) may be broken anywhere: the box's label breaks lines at blanks only and would cut it at
// the box's edge, at the screen's width.
constexpr qsizetype kLongestUnbrokenRun = 24;

// The text with a zero-width space (a line-break opportunity that shows nothing) after every
// character of each run longer than kLongestUnbrokenRun; shown, it reads as the text itself.
QString breakableAnywhere(const QString& text)
{
    static const QRegularExpression longRun(
        QStringLiteral("[^\\s]{%1,}").arg(kLongestUnbrokenRun + 1));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& run : longRun.globalMatch(text)) {
        result += text.mid(done, run.capturedStart() - done);
        for (const QChar c : run.capturedView()) {
            result += c;
            result += QChar(0x200B);
        }
        done = run.capturedEnd();
    }
    return result + text.mid(done);
}

QMessageBox::StandardButton standardButton(MessageBox::Answer answer)
{
    switch (answer) {
    case MessageBox::Answer::Yes:
        return QMessageBox::Yes;
    case MessageBox::Answer::No:
        return QMessageBox::No;
    case MessageBox::Answer::Cancel:
        return QMessageBox::Cancel;
    case MessageBox::Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageBox::Answer QtMessageBoxes::present(const MessageBox::Request& request)
{
    using MessageBox::Answer;
    using MessageBox::Buttons;

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    // Texts use CR, LF or CR LF for their line breaks; the label knows LF only.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    QString text = request.text;
    text.replace(lineBreak, QStringLiteral("\n"));
    box.setText(breakableAnywhere(text));
    box.setTextFormat(Qt::PlainText);
    // A screen reader says the title and then the text, as written (without the break marks).
    box.setAccessibleName(request.title);
    box.setAccessibleDescription(text);
    box.setIcon(request.icon == MessageBox::Icon::Exclamation ? QMessageBox::Warning
                                                              : QMessageBox::NoIcon);

    QList<Answer> answers;
    switch (request.buttons) {
    case Buttons::Ok:
        answers = {Answer::Ok};
        break;
    case Buttons::YesNo:
        answers = {Answer::Yes, Answer::No};
        break;
    case Buttons::YesNoCancel:
        answers = {Answer::Yes, Answer::No, Answer::Cancel};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Answer answer : answers) {
        buttons |= standardButton(answer);
    }
    box.setStandardButtons(buttons);
    box.setDefaultButton(standardButton(request.defaultAnswer));
    // Esc answers No in a Yes/No question (closing the box must not mean Yes), Cancel in a
    // Yes/No/Cancel one, and OK in a message.
    const Answer onEscape = request.buttons == Buttons::YesNo ? Answer::No
                            : request.buttons == Buttons::Ok  ? Answer::Ok
                                                              : Answer::Cancel;
    box.setEscapeButton(standardButton(onEscape));

    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return onEscape;
    }
}
