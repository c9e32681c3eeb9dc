#include "DeskDisplay.h"

#include "core/settings/StationSettings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace {

const QString kEnglish = u"en"_s;

// The language of a locale name ("de_DE", "fr-BE", "nl"), lower case; empty for a name that
// is no language ("C", "", "xyz").
QString languageOf(const QString& name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        return {};
    }
    return locale.name().section(u'_', 0, 0);
}

} // namespace

const QStringList& DeskDisplay::translatedLanguages()
{
    static const QStringList languages = {u"de"_s, u"es"_s, u"fr"_s, u"nl"_s};
    return languages;
}

QString DeskDisplay::chooseLanguage(const QString& pinned, const QStringList& operatorLanguages)
{
    if (!pinned.trimmed().isEmpty()) {
        const QString language = languageOf(pinned.trimmed());
        return translatedLanguages().contains(language) ? language : kEnglish;
    }
    // The operator's languages in their order of preference; English, or a locale that names
    // none ("C"), ends the search as well.
    for (const QString& name : operatorLanguages) {
        QString language = languageOf(name);
        if (language.isEmpty() || language == kEnglish) {
            return kEnglish;
        }
        if (translatedLanguages().contains(language)) {
            return language;
        }
    }
    return kEnglish;
}

QString DeskDisplay::translationFile(const QString& language)
{
    return u":/i18n/brenlowick_%1.qm"_s.arg(language);
}

QPalette DeskDisplay::highContrastPalette()
{
    // White text on black fields and near-black windows, gold for the selection and the focus,
    // light grey for what is disabled, and light edges so that every field and button shows
    // its bounds.
    const QColor window(0x10, 0x10, 0x10);
    const QColor field(0x00, 0x00, 0x00);
    const QColor button(0x20, 0x20, 0x20);
    const QColor text(0xff, 0xff, 0xff);
    const QColor disabledText(0xb0, 0xb0, 0xb0);
    const QColor highlight(0xff, 0xd7, 0x00);

    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, field);
        palette.setColor(group, QPalette::AlternateBase, button);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, highlight);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, field);
        palette.setColor(group, QPalette::ToolTipBase, field);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, field);
    palette.setColor(QPalette::Disabled, QPalette::AlternateBase, button);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Button, button);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, field);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ToolTipBase, field);
    palette.setColor(QPalette::Disabled, QPalette::ToolTipText, disabledText);
    // The edges of frames, fields and buttons, and links (light blue and violet on black in
    // every group: a default link colour would be dark blue).
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Link, QColor(0x80, 0xc0, 0xff));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xd0, 0xa0, 0xff));
        palette.setColor(group, QPalette::Light, QColor(0xe0, 0xe0, 0xe0));
        palette.setColor(group, QPalette::Midlight, QColor(0xc0, 0xc0, 0xc0));
        palette.setColor(group, QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
        palette.setColor(group, QPalette::Dark, QColor(0x90, 0x90, 0x90));
        palette.setColor(group, QPalette::Shadow, QColor(0x80, 0x80, 0x80));
    }
    return palette;
}

DeskDisplay::DeskDisplay(QStringList operatorLanguages)
    : m_operatorLanguages(std::move(operatorLanguages))
{
}

DeskDisplay::~DeskDisplay()
{
    removeTranslations();
}

void DeskDisplay::useOperatorLanguage()
{
    useLanguage(chooseLanguage(QString(), m_operatorLanguages));
}

void DeskDisplay::apply(const StationSettings& settings)
{
    useLanguage(chooseLanguage(settings.language(), m_operatorLanguages));
    if (settings.highContrastOn()) {
        useHighContrast();
    }
}

void DeskDisplay::useHighContrast()
{
    // Fusion draws with the palette alone (a native style may take colours of its own).
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(highContrastPalette());
}

void DeskDisplay::removeTranslations()
{
    if (m_deskInstalled) {
        QCoreApplication::removeTranslator(&m_deskTranslator);
        m_deskInstalled = false;
    }
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qtTranslator);
        m_qtInstalled = false;
    }
}

bool DeskDisplay::useLanguage(const QString& language)
{
    removeTranslations();
    m_language = kEnglish;
    if (language == kEnglish || !translatedLanguages().contains(language)) {
        return language == kEnglish;
    }
    if (!m_deskTranslator.load(translationFile(language))) {
        return false;
    }
    m_deskInstalled = QCoreApplication::installTranslator(&m_deskTranslator);
    m_language = language;
    // Qt's own words (the Yes, No, OK and Cancel of a message box) where the system has them.
    if (m_qtTranslator.load(u"qtbase_"_s + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
    }
    return m_deskInstalled;
}
