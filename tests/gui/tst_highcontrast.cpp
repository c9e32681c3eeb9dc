// The desk's high-contrast palette: every text it draws has a contrast of at least 4.5:1
// against the background it is drawn on, computed as the Web Content Accessibility Guidelines
// compute it (relative luminance of sRGB colours).

#include "gui/platform/DeskDisplay.h"

#include <QTest>

#include <cmath>

namespace {

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

class TestHighContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contrastOfKnownColours();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
};

void TestHighContrast::contrastOfKnownColours()
{
    // The formula's own ends and a pair near the limit (#767676 on white is 4.54:1).
    QCOMPARE(contrast(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrast(Qt::white, Qt::white), 1.0);
    QVERIFY(std::abs(contrast(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
}

void TestHighContrast::everyTextStandsOut_data()
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");

    const QList<std::pair<QPalette::ColorGroup, const char*>> groups = {
        {QPalette::Active, "active"},
        {QPalette::Inactive, "inactive"},
        {QPalette::Disabled, "disabled"}};
    // Each text role with the background it is drawn on: labels and captions on the window,
    // typed text and the lists' lines in fields, buttons' captions, the selection, tool tips.
    const QList<std::tuple<QPalette::ColorRole, QPalette::ColorRole, const char*>> pairs = {
        {QPalette::WindowText, QPalette::Window, "window text"},
        {QPalette::Text, QPalette::Base, "field text"},
        {QPalette::Text, QPalette::AlternateBase, "field text, alternate lines"},
        {QPalette::PlaceholderText, QPalette::Base, "placeholder"},
        {QPalette::ButtonText, QPalette::Button, "button text"},
        {QPalette::HighlightedText, QPalette::Highlight, "selected text"},
        {QPalette::ToolTipText, QPalette::ToolTipBase, "tool tip"},
        {QPalette::BrightText, QPalette::Window, "bright text"},
        {QPalette::Link, QPalette::Base, "link"}};
    for (const auto& [group, groupName] : groups) {
        for (const auto& [text, background, name] : pairs) {
            QTest::addRow("%s %s", groupName, name) << group << text << background;
        }
    }
}

void TestHighContrast::everyTextStandsOut()
{
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    const QPalette palette = DeskDisplay::highContrastPalette();
    const double ratio = contrast(palette.color(group, text), palette.color(group, background));
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(palette.color(group, text).name(),
                                               palette.color(group, background).name())
                                          .arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestHighContrast)
#include "tst_highcontrast.moc"
