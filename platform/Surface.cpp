#include "platform/Surface.h"

#include "platform/Bitmaps.h"
#include "platform/Rounding.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cstdlib>

namespace platform {

QFont defaultSurfaceFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

namespace {

// A widget can be made far larger than any screen (a damaged project file, a
// slip in the property grid). Its picture is kept only up to this many
// pixels a side, and drawing beyond that is clipped: a picture of the full
// size would take gigabytes.
constexpr int MaxSide = 4096;

int sideLength(int n) { return qBound(0, n, MaxSide); }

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
}

void Surface::resize(int width, int height)
{
    width = sideLength(width);
    height = sideLength(height);
    if (width == m_image.width() && height == m_image.height())
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(m_background);
    if (!m_image.isNull() && width > 0 && height > 0) {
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

void Surface::clear() { m_image.fill(m_background); }

void Surface::plot(int x, int y, QRgb rgb)
{
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = rgb;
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
    while (!(x == ex && y == ey)) {
        plot(x, y, rgb);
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
    if (filled) {
        for (int y = ct; y <= cb; ++y)
            for (int x = cl; x <= cr; ++x)
                plot(x, y, rgb);
        return;
    }
    for (int x = cl; x <= cr; ++x) {
        plot(x, t, rgb);
        plot(x, b, rgb);
    }
    for (int y = ct; y <= cb; ++y) {
        plot(l, y, rgb);
        plot(r, y, rgb);
    }
}

void Surface::drawImage(const QImage& image, double x, double y, double width, double height)
{
    if (image.isNull() || m_image.isNull())
        return;
    int w = width < 0 ? image.width() : toPixel(width);
    int h = height < 0 ? image.height() : toPixel(height);
    if (w <= 0 || h <= 0)
        return;
    if (qint64(w) * h > qint64(MaxSide) * MaxSide) {
        // Stretched far beyond any surface: the painter samples only the
        // part that is seen instead of a stretched copy of gigabytes.
        QPainter p(&m_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRect(toPixel(x), toPixel(y), w, h), image.convertToFormat(QImage::Format_RGB32));
        return;
    }
    QImage src = (w == image.width() && h == image.height())
                     ? image
                     : image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(toPixel(x), toPixel(y), src.convertToFormat(QImage::Format_RGB32));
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
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(m_font);
    p.setPen(colour);
    QFontMetricsF fm(m_font, &m_image);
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
