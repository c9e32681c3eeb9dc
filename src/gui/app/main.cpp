#include "DeskApplication.h"
#include "core/platform/Clock.h"
#include "core/platform/Display.h"
#include "core/platform/MessageTexts.h"
#include "core/platform/ProcessSetup.h"
#include "core/platform/SingleInstance.h"
#include "core/platform/StationFolder.h"
#include "core/station/Station.h"
#include "gui/platform/DeskDisplay.h"
#include "gui/platform/DoubleClickGuard.h"
#include "gui/platform/Forms.h"
#include "gui/platform/QtMessageBoxes.h"
#include "gui/platform/QtReceiptPrinter.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace {

// The station folder this build is made for: empty for a program copied into a folder of its
// own, which is its station's folder; otherwise the folder of an installed program's station
// (see stationFolder), since the folder of an installed program is never written.
constexpr QStringView kInstalledStationFolder = u"" BRENLOWICK_STATION_DIR;

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs(qPrintable(MessageTexts::noDisplay() + u'\n'), stderr);
        return 1;
    }
    prepareProcess();
    if (!kInstalledStationFolder.isEmpty()) {
        // Operators under different accounts share the installed station's folder through its
        // group: every file the program creates there must be theirs to write too.
        shareNewFilesWithGroup();
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brenlowick"));
    // Windows come and go (the editor hides before the library chooser shows); the program
    // ends only by its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::installFontSubstitutes();
    Forms::installProgramIcon();
    const DoubleClickGuard doubleClickGuard;
    // The operator's language from the first message on; the station's settings may pin
    // another once they are read.
    DeskDisplay display(QLocale::system().uiLanguages());
    display.useOperatorLanguage();

    QtMessageBoxes messageBoxes;
    MessageBox::setPresenter(&messageBoxes);
    SystemClock clock;
    QtReceiptPrinter printer;
    const StationFolder folder = stationFolder(kInstalledStationFolder.toString());
    Station station(folder.path, clock, printer, folder.driveC);
    SingleInstance instance(folder.path);
    DeskApplication desk(station, instance, &display);
    // Queued, so that an end reached during start-up, before the loop runs, is not lost.
    QObject::connect(&desk, &DeskApplication::ended, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!desk.start()) {
        return 0;
    }
    return QApplication::exec();
}
