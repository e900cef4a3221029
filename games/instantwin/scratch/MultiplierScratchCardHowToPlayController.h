#pragma once

#include <memory>
#include <string>

#include "shell/screens/AbstractModalController.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Scratch {

// The how-to-play modal's layout: the sliding panel, the play-now button and the text.
class MultiplierScratchCardHowToPlayContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<MultiplierScratchCardHowToPlayContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayNow;
    std::shared_ptr<Engine::UI::Label> Details;

    // The player's name as plain text inside rich text: a "<" cannot open a tag.
    static std::string EscapeRichText(const std::string& text);

protected:
    void InitView() override;
};

// The multiplier card's how-to-play modal, shown by the 7-of-25 card's help button.
class MultiplierScratchCardHowToPlayController : public UI::AbstractModalController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT[] = "MultplierScratchCardHowToPlay_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryMultiplierScratchCardHowToPlayAssets";

    MultiplierScratchCardHowToPlayController();

    const std::shared_ptr<MultiplierScratchCardHowToPlayContent>& Content() const { return m_Content; }

protected:
    void InitAfterPrefabLoadComplete() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void InternalClose() override;
    void DisposeSelf() override;

private:
    void HandlePlayNowOnClick();
    void Unhook();

    std::shared_ptr<MultiplierScratchCardHowToPlayContent> m_Content;
    Engine::ListenerToken m_PlayNowToken = 0;
};

}  // namespace Vexlo::Lotto::Scratch
