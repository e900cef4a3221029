/*
 * Fills a match-key column with headers and one element per amount. Init places the column under
 * its parent, pads the two lists, then hands each amount to AddElement, which makes the element
 * from a layout asset and keeps it in m_Elements. Token and cash amounts go under separate
 * parents.
 */
#include "results/checkmynumbers/MatchKeyColumnLayout.h"

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "results/checkmynumbers/MatchKeyElement.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<MatchKeyColumnLayout>("Vexlo.Lotto.UI.MatchKeyColumnLayout");
}

void MatchKeyColumnLayout::DescribeFields(Engine::FieldTable<MatchKeyColumnLayout>& f) {
    f.Field("TokenElementsParent", &MatchKeyColumnLayout::TokenElementsParent);
    f.Field("CashElementsParent", &MatchKeyColumnLayout::CashElementsParent);
    f.Field("TokenHeaderLbl", &MatchKeyColumnLayout::TokenHeaderLbl);
    f.Field("CashHeaderLbl", &MatchKeyColumnLayout::CashHeaderLbl);
    f.Field("MatchKeyElementCopy", &MatchKeyColumnLayout::MatchKeyElementCopy);
}

// Both lists are taken by reference and may grow, so the caller sees the padding afterwards.
void MatchKeyColumnLayout::Init(std::vector<int32_t>& tokenList, std::vector<int32_t>& cashList,
                                const std::shared_ptr<Engine::Transform>& parent,
                                const std::string& tokenHeader, const std::string& cashHeader, bool isPP) {
    transform()->SetParent(parent, false);
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform()))
        rect->SetSizeDelta({0, 0});
    if (TokenHeaderLbl) TokenHeaderLbl->SetText(tokenHeader);
    if (CashHeaderLbl) CashHeaderLbl->SetText(cashHeader);
    // Only a size of exactly 8 is padded, so a list that already has nine amounts is left alone
    // when it is passed again. The added 0 is drawn as dashes.
    if (tokenList.size() == 8) tokenList.push_back(0);
    if (cashList.size() == 8) cashList.push_back(0);
    for (int32_t amount : tokenList)
        AddElement(amount, TokenElementsParent, false, isPP);
    // Cash starts at index 6: eight cash amounts are padded to nine and give three elements, from
    // indexes 6, 7 and 8. A list of six or fewer gives none.
    for (size_t i = FIRST_CASH_INDEX; i < cashList.size(); ++i)
        AddElement(cashList[i], CashElementsParent, true, isPP);
}

void MatchKeyColumnLayout::AddElement(int32_t amount, const std::shared_ptr<Engine::Transform>& parent,
                                      bool isCash, bool isPP) {
    auto element =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<MatchKeyElement>(
            MatchKeyElementCopy);
    // A failed element is logged and skipped, so the column can hold fewer elements than amounts.
    if (!element) {
        Engine::Log::Error("MatchKeyColumnLayout: the layout " + MatchKeyElementCopy +
                           " holds no match-key element");
        return;
    }
    element->SceneObject()->SetActive(true);
    element->Init(amount, parent, isCash, isPP);
    m_Elements.push_back(element);
}

}  // namespace Vexlo::Lotto::UI
