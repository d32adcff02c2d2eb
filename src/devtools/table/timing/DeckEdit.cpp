/*
 * Fills a block with a deck's timing records: a title, then for each record its name, its
 * description and a row per field. CreateMenu() walks the deck and calls CreateUI() for each
 * record. Both just append to the block, so the order of the calls is the order of its items.
 */
#include "devtools/table/timing/DeckEdit.h"

#include "framework/log/Debug.h"

namespace {

constexpr int kDeckFontSize = 40;
constexpr int kRecordFontSize = 30;
constexpr int kHeaderFontSize = 20;

// The thickness shows the nesting: the thickest line ends a deck, the middle one ends a record and
// the thinnest stands before each field.
constexpr int kDeckLine = 10;
constexpr int kRecordLine = 6;
constexpr int kFieldLine = 3;

} // namespace

void DeckEdit::CreateMenu(QQuickItem* block, std::string_view side, DeckBase& deck,
                          const CardAnimationEditTool& editTool) {
    Debug::LogDebug("CreateMenu");
    editTool.AddText(block, fmt::format("[{}] {}", deck.Name(), side), kDeckFontSize);
    for (const DeckTiming& timing : deck.Timings()) {
        // The doubled braces print as single ones, so the name appears between { and }.
        editTool.AddText(block, fmt::format("{{애니메이션 이름 : {}}}", timing.fieldName), kRecordFontSize);
        editTool.AddText(block, fmt::format("설명 : {}", timing.header), kHeaderFontSize);
        // The controls are bound to the record behind the pointer, which must stay alive as long
        // as the block can be edited.
        CardAnimationConstEdit::CreateUI(block, *timing.record, editTool);
    }
    editTool.AddLine(block, kDeckLine, Qt::red);
}

void CardAnimationConstEdit::CreateUI(QQuickItem* block, CardAnimationConst& record,
                                      const CardAnimationEditTool& editTool) {
    Debug::LogDebug("CreateUI");
    // Adds the separating line and the row, and returns the place for the controls. The names are
    // plain text that nothing ties to the members passed beside them, so a renamed member needs
    // both changed.
    const auto row = [&](std::string_view name, std::string_view header) {
        editTool.AddLine(block, kFieldLine);
        return editTool.AddFieldRow(block, name, header);
    };
    editTool.AddVector3(row("m_CardScale", "카드 스케일"), record.m_CardScale);
    editTool.AddFloat(row("m_Time", "연출 시간"), record.m_Time);
    editTool.AddFloat(row("m_Delay", "연출 시작 전 딜레이"), record.m_Delay);
    editTool.AddFloat(row("m_PostDelay", "연출 시작 후 딜레이"), record.m_PostDelay);
    editTool.AddDropDownEnum(row("m_EaseType", "연출 타입"), record.m_EaseType);
    editTool.AddFloat(row("m_Alpha", "알파"), record.m_Alpha);
    // The colour gets a caption but no control. The log message says that it is no longer used
    // here and points to the Editor menu.
    row("m_Color", "카드 색");
    Debug::LogDebug("Color : 더이상 사용하지 않음, Editor 메뉴 사용");
    editTool.AddToggle(row("UseResolutionCardScale", "화면비에 따른 카드 스케일 사용 여부"),
                       record.UseResolutionCardScale);
    editTool.AddToggle(row("UseCardAlignOption", "옵션의 카드 정렬 적용 여부"), record.UseCardAlignOption);
    editTool.AddLine(block, kRecordLine, Qt::green);
}
