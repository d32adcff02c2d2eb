/*
 * Lists the table's decks as editable blocks and hands the table to TimingFile for saving and
 * loading. The blocks stay in place while the menu is hidden, so a list that is not empty tells
 * Open() that it need not make them again.
 */
#include "devtools/table/timing/CardAnimationDebugMenu.h"

#include "Game/InGame/dealer/CardAnimationConstList.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "devtools/table/timing/DeckEdit.h"
#include "devtools/table/timing/TimingFile.h"
#include "host/scene/Templates.h"

REGISTER_COMPONENT(CardAnimationDebugMenu);

namespace {

const DealerAnimationController& Table() {
    return DealerLayer::Instance()->AnimationController();
}

} // namespace

void CardAnimationDebugMenu::OnCreate() {
    m_saveButton->OnClick(this, [] { TimingFile::Save(Table()); });
    m_loadButton->OnClick(this, [this] { Load(); });
}

void CardAnimationDebugMenu::Open() {
    if (m_scrollContent->childItems().isEmpty())
        MakeList();
    setVisible(true);
}

void CardAnimationDebugMenu::Load() {
    TimingFile::Load(Table());
    // The controls take their values when they are made, so the list is built anew to show what
    // was loaded. The load has to come first.
    DestroyList();
    MakeList();
}

void CardAnimationDebugMenu::MakeList() {
    // The block's name is passed on as the side only for a deck that has a group.
    for (const auto& [block, group, deck] : CardAnimationConstList::Decks(Table()))
        DeckEdit::CreateMenu(Host::Instantiate(*m_deckBlock, m_scrollContent), group.empty() ? "" : block, *deck,
                             *m_editTool);
}

void CardAnimationDebugMenu::DestroyList() {
    std::ranges::for_each(m_scrollContent->childItems(), Host::Destroy);
}
