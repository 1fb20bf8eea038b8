#pragma once
// A widget that shows a persistent Surface. Its owner draws into surface();
// the paint handler only copies the image. The surface follows the widget's
// size (keeping what is drawn).
#include "platform/Surface.h"

#include <QWidget>

class QPainter;

namespace platform {

class SurfaceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

protected:
    // For a class that gives the widget its size at once: the picture is
    // left empty until then (Qt's default size of a new child would cost a
    // picture per widget that is thrown away straight after).
    struct SizedLater
    {
    };
    SurfaceWidget(QWidget* parent, SizedLater);

public:

    Surface& surface() { return m_surface; }
    const Surface& surface() const { return m_surface; }
    // Brings the surface to the widget's current size now (a resize of a
    // hidden widget reaches resizeEvent only later).
    void syncSurfaceSize();
    // Brings the surface to the widget's current size, all background, for
    // an owner that draws the whole picture afresh.
    void resetSurface();

protected:
    // The size the picture needs: the whole widget unless a class knows
    // that less of it can be seen.
    virtual QSize pictureSize() const { return size(); }
    // Draws on the screen over the copied picture, leaving the picture as
    // it is (a focus frame).
    virtual void paintOver(QPainter& painter) { (void)painter; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Surface m_surface;
};

} // namespace platform
