#include "gui/screens/ScreenWindow.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

// What the reserve check-in screen alone does; what it shares with the other scanning screens
// is in tst_scanningscreens.
class TestCheckinReserve : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsNothing();
};

void TestCheckinReserve::printsNothing()
{
    ScanningDesk desk(scanningScreen("reserve check-in"));
    desk.ts.station.settings().setText(StationSettings::Key::CheckinReceipt,
                                       u"1"_s); // the main menu's box ticked
    desk.open();
    scan(desk.scanBox(), kItemA);
    scan(desk.scanBox(), kItemB);
    QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
    QCOMPARE(desk.ts.logLines().size(), 2);

    // Not even an unfinished document is left open.
    QString error;
    QVERIFY(desk.ts.printer.endDocument(&error));
    QCOMPARE(desk.ts.printer.documents.size(), 1);
    QVERIFY(desk.ts.printer.documents.constFirst().isEmpty());
}

QTEST_MAIN(TestCheckinReserve)
#include "tst_checkinreserve.moc"
