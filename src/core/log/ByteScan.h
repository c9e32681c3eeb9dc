#pragma once

#include <QtGlobal>

// The bytes that decide where a log's lines end and what its records hold, found 64 at a time
// with the processor's vector instructions: AVX2 where the processor has it, SSE2 otherwise
// (chosen when the program runs; every path gives the same masks). Checking a log of a gigabyte
// is decided here: each byte is looked at once.
namespace ByteScan {

// Bit i of each mask stands for byte i of the 64.
struct Masks {
    // LF and CR: where a line may end.
    quint64 ends = 0;
    quint64 caret = 0;
    // Bytes a record may not hold are among these: below the blank, DEL, and 0x80 to 0x9F
    // (of which only five are undefined in Windows-1252: RecordParser::isRecordByte tells).
    quint64 suspect = 0;
};

enum class Path { Scalar, Sse2, Avx2 };

// Classifies `blocks` whole blocks of 64 bytes from data into masks[0] to masks[blocks - 1]. A
// buffer is classified a run of blocks at a time: one call, and the loop inside the path's own
// instructions.
using Classifier = void (*)(const char* data, qsizetype blocks, Masks* masks);

// The fastest path this processor runs.
Path bestPath();
// Whether this processor runs the path.
bool runs(Path path);
Classifier classifier(Path path);

// The masks of up to 64 bytes (fewer at the end of a buffer): bits past size are 0.
Masks classify(Classifier classify, const char* data, qsizetype size);

} // namespace ByteScan
