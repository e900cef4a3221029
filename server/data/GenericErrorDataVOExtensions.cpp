#include "server/data/GenericErrorDataVOExtensions.h"

#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {

std::string GenericErrorDataVOExtensions::Text(const std::string& text, bool useCopy) {
    if (!useCopy) return text;
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(text) : text;
}

void GenericErrorDataVOExtensions::FillButtonSlot(GenericErrorDataVO& vo, const std::string& label,
                                                  std::function<void()> callback, bool useCopy,
                                                  bool autoClose) {
    bool* shown;
    bool* autoCloseSlot;
    std::string* key;
    std::function<void()>* slotCallback;
    if (!vo.ShouldShowActionBtnOne) {
        shown = &vo.ShouldShowActionBtnOne;
        autoCloseSlot = &vo.AutoCloseActionBtnOne;
        key = &vo.ActionKeyOne;
        slotCallback = &vo.ActionCallbackOne;
    } else if (!vo.ShouldShowActionBtnTwo) {
        shown = &vo.ShouldShowActionBtnTwo;
        autoCloseSlot = &vo.AutoCloseActionBtnTwo;
        key = &vo.ActionKeyTwo;
        slotCallback = &vo.ActionCallbackTwo;
    } else if (!vo.ShouldShowActionBtnThree) {
        shown = &vo.ShouldShowActionBtnThree;
        autoCloseSlot = &vo.AutoCloseActionBtnThree;
        key = &vo.ActionKeyThree;
        slotCallback = &vo.ActionCallbackThree;
    } else {
        throw std::logic_error(TOO_MANY_BUTTONS);
    }
    *key = Text(label, useCopy);
    *shown = true;
    *autoCloseSlot = autoClose;
    *slotCallback = std::move(callback);
}

}  // namespace Vexlo::Lotto::Data
