/*
 * Registers and runs two small parts of the multiplier card: a ball that shows one of its faces
 * and a cell whose lit content pops in. The card's content picks a single index and uses it for
 * both, so faces and cells have to be in the same order. A cell's tween is killed before the
 * objects it moves are released.
 */
#include "games/lotto/multiplier/MegaMoneyMultiplierParts.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Cards {
namespace {

const bool s_Ball = Engine::ComponentRegistry::Register<MegaMoneyMultiplierBall>(
    "Vexlo.Lotto.Cards.MegaMoneyMultiplierBall", [](Engine::FieldTable<MegaMoneyMultiplierBall>& f) {
        f.Field("RectTransformBody", &MegaMoneyMultiplierBall::RectTransformBody);
        f.Field("MultiplierBalls", &MegaMoneyMultiplierBall::MultiplierBalls);
    });
const bool s_Cell = Engine::ComponentRegistry::Register<MegaMoneyMultiplierCell>(
    "Vexlo.Lotto.Cards.MegaMoneyMultiplierCell", [](Engine::FieldTable<MegaMoneyMultiplierCell>& f) {
        f.Field("m_EnabledContent", &MegaMoneyMultiplierCell::m_EnabledContent);
    });

}  // namespace

using Engine::Tweening::Tweens;

void MegaMoneyMultiplierBall::ShowBall(int index) {
    // Index 2 leaves just the third face on, and -1, which the card passes for an unlisted
    // multiplier, matches none. An empty slot is passed over but keeps its index.
    for (size_t i = 0; i < MultiplierBalls.size(); ++i)
        if (MultiplierBalls[i]) MultiplierBalls[i]->sceneObject()->SetActive(static_cast<int>(i) == index);
}

void MegaMoneyMultiplierBall::DisposeSelf() {
    RectTransformBody.reset();
    MultiplierBalls.clear();
    TBehaviour::DisposeSelf();
}

void MegaMoneyMultiplierCell::Light() {
    if (!m_EnabledContent) return;
    m_EnabledContent->SetActive(true);
    const auto face = m_EnabledContent->transform();
    // Shrunk to nothing before the tween, which needs a start below full size for the pop to be
    // seen.
    face->SetLocalScale({0, 0, 0});
    // Lighting again restarts the pop; otherwise two sequences would drive one scale.
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = Tweens::NewSequence();
    m_Sequence->Insert(
        0, Engine::Tweening::Scale(face, 1.0f, LIGHT_SECONDS)->SetEase(Engine::Tweening::Ease::OutElastic));
    m_Sequence->SetId(TWEEN_ID);
}

bool MegaMoneyMultiplierCell::IsLit() const {
    return m_EnabledContent && m_EnabledContent->activeSelf();
}

void MegaMoneyMultiplierCell::DisposeSelf() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence.reset();
    Tweens::Kill(TWEEN_ID);
    m_EnabledContent.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
