// The desk in each of its languages: every text the operator reads has a translation in every
// language, and no translation drops or adds a placeholder (%1, %2, ...) or an access key. The
// texts are those of the message catalogue (the desk's list), of the .ui files, and of the
// translation files themselves, where a text of the windows' code (tr()) also stands: each of
// their messages must be finished. Which language the desk speaks for a station and an
// operator is tested here too.

#include "core/platform/MessageTexts.h"
#include "gui/platform/DeskDisplay.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

QString sourcePath(const QString& relative)
{
    return QStringLiteral(BRENLOWICK_SOURCE_DIR) + u'/' + relative;
}

// The placeholders a text fills, each number once.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(u"%\\d{1,2}"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// How many access keys a caption marks: a single "&" before a character ("&&" shows one "&").
int accessKeys(QString caption)
{
    caption.remove(u"&&"_s);
    return static_cast<int>(caption.count(u'&'));
}

// Whether a text is a caption, where "&" marks an access key; in the message catalogue's texts
// it is an ampersand like any other character.
enum class Kind { Caption, Message };

// What is wrong with a translation of source, or nothing.
QString problemOf(const QString& source, const QString& translation, Kind kind)
{
    if (translation.isEmpty()) {
        return u"no translation"_s;
    }
    if (placeholders(translation) != placeholders(source)) {
        return u"placeholders differ: \"%1\""_s.arg(translation);
    }
    if (kind == Kind::Caption && accessKeys(translation) != accessKeys(source)) {
        return u"access keys differ: \"%1\""_s.arg(translation);
    }
    return {};
}

// A text of a .ui file: its form's class (the translation context), the text and its comment
// (the disambiguation), as uic passes them to the translation.
struct FormText {
    QString file;
    QString context;
    QString text;
    QString comment;
};

QList<FormText> formTexts()
{
    QList<FormText> texts;
    QDirIterator forms(sourcePath(u"src/gui"_s), {u"*.ui"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (forms.hasNext()) {
        QFile file(forms.next());
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(file.fileName()));
        }
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) {
                continue;
            }
            if (xml.name() == u"class"_s && context.isEmpty()) {
                context = xml.readElementText();
            } else if (xml.name() == u"string"_s) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const bool translated = attributes.value(u"notr"_s) != u"true"_s;
                const QString comment = attributes.value(u"comment"_s).toString();
                const QString text = xml.readElementText();
                if (translated && !text.isEmpty()) {
                    texts.append({QFileInfo(file).fileName(), context, text, comment});
                }
            }
        }
    }
    return texts;
}

// The text of a .ts element: its characters, and the characters lupdate writes as
// <byte value="xd"/> (a carriage return, which XML would not keep).
QString tsText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte"_s) {
            bool ok = false;
            const QString value = xml.attributes().value(u"value"_s).toString();
            const uint code =
                value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
            if (ok) {
                text += QChar(code);
            }
        } else if (xml.isEndElement() && xml.name() != u"byte"_s) {
            break;
        }
    }
    return text;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void problemsAreFound_data();
    void problemsAreFound();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void everyMessageOfTheFileIsFinished_data();
    void everyMessageOfTheFileIsFinished();
    void formTextsAreFound();
    void englishIsTheCataloguesOwnText();
    void chooseLanguage_data();
    void chooseLanguage();
};

// The checks below on translations made for them: what they must take and what they must
// refuse.
void TestTranslations::problemsAreFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("found");

    QTest::newRow("kept") << u"%1 is not a valid barcode."_s << u"%1 ist ungültig."_s << false
                          << false;
    QTest::newRow("placeholders moved")
        << u"Patron %1 is blocked: %2"_s << u"%2: Leser %1 gesperrt"_s << false << false;
    QTest::newRow("placeholder dropped")
        << u"Patron %1 is blocked: %2"_s << u"Leser %1 gesperrt"_s << false << true;
    QTest::newRow("placeholder added")
        << u"Patron Added."_s << u"Leser %1 angelegt."_s << false << true;
    QTest::newRow("placeholder changed") << u"%1 of %2"_s << u"%1 von %3"_s << false << true;
    QTest::newRow("missing") << u"Today"_s << QString() << true << true;
    QTest::newRow("access key kept") << u"&Done"_s << u"&Fertig"_s << true << false;
    QTest::newRow("access key dropped") << u"&Done"_s << u"Fertig"_s << true << true;
    QTest::newRow("second access key") << u"&Done"_s << u"&Fer&tig"_s << true << true;
    QTest::newRow("&& is no access key")
        << u"Library && Profile"_s << u"Bibliothek und Profil"_s << true << false;
    QTest::newRow("& in a message")
        << u"Last Name & First Name"_s << u"Nachname und Vorname"_s << false << false;
}

void TestTranslations::problemsAreFound()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, caption);
    QFETCH(bool, found);
    const QString problem = problemOf(source, translation, caption ? Kind::Caption : Kind::Message);
    QCOMPARE(!problem.isEmpty(), found);
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : DeskDisplay::translatedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY2(translator.load(DeskDisplay::translationFile(language)),
             qPrintable(DeskDisplay::translationFile(language)));

    QStringList problems;
    for (const MessageTexts::Entry& entry : MessageTexts::deskTexts()) {
        const QString translation =
            translator.translate(MessageTexts::kTranslationContext, entry.text.toUtf8().constData(),
                                 entry.name.toUtf8().constData());
        if (const QString problem = problemOf(entry.text, translation, Kind::Message);
            !problem.isEmpty()) {
            problems.append(u"catalogue %1: %2"_s.arg(entry.name, problem));
        }
    }
    for (const FormText& text : formTexts()) {
        const QString translation = translator.translate(
            text.context.toUtf8().constData(), text.text.toUtf8().constData(),
            text.comment.isEmpty() ? nullptr : text.comment.toUtf8().constData());
        if (const QString problem = problemOf(text.text, translation, Kind::Caption);
            !problem.isEmpty()) {
            problems.append(u"%1 \"%2\": %3"_s.arg(text.file, text.text, problem));
        }
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(u"%1 (scripts/translations.sh, then translate in "
                        u"translations/brenlowick_%2.ts):\n"_s.arg(language, language) +
                        problems.join(u'\n')));
}

void TestTranslations::everyMessageOfTheFileIsFinished_data()
{
    everyTextIsTranslated_data();
}

void TestTranslations::everyMessageOfTheFileIsFinished()
{
    QFETCH(QString, language);
    QFile file(sourcePath(u"translations/brenlowick_%1.ts"_s.arg(language)));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));

    QStringList problems;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name"_s) {
            context = xml.readElementText();
        } else if (xml.name() == u"source"_s) {
            source = tsText(xml);
        } else if (xml.name() == u"translation"_s) {
            ++messages;
            const QString type = xml.attributes().value(u"type"_s).toString();
            const QString translation = tsText(xml);
            if (!type.isEmpty()) {
                problems.append(u"%1 \"%2\": %3"_s.arg(context, source, type));
            } else if (const QString problem =
                           problemOf(source, translation,
                                     context == QLatin1String(MessageTexts::kTranslationContext)
                                         ? Kind::Message
                                         : Kind::Caption);
                       !problem.isEmpty()) {
                problems.append(u"%1 \"%2\": %3"_s.arg(context, source, problem));
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(messages > 0, "no messages");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::formTextsAreFound()
{
    // The test above reads what it checks from the forms: they must hold the texts it expects.
    const QList<FormText> texts = formTexts();
    const auto holds = [&](const QString& context, const QString& text) {
        return std::any_of(texts.cbegin(), texts.cend(), [&](const FormText& form) {
            return form.context == context && form.text == text;
        });
    };
    QVERIFY(holds(u"Checkout"_s, u"Brenlowick - Checkout"_s));
    QVERIFY(holds(u"Checkout"_s, u"Scan Patron Barcode:"_s));
    QVERIFY(holds(u"SettingEdit"_s, u"Enable Library && User Profile list editing"_s));
    QVERIFY(holds(u"Checkout"_s, u"Items checked out"_s));
    // The placeholder dates the code replaces are not for translation.
    QVERIFY(!holds(u"Chooser"_s, u"Current Date: ##/##/####"_s));
}

void TestTranslations::englishIsTheCataloguesOwnText()
{
    // With no translation installed, the lookup gives the catalogue's text exactly.
    for (const MessageTexts::Entry& entry : MessageTexts::all()) {
        QCOMPARE(MessageTexts::translated(entry.name.toUtf8().constData(),
                                          reinterpret_cast<const char16_t*>(entry.text.utf16())),
                 entry.text);
    }
    QCOMPARE(MessageTexts::logDriveQuestion(), u"Specified drive ( %1 ) could not be accessed.\r\r"
                                               u"Use C:\\ instead? (No will end the program.)"_s);
}

void TestTranslations::chooseLanguage_data()
{
    QTest::addColumn<QString>("pinned");
    QTest::addColumn<QStringList>("operatorLanguages");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German locale") << QString() << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("Belgian French") << QString() << QStringList{u"fr-BE"_s} << u"fr"_s;
    QTest::newRow("Dutch, then English") << QString() << QStringList{u"nl"_s, u"en"_s} << u"nl"_s;
    QTest::newRow("Italian, then Spanish")
        << QString() << QStringList{u"it-IT"_s, u"es-ES"_s} << u"es"_s;
    QTest::newRow("English before German")
        << QString() << QStringList{u"en-GB"_s, u"de-DE"_s} << u"en"_s;
    QTest::newRow("C locale") << QString() << QStringList{u"C"_s, u"de"_s} << u"en"_s;
    QTest::newRow("nothing the desk speaks") << QString() << QStringList{u"ja-JP"_s} << u"en"_s;
    QTest::newRow("no languages") << QString() << QStringList{} << u"en"_s;
    QTest::newRow("pinned English") << u"en"_s << QStringList{u"de-DE"_s} << u"en"_s;
    QTest::newRow("pinned German") << u"de"_s << QStringList{u"fr-FR"_s} << u"de"_s;
    QTest::newRow("pinned with territory") << u"nl_BE"_s << QStringList{} << u"nl"_s;
    QTest::newRow("pinned in capitals, blanks") << u" FR "_s << QStringList{} << u"fr"_s;
    QTest::newRow("pinned, not spoken") << u"it"_s << QStringList{u"de-DE"_s} << u"en"_s;
    QTest::newRow("pinned, no language") << u"xyz"_s << QStringList{u"de-DE"_s} << u"en"_s;
}

void TestTranslations::chooseLanguage()
{
    QFETCH(QString, pinned);
    QFETCH(QStringList, operatorLanguages);
    QFETCH(QString, expected);
    QCOMPARE(DeskDisplay::chooseLanguage(pinned, operatorLanguages), expected);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
