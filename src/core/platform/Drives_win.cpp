#include "Drives.h"

#include <QDir>

using namespace Qt::StringLiterals;

// The machine's drives, as the system lists them now (a stick put in later counts as soon as
// it is there).

QString DriveMap::machineDriveFolder(QChar letter)
{
    const QString root = QString(letter) + u":/"_s;
    return QDir(root).exists() ? root : QString();
}

QList<QChar> DriveMap::machineDriveLetters()
{
    QList<QChar> letters;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absolutePath();
        if (!root.isEmpty()) {
            letters.append(root.at(0).toUpper());
        }
    }
    return letters;
}
