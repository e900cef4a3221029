/*
 * Loads the token bonus layout and hands its data to the content. The data waits here from
 * construction until the play-in has ended, because Init starts the count-up at once.
 */
#include "rewards/prompts/SuperPrizePromotionModalController.h"

#include "rewards/prompts/SuperPrizePromotionInitData.h"
#include "rewards/prompts/SuperPrizePromotionModalContent.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::UI {

namespace {
// Adds the file ending only if it is absent, so Modal and Modal.prefab both give Modal.prefab. The
// length test keeps the subtraction from wrapping on short names.
std::string PrefabId(const std::string& layout) {
    static const std::string ending = ".prefab";
    if (layout.size() >= ending.size() &&
        layout.compare(layout.size() - ending.size(), ending.size(), ending) == 0)
        return layout;
    return layout + ending;
}
}  // namespace

SuperPrizePromotionModalController::SuperPrizePromotionModalController(
    std::shared_ptr<SuperPrizePromotionInitData> initData, const std::string& layout)
    : AbstractModalController(Data::UIConstants::LAYER_UGUI_VIEW, PrefabId(layout), {LIBRARY}),
      m_InitData(std::move(initData)) {}

void SuperPrizePromotionModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<SuperPrizePromotionModalContent>();
    if (m_Content) ContentVisuals = m_Content->m_Visuals;
}

void SuperPrizePromotionModalController::PlayInComplete() {
    AbstractModalController::PlayInComplete();
    // The modal may have been closed during its play-in, so both checks are needed.
    if (m_Content && !IsDisposed()) m_Content->Init(m_InitData);
}

void SuperPrizePromotionModalController::DisposeSelf() {
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
