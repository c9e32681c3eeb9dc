// brenlowick-log: checks, summarises and merges the logs the program writes, before they are
// loaded into the central system. It reads its inputs and never changes them.

#include "CommandLine.h"
#include "Console.h"

#include <QString>
#include <QStringList>

int main(int argc, char* argv[])
{
    prepareStandardStreams();
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    return CommandLine::run(args);
}
