/*
 * Computes the byte ranges of a block download and reads and checks the server's Content-Range
 * answers. next gives each range from the current file length. totalFromProbeHeader takes the
 * total size from the probe's answer. contentRangeMatches accepts a block's answer only when it
 * names exactly the range asked for.
 */
#include "app/update/RangePlan.h"

#include <limits>

namespace app {

namespace {

std::optional<qint64> wholeNumber(const QByteArray& text)
{
    // At most 18 digits keep the value below 10^18, so toLongLong cannot overflow qint64. Empty
    // text is no number.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return text.toLongLong();
}

} // namespace

QByteArray ByteRange::requestValue() const
{
    return "bytes=" + QByteArray::number(first) + '-' + QByteArray::number(last);
}

std::optional<ByteRange> RangePlan::next(qint64 fileLength, qint64 totalSize)
{
    if (totalSize <= 0 || fileLength < 0 || fileLength >= totalSize)
        return std::nullopt;
    // Example: with 10000 bytes in all and 7168 on disk, 7168+3584 exceeds 10000, so the range is
    // 7168-9999. With 3584 on disk it is the whole block 3584-7167.
    const qint64 last = fileLength + BlockSize > totalSize ? totalSize - 1 : fileLength + BlockSize - 1;
    return ByteRange{fileLength, last};
}

std::optional<int32_t> RangePlan::totalFromProbeHeader(const QByteArray& header)
{
    static const QByteArray marker("Content-Range: bytes 0-1/");
    const int at = header.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const int start = at + marker.size();
    int end = header.indexOf("\r\n", start);
    if (end < 0)
        end = header.size();
    const auto n = wholeNumber(header.mid(start, end - start).trimmed());
    if (!n || *n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*n);
}

bool RangePlan::contentRangeMatches(const QByteArray& value, const ByteRange& range, qint64 totalSize)
{
    return value == "bytes " + QByteArray::number(range.first) + '-' + QByteArray::number(range.last) + '/' +
                        QByteArray::number(totalSize);
}

} // namespace app
