// The app's window: one portrait canvas, scaled to fit and letterboxed, with the scenes below and overlays above.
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

    // Device pixels to one canvas unit.
    double PixelsPerUnit() const;

    static bool IsBackKey(const QEvent& event);

    // Destroys every item at once.
    void Clear();

Q_SIGNALS:
    void backPressed();
    void closeRequested();
    void pixelsPerUnitChanged();

private:
    bool event(QEvent* event) override;
    void FitCanvas();

    QQuickItem* m_canvas;
    QQuickItem* m_sceneRoot;
    QQuickItem* m_persistentRoot;
};

} // namespace Host
