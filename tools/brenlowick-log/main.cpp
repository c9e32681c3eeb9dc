// brenlowick-log: checks, summarises and merges the logs the program writes, before they are
// loaded into the central system. It reads its inputs and never changes them.

#include "Commands.h"
#include "Help.h"
#include "Output.h"
#include "core/platform/MessageTexts.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
    if (args.isEmpty()) {
        Output::line(stderr, Help::overview());
        return Commands::Failed;
    }
    const QString command = args.takeFirst();
    if (command == u"--help"_s || command == u"-h"_s || command == u"help"_s) {
        Output::out(Help::overview());
        return Commands::Ok;
    }
    const auto wantsHelp = args.contains(u"--help"_s) || args.contains(u"-h"_s);
    if (command == u"check"_s) {
        if (wantsHelp) {
            Output::out(Help::check());
            return Commands::Ok;
        }
        return Commands::check(args);
    }
    if (command == u"summary"_s) {
        if (wantsHelp) {
            Output::out(Help::summary());
            return Commands::Ok;
        }
        return Commands::summary(args);
    }
    if (command == u"merge"_s) {
        if (wantsHelp) {
            Output::out(Help::merge());
            return Commands::Ok;
        }
        return Commands::merge(args);
    }
    Output::err(MessageTexts::logToolUnknownCommand().arg(command));
    Output::line(stderr, Help::overview());
    return Commands::Failed;
}
