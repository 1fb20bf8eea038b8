#pragma once
// The byte ranges of a download in blocks: a two-byte probe that learns the
// total size, then blocks of 3584 bytes from the current file length on.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace app {

struct ByteRange
{
    qint64 first = 0;
    qint64 last = 0; // inclusive

    qint64 length() const { return last - first + 1; }
    // "bytes=first-last", the value of a Range header.
    QByteArray requestValue() const;
    bool operator==(const ByteRange& other) const { return first == other.first && last == other.last; }
};

class RangePlan
{
public:
    static constexpr qint64 BlockSize = 3584;
    static ByteRange probe() { return ByteRange{0, 1}; }

    // The range after `fileLength` bytes of a file of `totalSize` bytes:
    // a whole block, or up to the last byte. None once the file is complete
    // (or longer), or while the total is unknown (0 or less).
    static std::optional<ByteRange> next(qint64 fileLength, qint64 totalSize);
    // Blocks of a file of this size (0 for none or an unknown size).
    static int blockCount(qint64 totalSize)
    {
        return totalSize <= 0 ? 0 : static_cast<int>((totalSize + BlockSize - 1) / BlockSize);
    }

    // The total size from the header block of the probe's answer: the number
    // after the size marker "Content-Range: bytes 0-1/" (matched with its
    // letter case) up to the end of its line. None without the marker or
    // when the rest of the line is no whole number of at most 31 bits.
    static std::optional<int32_t> totalFromProbeHeader(const QByteArray& header);

    // Whether a Content-Range value ("bytes 7168-9999/10000") names exactly
    // this range of a file of this size.
    static bool contentRangeMatches(const QByteArray& value, const ByteRange& range, qint64 totalSize);
};

} // namespace app
