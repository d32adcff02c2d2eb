#include "host/ui/Sprite.h"

#include "host/Assets.h"
#include "host/Text.h"

#include <QCache>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace Host {
namespace {

constexpr qsizetype kRasterCacheBytes = 4 << 20;
constexpr qsizetype kParsedFilesKept = 6;

// Shipped files never change, so these may outlive one run of the app.
struct Caches {
    QCache<QString, QImage> rasters{kRasterCacheBytes};
    QCache<QString, QSvgRenderer> parsed{kParsedFilesKept};
    QHash<QString, QSizeF> sizes;
};

Caches& TheCaches() {
    static auto* caches = new Caches;
    return *caches;
}

QSvgRenderer& Parsed(const QString& file) {
    auto& parsed = TheCaches().parsed;
    if (!parsed.contains(file))
        parsed.insert(file, new QSvgRenderer(file));
    return *parsed.object(file);
}

// Reads no further than the root element, since many pictures are laid out long before they are seen, or never seen.
QSizeF ViewBoxSize(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    const QStringList box = xml.attributes().value("viewBox").toString().split(' ');
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : Parsed(path).viewBoxF().size();
}

QImage Rasterise(const QStringList& files, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QString& file : files)
        Parsed(file).render(&painter);
    return Finished(painter, image);
}

} // namespace

QImage Finished(QPainter& painter, const QImage& image) {
    painter.end();
    return image.copy();
}

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite;
    if (const QString file = ToQString(Assets::Path(path).native()) + ".svg"; QFileInfo::exists(file))
        sprite.m_files << file;
    return sprite;
}

Sprite Sprite::Under(const Sprite& top) const {
    Sprite both = *this;
    both.m_files << top.m_files;
    return both;
}

std::string Sprite::Name() const {
    return QFileInfo(m_files.value(0)).completeBaseName().toStdString();
}

QSizeF Sprite::NaturalSize() const {
    if (m_files.isEmpty())
        return m_bitmap.size();
    QSizeF& size = TheCaches().sizes[m_files.front()];
    if (!size.isValid())
        size = ViewBoxSize(m_files.front());
    return size;
}

QImage Sprite::Render(QSize pixels) const {
    if (IsNull() || pixels.isEmpty())
        return {};
    if (m_files.isEmpty())
        return m_bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QString key = QString("%1x%2 ").arg(pixels.width()).arg(pixels.height()) + m_files.join(' ');
    auto& rasters = TheCaches().rasters;
    if (const QImage* cached = rasters.object(key))
        return *cached;
    QImage image = Rasterise(m_files, pixels);
    rasters.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Host
