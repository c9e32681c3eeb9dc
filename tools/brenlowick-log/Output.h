#pragma once

#include <QString>

#include <cstdio>

// What the tool writes: reports on standard output, errors on standard error, both UTF-8; and
// the progress line that large inputs get on a terminal.
namespace Output {

void line(std::FILE* stream, const QString& text);
inline void out(const QString& text)
{
    line(stdout, text);
}
inline void err(const QString& text)
{
    line(stderr, QStringLiteral("brenlowick-log: ") + text);
}
// "FILE:LINE: text" on standard output.
void report(const QString& file, qint64 lineNumber, const QString& text);

// A progress line on standard error for one input: only when standard error is a terminal and
// the input is larger than 100 MB; never on a pipe or a file. Any other line the tool writes
// clears it first, so that a report line never follows the progress on the same line.
class Progress {
public:
    Progress(const QString& file, qint64 size);
    ~Progress();
    void update(qint64 done)
    {
        if (m_active && (done >= m_next || done == m_size)) {
            show(done);
        }
    }

private:
    void show(qint64 done);
    QString m_file;
    qint64 m_size = 0;
    qint64 m_next = 0;
    bool m_active = false;
};

inline constexpr qint64 kProgressThreshold = 100 * 1000 * 1000;

} // namespace Output
