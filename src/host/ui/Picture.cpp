/*
 * A sprite is rasterised for the device pixels it covers and handed to the scene graph as a
 * texture. Changes of sprite, look, size or density pass through `Invalidate`, which marks the
 * pixels stale and asks for an update; `updatePaintNode` then calls `Repaint` if the item is
 * visible. `Repaint` gets its image from `Painted`, which wraps `Paint`, or from a table shared by
 * kept pictures that look alike. `Prepare` runs the same step early, while the item is hidden.
 */
#include "host/ui/Picture.h"

#include "host/App.h"
#include "host/PerApp.h"
#include "host/PlatformLog.h"
#include "host/scene/Window.h"

#include <QHash>
#include <QPainter>
#include <QSGImageNode>

#include <array>
#include <span>

namespace Host {
namespace {

// No renderer smooths the edge of a turned image, but each blends it into a transparent rim.
constexpr QMargins kClearRim{1, 1, 1, 1};

// 32 KiB at four bytes a pixel: 90 by 90 (32,400 bytes) stays, 91 by 91 (33,124) goes.
constexpr qsizetype kBytesKeptWhileHidden = 32 << 10;

// The pixels of kept pictures, by look. The light behind each result is one picture drawn alike in several places.
struct Looks {
    QHash<QString, QImage> byLook;
};

QHash<QString, QImage>& KeptLooks() {
    return Host::PerApp<Looks>().byLook;
}

// Only the table holds those pixels.
void ForgetUnusedLooks() {
    // Detached means that nothing else shares the entry's pixels. A null image never counts as
    // detached, so it is tested apart.
    KeptLooks().removeIf([](const auto& look) { return look.value().isNull() || look.value().isDetached(); });
}

QImage Tinted(QImage image, const QColor& color) {
    const QRgb tint = qPremultiply(color.rgba());
    // Opaque rasters may arrive as RGB32, but the loop writes premultiplied pixels with alpha.
    // `scanLine` detaches, so a cached raster that shares these pixels stays untouched.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                          qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    return image;
}

// Stretches the middle of the source and keeps its corners.
QImage NineSliced(const QImage& source, int border, QSize pixels) {
    const auto cuts = [border](int length) {
        // Leaves the middle at least one pixel: with a length of 10 and a border of 6 the edge is
        // 4, and the cuts are 0, 4, 6 and 10.
        const int edge = std::min(border, (length - 1) / 2);
        return std::array{0, edge, length - edge, length};
    };
    const auto cell = [](const auto& xs, const auto& ys, int x, int y) {
        return QRect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
    };
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.drawImage(cell(cuts(pixels.width()), cuts(pixels.height()), x, y), source,
                              cell(cuts(source.width()), cuts(source.height()), x, y));
    return Finished(painter, image);
}

} // namespace

REGISTER_COMPONENT(Picture);

Picture::Picture(QQuickItem* parent) : Component(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::Invalidate);
    connect(this, &Picture::antialiasingChanged, this, &Picture::Invalidate);
    connect(&App::Instance().GetWindow(), &Window::pixelsPerUnitChanged, this, &Picture::Invalidate);
}

void Picture::SetSprite(Sprite sprite) {
    if (sprite == m_sprite)
        return;
    m_sprite = std::move(sprite);
    // A sprite set directly has no source, so `LookKey` stays empty and its pixels are not shared.
    m_source.clear();
    setImplicitSize(m_sprite.NaturalSize().width(), m_sprite.NaturalSize().height());
    Invalidate();
    Q_EMIT spriteChanged();
}

void Picture::SetSource(const QString& source) {
    Sprite sprite;
    for (const QString& path : source.split('+', Qt::SkipEmptyParts)) {
        const Sprite layer = Sprite::Load(path.toStdString());
        if (!layer)
            PlatformLog::WriteError(LogType::Error, "there is no picture " + path.toStdString());
        // The first path lies lowest; a missing layer is logged and adds nothing.
        sprite = sprite.Under(layer);
    }
    SetSprite(sprite);
    // Comes after `SetSprite`, which clears it.
    m_source = source;
}

void Picture::SetColor(const QColor& color) {
    if (std::exchange(m_color, color) != color)
        Q_EMIT lookChanged();
}

void Picture::SetDetail(double detail) {
    if (std::exchange(m_detail, detail) != detail)
        Q_EMIT lookChanged();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    if (now.size() != before.size())
        Invalidate();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    Component::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    if (!isVisible() && !m_isKeptWhileHidden && m_image.sizeInBytes() > kBytesKeptWhileHidden)
        m_image = {};
    // Dropped pixels count as stale, so that `Prepare` or the next showing draws them again.
    if (m_stale || m_image.isNull())
        Invalidate();
}

void Picture::Invalidate() {
    m_stale = true;
    update();
}

QRectF Picture::PaintedRect() const {
    if (m_fillMode != Fit)
        return boundingRect();
    // A 100 by 50 sprite in a 200 by 200 item gets 200 by 100, with 50 units free above and below.
    QRectF rect({}, m_sprite.NaturalSize().scaled(size(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    return rect;
}

double Picture::Density() const {
    return App::Instance().GetWindow().PixelsPerUnit() * m_detail;
}

QImage Picture::Paint() const {
    const double density = Density();
    const QSize pixels = (PaintedRect().size() * density).toSize();
    if (m_sprite.IsNull() || pixels.isEmpty())
        return {};

    QImage image;
    if (m_fillMode == Crop) {
        // A 100 by 50 sprite covering 80 by 80 pixels is laid out as 160 by 80, of which the
        // middle is drawn.
        const QSize whole = m_sprite.NaturalSize().scaled(pixels, Qt::KeepAspectRatioByExpanding).toSize();
        image = m_sprite.Render(pixels, whole);
    } else if (m_border > 0) {
        // The source is drawn at its natural size and the same density, so its border has as many
        // pixels as the target's and the corners are not scaled, unless a side is too short for
        // them.
        image = NineSliced(m_sprite.Render((m_sprite.NaturalSize() * density).toSize()), qRound(m_border * density),
                           pixels);
    } else {
        image = m_sprite.Render(pixels);
    }
    return m_color == Qt::white ? image : Tinted(image, m_color);
}

QImage Picture::Painted() const {
    QImage image = Paint();
    if (!antialiasing() || image.isNull())
        return WithoutAlphaIfOpaque(std::move(image));
    // The copy reaches one pixel past each edge, and Qt fills what lies outside with zeros. That
    // is clear only in a format with alpha, hence the conversion first.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(image.rect() + kClearRim);
}

QString Picture::LookKey() const {
    if (!m_isKeptWhileHidden || m_source.isEmpty())
        return {};
    const QSize pixels = (PaintedRect().size() * Density()).toSize();
    return QString("%1 %2x%3 %4 %5 %6 %7")
        .arg(m_source)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(m_fillMode)
        .arg(m_border * Density())
        .arg(m_color.name(QColor::HexArgb))
        .arg(antialiasing());
}

void Picture::Repaint() {
    // Lets go of the old pixels first, so that a look which only this picture used can be swept
    // out below.
    m_image = {};
    if (const QString look = LookKey(); look.isEmpty()) {
        m_image = Painted();
    } else {
        // Sweeps before the lookup: a new entry starts null and would be removed while the
        // reference to it is still in use.
        ForgetUnusedLooks();
        QImage& shared = KeptLooks()[look];
        if (shared.isNull())
            shared = Painted();
        m_image = shared;
    }
    m_stale = false;
}

qsizetype Picture::Prepare(Showing showing) {
    if (!m_stale || isVisible())
        return 0;
    Repaint();
    const qsizetype pixels = qsizetype(m_image.width()) * m_image.height();
    if (showing == Showing::Later && !m_isKeptWhileHidden && m_image.sizeInBytes() > kBytesKeptWhileHidden) {
        m_image = {};
        m_stale = true;
    } else {
        // Showing it asks for no drawing, so the pixels are handed over now.
        update();
    }
    return pixels;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Nothing is rasterised until it is really drawn, unless prepared. The main thread stands still meanwhile, so the
    // caches are safe.
    if (m_stale && isVisible())
        Repaint();
    // The node owns its texture, so deleting it frees both; a null image then leaves the item
    // without a node.
    delete old;
    if (m_image.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(m_image.rect());
    // The rim is in pixels and the rect in units: at density 2 it adds half a unit on each side,
    // so the image still maps pixel to pixel.
    node->setRect(PaintedRect() + QMarginsF(antialiasing() ? kClearRim : QMargins()) / Density());
    return node;
}

} // namespace Host
