#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vexlo::Lotto::Scratch {

class ViewScratchCardControllerNew;
class ViewScratchCardInitData;

// The match-number cards by card type (0 3-of-6, 1 7-of-15, 2 7-of-25, 3 Duz udu Dira) and by the
// server's template name ("match3of6", "match7of15", "match7of25"); none for anything else.
class ViewScratchCardKinds {
public:
    // The set-for-life card's own name; the server's templates never give it.
    static constexpr char DUZ_UDU_DIRA[] = "duzUduDira";

    // Whether this build has the card of the template (or DUZ_UDU_DIRA).
    static bool HasCard(const std::string& templateName);
    static std::shared_ptr<ViewScratchCardControllerNew> Create(
        int32_t type, const std::shared_ptr<ViewScratchCardInitData>& data);
    static std::shared_ptr<ViewScratchCardControllerNew> ForTemplate(
        const std::string& templateName, const std::shared_ptr<ViewScratchCardInitData>& data);
};

}  // namespace Vexlo::Lotto::Scratch
