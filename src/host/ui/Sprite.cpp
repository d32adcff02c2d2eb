#include "host/ui/Sprite.h"

#include "host/Assets.h"
#include "host/PerApp.h"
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

namespace Host {
namespace {

// What a table draws again and again: the cards and the calls of the effects, the sheets' money and titles.
constexpr qsizetype kKeptRasterBytesInMemory = 6 << 20;
constexpr qsizetype kParsedFilesKept = 6;
// Only the richest pictures take long enough to draw to be worth keeping between runs; the oldest go first.
constexpr qint64 kKeptSvgBytes = 64 << 10;
constexpr qint64 kKeptRasterBytes = 64 << 20;
constexpr std::array<char, 4> kRasterMark{'G', 'S', 'R', '1'};

struct RasterHeader {
    std::array<char, 4> mark = kRasterMark;
    qint32 width = 0;
    qint32 height = 0;
};

struct Rasters {
    QCache<QString, QImage> kept{kKeptRasterBytesInMemory};
};

// Shipped files never change, so these may outlive one run of the app.
struct Caches {
    QCache<QString, QSvgRenderer> parsed{kParsedFilesKept};
    QHash<QString, QSizeF> sizes;
    QString keptFolder;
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

// Names a raster by what it is drawn from, so that a changed file is drawn anew.
QString KeptRasterPath(const QStringList& files, QSize pixels) {
    const QString& folder = TheCaches().keptFolder;
    if (folder.isEmpty())
        return {};
    qint64 bytes = 0;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QString("%1x%2").arg(pixels.width()).arg(pixels.height()).toUtf8());
    for (const QString& file : files) {
        const QFileInfo info(file);
        bytes += info.size();
        hash.addData(
            QString(" %1 %2 %3").arg(file).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).toUtf8());
    }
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
    if (file.size() != qint64(sizeof header) + bytes ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header || header.mark != kRasterMark ||
        QSize(header.width, header.height) != pixels ||
        file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    return image;
}

void PruneKeptRasters(const QString& folder) {
    qint64 total = 0;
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
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    if (!ReplaceFile(path, bytes))
        PruneKeptRasters(QFileInfo(path).path());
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

const QImage* KeptRasters::Find(const QString& look) {
    return PerApp<Rasters>().kept.object(look);
}

void KeptRasters::Keep(const QString& look, const QImage& image) {
    PerApp<Rasters>().kept.insert(look, new QImage(image), image.sizeInBytes());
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

void Sprite::KeepRastersIn(const std::filesystem::path& folder) {
    const QString kept = folder.empty() ? QString() : ToQString(folder.native());
    if (std::exchange(TheCaches().keptFolder, kept) != kept)
        PerApp<Rasters>().kept.clear();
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
    if (const QImage* cached = KeptRasters::Find(key))
        return *cached;
    const QString keptPath = KeptRasterPath(m_files, pixels);
    QImage image = keptPath.isEmpty() ? QImage() : ReadRaster(keptPath, pixels);
    if (image.isNull()) {
        image = Rasterise(m_files, pixels);
        if (!keptPath.isEmpty())
            KeepRaster(keptPath, image);
    }
    KeptRasters::Keep(key, image);
    return image;
}

} // namespace Host
