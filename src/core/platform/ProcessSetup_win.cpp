// The process's set-up on Windows: no signal for an oversized file, and a file's access comes
// from its folder's inheritable rights, not from a mask of the process.

#include "ProcessSetup.h"

void prepareProcess() {}

void shareNewFilesWithGroup() {}
