// The app's window: one portrait canvas, scaled to fit and letterboxed, with the scenes below and overlays above.
// The bands beside it show what the scene asks for, or black, and what reaches past the canvas of a scene that opens
// them.
#pragma once

#include <QQuickWindow>

#include <optional>

namespace Host {

class Window : public QQuickWindow {
    Q_OBJECT

public:
    static constexpr double kCanvasWidth = 1080;
    static constexpr double kShortestCanvas = 1920;
    static constexpr double kTallestCanvas = 2520;

    // Without a size it opens as large as fits the desktop.
    explicit Window(std::optional<QSize> size);

    QQuickItem* Canvas() const { return m_canvas; }
    QQuickItem* SceneRoot() const { return m_sceneRoot; }

    // The parent of what survives a change of scene. Its children are ordered by their z.
    QQuickItem* PersistentRoot() const { return m_persistentRoot; }

    // The parent of what the scenes show in the bands beside the canvas (`Backdrop`), under the canvas. It covers the
    // window, and as much as the screen, so that resizing the window does not draw it again; it is shown only while
    // the canvas leaves bands.
    QQuickItem* BackdropRoot() const { return m_backdropRoot; }

    // Device pixels to one canvas unit.
    double PixelsPerUnit() const;

    // The whole window in canvas units: it reaches past the canvas where there are bands.
    QRectF Reach() const;

    // While a scene that draws over its bands is loaded, the canvas no longer cuts off what reaches past it: such a
    // scene keeps in an item of its own that clips whatever must stay within the canvas. Counted, since the next
    // scene arrives before the last one goes.
    void OpenBands(bool open);
    bool AreBandsOpen() const { return m_openBands > 0; }

    static bool IsBackKey(const QEvent& event);

    // Destroys every item at once.
    void Clear();

Q_SIGNALS:
    void backPressed();
    void closeRequested();
    void pixelsPerUnitChanged();
    // The canvas has moved or been scaled within the window.
    void reachChanged();

private:
    bool event(QEvent* event) override;
    void FitCanvas();

    QQuickItem* m_canvas;
    QQuickItem* m_sceneRoot;
    QQuickItem* m_persistentRoot;
    QQuickItem* m_backdropRoot;
    int m_openBands = 0;
};

} // namespace Host
