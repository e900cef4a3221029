/*
 * Writes the title of a match-key table in capitals and shows the icon that fits its type.
 * SetHeaderLabel does both; the three icon methods each set both icons, so no earlier choice
 * lingers whichever runs next.
 */
#include "results/checkmynumbers/StandardMatchKeyHeader.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexlo::Lotto::CheckMyNumbers {

namespace {
// The registered name includes the namespace, unlike cells such as StandardMatchKeyHeaderCell,
// which sit in the global namespace and register a bare class name.
const bool s_Registered = Engine::ComponentRegistry::Register<StandardMatchKeyHeader>(
    "Vexlo.Lotto.CheckMyNumbers.StandardMatchKeyHeader");

void Show(const std::shared_ptr<Engine::UI::Image>& icon, bool on) {
    if (icon) icon->sceneObject()->SetActive(on);
}
}  // namespace

void StandardMatchKeyHeader::DescribeFields(Engine::FieldTable<StandardMatchKeyHeader>& f) {
    f.Field("m_PickHeaderLabel", &StandardMatchKeyHeader::m_PickHeaderLabel);
    f.Field("m_TokensIcon", &StandardMatchKeyHeader::m_TokensIcon);
    f.Field("m_CashIcon", &StandardMatchKeyHeader::m_CashIcon);
}

void StandardMatchKeyHeader::SetHeaderLabel(const std::string& headerText, HeaderType type) {
    std::string upper = headerText;
    // Works byte by byte: "Tokens" becomes "TOKENS", while in the default C locale the bytes of
    // accented UTF-8 letters stay as they are. The unsigned char parameter matters, because
    // std::toupper is undefined for negative values other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (m_PickHeaderLabel) m_PickHeaderLabel->SetText(upper);
    switch (type) {
        case HeaderType::Tokens:
            ShowTokensIcon();
            break;
        case HeaderType::Cash:
            ShowCashIcon();
            break;
        case HeaderType::None:
            HideIcons();
            break;
    }
}

void StandardMatchKeyHeader::ShowTokensIcon() {
    Show(m_TokensIcon, true);
    Show(m_CashIcon, false);
}

void StandardMatchKeyHeader::ShowCashIcon() {
    Show(m_CashIcon, true);
    Show(m_TokensIcon, false);
}

void StandardMatchKeyHeader::HideIcons() {
    Show(m_TokensIcon, false);
    Show(m_CashIcon, false);
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
