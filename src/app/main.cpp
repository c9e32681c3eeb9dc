#include "DeskApplication.h"
#include "Station.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Forms.h"
#include "platform/ProcessSetup.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtReceiptPrinter.h"
#include "platform/SingleInstance.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!DisplayAvailable()) {
        std::fputs("brenlowick: no display to show its windows on (set DISPLAY, or run it "
                   "from a desktop session).\n",
                   stderr);
        return 1;
    }
    PrepareProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brenlowick"));
    // Windows come and go (the editor hides before the library chooser shows); the program
    // ends only by its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::installFontSubstitutes();
    Forms::installProgramIcon();

    QtMessageBoxes messageBoxes;
    MessageBox::setPresenter(&messageBoxes);
    SystemClock clock;
    QtReceiptPrinter printer;
    Station station(QCoreApplication::applicationDirPath(), clock, printer);
    SingleInstance instance;
    DeskApplication desk(station, instance);
    // Queued, so that an end reached during start-up, before the loop runs, is not lost.
    QObject::connect(&desk, &DeskApplication::ended, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!desk.start()) {
        return 0;
    }
    return QApplication::exec();
}
