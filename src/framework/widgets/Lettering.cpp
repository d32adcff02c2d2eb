#include "framework/widgets/Lettering.h"

#include "host/PerApp.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>

namespace {

// The same calls and figures come back game after game, and their outlines take longer to draw than anything else on
// the table, so the letterings drawn last are kept by look. The cards' rasters would push them out of a cache shared
// with the sprites, and an effect would outline its call again (measured: 3 ms more on the effects' slowest frames).
constexpr qsizetype kKeptBytes = 4 << 20;

struct KeptLetterings {
    QCache<QString, QImage> looks{kKeptBytes};
};

// How far the shadow drops, in outline widths.
constexpr double kShadowDrop = 0.7;
constexpr QColor kShadowColor{0, 0, 0, 110};
// The fonts' boldest cut is too light for display, so every stroke grows by this share of the size on each side.
constexpr double kExtraWeight = 0.022;

QColor Tinted(const QColor& color, const QColor& tint) {
    return QColor::fromRgbF(color.redF() * tint.redF(), color.greenF() * tint.greenF(), color.blueF() * tint.blueF());
}

} // namespace

REGISTER_COMPONENT(Lettering);

Lettering::Lettering() {
    for (const auto changed : {&Lettering::textChanged, &Lettering::fontChanged, &Lettering::outlineWidthChanged,
                               &Lettering::horizontalAlignmentChanged})
        connect(this, changed, this, &Lettering::LayOut);
    for (const auto changed :
         {&Lettering::topColorChanged, &Lettering::bottomColorChanged, &Lettering::outlineColorChanged})
        connect(this, changed, this, &Lettering::lookChanged);
}

double Lettering::LeftShare() const {
    return m_horizontalAlignment == Qt::AlignLeft ? 0 : m_horizontalAlignment == Qt::AlignRight ? 1 : 0.5;
}

void Lettering::componentComplete() {
    Picture::componentComplete();
    LayOut();
}

double Lettering::Margin() const {
    return m_outlineWidth * (1 + kShadowDrop) + m_font.pixelSize() * kExtraWeight;
}

// A template sets several properties at once, so the size is worked out once, when it has set them all.
void Lettering::LayOut() {
    if (!isComponentComplete())
        return;
    const QFontMetricsF metrics(m_font);
    const QStringList lines = m_text.split('\n');
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    setImplicitSize(widest + 2 * Margin(), static_cast<double>(lines.size()) * metrics.height() + 2 * Margin());
    Q_EMIT lookChanged();
}

// Many a lettering is laid out long before it is seen, or never seen, so its outlines wait for its first drawing.
QPainterPath Lettering::Glyphs() const {
    const QFontMetricsF metrics(m_font);
    const double widest = implicitWidth() - 2 * Margin();
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    double top = Margin();
    for (const QString& line : m_text.split('\n')) {
        const double left = Margin() + (widest - metrics.horizontalAdvance(line)) * LeftShare();
        glyphs.addText(left, top + metrics.ascent(), m_font, line);
        top += metrics.height();
    }
    return glyphs;
}

QString Lettering::Look() const {
    return QString("%1|%2|%3|%4x%5|%6x%7|%8 %9 %10 %11|%12|%13")
        .arg(m_text, m_font.toString())
        .arg(m_horizontalAlignment)
        .arg(width())
        .arg(height())
        .arg(implicitWidth())
        .arg(implicitHeight())
        .arg(m_topColor.name(QColor::HexArgb), m_bottomColor.name(QColor::HexArgb),
             m_outlineColor.name(QColor::HexArgb), Color().name(QColor::HexArgb))
        .arg(m_outlineWidth)
        .arg(Density());
}

QImage Lettering::Paint() const {
    auto& kept = Host::PerApp<KeptLetterings>().looks;
    const QString look = Look();
    if (const QImage* image = kept.object(look))
        return *image;
    QImage image = Drawn();
    if (!image.isNull())
        kept.insert(look, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Lettering::Drawn() const {
    const QSize pixels = (size() * Density()).toSize();
    const QPainterPath glyphs = pixels.isEmpty() ? QPainterPath() : Glyphs();
    if (glyphs.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double fit = std::min({1.0, width() / implicitWidth(), height() / implicitHeight()});
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.translate((width() - implicitWidth() * fit) * LeftShare(), (height() - implicitHeight() * fit) / 2);
    painter.scale(fit, fit);

    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const auto reaching = [&](double reach) {
        stroker.setWidth(2 * reach);
        return stroker.createStroke(glyphs);
    };
    const double weight = m_font.pixelSize() * kExtraWeight;
    // The shadow is the outline dropped, so the outline is traced once for both.
    const QPainterPath outline = reaching(weight + m_outlineWidth);
    painter.fillPath(outline.translated(0, m_outlineWidth * kShadowDrop), kShadowColor);
    painter.fillPath(outline, m_outlineColor);

    QLinearGradient face(glyphs.boundingRect().topLeft(), glyphs.boundingRect().bottomLeft());
    face.setStops({{0.15, Tinted(m_topColor, Color())}, {0.9, Tinted(m_bottomColor, Color())}});
    painter.fillPath(reaching(weight), face);
    painter.fillPath(glyphs, face);
    return Host::Finished(painter, image);
}
