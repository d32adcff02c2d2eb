/*
 * Builds one slot for each skin of the running edition and keeps two pointers into that list:
 * m_useSlot for the skin in use and m_selectSlot for the one picked. OnStart creates the slots
 * first, since finding the worn skin and the starting page both search the list. A tap goes
 * through SetItemSelect, which moves the mark, redraws the preview and turns the page, while
 * m_useSlot stays as it was.
 */
#include "Game/Settings/skins/ChangeSkinPopup.h"

#include "Game/InGame/skins/InGameSkinManager.h"
#include "host/scene/Templates.h"

REGISTER_COMPONENT(ChangeSkinPopup);

namespace {

std::vector<InGameSkinInfo> EditionSkins() {
    std::vector<InGameSkinInfo> skins = InGameSkinManager::Instance()->InGameSkinSetting().GetAllList();
    std::erase_if(skins, [](const auto& skin) { return skin.ProjectType != ZPH_Environment::Instance().ProjectType; });
    return skins;
}

} // namespace

void ChangeSkinPopup::OnCreate() {
    SimpleBasePopup::OnCreate();
    connect(m_okButton, &Host::Button::aboutToClick, this, &ChangeSkinPopup::OnChangeOK);
}

void ChangeSkinPopup::OnStart() {
    SimpleBasePopup::OnStart();
    MakeItem();
    LayOutSlots();
    UpdateSelect();
    UpdateView();
    // Has to follow UpdateSelect, which sets m_useSlot, and LayOutSlots, which adds the pages that
    // limit the index.
    m_horizontalScrollSnap->SetStartingPage(GetScrollIndex(m_useSlot));
}

void ChangeSkinPopup::MakeItem() {
    const std::vector<InGameSkinInfo> skins = EditionSkins();
    Debug::LogVerb("[ChangeSkinPopup] Item Count :{0}", skins.size());
    for (const InGameSkinInfo& skin : skins) {
        Debug::LogVerb("[ChangeSkinPopup] Skin Type :: {}", skin.GetInGameType());
        auto* slot = qobject_cast<SkinSlot*>(Host::Instantiate(*m_slotTemplate, m_noScrollTransform));
        if (!slot) {
            Debug::LogError("[ChangeSkinPopup] CreateItem Error!!");
            continue;
        }
        slot->Intialize(skin, std::bind_front(&ChangeSkinPopup::SetItemSelect, this));
        m_skinSlotList.push_back(slot);
    }
}

void ChangeSkinPopup::LayOutSlots() {
    // Where one, two and three slots stand, in slot widths from the middle.
    static const std::vector<float> kPlaces[] = {{0}, {-0.6F, 0.6F}, {-1, 0, 1}};
    const std::size_t count = m_skinSlotList.size();
    if (count == 0)
        Debug::LogError("[ChangeSkinPopup] No Scroll Position Error !!");
    m_horizontalScrollSnap->setVisible(IsScroll());
    for (std::size_t index = 0; index < count; ++index) {
        SkinSlot* slot = m_skinSlotList[index];
        // Without scrolling, count - 1 picks the row of kPlaces, so the table needs a row for
        // every count up to the limit in IsScroll. Two slots 200 wide with a gap of 20 stand at
        // -0.6 * 220 = -132 and at 132.
        if (IsScroll())
            m_horizontalScrollSnap->AddChild(slot);
        else
            Host::SetLocalPosition(slot, {kPlaces[count - 1][index] * (float(slot->width()) + m_noScrollGrap), 0, 0});
    }
}

int ChangeSkinPopup::GetScrollIndex(const SkinSlot* target) const {
    const auto found = std::ranges::find(m_skinSlotList, target);
    // A slot that is not in the list, null included, gives the first index.
    return found == m_skinSlotList.end() ? 0 : int(found - m_skinSlotList.begin());
}

void ChangeSkinPopup::UpdateSelect() {
    const auto worn =
        std::ranges::find(m_skinSlotList, InGameSkinManager::Instance()->GetSkinType(), &SkinSlot::GetSkinType);
    // If no slot carries the worn skin, both pointers stay null and GetSkinInfo gives null until
    // the player taps a slot.
    if (worn == m_skinSlotList.end())
        return;
    m_useSlot = *worn;
    m_useSlot->SetUse(true);
    Debug::LogVerb("[ChangeSkinPopup] usetSlot:: {}", m_useSlot->GetSkinType());
    SetSelectSlot(m_useSlot);
}

void ChangeSkinPopup::SetItemSelect(SkinSlot* slot) {
    SetSelectSlot(slot);
    UpdateView();
    m_horizontalScrollSnap->ChangePage(GetScrollIndex(slot));
}

void ChangeSkinPopup::SetSelectSlot(SkinSlot* slot) {
    if (slot == m_selectSlot)
        return;
    if (m_selectSlot)
        m_selectSlot->SetSelect(false);
    m_selectSlot = slot;
    Debug::LogVerb("[ChangeSkinPopup] selectSlot:: {}", slot->GetSkinType());
    slot->SetSelect(true);
}

void ChangeSkinPopup::UpdateView() {
    if (const InGameSkinInfo* picked = GetSkinInfo()) {
        m_thumbnailSprite->ChangeSpriteName(picked->ThumbnailSpriteName);
        m_skinName.SetText(picked->SkinName);
    }
    // Exactly one of the two buttons shows. With nothing picked or in use both pointers are null
    // and so equal, which hides OK.
    m_okButton->setVisible(m_selectSlot != m_useSlot);
    m_disableButton->setVisible(m_selectSlot == m_useSlot);
}

void ChangeSkinPopup::OnChangeOK() const {
    // Relies on UpdateView hiding the OK button while m_selectSlot is null, since the pointer is
    // used here unchecked.
    Debug::LogVerb("[ChangeSkinPopup] !! Change Skin : {}", m_selectSlot->GetSkinType());
    InGameSkinManager::Instance()->OnChangeInGameSkin(m_selectSlot->GetSkinType());
}
