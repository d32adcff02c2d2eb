#include "framework/widgets/Lettering.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// How far the shadow drops, in outline widths.
constexpr double kShadowDrop = 0.7;
constexpr QColor kShadowColor{0, 0, 0, 110};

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

    const double margin = m_outlineWidth * (1 + kShadowDrop);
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

    const auto pen = [this](const QColor& color) {
        return QPen(color, 2 * m_outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    painter.strokePath(m_glyphs.translated(0, m_outlineWidth * kShadowDrop), pen(kShadowColor));
    painter.strokePath(m_glyphs, pen(m_outlineColor));

    QLinearGradient face(m_glyphs.boundingRect().topLeft(), m_glyphs.boundingRect().bottomLeft());
    face.setStops({{0.15, m_topColor}, {0.9, m_bottomColor}});
    painter.fillPath(m_glyphs, face);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillPath(m_glyphs, Color());
    return image;
}
