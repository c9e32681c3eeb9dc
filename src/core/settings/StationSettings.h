#pragma once

#include <QString>
#include <QStringList>

// The station's configuration for the whole run: one text per key of the settings file, plus
// the program's folder, the array forms of the two code lists, and the value of the "Fc"
// record field. Every setting is text: flags are "1" and "0", numbers and indexes decimal.
struct StationSettings {
    QString AppPath;
    QStringList LibraryList;
    QStringList ProfileList;
    QString StationNumber;
    QString StationUser;
    QString FcValue;
    QString Libraries;
    QString Profiles;
    QString PatronCode;
    QString ItemCode;
    QString UseCheckDigits;
    QString EnableListEdit;
    QString ReceiptHeader;
    QString FeedLines;
    QString ImmediatePrint;
    QString LogDrive;
    QString DisplayProperties;
    QString CheckinReceipt;
    QString CheckoutReceipt;
    QString RenewReceipt;
    QString SelectedLibrary;
    QString SelectedProfile;
    QString CheckoutDate;
    QString RenewDate;

    // Puts every key to its start-up default and FcValue to "NONE"; AppPath and the two lists
    // are left as they are.
    void setStartupDefaults();
};

// The receipt header that a new station starts with, and that the main menu replaces by the
// chosen library's name.
inline const QString kDefaultReceiptHeader = QStringLiteral("ORMIK LIBRARY|");
