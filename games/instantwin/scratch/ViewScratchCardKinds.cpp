/*
 * Turns a card type or a template name into a new controller, so that callers need not know the
 * controller classes. ForTemplate translates the name to a type number and leaves the construction
 * to Create.
 */
#include "games/instantwin/scratch/ViewScratchCardKinds.h"

#include "games/instantwin/scratch/ViewScratchCard3of6ControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of25Controller.h"
#include "games/instantwin/scratch/ViewScratchDuzUduDiraController.h"

namespace Vexlo::Lotto::Scratch {

std::shared_ptr<ViewScratchCardControllerNew> ViewScratchCardKinds::Create(
    int32_t type, const std::shared_ptr<ViewScratchCardInitData>& data) {
    switch (type) {
        case 0:
            return Make<ViewScratchCard3of6ControllerNew>(data);
        case 1:
            return Make<ViewScratchCard7of15ControllerNew>(data);
        case 2:
            return Make<ViewScratchCard7of25Controller>(data);
        case 3:
            return Make<ViewScratchDuzUduDiraController>(data);
        default:
            return nullptr;
    }
}

// Names are compared exactly, case included: "match3of6" becomes type 0 and so a
// ViewScratchCard3of6ControllerNew.
std::shared_ptr<ViewScratchCardControllerNew> ViewScratchCardKinds::ForTemplate(
    const std::string& templateName, const std::shared_ptr<ViewScratchCardInitData>& data) {
    if (templateName == "match7of15") return Create(1, data);
    if (templateName == "match7of25") return Create(2, data);
    if (templateName == "match3of6") return Create(0, data);
    if (templateName == DUZ_UDU_DIRA) return Create(3, data);
    return nullptr;
}

// Keep this list equal to the names in ForTemplate. A name added only here would promise a card
// that ForTemplate then answers with null.
bool ViewScratchCardKinds::HasCard(const std::string& templateName) {
    // The cards this build has.
    return templateName == "match7of15" || templateName == "match7of25" || templateName == "match3of6" ||
           templateName == DUZ_UDU_DIRA;
}

}  // namespace Vexlo::Lotto::Scratch
