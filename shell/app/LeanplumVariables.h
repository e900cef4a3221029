#pragma once

#include <memory>

namespace Platform::Marketing {
class BoolVariable;
}

namespace Vexlo::Lotto::Common::Data {

// The app's remote variables of the marketing service. Creating it does nothing; Init defines them
// (the marketing manager does, during its start) and Print logs their values.
class LeanplumVariables {
public:
    static constexpr char SHOW_DEEP_LINK_AD[] = "ShowDeepLinkAd";

    void Init();
    void Print() const;

    // Whether an ad follows a deep link; true until the service says otherwise. None before Init.
    static std::shared_ptr<Platform::Marketing::BoolVariable> ShowDeepLinkAd;
};

}  // namespace Vexlo::Lotto::Common::Data
