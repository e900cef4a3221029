#pragma once

#include <memory>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::GiftPack {

class GiftPackModalInitData;
class ViewGiftPackModalContent;

// A notice of the gift-pack lobby (every card played, a shared link expired or not available): a
// header with optional sub-text and message, and either the two shares of the pack's plain link or
// a continue button. The shares leave it open.
class ViewGiftPackModalController : public UI::AbstractModalController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "ViewGiftPackModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryGiftPackModal";

    explicit ViewGiftPackModalController(std::shared_ptr<GiftPackModalInitData> initData);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewGiftPackModalContent>& Content() const { return m_Content; }
    const std::shared_ptr<GiftPackModalInitData>& InitData() const { return m_InitData; }

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandleCloseClick();
    void HandleTwitterClick();
    void HandleFacebookClick();

    std::shared_ptr<GiftPackModalInitData> m_InitData;
    std::shared_ptr<ViewGiftPackModalContent> m_Content;
};

}  // namespace Vexlo::Lotto::GiftPack
