#pragma once
// A persistent drawing surface: an image that keeps what is drawn on it.
// The owner's code draws into it; a widget's paint handler only copies it.
//
// Coordinates are real numbers in pixels; each is rounded to the nearest
// pixel, halves to the even neighbour, before it is used. A line paints its
// start point and not its end point; a box paints both corners. Nothing is
// antialiased.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace platform {

class Surface
{
public:
    // A widget can be made far larger than any screen (a damaged project
    // file, a slip in the property grid). Its picture is kept only up to
    // this many pixels a side, and drawing beyond that is clipped: a picture
    // of the full size would take gigabytes.
    static constexpr int MaxSide = 4096;

    Surface(int width = 0, int height = 0, QColor background = Qt::white);
    ~Surface();
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // Keeps what is drawn; new area takes the background colour. The
    // picture is kept up to 4096 pixels a side; drawing beyond is clipped.
    void resize(int width, int height);
    // The picture at the given size, all background: what resize() and
    // clear() give together, with each pixel written once.
    void resizeBlank(int width, int height);

    QColor background() const { return m_background; }
    void setBackground(const QColor& c) { m_background = c; }
    QColor foreground() const { return m_foreground; }
    void setForeground(const QColor& c) { m_foreground = c; }
    const QFont& font() const { return m_font; }
    void setFont(const QFont& f);
    void setFontSize(double points);

    void clear();
    void line(double x1, double y1, double x2, double y2, const QColor& colour);
    void box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled);
    // Draws a picture unmasked with its top-left corner at (x, y). A width or
    // height below 0 means the picture's own; otherwise the picture is
    // stretched or squeezed to it. A zero extent draws nothing.
    void drawImage(const QImage& image, double x, double y, double width = -1, double height = -1);
    // Draws a named bitmap of the registry (fails when the name is unknown).
    void drawBitmap(const QString& name, double x, double y, double width = -1, double height = -1);
    // Prints one line of text whose cell has its top-left corner at (x, y),
    // in the foreground colour or the given one.
    void print(double x, double y, const QString& text);
    void print(double x, double y, const QString& text, const QColor& colour);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    QColor pixel(int x, int y) const;
    void setPixel(int x, int y, const QColor& colour);
    const QImage& image() const { return m_image; }
    QImage& image()
    {
        ownPicture();
        return m_image;
    }

    // Shares the picture with the other surfaces whose picture is the same
    // pixel for pixel (the previews of like components); the next drawing
    // on a surface gives it its own copy again.
    void shareIdentical();
    bool isShared() const { return m_shared; }

private:
    // Direct access to the picture's rows for the pixel loops: the picture
    // is made writable once per drawing call, not once per pixel.
    struct Pixels
    {
        explicit Pixels(QImage& image);
        QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
        void plot(int x, int y, QRgb rgb) const
        {
            if (x >= 0 && y >= 0 && x < width && y < height)
                row(y)[x] = rgb;
        }
        uchar* bits;
        qsizetype stride;
        int width, height;
    };
    void plot(int x, int y, QRgb rgb);
    // Leaves the shared pictures before the picture is changed.
    void ownPicture();
    // Whether every pixel is known to be the background colour: a clear
    // of such a picture has nothing left to do.
    bool isBlank() const { return m_blank && m_blankRgb == m_background.rgb(); }
    void markBlank()
    {
        m_blank = true;
        m_blankRgb = m_background.rgb();
    }

    QImage m_image;
    bool m_blank = false;
    QRgb m_blankRgb = 0;
    bool m_shared = false;
    size_t m_shareKey = 0;
    QColor m_background;
    QColor m_foreground = Qt::black;
    QFont m_font;
};

// The default font of previews and controls.
QFont defaultSurfaceFont();
// The font of the designer's dialogs: the same face and size, smoothed.
QFont dialogFont();

} // namespace platform
