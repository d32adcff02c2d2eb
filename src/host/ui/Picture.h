// Shows a sprite, rasterised for the pixels that it really covers.
#pragma once

#include "host/scene/Component.h"
#include "host/ui/Sprite.h"

namespace Host {

class Picture : public Component {
    Q_OBJECT
    // An SVG file below assets/, without its ending; several, joined by "+", lie over each other.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY lookChanged)
    // When stretched, this many of the sprite's units along each edge keep their size.
    Q_PROPERTY(double border MEMBER m_border NOTIFY lookChanged)
    // The scale at which the item is mostly seen, when it or a parent is scaled.
    Q_PROPERTY(double detail MEMBER m_detail NOTIFY lookChanged)
    // Keeps its pixels while hidden, for a large picture that returns often and would be drawn again each time. Kept
    // pictures of one source, size and look share their pixels.
    Q_PROPERTY(bool keptWhileHidden MEMBER m_isKeptWhileHidden)

public:
    enum FillMode { Stretch, Fit, Crop };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);

    QString Source() const { return m_source; }
    void SetSource(const QString& source);

    // Multiplies the sprite's colours.
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

    void SetDetail(double detail);

    // Draws now, while the picture is hidden, what its first showing would draw, so that the showing only hands the
    // pixels over. They stay if they would stay once shown and hidden again, or if it is about to be shown; otherwise
    // only the rasters of its sprite stay cached. Gives the number of pixels drawn.
    enum class Showing { Later, Next };
    qsizetype Prepare(Showing showing = Showing::Later);

Q_SIGNALS:
    void spriteChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    // Runs when the item is drawn after a change of size or look.
    virtual QImage Paint() const;
    // Pixels to one unit.
    double Density() const;
    // What was drawn last; null until the item is first drawn and while a large picture is hidden.
    const QImage& Pixels() const { return m_image; }

private:
    void Invalidate();
    // Draws the look, or takes the pixels of a kept picture that looks alike.
    void Repaint();
    QRectF PaintedRect() const;
    // Paints with a clear rim when the edges are smoothed.
    QImage Painted() const;
    // What tells this picture's pixels from another's, for a kept picture drawn from a source; otherwise empty.
    QString LookKey() const;

    Sprite m_sprite;
    QString m_source;
    QColor m_color = Qt::white;
    FillMode m_fillMode = Stretch;
    double m_border = 0;
    double m_detail = 1;
    bool m_isKeptWhileHidden = false;
    QImage m_image;
    bool m_stale = true;
};

} // namespace Host
