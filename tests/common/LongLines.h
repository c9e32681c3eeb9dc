#pragma once

#include <QByteArray>

// The long record lines of the kill test: "writer-<id>-<seq>-", then between 8 KiB and 56 KiB of
// filler that depends on both numbers, then the "^^O" every record ends with. A line glued to
// another, or cut short, never equals the line its numbers name.
inline QByteArray longLine(int id, int seq)
{
    const int filler = 8 * 1024 + (seq * 7919 + id * 104729) % (48 * 1024);
    return "writer-" + QByteArray::number(id) + '-' + QByteArray::number(seq) + '-' +
           QByteArray(filler, static_cast<char>('a' + (seq + id) % 26)) + "^^O";
}
