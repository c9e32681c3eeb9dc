// The parts of the single-copy check that every system shares; the rest is
// SingleInstance_<system>.cpp.

#include "SingleInstance.h"

using namespace Qt::StringLiterals;

QString SingleInstance::fileName()
{
    return u".brenlowick.lock"_s;
}
