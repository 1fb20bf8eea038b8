#include "platform/Surface.h"

#include "platform/Bitmaps.h"
#include "platform/Rounding.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace platform {

QFont defaultSurfaceFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

namespace {

int sideLength(int n) { return qBound(0, n, Surface::MaxSide); }

} // namespace

QFont dialogFont()
{
    QFont f = defaultSurfaceFont();
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

Surface::Surface(int width, int height, QColor background)
    : m_background(background), m_font(defaultSurfaceFont())
{
    m_image = QImage(sideLength(width), sideLength(height), QImage::Format_RGB32);
    m_image.fill(m_background);
    markBlank();
}

namespace {

// The pictures that surfaces share, by a digest of their pixels. A picture
// that only the pool still holds is dropped when the surface that shared it
// last lets go of it, or in a sweep once the pool has doubled.
class SharedPictures
{
public:
    static SharedPictures& instance()
    {
        static SharedPictures pool;
        return pool;
    }

    // The pooled picture equal to this one, pooled now when there is none.
    QImage share(const QImage& picture, size_t key)
    {
        auto range = m_pictures.equal_range(key);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == picture)
                return it->second;
        m_pictures.emplace(key, picture);
        if (m_pictures.size() > 2 * m_sizeAfterSweep + 64)
            sweep();
        return picture;
    }

    void release(size_t key)
    {
        auto range = m_pictures.equal_range(key);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.isDetached()) {
                m_pictures.erase(it);
                return;
            }
    }

private:
    void sweep()
    {
        for (auto it = m_pictures.begin(); it != m_pictures.end();)
            it = it->second.isDetached() ? m_pictures.erase(it) : std::next(it);
        m_sizeAfterSweep = m_pictures.size();
    }

    std::unordered_multimap<size_t, QImage> m_pictures;
    size_t m_sizeAfterSweep = 0;
};

} // namespace

void Surface::shareIdentical()
{
    if (m_shared || m_image.isNull())
        return;
    const size_t key = qHashBits(m_image.constBits(), size_t(m_image.sizeInBytes()),
                                 size_t(m_image.width()) * 65537u + size_t(m_image.height()));
    m_image = SharedPictures::instance().share(m_image, key);
    m_shared = true;
    m_shareKey = key;
}

Surface::~Surface()
{
    // The picture goes unseen: letting go of the shared one is enough, no
    // copy of its own is made first.
    if (!m_shared)
        return;
    m_image = QImage();
    SharedPictures::instance().release(m_shareKey);
}

void Surface::ownPicture()
{
    m_blank = false;   // every change of the picture passes through here
    if (!m_shared)
        return;
    m_shared = false;
    m_image.detach();
    SharedPictures::instance().release(m_shareKey);
}

void Surface::resize(int width, int height)
{
    width = sideLength(width);
    height = sideLength(height);
    if (width == m_image.width() && height == m_image.height())
        return;
    const bool blank = isBlank();
    ownPicture();
    QImage next(width, height, QImage::Format_RGB32);
    if (blank || m_image.isNull() || width == 0 || height == 0) {
        // Nothing drawn is kept: the new picture is all background.
        next.fill(m_background);
        m_image = next;
        markBlank();
        return;
    } else if (m_image.format() == QImage::Format_RGB32) {
        // Each pixel is written once: the kept part copied row by row, the
        // new area filled.
        const QRgb fill = m_background.rgb();
        const int keptWidth = qMin(width, m_image.width()), keptHeight = qMin(height, m_image.height());
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(next.scanLine(y));
            int from = 0;
            if (y < keptHeight) {
                const auto* old = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
                std::copy(old, old + keptWidth, row);
                from = keptWidth;
            }
            std::fill(row + from, row + width, fill);
        }
    } else {
        next.fill(m_background);
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
    }
    m_image = next;
}

void Surface::setFont(const QFont& f)
{
    m_font = f;
    m_font.setStyleStrategy(QFont::NoAntialias);
}

void Surface::setFontSize(double points)
{
    if (points > 0)
        m_font.setPointSizeF(points);
}

void Surface::clear()
{
    if (isBlank() && !m_shared)
        return;
    ownPicture();
    m_image.fill(m_background);
    markBlank();
}

void Surface::resizeBlank(int width, int height)
{
    width = sideLength(width);
    height = sideLength(height);
    if (width == m_image.width() && height == m_image.height()) {
        clear();
        return;
    }
    ownPicture();
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(m_background);
    markBlank();
}

Surface::Pixels::Pixels(QImage& image)
    : bits(image.isNull() ? nullptr : image.bits()), stride(image.bytesPerLine()), width(image.width()),
      height(image.height())
{
}

void Surface::plot(int x, int y, QRgb rgb)
{
    ownPicture();
    Pixels(m_image).plot(x, y, rgb);
}

void Surface::line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    // Bresenham from the start point up to, but not including, the end point.
    int x = toPixel(x1), y = toPixel(y1);
    const int ex = toPixel(x2), ey = toPixel(y2);
    // A line wholly beside the surface paints nothing; one of absurd length
    // is not walked pixel by pixel.
    if ((x < 0 && ex < 0) || (y < 0 && ey < 0) || (x >= width() && ex >= width()) ||
        (y >= height() && ey >= height()))
        return;
    constexpr int Far = 1 << 20;
    if (std::abs(x) > Far || std::abs(y) > Far || std::abs(ex) > Far || std::abs(ey) > Far)
        return;
    const int dx = std::abs(ex - x), dy = -std::abs(ey - y);
    const int sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
    int err = dx + dy;
    const QRgb rgb = colour.rgb();
    ownPicture();
    Pixels pixels(m_image);
    while (!(x == ex && y == ey)) {
        pixels.plot(x, y, rgb);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Surface::box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    int l = toPixel(x1), t = toPixel(y1), r = toPixel(x2), b = toPixel(y2);
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    const QRgb rgb = colour.rgb();
    const int cl = qMax(l, 0), ct = qMax(t, 0);
    const int cr = qMin(r, m_image.width() - 1), cb = qMin(b, m_image.height() - 1);
    if (cl > cr || ct > cb)
        return;
    ownPicture();
    Pixels pixels(m_image);
    if (filled) {
        for (int y = ct; y <= cb; ++y)
            std::fill(pixels.row(y) + cl, pixels.row(y) + cr + 1, rgb);
        return;
    }
    for (int x = cl; x <= cr; ++x) {
        pixels.plot(x, t, rgb);
        pixels.plot(x, b, rgb);
    }
    for (int y = ct; y <= cb; ++y) {
        pixels.plot(l, y, rgb);
        pixels.plot(r, y, rgb);
    }
}

namespace {

// Beyond this many target pixels a stretch does not ask Qt for its choice
// of source pixels (that would take a row of the full stretched length).
constexpr int ExactStretchLimit = 1 << 16;

// Qt's choice of source pixel for each of `target` pixels, worked out once
// per pair of lengths: the previews stretch the same few bitmaps to the same
// few sizes again and again.
const std::vector<int>& exactStretch(int source, int target)
{
    constexpr size_t KeptIndices = size_t(1) << 20;
    static std::unordered_map<quint64, std::vector<int>> rows;
    static size_t kept = 0;
    const quint64 key = (quint64(quint32(source)) << 32) | quint32(target);
    const auto found = rows.find(key);
    if (found != rows.end())
        return found->second;
    if (kept + size_t(target) > KeptIndices) {
        rows.clear();
        kept = 0;
    }
    QImage index(source, 1, QImage::Format_RGB32);
    auto* row = reinterpret_cast<QRgb*>(index.scanLine(0));
    for (int i = 0; i < source; ++i)
        row[i] = 0xff000000u | QRgb(i);
    const QImage stretched = index.scaled(target, 1, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    const auto* chosen = reinterpret_cast<const QRgb*>(stretched.constScanLine(0));
    std::vector<int> indices(target);
    for (int i = 0; i < target; ++i)
        indices[i] = int(chosen[i] & 0xffffffu);
    kept += size_t(target);
    return rows.emplace(key, std::move(indices)).first->second;
}

// The source column (or row) that each of the target positions first ..
// first + count - 1 shows when `source` pixels are stretched or squeezed to
// `target`. Nearest-neighbour stretching is separable, and Qt picks the same
// source pixels along either axis, so a stretched index row gives Qt's own
// choice. Beyond the limit the centre of each target pixel is mapped back.
std::vector<int> stretchIndices(int source, int target, int first, int count)
{
    if (target <= ExactStretchLimit) {
        const std::vector<int>& all = exactStretch(source, target);
        return std::vector<int>(all.begin() + first, all.begin() + first + count);
    }
    std::vector<int> indices(count);
    for (int i = 0; i < count; ++i) {
        const qint64 at = (2 * (qint64(first) + i) + 1) * source / (2 * qint64(target));
        indices[i] = int(qMin<qint64>(at, source - 1));
    }
    return indices;
}

} // namespace

void Surface::drawImage(const QImage& image, double x, double y, double width, double height)
{
    if (image.isNull() || m_image.isNull())
        return;
    const int w = width < 0 ? image.width() : toPixel(width);
    const int h = height < 0 ? image.height() : toPixel(height);
    if (w <= 0 || h <= 0)
        return;
    const int left = toPixel(x), top = toPixel(y);
    ownPicture();
    const bool unstretched = w == image.width() && h == image.height();
    if (unstretched && m_image.format() != QImage::Format_RGB32) {
        QPainter p(&m_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(left, top, image.convertToFormat(QImage::Format_RGB32));
        return;
    }
    // Only the part of the picture that lands on this one is worked out,
    // however large the stretch.
    const int x0 = qMax(left, 0), y0 = qMax(top, 0);
    const int x1 = int(qMin<qint64>(qint64(left) + w, m_image.width()));
    const int y1 = int(qMin<qint64>(qint64(top) + h, m_image.height()));
    if (x0 >= x1 || y0 >= y1)
        return;
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    Pixels pixels(m_image);
    if (unstretched) {
        // Copied row by row.
        for (int y = y0; y < y1; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - top)) + (x0 - left);
            std::copy(from, from + (x1 - x0), pixels.row(y) + x0);
        }
        return;
    }
    const std::vector<int> columns = stretchIndices(source.width(), w, x0 - left, x1 - x0);
    const std::vector<int> rows = stretchIndices(source.height(), h, y0 - top, y1 - y0);
    for (int j = 0; j < y1 - y0; ++j) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(rows[j]));
        QRgb* to = pixels.row(y0 + j) + x0;
        for (int i = 0; i < x1 - x0; ++i)
            to[i] = from[columns[i]];
    }
}

void Surface::drawBitmap(const QString& name, double x, double y, double width, double height)
{
    drawImage(Bitmaps::get(name), x, y, width, height);
}

void Surface::print(double x, double y, const QString& text) { print(x, y, text, m_foreground); }

void Surface::print(double x, double y, const QString& text, const QColor& colour)
{
    if (text.isEmpty() || m_image.isNull())
        return;
    ownPicture();
    // Painted through a view of the picture's pixels: a painter on the
    // picture itself would leave Qt's paint engine (some kilobytes in a
    // dozen blocks) attached to it for as long as the picture lives.
    QImage view(m_image.bits(), m_image.width(), m_image.height(), m_image.bytesPerLine(), m_image.format());
    QPainter p(&view);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(m_font);
    p.setPen(colour);
    QFontMetricsF fm(m_font, &view);
    p.drawText(QPointF(toPixel(x), toPixel(y) + fm.ascent()), text);
}

double Surface::textWidth(const QString& text) const
{
    QFontMetricsF fm(m_font);
    return fm.horizontalAdvance(text);
}

double Surface::textHeight(const QString&) const
{
    QFontMetricsF fm(m_font);
    return fm.height();
}

QColor Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return QColor();
    return QColor(m_image.pixel(x, y));
}

void Surface::setPixel(int x, int y, const QColor& colour) { plot(x, y, colour.rgb()); }

} // namespace platform
