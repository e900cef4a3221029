/*
 * Declares the slot pay-table modal: its init data, its layout and the controller that drives
 * them. The caller packs records, images, cash amount and machine into the init data and hands it
 * to the controller. The controller fills the layout's PayTableElement slots and tells the content
 * which page and table to show. The content only switches objects and sets texts; the choice of
 * table and the button handling stay in the controller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TBehaviour.h"
#include "shell/screens/AbstractModalController.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
// Forward declarations are enough here, as these types appear only behind pointers and references.
// Code that uses their members needs the full headers, as the source file does.
template <typename T>
class FieldTable;
class SceneObject;
class Texture2D;
}  // namespace Engine
namespace Engine::UI {
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class CachedImageVO;
class PaytableElementVO;
class SlotPaytableDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Game {
class SlotMachineVO;
}

namespace Vexlo::Lotto::Game::SlotMachine {

class CashValueVO;
class SlotPayoutModalController;

enum class PayTableElementType {
    SingleThree = 0,
    AnyThree = 1,
    MultipleThree = 2,
    Single3WithCash = 3,
    MultipleFive = 4,
    MultipleFiveWild = 5,
    MultipleFiveWithCash = 6
};

// One symbol slot of the pay table: the symbol cut from its sheet and its pays.
class PayTableElement : public Tarsil::Core::TBehaviour {
public:
    int32_t m_PayTableElement = 0;
    std::shared_ptr<Engine::UI::RawImage> m_Image;
    std::shared_ptr<Engine::UI::Label> m_PayLabel;

    void PopulateElement(const Data::PaytableElementVO& elementData);
    // The slot's lines while its record is read.
    std::vector<std::string> Lines;
};

// Bundles what the modal needs when it is created. The cash amount is copied out, so later changes
// to the source object do not reach the modal.
class SlotPayoutModalControllerInitData {
public:
    SlotPayoutModalControllerInitData(std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> data,
                                      std::vector<std::shared_ptr<Data::CachedImageVO>> cachedImages,
                                      const std::shared_ptr<CashValueVO>& cashData,
                                      std::shared_ptr<Game::SlotMachineVO> slotMachineVO);

    std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> PaytableData;
    // Matched to PaytableData by index: entry i is the sheet from which record i's symbol is cut.
    std::vector<std::shared_ptr<Data::CachedImageVO>> CachedImages;
    int32_t CashValue = 0;
    std::shared_ptr<Game::SlotMachineVO> SlotMachine;
};

// The pay-table modal's layout.
class SlotPayoutModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<SlotPayoutModalContent>& fields);

    // Scaled by the controller to the screen's aspect ratio; when it is null the base play-in is
    // skipped.
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn, NextBtn, BackBtn;
    std::shared_ptr<Engine::SceneObject> PaytablePage, ThreeSlotPayTable, FiveSlotPayTable,
        FiveSlotCasualPayTable, PaylinesPage, Paylines3, Paylines5;
    // The order matters: slot i shows record i, so reordering a list in the layout moves the
    // symbols.
    std::vector<std::shared_ptr<PayTableElement>> ThreeSlotPayTableElements, FiveSlotPayTableElements,
        FiveSlotCasualPayTableElements;
    std::shared_ptr<Engine::UI::Label> CashBonus_3Slot, CashBonus_5Slot, LoadingErrorLbl;

    void Init(SlotPayoutModalController* controller);
    void ShowPaytable(int type);
    void ShowPaylinesPage(int type);
    void ShowPayline3();
    void ShowPayLine5();
    void ShowCashAwards(int32_t cashValue);
    void ShowLoadError();

protected:
    void InitView() override;
    void DisposeSelf() override;

private:
    // Not owned. Init sets it and DisposeSelf clears it.
    SlotPayoutModalController* m_Controller = nullptr;
};

// The slot machine's pay table: a page of symbol slots for the machine's kind (three-reel
// tournament, five-reel tournament, or casual) and a page of its pay lines.
class SlotPayoutModalController : public UI::AbstractModalController {
public:
    // Left unscoped so that a value converts to the int taken by ShowPaytable and
    // ShowPaylinesPage.
    enum PaytableType { Tournament3Reel = 0, Tournament5Reel = 1, Casual5Reel = 2 };

    static constexpr char CONTENT_GROUP[] = "UGUI PROMPT";
    static constexpr char LAYOUT[] = "SlotPayoutModal_TProc.prefab";
    static constexpr char UI_LIBRARY[] = "LibraryViewSlotPaytableUIAssets";
    static constexpr char BG_LIBRARY[] = "LibraryViewSlotPaytableBGAssets";
    static constexpr char BUTTON_SOUND[] = "ZMBTN3.wav";

    explicit SlotPayoutModalController(std::shared_ptr<SlotPayoutModalControllerInitData> initData);

    PaytableType GetPayTableType() const;
    void ProcessData(PaytableType type);
    const std::shared_ptr<SlotPayoutModalContent>& Content() const { return m_content; }
    PaytableType Type() const { return m_PayTableType; }
    // True from the completed play-in until Unhook, provided the layout has at least one of the
    // three buttons.
    bool ButtonsListen() const { return !m_Tokens.empty(); }

    // The pays text of one three-reel row ("multipleThree" rows add their line to the slot's list).
    static std::string ThreeReelText(const std::string& markupType, int32_t matchCount, int32_t pay,
                                     std::vector<std::string>& lines);

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void ProcessData3Reel();
    void ProcessData5Reel();
    void ProcessData5ReelCasual();
    // Both five-reel tables fill alike; the casual one has its own slots.
    void FillFiveReelTable(const std::vector<std::shared_ptr<PayTableElement>>& slots);
    // The image for record index, or null when there is none.
    std::shared_ptr<Engine::Texture2D> ImageOf(size_t index) const;
    void HandleCloseBtnOnClick();
    void HandleNextBtnOnClick();
    void Unhook();

    std::shared_ptr<SlotPayoutModalControllerInitData> m_InitData;
    std::shared_ptr<SlotPayoutModalContent> m_content;
    // Copied from the init data in the constructor, and empty when that is null, which leads to
    // the load error.
    std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> slotData;
    std::vector<std::shared_ptr<Data::CachedImageVO>> m_PaytableIconAtlas;
    // Set once in the constructor; both pages use it, so they agree on the machine's kind.
    PaytableType m_PayTableType = Casual5Reel;
    // Each token is kept with its button because removal needs both, and the shared pointer keeps
    // the button alive until then.
    std::vector<std::pair<std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>, Engine::ListenerToken>>
        m_Tokens;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
