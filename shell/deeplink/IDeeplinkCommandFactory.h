#pragma once

#include <memory>
#include <string>

namespace Vexlo::Lotto::Deeplink {

class AbstractDeeplinkCommand;

class IDeeplinkCommandFactory {
public:
    virtual ~IDeeplinkCommandFactory() = default;
    // A fresh command that knows both locations.
    virtual std::shared_ptr<AbstractDeeplinkCommand> Create(const std::string& targetLocation,
                                                            const std::string& leavingLocation) = 0;
};

}  // namespace Vexlo::Lotto::Deeplink
