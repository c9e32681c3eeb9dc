/*
 * Marks, for each block of 64 bytes, where lines end, where carets stand and which bytes are
 * suspect, as three 64-bit masks. A byte loop, SSE2 in four 16-byte parts and AVX2 in two 32-byte
 * parts do this work, each shifting its part's movemask to that part's offset. runs and bestPath
 * pick a path the processor supports, and classifier returns its function. classify serves one
 * block, copying a short tail into a zeroed buffer and clearing the bits past its end.
 */
#include "ByteScan.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define BRENLOWICK_X86 1
#include <immintrin.h>
#endif

namespace ByteScan {

namespace {

Masks scalarBlock(const char* data)
{
    Masks masks;
    for (int i = 0; i < 64; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // Bit i is byte i: a line feed at offset 5 sets bit 5 of ends, the value 32.
        const quint64 bit = quint64(1) << i;
        masks.ends |= (byte == '\n' || byte == '\r') ? bit : 0;
        masks.caret |= byte == '^' ? bit : 0;
        masks.suspect |= (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F)) ? bit : 0;
    }
    return masks;
}

void scalar(const char* data, qsizetype blocks, Masks* masks)
{
    for (qsizetype block = 0; block < blocks; ++block) {
        masks[block] = scalarBlock(data + 64 * block);
    }
}

#ifdef BRENLOWICK_X86

inline Masks sse2Block(const char* data)
{
    Masks masks;
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i caret = _mm_set1_epi8('^');
    // Compared as signed bytes: 0x00 to 0x1F are the ones >= 0 and < 0x20, and 0x80 to 0x9F
    // the ones < 0xA0 (-96).
    const __m128i blank = _mm_set1_epi8(0x20);
    const __m128i minusOne = _mm_set1_epi8(-1);
    const __m128i del = _mm_set1_epi8(0x7F);
    const __m128i highEnd = _mm_set1_epi8(static_cast<char>(0xA0));
    for (int part = 0; part < 4; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * part));
        const int shift = 16 * part;
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
        masks.ends |= quint64(quint32(_mm_movemask_epi8(ends))) << shift;
        masks.caret |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v, caret)))) << shift;
        const __m128i control =
            _mm_and_si128(_mm_cmpgt_epi8(blank, v), _mm_cmpgt_epi8(v, minusOne));
        // As signed bytes, 0xA0 to 0xFF are -96 to -1, so only 0x80 to 0x9F fall below highEnd.
        const __m128i high = _mm_cmplt_epi8(v, highEnd);
        const __m128i suspect = _mm_or_si128(_mm_or_si128(control, high), _mm_cmpeq_epi8(v, del));
        masks.suspect |= quint64(quint32(_mm_movemask_epi8(suspect))) << shift;
    }
    return masks;
}

void sse2(const char* data, qsizetype blocks, Masks* masks)
{
    for (qsizetype block = 0; block < blocks; ++block) {
        masks[block] = sse2Block(data + 64 * block);
    }
}

// The target attribute allows AVX2 instructions in this function alone, so it must only be reached
// once runs(Path::Avx2) holds, as classifier checks.
__attribute__((target("avx2"))) inline Masks avx2Block(const char* data)
{
    Masks masks;
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i caret = _mm256_set1_epi8('^');
    const __m256i blank = _mm256_set1_epi8(0x20);
    const __m256i minusOne = _mm256_set1_epi8(-1);
    const __m256i del = _mm256_set1_epi8(0x7F);
    const __m256i highEnd = _mm256_set1_epi8(static_cast<char>(0xA0));
    for (int part = 0; part < 2; ++part) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 32 * part));
        const int shift = 32 * part;
        const __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi8(v, lf), _mm256_cmpeq_epi8(v, cr));
        // The quint32 cast comes before widening because a byte in the last lane makes the int
        // negative, and sign extension would then fill bits 32 to 63.
        masks.ends |= quint64(quint32(_mm256_movemask_epi8(ends))) << shift;
        masks.caret |= quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, caret)))) << shift;
        const __m256i control =
            _mm256_and_si256(_mm256_cmpgt_epi8(blank, v), _mm256_cmpgt_epi8(v, minusOne));
        // Here the less-than test is written as highEnd greater than v.
        const __m256i high = _mm256_cmpgt_epi8(highEnd, v);
        const __m256i suspect =
            _mm256_or_si256(_mm256_or_si256(control, high), _mm256_cmpeq_epi8(v, del));
        masks.suspect |= quint64(quint32(_mm256_movemask_epi8(suspect))) << shift;
    }
    return masks;
}

__attribute__((target("avx2"))) void avx2(const char* data, qsizetype blocks, Masks* masks)
{
    for (qsizetype block = 0; block < blocks; ++block) {
        masks[block] = avx2Block(data + 64 * block);
    }
}

#endif

} // namespace

bool runs(Path path)
{
#ifdef BRENLOWICK_X86
    switch (path) {
    case Path::Scalar:
    case Path::Sse2:
        return true;
    case Path::Avx2:
        return __builtin_cpu_supports("avx2");
    }
    return false;
#else
    // Off x86 only the byte loop exists.
    return path == Path::Scalar;
#endif
}

Path bestPath()
{
    // Worked out once, on the first call; later calls return the stored path.
    static const Path best = runs(Path::Avx2)   ? Path::Avx2
                             : runs(Path::Sse2) ? Path::Sse2
                                                : Path::Scalar;
    return best;
}

Classifier classifier(Path path)
{
#ifdef BRENLOWICK_X86
    if (path == Path::Avx2 && runs(Path::Avx2)) {
        return avx2;
    }
    // On x86 every path but the byte loop falls back to SSE2, which runs() always allows, so an
    // unsupported AVX2 request still gets vector code.
    if (path != Path::Scalar) {
        return sse2;
    }
#else
    Q_UNUSED(path);
#endif
    return scalar;
}

Masks classify(Classifier classify, const char* data, qsizetype size)
{
    Masks masks;
    // Given 64 or more bytes, only the first 64 are classified.
    if (size >= 64) {
        classify(data, 1, &masks);
        return masks;
    }
    char padded[64] = {}; // zeros are suspects: masked off below
    std::memcpy(padded, data, static_cast<std::size_t>(std::max<qsizetype>(size, 0)));
    classify(padded, 1, &masks);
    // For size 10 this keeps bits 0 to 9 (0x3FF); the zero padding would otherwise show up as
    // suspect bytes.
    const quint64 keep = size <= 0 ? 0 : (quint64(1) << size) - 1;
    masks.ends &= keep;
    masks.caret &= keep;
    masks.suspect &= keep;
    return masks;
}

} // namespace ByteScan
