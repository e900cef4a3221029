#pragma once

#include <memory>
#include <string>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::UI {

class SuperPrizePromotionInitData;
class SuperPrizePromotionModalContent;

// The token bonus modal: it congratulates the player on tokens that the caller has already
// awarded (it credits nothing), counts them up once it has slid in and closes on either button.
class SuperPrizePromotionModalController : public AbstractModalController {
public:
    static constexpr char LIBRARY[] = "LibrarySuperPrizePromotionAssets";
    static constexpr char LAYOUT[] = "SuperPrizePromotionModal_TProc";
    static constexpr char LAYOUT_PORTRAIT[] = "SuperPrizePromotionModalPortrait_TProc";

    // layout: the layout asset's id, with or without its file extension.
    SuperPrizePromotionModalController(std::shared_ptr<SuperPrizePromotionInitData> initData,
                                       const std::string& layout);

    void InitAfterPrefabLoadComplete() override;
    void Clear() { ClearSelf(); }

    const std::shared_ptr<SuperPrizePromotionModalContent>& Content() const { return m_Content; }
    const std::shared_ptr<SuperPrizePromotionInitData>& InitData() const { return m_InitData; }

protected:
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<SuperPrizePromotionInitData> m_InitData;
    std::shared_ptr<SuperPrizePromotionModalContent> m_Content;
};

}  // namespace Vexlo::Lotto::UI
