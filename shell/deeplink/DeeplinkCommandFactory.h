/*
 * Binds a command type at compile time behind the factory interface, so one table can hold
 * factories for different commands.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "shell/deeplink/AbstractDeeplinkCommand.h"
#include "shell/deeplink/IDeeplinkCommandFactory.h"

namespace Vexlo::Lotto::Deeplink {

// Makes commands of one type, each new and told its locations.
template <typename T>
requires std::is_base_of_v<AbstractDeeplinkCommand, T> && std::is_default_constructible_v<T>
class DeeplinkCommandFactory final : public IDeeplinkCommandFactory {
public:
    std::shared_ptr<AbstractDeeplinkCommand> Create(const std::string& targetLocation,
                                                    const std::string& leavingLocation) override {
        auto command = Make<T>();
        // T is default constructed and knows no locations yet, so they are set before the caller
        // gets the command and may execute it.
        command->SetLocations(targetLocation, leavingLocation);
        return command;
    }
};

}  // namespace Vexlo::Lotto::Deeplink
