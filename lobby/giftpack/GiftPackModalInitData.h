#pragma once

#include <string>

namespace Vexlo::Lotto::GiftPack {

// The texts of a gift-pack modal (already looked up) and whether it offers the shares or the
// continue button.
class GiftPackModalInitData {
public:
    GiftPackModalInitData(std::string headerCopy, std::string subTextCopy, std::string messageCopy,
                          bool shouldShowSocialWidget)
        : HeaderCopy(std::move(headerCopy)),
          SubTextCopy(std::move(subTextCopy)),
          MessageCopy(std::move(messageCopy)),
          ShouldShowSocialWidget(shouldShowSocialWidget) {}

    std::string HeaderCopy;
    std::string SubTextCopy;
    std::string MessageCopy;
    bool ShouldShowSocialWidget = false;
};

}  // namespace Vexlo::Lotto::GiftPack
