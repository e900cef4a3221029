#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// What the generic dialog shows: header, optional sub-header, message, a close button and up to
// three action buttons with their callbacks. The *Key fields hold display text: the builders look
// copy keys up when they are told to. Built with the GenericErrorDataVOExtensions chain.
class GenericErrorDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char LOTTO_BUTTON_COLOR[] = "#61EE1C";
    static constexpr char LOTTO_COPY_COLOR[] = "#F2D596";
    static constexpr char KENO_BUTTON_COLOR[] = "#55529A";
    static constexpr char KENO_COPY_COLOR[] = "#F1F1F1";

    GenericErrorDataVO() = default;

    // A dialog with the standard header and message copy and the lotto colours.
    static std::shared_ptr<GenericErrorDataVO> Create();

    Engine::Color CopyColor{0, 0, 0, 0};
    Engine::Color ButtonColor{0, 0, 0, 0};
    std::string HeaderKey;
    std::string MessageKey;
    bool ShouldShowSubHeader = false;
    std::string SubHeaderKey;
    bool ShouldShowActionBtnOne = false;
    bool AutoCloseActionBtnOne = false;
    std::string ActionKeyOne;
    std::function<void()> ActionCallbackOne;
    bool ShouldShowActionBtnTwo = false;
    bool AutoCloseActionBtnTwo = false;
    std::string ActionKeyTwo;
    std::function<void()> ActionCallbackTwo;
    bool ShouldShowActionBtnThree = false;
    bool AutoCloseActionBtnThree = false;
    std::string ActionKeyThree;
    std::function<void()> ActionCallbackThree;
    bool ShouldShowCloseBtn = false;
    std::function<void()> ActionCallbackClose;

protected:
    // Drops the callbacks so that the dialog keeps none of its callers' objects alive.
    void DisposeSelf() override;

    // Parses one of the colour constants above.
    static Engine::Color HtmlColor(const char* html);
};

}  // namespace Vexlo::Lotto::Data
