#pragma once

// Sets up the tool's standard output and error (Console_<system>.cpp): the tool writes the same
// bytes on every system, lines ended by LF and text in UTF-8, so that a report redirected to a
// file or read by another program is the same file everywhere.
void prepareStandardStreams();
