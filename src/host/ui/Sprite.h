// A picture that can be drawn sharply at any size: SVG files laid over each other, or a bitmap.
#pragma once

#include <QImage>
#include <QStringList>

#include <filesystem>
#include <string_view>

namespace Host {

// Where a cut of that many pixels starts, in the middle of the whole.
QPoint CroppedCorner(QSize whole, QSize pixels);

// Ends the painting, and gives the pixels without the working memory that a painted image would keep for good.
QImage Finished(QPainter& painter, const QImage& image);

// The software renderer would keep a copy of an opaque picture without its alpha, which for the felt is 2 to 3 MiB;
// told that it has none, it shares the picture's pixels. Only an image that nothing else holds is changed in place.
QImage WithoutAlphaIfOpaque(QImage image);

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(QImage bitmap) : m_bitmap(std::move(bitmap)) {}

    // The SVG file at a path below assets/, given without its ending. Null when there is none.
    static Sprite Load(std::string_view path);

    // This sprite with another drawn on top, as a card's frame lies over its motif.
    Sprite Under(const Sprite& top) const;

    bool IsNull() const { return m_files.isEmpty() && m_bitmap.isNull(); }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const Sprite& other) const = default;

    // The lowest file's name without its ending, such as "card_12".
    std::string Name() const;
    QSizeF NaturalSize() const;

    // Each picture is rasterised once per pixel size and then comes from a cache.
    QImage Render(QSize pixels) const;
    // The middle of the sprite drawn at the size `whole`, cut to `pixels`, without drawing or keeping the rest.
    QImage Render(QSize pixels, QSize whole) const;
    // The richest pictures are also kept in this folder for the next run; none are with an empty path. A new folder
    // forgets the rasters held in memory.
    static void KeepRastersIn(const std::filesystem::path& folder);

private:
    QStringList m_files;
    QImage m_bitmap;
};

} // namespace Host
