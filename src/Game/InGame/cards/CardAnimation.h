// The pose of a card and the moves that change it. A card makes one move at a time: starting another ends the last,
// and with it whoever waited for it.
#pragma once

#include "Game/InGame/cards/CardAnimationConst.h"
#include "Game/InGame/cards/CardHints.h"
#include "host/ui/Picture.h"

#include <optional>
#include <utility>

// What a card's moves need to know of the table.
struct CardTable {
    // The parent of a card in flight, above all the piles.
    QQuickItem* CardMovingArea = nullptr;
    // Whether cards land straight in this game.
    bool CardAlign = false;
};

// Moves its parent, the card.
class CardAnimation : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, container)
    // The face or the back, whichever is seen.
    BINDING(Host::Picture*, picture)
    BINDING(QQuickItem*, shadow)
    BINDING(CardHints*, hints)
    SHOWN(bool, isBack)

public:
    void SetTable(const CardTable& table) { m_table = &table; }
    bool LandsStraight() const { return m_table->CardAlign; }

    // Flies over the table to a point of the target, and becomes the target's child there.
    Host::Task<> ToAsync(QQuickItem* target, Host::Vector3 localPosition, Host::Vector3 rotation,
                         const CardAnimationConst& timing);
    // Moves within its parent, without turning.
    Host::Task<> LocalToAsync(Host::Vector3 localPosition, const CardAnimationConst& timing);
    // Whether such a move would change nothing.
    bool RestsAt(const QQuickItem* target, Host::Vector3 localPosition, const CardAnimationConst& timing) const;

    // A turn or a fade that is under way goes on.
    void StopAnimation();
    void ResetCard();

    // Both keep the card where it is seen.
    void SetParent(QQuickItem* parent);
    void SetParentCardMovingArea() { SetParent(m_table->CardMovingArea); }

    Host::Vector3 Rotation() const { return m_rotation; }
    void SetRotation(Host::Vector3 rotation);
    bool IsBack() const { return m_isBack; }

    // Maps x from a..b onto c..d, and never leaves c..d.
    static float GetLinearResult(float x, float a, float b, float c, float d);

private:
    void OnCreate() override;
    // The scale of a move may depend on the window's shape, and a card at rest takes the new one at once.
    void FollowWindowShape();

    Host::Task<> Fly(QQuickItem* target, Host::Vector3 localPosition, Host::Vector3 rotation,
                     CardAnimationConst timing);
    Host::Task<> Slide(Host::Vector3 localPosition, CardAnimationConst timing);

    Host::Task<> MoveLocalTo(Host::Vector3 localPosition, const CardAnimationConst& timing);
    Host::Task<> ScaleTo(Host::Vector3 scale, const CardAnimationConst& timing);
    Host::Task<> ColorTo(QColor color, const CardAnimationConst& timing);
    Host::Task<> RotateTo(Host::Vector3 rotation, const CardAnimationConst& timing);
    Host::Task<> AlphaTo(float alpha, const CardAnimationConst& timing);

    void SetColor(const QColor& color);
    void SetDetail(float scale);
    void SetCardShadow(Host::Vector3 cardScale);
    QQuickItem* Body() const { return parentItem(); }

    const CardTable* m_table = nullptr;
    Host::Vector3 m_rotation;
    // The timing of the move that brought the card to rest, and the scale that it gave.
    std::optional<std::pair<CardAnimationConst, Host::Vector3>> m_rest;
};
