#include "framework/widgets/Lettering.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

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

void Lettering::LayOut() {
    const QFontMetricsF metrics(m_font);
    const QStringList lines = m_text.split('\n');
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));

    const double margin = m_outlineWidth * (1 + kShadowDrop) + m_font.pixelSize() * kExtraWeight;
    double top = margin;
    m_glyphs.clear();
    m_glyphs.setFillRule(Qt::WindingFill);
    for (const QString& line : lines) {
        const double left = margin + (widest - metrics.horizontalAdvance(line)) * LeftShare();
        m_glyphs.addText(left, top + metrics.ascent(), m_font, line);
        top += metrics.height();
    }
    setImplicitSize(widest + 2 * margin, top + margin);
    Q_EMIT lookChanged();
}

QImage Lettering::Paint() const {
    const QSize pixels = (size() * Density()).toSize();
    if (m_glyphs.isEmpty() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double fit = std::min({1.0, width() / implicitWidth(), height() / implicitHeight()});
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.translate((width() - implicitWidth() * fit) * LeftShare(), (height() - implicitHeight() * fit) / 2);
    painter.scale(fit, fit);

    const auto draw = [&](const QBrush& brush, double reach, double drop = 0) {
        const QPainterPath glyphs = m_glyphs.translated(0, drop);
        painter.strokePath(glyphs, QPen(brush, 2 * reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    const double weight = m_font.pixelSize() * kExtraWeight;
    draw(kShadowColor, weight + m_outlineWidth, m_outlineWidth * kShadowDrop);
    draw(m_outlineColor, weight + m_outlineWidth);

    QLinearGradient face(m_glyphs.boundingRect().topLeft(), m_glyphs.boundingRect().bottomLeft());
    face.setStops({{0.15, Tinted(m_topColor, Color())}, {0.9, Tinted(m_bottomColor, Color())}});
    draw(face, weight);
    painter.fillPath(m_glyphs, face);
    return Host::Finished(painter, image);
}
