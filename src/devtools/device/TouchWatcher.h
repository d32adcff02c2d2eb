// Sees the touches and keys that reach the window, and takes none of them. A mouse click counts as a touch.
#pragma once

#include <QObject>
#include <QPointF>

#include <limits>

class QTouchEvent;

class TouchWatcher : public QObject {
    Q_OBJECT

public:
    TouchWatcher();

    int TouchCount() const { return m_touchCount; }

    // Whether a point, in pixels from the window's top-left corner, lies on a developer tool's panel or button.
    static bool IsOnDeveloperTool(QPointF position);

Q_SIGNALS:
    // The first finger went down, so many pixels from the window's top-left corner, wherever the canvas lies in it.
    // The count rises with each quick tap on the same spot.
    void tapped(QPointF position, int tapCount);
    void touchCountChanged();
    void keyPressed(int key);

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void OnTouch(const QTouchEvent& event);
    void OnFirstTouch(QPointF position);
    void SetTouchCount(int count);

    int m_touchCount = 0;
    int m_tapCount = 0;
    double m_lastTapTime = std::numeric_limits<double>::lowest();
    QPointF m_lastTapPosition;
};
