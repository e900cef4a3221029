#pragma once

#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class ParticleSystem;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::GiftPack {

// The gift-pack intro's layout: the gift box with its two lids, bills and coins, the message bubble,
// sparkle layers and burst, and the gift card that unwraps itself.
class ViewGiftPackLobbyIntroContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewGiftPackLobbyIntroContent>& fields);

    std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroup;
    std::shared_ptr<Engine::UI::Label> GiftMessageTxt;
    std::shared_ptr<Engine::UI::RectTransform> GiftMessage, GiftBox, GiftBoxLid1, GiftBoxLid2, BillsLeft,
        BillsRight, CoinsLeft, CoinsRight, BackgroundGlow, BackgroundSparkles, ForegroundSparkles,
        GiftCardPanel, GiftCardOrnament, GiftCardRibbonTop, GiftCardRibbonBottom;
    std::shared_ptr<Engine::Transform> GiftCardLeft, GiftCardRight;
    std::shared_ptr<Engine::UI::Image> GiftCardLogo;
    std::vector<std::shared_ptr<Engine::UI::Image>> SparklesImages;
    std::shared_ptr<Engine::ParticleSystem> SparklesBurst;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::GiftPack
