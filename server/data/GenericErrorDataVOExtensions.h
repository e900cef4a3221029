#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/data/GenericErrorDataVO.h"

namespace Vexlo::Lotto::Data {

// The builders of a dialog record: each sets some fields and returns the same record, so that a
// dialog is written as one chain. With useCopy the text is a copy key, looked up now.
class GenericErrorDataVOExtensions {
public:
    GenericErrorDataVOExtensions() = delete;

    static constexpr char TOO_MANY_BUTTONS[] = "Generic Error cannot contain more than 3 .AddButton()";

    template <std::derived_from<GenericErrorDataVO> T>
    static std::shared_ptr<T> AddHeader(std::shared_ptr<T> vo, const std::string& text, bool useCopy) {
        vo->HeaderKey = Text(text, useCopy);
        return vo;
    }

    template <std::derived_from<GenericErrorDataVO> T>
    static std::shared_ptr<T> AddSubHeader(std::shared_ptr<T> vo, const std::string& text, bool useCopy) {
        vo->ShouldShowSubHeader = true;
        vo->SubHeaderKey = Text(text, useCopy);
        return vo;
    }

    template <std::derived_from<GenericErrorDataVO> T>
    static std::shared_ptr<T> AddMessage(std::shared_ptr<T> vo, const std::string& text, bool useCopy) {
        vo->MessageKey = Text(text, useCopy);
        return vo;
    }

    template <std::derived_from<GenericErrorDataVO> T>
    static std::shared_ptr<T> AddCloseButton(std::shared_ptr<T> vo, std::function<void()> callback) {
        vo->ShouldShowCloseBtn = true;
        vo->ActionCallbackClose = std::move(callback);
        return vo;
    }

    // Fills the first free of the three button slots; a fourth button throws and changes nothing.
    template <std::derived_from<GenericErrorDataVO> T>
    static std::shared_ptr<T> AddButton(std::shared_ptr<T> vo, const std::string& label,
                                        std::function<void()> callback, bool useCopy, bool autoClose) {
        FillButtonSlot(*vo, label, std::move(callback), useCopy, autoClose);
        return vo;
    }

    // The copy of the key when useCopy is set, else the text itself.
    static std::string Text(const std::string& text, bool useCopy);

private:
    static void FillButtonSlot(GenericErrorDataVO& vo, const std::string& label,
                               std::function<void()> callback, bool useCopy, bool autoClose);
};

}  // namespace Vexlo::Lotto::Data
