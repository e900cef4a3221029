/*
 * Produces label text from copy keys and cash amounts.
 */
#include "results/checkmynumbers/CheckMyNumbersCopy.h"

#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

std::string CopyOf(const std::string& key) {
    const auto app = AppContent::Instance();
    // Both the context and its manager are checked, so a label shows its key rather than failing.
    return app && app->LocaleManager ? app->LocaleManager->GetCopy(key) : key;
}

std::string CashText(int64_t amount) {
    // 1500 becomes "$1,500*" in US formatting.
    return Tarsil::System::Culture::FormatNumber(amount, "C0") + "*";
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
