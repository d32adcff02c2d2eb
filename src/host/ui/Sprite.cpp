/*
 * Sprites are drawn at an exact pixel size, and the results from SVG files are kept at two levels.
 * `Render` looks in the memory cache, then, for large input, in the kept folder, and only then has
 * `Rasterise` draw the files, lowest first; a raster read or drawn this way goes into the memory
 * cache. Bitmaps are scaled on each call and bypass both. The caches are shared by all sprites and
 * take no lock, so calls from different threads must not overlap.
 */
#include "host/ui/Sprite.h"

#include "host/Assets.h"
#include "host/Text.h"
#include "host/store/WholeFile.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <array>
#include <span>

namespace Host {
namespace {

// Counted in bytes: a raster above 4 MiB, more than 1024 by 1024 pixels, is not held at all.
constexpr qsizetype kRasterCacheBytes = 4 << 20;
constexpr qsizetype kParsedFilesKept = 6;
// Only the richest pictures take long enough to draw to be worth keeping between runs; the oldest go first.
constexpr qint64 kKeptSvgBytes = 64 << 10;
constexpr qint64 kKeptRasterBytes = 64 << 20;
// A file with another mark is refused and drawn anew, so a change of the file layout needs a new
// mark.
constexpr std::array<char, 4> kRasterMark{'G', 'S', 'R', '1'};

struct RasterHeader {
    std::array<char, 4> mark = kRasterMark;
    qint32 width = 0;
    qint32 height = 0;
};

// Shipped files never change, so these may outlive one run of the app.
struct Caches {
    QCache<QString, QImage> rasters{kRasterCacheBytes};
    QCache<QString, QSvgRenderer> parsed{kParsedFilesKept};
    QHash<QString, QSizeF> sizes;
    QString keptFolder;
};

Caches& TheCaches() {
    static auto* caches = new Caches;
    return *caches;
}

// The reference holds only until later calls push the file out of the cache, so use it at once.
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
    // "0 0 64 32" gives 64 by 32. When the box is missing or separated by commas alone, Qt parses
    // the whole file instead.
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : Parsed(path).viewBoxF().size();
}

// Names a raster by what it is drawn from, so that a changed file is drawn anew.
QString KeptRasterPath(const QStringList& files, QSize pixels, QSize whole) {
    const QString& folder = TheCaches().keptFolder;
    if (folder.isEmpty())
        return {};
    qint64 bytes = 0;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QString("%1x%2").arg(pixels.width()).arg(pixels.height()).toUtf8());
    if (whole != pixels)
        hash.addData(QString(" of %1x%2").arg(whole.width()).arg(whole.height()).toUtf8());
    for (const QString& file : files) {
        const QFileInfo info(file);
        bytes += info.size();
        hash.addData(
            QString(" %1 %2 %3").arg(file).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).toUtf8());
    }
    // The files count together: 40 KiB and 30 KiB pass the limit of 64 KiB.
    if (bytes < kKeptSvgBytes)
        return {};
    return folder + '/' + hash.result().toHex() + ".raster";
}

// Null unless the file holds a whole raster of that size.
QImage ReadRaster(const QString& path, QSize pixels) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    RasterHeader header;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const qint64 bytes = image.sizeInBytes();
    // A raster of 100 by 50 needs 12 bytes of header and 20,000 of pixels. The size check turns
    // away a file cut short before anything is read.
    if (file.size() != qint64(sizeof header) + bytes ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header || header.mark != kRasterMark ||
        QSize(header.width, header.height) != pixels ||
        file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    return image;
}

void PruneKeptRasters(const QString& folder) {
    qint64 total = 0;
    // Sorted newest first, so once the total passes the limit, that file and the older ones after
    // it go.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.raster"}, QDir::Files, QDir::Time)) {
        total += file.size();
        if (total > kKeptRasterBytes)
            QFile::remove(file.filePath());
    }
}

// A folder that cannot be written to only means drawing again next time.
void KeepRaster(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).path());
    const RasterHeader header{.width = image.width(), .height = image.height()};
    // Header and pixels are written as they lie in memory, in the order in which `ReadRaster`
    // takes them.
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    if (!ReplaceFile(path, bytes))
        PruneKeptRasters(QFileInfo(path).path());
}

// The middle of the sprite drawn at the size `whole`, as much of it as fits in `pixels`.
QImage Rasterise(const QStringList& files, QSize pixels, QSize whole) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // For 80 by 80 out of 160 by 80 the corner is (40, 0): the drawing shifts left by 40, and the
    // image's edges cut off the rest.
    painter.translate(-Host::CroppedCorner(whole, pixels));
    for (const QString& file : files)
        Parsed(file).render(&painter, QRectF(QPointF(), whole));
    return Finished(painter, image);
}

} // namespace

QPoint CroppedCorner(QSize whole, QSize pixels) {
    return QPoint(whole.width() - pixels.width(), whole.height() - pixels.height()) / 2;
}

QImage Finished(QPainter& painter, const QImage& image) {
    painter.end();
    return image.copy();
}

QImage WithoutAlphaIfOpaque(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return image;
    for (int y = 0; y < image.height(); ++y)
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width()))
            if (qAlpha(pixel) != 255)
                return image;
    // At alpha 255, premultiplied and plain colours have the same bits, so the pixels need no
    // conversion.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite;
    if (const QString file = ToQString(Assets::Path(path).native()) + ".svg"; QFileInfo::exists(file))
        sprite.m_files << file;
    return sprite;
}

Sprite Sprite::Under(const Sprite& top) const {
    Sprite both = *this;
    // The lowest file stays first; `Name` and `NaturalSize` go by it alone.
    both.m_files << top.m_files;
    return both;
}

void Sprite::KeepRastersIn(const std::filesystem::path& folder) {
    const QString kept = folder.empty() ? QString() : ToQString(folder.native());
    // Otherwise `Render` would find old rasters in memory and neither look in the new folder nor
    // write to it.
    if (std::exchange(TheCaches().keptFolder, kept) != kept)
        TheCaches().rasters.clear();
}

std::string Sprite::Name() const {
    return QFileInfo(m_files.value(0)).completeBaseName().toStdString();
}

QSizeF Sprite::NaturalSize() const {
    if (m_files.isEmpty())
        return m_bitmap.size();
    // A new entry starts as an invalid size, so a valid one is read from the file just once.
    // `ViewBoxSize` adds nothing to this table, so the reference stays good.
    QSizeF& size = TheCaches().sizes[m_files.front()];
    if (!size.isValid())
        size = ViewBoxSize(m_files.front());
    return size;
}

QImage Sprite::Render(QSize pixels) const {
    return Render(pixels, pixels);
}

QImage Sprite::Render(QSize pixels, QSize whole) const {
    if (IsNull() || pixels.isEmpty())
        return {};
    if (m_files.isEmpty()) {
        const QImage scaled = m_bitmap.scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return whole == pixels ? scaled : scaled.copy({CroppedCorner(whole, pixels), pixels});
    }

    // The files keep their order in the key, as the same layers stacked otherwise look different.
    // `whole` joins only when it differs, so an uncropped raster has one key through either
    // overload.
    QString key = QString("%1x%2 ").arg(pixels.width()).arg(pixels.height()) + m_files.join(' ');
    if (whole != pixels)
        key += QString(" of %1x%2").arg(whole.width()).arg(whole.height());
    auto& rasters = TheCaches().rasters;
    if (const QImage* cached = rasters.object(key))
        return *cached;
    const QString keptPath = KeptRasterPath(m_files, pixels, whole);
    QImage image = keptPath.isEmpty() ? QImage() : ReadRaster(keptPath, pixels);
    // Null when nothing is kept for this raster or `ReadRaster` refused the file.
    if (image.isNull()) {
        image = Rasterise(m_files, pixels, whole);
        if (!keptPath.isEmpty())
            KeepRaster(keptPath, image);
    }
    // Told here, while the cache is the only holder, so that the pictures drawn from it share its pixels.
    image = WithoutAlphaIfOpaque(std::move(image));
    // The cache owns this object, which shares the pixels, and deletes it at once if it is too
    // large. So `image` is returned, not what the cache holds.
    rasters.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Host
