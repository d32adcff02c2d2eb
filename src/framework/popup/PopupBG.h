// The dim behind a dialog or a full-screen layer, which also keeps taps from what lies below.
#pragma once

#include "framework/widgets/DummyGraphic.h"

#include <QColor>

class PopupBG : public Vosk::Utill::DummyGraphic {
    Q_OBJECT
    SHOWN(QColor, color)

public:
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; }
    void CopyBG(const PopupBG* other);
};

// Something that wants the dim behind it in a colour of its own.
class IPopupBG {
public:
    virtual ~IPopupBG() = default;
    virtual QColor bgColor() const = 0;
};

// A full-screen layer that paints its own dim. The dialog manager sees to it that only one dim shows at a time.
class ILayerBG {
public:
    virtual ~ILayerBG() = default;

    // Higher is drawn later.
    virtual int Depth() const = 0;
    // The dim whose colour the dialogs above the layer take over; may be null.
    virtual PopupBG* GetPopupBG() const = 0;
    // Shows the layer's dim if its content needs one, or hides it. True when it now shows.
    virtual bool SetBackground(bool enable) = 0;
    // Whether the layer shows content that wants a dim.
    virtual bool CheckActiveLayerBG() const = 0;
};
