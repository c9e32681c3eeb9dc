/*
 * Writes the tool's lines and its progress line; the file-wide flag g_progressShown ties them, so
 * that any line written while a progress line stands first erases it with a carriage return and
 * the terminal's erase-to-end-of-line sequence.
 */
#include "Output.h"

#include <unistd.h>

namespace Output {

namespace {

// Whether a progress line stands on the terminal: cleared before any other line is written.
bool g_progressShown = false;

void clearProgress()
{
    if (g_progressShown) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        g_progressShown = false;
    }
}

} // namespace

void line(std::FILE* stream, const QString& text)
{
    clearProgress();
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

void report(const QString& file, qint64 lineNumber, const QString& text)
{
    out(file + u':' + QString::number(lineNumber) + QStringLiteral(": ") + text);
}

Progress::Progress(const QString& file, qint64 size)
    : m_file(file)
    , m_size(size)
    , m_active(size > kProgressThreshold && ::isatty(STDERR_FILENO) == 1)
{
}

Progress::~Progress()
{
    clearProgress();
}

void Progress::show(qint64 done)
{
    // show runs only when the progress is active, which needs a size above kProgressThreshold, so
    // m_size is never zero here; 250 MB done of 1,000 MB gives 25%.
    const int percent = static_cast<int>(done * 100 / m_size);
    std::fprintf(stderr, "\r\033[K%s %3d%% (%lld of %lld MB)", m_file.toUtf8().constData(), percent,
                 static_cast<long long>(done / 1000000), static_cast<long long>(m_size / 1000000));
    std::fflush(stderr);
    g_progressShown = true;
    m_next = done + m_size / 100;
}

} // namespace Output
