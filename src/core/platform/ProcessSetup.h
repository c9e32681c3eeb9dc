#pragma once

// Process-wide settings made once at start: a file-size limit reached while writing the log
// becomes a write error that the log reports ("File too large") instead of a signal that ends
// the program (POSIX systems deliver SIGXFSZ).
void prepareProcess();

// Files the process creates from now on are writable by their group as well as by their
// owner (a folder shared by the accounts of one group). No effect on Windows.
void shareNewFilesWithGroup();
