// The dialog in which the player previews the edition's skins, and dresses the table in one of them.
#pragma once

#include "Game/Settings/skins/HorizontalScrollSnap.h"
#include "Game/Settings/skins/SkinSlot.h"
#include "framework/popup/SimpleBasePopup.h"

#include <QQmlComponent>

class ChangeSkinPopup : public SimpleBasePopup {
    Q_OBJECT
    BINDING(QQmlComponent*, slotTemplate)
    // Up to three slots stand side by side; more are paged.
    BINDING(QQuickItem*, noScrollTransform)
    BINDING(float, noScrollGrap)
    BINDING(HorizontalScrollSnap*, horizontalScrollSnap)

    BINDING(ProjectSkin_Component*, thumbnailSprite)
    LABEL(skinName)
    BINDING(PopupButton*, okButton)
    // Stands in for the OK button while there is nothing to change to.
    BINDING(QQuickItem*, disableButton)

public:
    // The picked skin; null while there is none. Storing it is up to whoever opened the dialog.
    const InGameSkinInfo* GetSkinInfo() const { return m_selectSlot ? &m_selectSlot->GetSkinInfo() : nullptr; }

private:
    void OnCreate() override;
    void OnStart() override;

    void MakeItem();
    void LayOutSlots();
    bool IsScroll() const { return m_skinSlotList.size() > 3; }
    int GetScrollIndex(const SkinSlot* target) const;

    void UpdateSelect();
    void SetItemSelect(SkinSlot* slot);
    void SetSelectSlot(SkinSlot* slot);
    void UpdateView();
    void OnChangeOK() const;

    std::vector<SkinSlot*> m_skinSlotList;
    SkinSlot* m_selectSlot = nullptr;
    SkinSlot* m_useSlot = nullptr;
};
