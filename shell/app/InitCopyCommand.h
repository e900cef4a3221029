#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Net {
class InternetConnectionManager;
}

namespace Vexlo::Lotto::Command {

// Puts the server's copy texts over the default copy: every pair of the configuration's Copy map,
// in the map's order, goes into the default locale, with each backslash-"n" pair turned into a
// line break. Keys the server does not send keep their default text. Offline, it runs again
// 5 seconds later.
class InitCopyCommand : public Tarsil::Command::AbstractCommand {
public:
    // The server writes line breaks as the two characters backslash and "n".
    static std::string ReplaceLineBreaks(const std::string& copy);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::weak_ptr<Net::InternetConnectionManager> m_Monitor;
    uint32_t m_RetryCallID = 0;
};

}  // namespace Vexlo::Lotto::Command
