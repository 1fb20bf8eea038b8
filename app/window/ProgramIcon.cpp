/*
 * Draws the program icon with QPainter on a 64 x 64 plan scaled to the requested size, and wraps
 * it in an icon engine. The engine draws an offered size the first time it is needed, keeps it per
 * size and scales it to whatever size is actually asked for.
 */
#include "app/window/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <map>

namespace app {

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64 x 64 plan.
    p.scale(size / 64.0, size / 64.0);

    // The designed window.
    const QRectF frame(4, 8, 52, 46);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 3, 3);
    // The title bar: the frame's upper part.
    QPainterPath outline;
    outline.addRoundedRect(frame, 3, 3);
    QPainterPath top;
    top.addRect(QRectF(4, 8, 52, 10));
    // The title bar is the rounded frame cut down to its top 10 units, so its upper corners keep
    // the frame's rounding; the outline is stroked again afterwards because the fill covers part
    // of it.
    p.fillPath(outline.intersected(top), QColor(40, 90, 170));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 3, 3);

    // The canvas grid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 190));
    // Dots every 6 units: 5 rows from y 22 to 46 and 8 columns from x 8 to 50.
    for (int y = 22; y < 52; y += 6)
        for (int x = 8; x < 54; x += 6)
            p.drawEllipse(QPointF(x, y), 0.6, 0.6);

    // A label, a text field and a button.
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(9, 23, 16, 3));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 30, 38, 7));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(215, 215, 215));
    p.drawRoundedRect(QRectF(9, 42, 18, 8), 1.5, 1.5);

    // The pencil across the lower right corner.
    p.translate(50, 44);
    p.rotate(45);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(QColor(240, 180, 40));
    p.drawRect(QRectF(-3, -16, 6, 20));
    p.setBrush(QColor(235, 120, 120));
    p.drawRect(QRectF(-3, -19, 6, 3));
    QPainterPath tip;
    tip.moveTo(-3, 4);
    tip.lineTo(3, 4);
    tip.lineTo(0, 10);
    tip.closeSubpath();
    p.setBrush(QColor(245, 220, 180));
    p.drawPath(tip);
    return image;
}

namespace {

// Draws the icon at the offered size nearest above the size asked for (the
// largest when none is), once per size.
class ProgramIconEngine : public QIconEngine
{
public:
    explicit ProgramIconEngine(std::vector<int> sizes) : m_sizes(std::move(sizes))
    {
        // Sorted so that lower_bound finds the smallest offered size not below the request.
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.empty() || size.isEmpty())
            return QPixmap();
        const int wanted = std::min(size.width(), size.height());
        const auto at = std::lower_bound(m_sizes.begin(), m_sizes.end(), wanted);
        // With sizes 16, 32 and 48, a request of 20 draws 32 and scales it down to 20; a request
        // of 64 falls past the end, takes 48, the largest, and scales it up.
        const int side = at == m_sizes.end() ? m_sizes.back() : *at;
        // Each side is drawn once and kept in m_drawn; a null pixmap marks a side not drawn yet.
        QPixmap& drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(drawProgramIcon(side));
        return side == wanted ? drawn : drawn.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    // A clone starts with no drawn sizes and draws its own on demand.
    QIconEngine* clone() const override { return new ProgramIconEngine(m_sizes); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    std::vector<int> m_sizes;
    std::map<int, QPixmap> m_drawn;
};

} // namespace

QIcon programIcon(const std::vector<int>& sizes) { return QIcon(new ProgramIconEngine(sizes)); }

} // namespace app
