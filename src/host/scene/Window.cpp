/*
 * Builds the window's four root items and keeps them fitted to its size. FitCanvas does the
 * fitting: the constructor runs it once, then each change of width, height or screen does, and its
 * two signals tell of the result. PixelsPerUnit and Reach store nothing; they read the scale and
 * place it gave the canvas. The event override keeps back keys to itself and hands the rest on to
 * Qt.
 */
#include "host/scene/Window.h"

#include "host/scene/Component.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace Host {
namespace {

// Leaves room for the title bar and the window's border.
constexpr double kShareOfDesktop = 0.92;

QSize LargestFitting(const QScreen& screen) {
    const QSizeF canvas(Window::kCanvasWidth, Window::kShortestCanvas);
    return canvas.scaled(QSizeF(screen.availableSize()) * kShareOfDesktop, Qt::KeepAspectRatio).toSize();
}

QQuickItem* NewItem(const char* name, QQuickItem* parent) {
    auto* item = new QQuickItem(parent);
    item->setObjectName(name);
    return item;
}

} // namespace

Window::Window(std::optional<QSize> size)
    : m_canvas(NewItem("Canvas", contentItem())), m_sceneRoot(NewItem("Scenes", m_canvas)),
      m_persistentRoot(NewItem("Persistent", m_canvas)), m_backdropRoot(NewItem("Backdrop", contentItem())) {
    setColor(Qt::black);
    m_backdropRoot->setZ(-1);
    // FitCanvas places the canvas by its top left corner, which scaling about the default centre
    // would shift.
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    m_canvas->setClip(true);
    // What outlasts a scene stays within the canvas even while a scene opens the bands.
    m_persistentRoot->setClip(true);
    resize(size.value_or(LargestFitting(*screen())));
    FitCanvas();
    connect(this, &QWindow::widthChanged, this, &Window::FitCanvas);
    connect(this, &QWindow::heightChanged, this, &Window::FitCanvas);
    connect(this, &QWindow::screenChanged, this, &Window::pixelsPerUnitChanged);
    connect(this, &QWindow::screenChanged, this, &Window::FitCanvas);
}

double Window::PixelsPerUnit() const {
    return m_canvas->scale() * effectiveDevicePixelRatio();
}

QRectF Window::Reach() const {
    return m_canvas->mapRectFromScene(QRectF(QPointF(), size()));
}

void Window::OpenBands(bool open) {
    m_openBands += open ? 1 : -1;
    m_canvas->setClip(!AreBandsOpen());
    Q_EMIT reachChanged();
}

void Window::Clear() {
    for (const QQuickItem* root : {m_sceneRoot, m_persistentRoot})
        std::ranges::for_each(root->childItems(), Destroy);
    // Carries out at once the deletions that deleteLater has put off, which would otherwise wait
    // for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Window::IsBackKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // A key held down counts once; its repeats go on to Qt like other keys.
    return !key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back);
}

bool Window::event(QEvent* event) {
    if (IsBackKey(*event)) {
        Q_EMIT backPressed();
        return true;
    }
    if (event->type() == QEvent::Close)
        Q_EMIT closeRequested();
    return QQuickWindow::event(event);
}

void Window::FitCanvas() {
    if (size().isEmpty())
        return;
    // A window of 1080 by 2160 gets a canvas just as tall, and no bands. One of 1920 by 1080 asks
    // for a height of 607.5, is raised to 1920 and then scaled by 0.5625, which leaves a band of
    // about 656 on either side.
    const QSizeF canvas(kCanvasWidth, std::clamp(kCanvasWidth * height() / width(), kShortestCanvas, kTallestCanvas));
    const double scale = std::min(width() / canvas.width(), height() / canvas.height());
    for (QQuickItem* item : {m_canvas, m_sceneRoot, m_persistentRoot})
        item->setSize(canvas);
    m_canvas->setScale(scale);
    m_canvas->setPosition(QPointF(width() - canvas.width() * scale, height() - canvas.height() * scale).toPoint() / 2);
    const QSize covered = size().expandedTo(screen() ? screen()->size() : size());
    m_backdropRoot->setSize(covered);
    m_backdropRoot->setPosition(QPoint(width() - covered.width(), height() - covered.height()) / 2);
    // Compared in whole pixels, so that a fraction lost in scaling does not count as a band.
    m_backdropRoot->setVisible((canvas * scale).toSize() != size());
    Q_EMIT pixelsPerUnitChanged();
    Q_EMIT reachChanged();
}

} // namespace Host
