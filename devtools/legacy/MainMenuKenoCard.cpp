#include "devtools/legacy/MainMenuKenoCard.h"

#include <algorithm>
#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<MainMenuKenoCard>(
    "Vexlo.Lotto.UI.MainMenuKenoCard", [](Engine::FieldTable<MainMenuKenoCard>& f) {
        f.Field("Shimmer", &MainMenuKenoCard::Shimmer);
        f.Field("CardNumbers", &MainMenuKenoCard::CardNumbers);
    });
}  // namespace

void MainMenuKenoCard::OnCreate() {
    if (Shimmer) Shimmer->SetAnchoredPosition({SHIMMER_FROM_X, Shimmer->anchoredPosition().y});
    std::map<float, std::vector<std::shared_ptr<Engine::UI::RectTransform>>> byX;
    for (const auto& label : CardNumbers)
        if (label) byX[label->rectTransform()->anchoredPosition().x].push_back(label->rectTransform());
    m_NumberColumns.clear();
    for (auto& [x, column] : byX)
        m_NumberColumns.push_back(std::move(column));
}

void MainMenuKenoCard::TriggerShimmer(float delay) {
    if (m_ShimmerSequence) m_ShimmerSequence->Kill(false);
    // Back to the start at once: it waits off the card for its run.
    Shimmer->SetAnchoredPosition({SHIMMER_FROM_X, Shimmer->anchoredPosition().y});
    auto sequence = Tweens::NewSequence();
    sequence->Insert(delay + 0.15f,
                     T::MoveAnchoredX(Shimmer, SHIMMER_TO_X, SHIMMER_SECONDS)->SetEase(Ease::Linear));
    for (size_t c = 0; c < m_NumberColumns.size(); ++c) {
        const float at = delay + 0.05f * static_cast<float>(c);
        for (const auto& rect : m_NumberColumns[c]) {
            sequence->InsertCallback(
                at, Engine::Bound(this, [rect] { rect->SetLocalScale(Engine::Vector3::one()); }));
            sequence->Insert(at, T::PunchScale(rect, Engine::Vector3(0.2f, 0.2f, 0.2f), 0.5f, 7, 0.5f));
        }
    }
    sequence->OnComplete(Engine::Bound(this, [this] { TriggerShimmer(Engine::Random::Range(3.0f, 5.0f)); }));
    m_ShimmerSequence = sequence;
}

void MainMenuKenoCard::DisposeSelf() {
    if (auto sequence = std::exchange(m_ShimmerSequence, nullptr)) sequence->Kill(false);
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
