#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTranslator>

class StationSettings;

// How the desk shows itself at a station: the language it speaks and its palette.
//
// The language is the station's pinned one (Language in the settings file's [Display]
// section) or, when that is empty, the first of the operator's languages (the locale's, as
// LANGUAGE, LC_MESSAGES and LANG give them) that the desk speaks; English, the language of
// every text in the source, otherwise. The language changes only the words: dates keep the
// locale's forms, and records, the log and the settings file never change with it.
//
// The palette is the system's, or with HighContrast=1 a dark one in which every text has a
// contrast of at least 4.5:1 against its background.
class DeskDisplay {
public:
    // The languages the desk is translated into; English needs no translation.
    static const QStringList& translatedLanguages();
    // The language the desk speaks ("en", "de", ...) for a station's pinned language and the
    // operator's languages (QLocale::uiLanguages()): a pinned language it does not speak gives
    // English.
    static QString chooseLanguage(const QString& pinned, const QStringList& operatorLanguages);
    // The translations of the desk's own texts for a language, built into the program.
    static QString translationFile(const QString& language);

    // The high-contrast palette (a dark Fusion palette).
    static QPalette highContrastPalette();
    // Draws every window from now on in the Fusion style with that palette.
    static void useHighContrast();

    explicit DeskDisplay(QStringList operatorLanguages);
    ~DeskDisplay();
    DeskDisplay(const DeskDisplay&) = delete;
    DeskDisplay& operator=(const DeskDisplay&) = delete;

    // Before the settings are read: the operator's language.
    void useOperatorLanguage();
    // Once they are read, before the first window: the language and palette they ask for.
    void apply(const StationSettings& settings);

    // Installs the translations of a language into the application ("en": none), replacing
    // those installed before: the desk's own and, where the system has them, Qt's for the
    // message boxes' standard buttons. False when the desk's own could not be loaded.
    bool useLanguage(const QString& language);
    const QString& language() const { return m_language; }

private:
    void removeTranslations();

    QStringList m_operatorLanguages;
    QString m_language = QStringLiteral("en");
    QTranslator m_deskTranslator;
    QTranslator m_qtTranslator;
    bool m_deskInstalled = false;
    bool m_qtInstalled = false;
};
