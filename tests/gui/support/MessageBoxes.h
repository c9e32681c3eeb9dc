#pragma once

#include <QString>
#include <QStringList>

class MessageScript;

// Message boxes as window tests compare them: each box one line of its title, text, buttons
// (with the default answer of a Yes/No box) and icon.
namespace WindowTesting {

// A message box as one line: title, text, buttons, icon.
QString box(const QString& title, const QString& text, const QString& buttons,
            const QString& icon);
// An information box: the program's title, an Ok button, no icon.
QString okBox(const QString& text);
// A Yes/No question with Yes as its default, under the program's title; icon is "no icon" or
// "exclamation".
QString yesNoBox(const QString& text, const QString& icon);
// The box every transaction screen shows when another station holds the log past the retries.
QString inUseBox();

// The boxes a script was asked, each as one line in the form box() gives.
QStringList boxesAsked(const MessageScript& script);

} // namespace WindowTesting
