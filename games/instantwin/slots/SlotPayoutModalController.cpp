/*
 * Runs the slot pay-table modal: it picks one of three table layouts from the machine, fills that
 * layout's symbol slots and can switch to a page of pay lines. The controller's constructor copies
 * the records and images and settles the table type. Once the prefab is loaded it fills the slots
 * and shows the table, or shows the load error when either list is empty. Record i, image i and
 * slot i belong together throughout. Button listeners are added when the play-in completes and
 * removed when the modal closes, plays out or is disposed.
 */
#include "games/instantwin/slots/SlotPayoutModalController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/scratch/PaytableElementVO.h"
#include "games/instantwin/slots/CashValueVO.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "path/data/CachedImageVO.h"
#include "path/data/SlotPaytableDataVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::Game::SlotMachine {

namespace {
// The flag exists for its initializer: registering during static initialization makes the
// component known under this name, with the fields listed here, without an explicit call.
const bool s_ElementRegistered = Engine::ComponentRegistry::Register<PayTableElement>(
    "Vexlo.Lotto.Game.SlotMachine.PayTableElement", [](Engine::FieldTable<PayTableElement>& f) {
        f.Field("m_PayTableElement", &PayTableElement::m_PayTableElement);
        f.Field("m_Image", &PayTableElement::m_Image);
        f.Field("m_PayLabel", &PayTableElement::m_PayLabel);
    });
const bool s_ContentRegistered =
    Engine::ComponentRegistry::Register<SlotPayoutModalContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Game.SlotMachine.SlotPayoutModalContent");

void Show(const std::shared_ptr<Engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
}  // namespace

// Sets the text before looking at the image, so a slot without an image still shows its pays.
void PayTableElement::PopulateElement(const Data::PaytableElementVO& elementData) {
    if (m_PayLabel) m_PayLabel->SetText(elementData.Copy);
    if (!m_Image) return;
    m_Image->SetTexture2D(elementData.ImageSource);
    const auto& t = elementData.ImageSource;
    const float tw = t ? static_cast<float>(t->width()) : 0;
    const float th = t ? static_cast<float>(t->height()) : 0;
    // The cut arrives in pixels and is set as fractions of the sheet: x = 64 and w = 128 on a
    // sheet 256 wide give 0.25 and 0.5. Without a texture, or with a zero size, the previous
    // rectangle stays and nothing is divided by zero.
    if (tw > 0 && th > 0)
        m_Image->SetUvRect({elementData.x / tw, elementData.y / th, elementData.w / tw, elementData.h / th});
}

// Takes over both lists and the machine, but keeps only the amount out of cashData; a null
// cashData counts as 0.
SlotPayoutModalControllerInitData::SlotPayoutModalControllerInitData(
    std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> data,
    std::vector<std::shared_ptr<Data::CachedImageVO>> cachedImages,
    const std::shared_ptr<CashValueVO>& cashData, std::shared_ptr<Game::SlotMachineVO> slotMachineVO)
    : PaytableData(std::move(data)),
      CachedImages(std::move(cachedImages)),
      CashValue(cashData ? cashData->CashPrizeAmount : 0),
      SlotMachine(std::move(slotMachineVO)) {}

// ---- Content -------------------------------------------------------------------------------------

#define VEXLO_PAYOUT_FIELD(name) f.Field(#name, &SlotPayoutModalContent::name)

// The macro turns the member's name into the field's name, so renaming a member here also changes
// the name under which the layout's data must supply it.
void SlotPayoutModalContent::DescribeFields(Engine::FieldTable<SlotPayoutModalContent>& f) {
    VEXLO_PAYOUT_FIELD(Visuals);
    VEXLO_PAYOUT_FIELD(CloseBtn);
    VEXLO_PAYOUT_FIELD(NextBtn);
    VEXLO_PAYOUT_FIELD(BackBtn);
    VEXLO_PAYOUT_FIELD(PaytablePage);
    VEXLO_PAYOUT_FIELD(ThreeSlotPayTable);
    VEXLO_PAYOUT_FIELD(FiveSlotPayTable);
    VEXLO_PAYOUT_FIELD(FiveSlotCasualPayTable);
    VEXLO_PAYOUT_FIELD(PaylinesPage);
    VEXLO_PAYOUT_FIELD(Paylines3);
    VEXLO_PAYOUT_FIELD(Paylines5);
    VEXLO_PAYOUT_FIELD(ThreeSlotPayTableElements);
    VEXLO_PAYOUT_FIELD(FiveSlotPayTableElements);
    VEXLO_PAYOUT_FIELD(FiveSlotCasualPayTableElements);
    VEXLO_PAYOUT_FIELD(CashBonus_3Slot);
    VEXLO_PAYOUT_FIELD(CashBonus_5Slot);
    VEXLO_PAYOUT_FIELD(LoadingErrorLbl);
}

// Hides the error label at the start, so that it appears only through ShowLoadError.
void SlotPayoutModalContent::InitView() {
    if (LoadingErrorLbl) LoadingErrorLbl->sceneObject()->SetActive(false);
}

void SlotPayoutModalContent::Init(SlotPayoutModalController* controller) {
    m_Controller = controller;
}

// The type is a PaytableType passed as an int. At most one of the three tables matches it and
// stays visible; a value outside the enum would hide them all.
void SlotPayoutModalContent::ShowPaytable(int type) {
    Show(PaytablePage, true);
    Show(PaylinesPage, false);
    Show(ThreeSlotPayTable, type == SlotPayoutModalController::Tournament3Reel);
    Show(FiveSlotPayTable, type == SlotPayoutModalController::Tournament5Reel);
    Show(FiveSlotCasualPayTable, type == SlotPayoutModalController::Casual5Reel);
}

// Casual machines share the five-reel lines, since every type but Tournament3Reel ends in
// ShowPayLine5.
void SlotPayoutModalContent::ShowPaylinesPage(int type) {
    Show(PaytablePage, false);
    Show(PaylinesPage, true);
    if (type == SlotPayoutModalController::Tournament3Reel)
        ShowPayline3();
    else
        ShowPayLine5();
}

void SlotPayoutModalContent::ShowPayline3() {
    Show(Paylines3, true);
    Show(Paylines5, false);
}

void SlotPayoutModalContent::ShowPayLine5() {
    Show(Paylines3, false);
    Show(Paylines5, true);
}

// Both labels are filled whichever table is shown. An amount of 25 reads "25" on the three-reel
// table and "+ 25 CASH!" on the five-reel one.
void SlotPayoutModalContent::ShowCashAwards(int32_t cashValue) {
    if (CashBonus_3Slot) CashBonus_3Slot->SetText(std::to_string(cashValue));
    if (CashBonus_5Slot) CashBonus_5Slot->SetText("+ " + std::to_string(cashValue) + " CASH!");
}

void SlotPayoutModalContent::ShowLoadError() {
    if (LoadingErrorLbl) LoadingErrorLbl->sceneObject()->SetActive(true);
}

// Drops the back pointer and the slot references before the base class disposes of the rest.
void SlotPayoutModalContent::DisposeSelf() {
    m_Controller = nullptr;
    ThreeSlotPayTableElements.clear();
    FiveSlotPayTableElements.clear();
    FiveSlotCasualPayTableElements.clear();
    BaseLottoUGUIContent::DisposeSelf();
}

// ---- Controller ----------------------------------------------------------------------------------

SlotPayoutModalController::SlotPayoutModalController(
    std::shared_ptr<SlotPayoutModalControllerInitData> initData)
    : AbstractModalController(CONTENT_GROUP, LAYOUT, {UI_LIBRARY, BG_LIBRARY}),
      m_InitData(std::move(initData)) {
    if (m_InitData) {
        slotData = m_InitData->PaytableData;
        m_PaytableIconAtlas = m_InitData->CachedImages;
    }
    // Reads m_InitData, which the initializer list has already set. The stored type then serves
    // both the table and the pay lines page.
    m_PayTableType = GetPayTableType();
}

// Reel count matters for tournaments only: a casual machine with 3 reels still gives Casual5Reel,
// and a tournament machine with 4 gives Tournament5Reel. Missing init data or a missing machine
// counts as casual.
SlotPayoutModalController::PaytableType SlotPayoutModalController::GetPayTableType() const {
    const auto& machine = m_InitData ? m_InitData->SlotMachine : nullptr;
    if (!machine || !machine->IsTournament) return Casual5Reel;
    return machine->ReelCount == 3 ? Tournament3Reel : Tournament5Reel;
}

void SlotPayoutModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_content = GetContent<SlotPayoutModalContent>();
    if (!m_content) return;
    m_content->Init(this);
    ContentVisuals = m_content->Visuals;
    if (ContentVisuals) ContentVisuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    // Comes before the data check, so the cash labels are filled even when the table gives way to
    // the load error.
    m_content->ShowCashAwards(m_InitData ? m_InitData->CashValue : 0);
    // Both lists are needed, as a record supplies the pays and the cut while the image at the same
    // index supplies the picture.
    if (!m_PaytableIconAtlas.empty() && !slotData.empty()) {
        ProcessData(m_PayTableType);
        m_content->ShowPaytable(m_PayTableType);
    } else {
        m_content->ShowLoadError();
    }
}

// The markup type decides the layout of the text. With m = 3 and p = 50, "singleThree" gives "3x =
// " with 50 on the next line, "singleThreeAny" gives "ANY 3" with 50 below it, and
// "singleThreeWithCash" gives "3x = 50" on one line. An unknown or empty type gives an empty text.
std::string SlotPayoutModalController::ThreeReelText(const std::string& markupType, int32_t m, int32_t p,
                                                     std::vector<std::string>& lines) {
    const std::string ms = std::to_string(m), ps = std::to_string(p);
    if (markupType == "singleThree") return ms + "x = \n" + ps;
    if (markupType == "singleThreeAny") return "ANY " + ms + "\n" + ps;
    if (markupType == "multipleThree") {
        const std::string line = ms + "x = " + ps + "\n";
        // A line already in the list is not added again, so repeated rows with the same count and
        // pay show once. The returned text is the whole list so far, not just this row.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
        std::string text;
        for (const auto& l : lines)
            text += l;
        return text;
    }
    if (markupType == "singleThreeWithCash") return ms + "x = " + ps;
    return "";
}

// Returns null for an index past the list or an empty entry, so there may be fewer images than
// records.
std::shared_ptr<Engine::Texture2D> SlotPayoutModalController::ImageOf(size_t index) const {
    if (index >= m_PaytableIconAtlas.size() || !m_PaytableIconAtlas[index]) return nullptr;
    return m_PaytableIconAtlas[index]->Image();
}

// Checks m_content on behalf of the three fillers, which use it without a check of their own.
void SlotPayoutModalController::ProcessData(PaytableType type) {
    if (!m_content) return;
    switch (type) {
        case Tournament3Reel:
            ProcessData3Reel();
            break;
        case Tournament5Reel:
            ProcessData5Reel();
            break;
        case Casual5Reel:
            ProcessData5ReelCasual();
            break;
    }
}

void SlotPayoutModalController::ProcessData3Reel() {
    const auto& slots = m_content->ThreeSlotPayTableElements;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot) continue;
        // Lines outlives one fill, so without this a second fill would carry old "multipleThree"
        // lines into the new text.
        slot->Lines.clear();
        if (i >= slotData.size() || !slotData[i]) {
            // A slot without a record is hidden, and the later ones stay as laid out.
            slot->SceneObject()->SetActive(false);
            break;
        }
        const auto& record = *slotData[i];
        Data::PaytableElementVO element;
        // Each row overwrites Copy, so the last non-null row decides the text. Rows of type
        // "multipleThree" still add up, because ThreeReelText rebuilds the text from slot->Lines.
        for (const auto& row : record.PayTables)
            if (row)
                element.Copy =
                    ThreeReelText(row->MarkupType.value_or(""), row->MatchCount, row->Pay, slot->Lines);
        if (record.SpriteSheet) {
            element.w = static_cast<float>(record.SpriteSheet->SpriteWidth);
            element.h = static_cast<float>(record.SpriteSheet->SpriteHeight);
        }
        // The cut's position comes from the record's last symbol here, whereas the five-reel
        // tables use the first. Without one it stays at the element's defaults.
        if (!record.SpriteSheetSymbols.empty() && record.SpriteSheetSymbols.back()) {
            element.x = static_cast<float>(record.SpriteSheetSymbols.back()->PositionX);
            element.y = static_cast<float>(record.SpriteSheetSymbols.back()->PositionY);
        }
        // The record's own sheet (every row of one sheet gives the same image).
        element.ImageSource = ImageOf(i);
        slot->PopulateElement(element);
    }
}

void SlotPayoutModalController::ProcessData5Reel() {
    FillFiveReelTable(m_content->FiveSlotPayTableElements);
}

void SlotPayoutModalController::ProcessData5ReelCasual() {
    FillFiveReelTable(m_content->FiveSlotCasualPayTableElements);
}

// Fills slot i from record i and stops at the first slot without a record, after hiding it. A null
// slot is skipped and its record is not moved on to the next slot.
void SlotPayoutModalController::FillFiveReelTable(
    const std::vector<std::shared_ptr<PayTableElement>>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot) continue;
        slot->Lines.clear();
        if (i >= slotData.size() || !slotData[i]) {
            slot->SceneObject()->SetActive(false);
            break;
        }
        const auto& record = *slotData[i];
        Data::PaytableElementVO element;
        for (const auto& row : record.PayTables) {
            if (!row) continue;
            // Lines grow in row order and Copy is rebuilt from all of them: rows of 5 paying 100
            // and 4 paying 20 give "5x = 100" and below it "4x = 20". Unlike the three-reel text,
            // equal rows are kept.
            slot->Lines.push_back(std::to_string(row->MatchCount) + "x = " + std::to_string(row->Pay) + "\n");
            element.Copy.clear();
            for (const auto& line : slot->Lines)
                element.Copy += line;
            if (record.SpriteSheet) {
                element.w = static_cast<float>(record.SpriteSheet->SpriteWidth);
                element.h = static_cast<float>(record.SpriteSheet->SpriteHeight);
            }
            // A record without symbols cuts the sheet's corner.
            const auto& first =
                record.SpriteSheetSymbols.empty() ? nullptr : record.SpriteSheetSymbols.front();
            element.x = first ? static_cast<float>(first->PositionX) : 0;
            element.y = first ? static_cast<float>(first->PositionY) : 0;
            element.ImageSource = ImageOf(i);
            // Runs once per row, and the last call leaves the full text. A record without usable
            // rows never gets here, so its slot keeps what the layout gave it.
            slot->PopulateElement(element);
        }
    }
}

// Without visuals the base play-in is skipped and completion is called directly, so the buttons
// still get their listeners.
void SlotPayoutModalController::PlayIn() {
    if (!ContentVisuals) return PlayInComplete();
    AbstractModalController::PlayIn();
}

void SlotPayoutModalController::PlayInComplete() {
    // Clears earlier listeners first; a repeated completion would otherwise hook each button twice
    // and run its handler twice per click.
    Unhook();
    if (m_content) {
        // The back button dismisses the modal just as the close button does; it does not return
        // from the pay lines to the table.
        for (const auto& button : {m_content->BackBtn, m_content->CloseBtn})
            if (button)
                m_Tokens.emplace_back(button, button->OnClick.Add(this, [this] { HandleCloseBtnOnClick(); }));
        if (const auto& next = m_content->NextBtn)
            m_Tokens.emplace_back(next, next->OnClick.Add(this, [this] { HandleNextBtnOnClick(); }));
    }
    AbstractModalController::PlayInComplete();
}

void SlotPayoutModalController::HandleNextBtnOnClick() {
    AppSounds::Play(BUTTON_SOUND);
    if (m_content) m_content->ShowPaylinesPage(m_PayTableType);
}

// The listeners go before ClearSelf, so another click cannot start a second dismissal.
void SlotPayoutModalController::HandleCloseBtnOnClick() {
    m_DidDismiss = true;
    AppSounds::Play(BUTTON_SOUND);
    Unhook();
    ClearSelf();
}

void SlotPayoutModalController::PlayOut() {
    Unhook();
    AbstractModalController::PlayOut();
}

// May be called repeatedly: the list is emptied after removal, so a later call finds nothing to
// do. Closing, playing out and disposal all rely on this.
void SlotPayoutModalController::Unhook() {
    for (const auto& [button, token] : m_Tokens)
        if (button) button->OnClick.Remove(token);
    m_Tokens.clear();
}

void SlotPayoutModalController::DisposeSelf() {
    // The listeners capture this controller, so they must be gone before it is torn down.
    Unhook();
    m_content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
