/*
 * Renders a token particle effect into a texture and shows that texture on UI pictures. Init must
 * come first: it stretches the launcher over its parent, connects camera, texture and pictures,
 * and chooses the active particle system from the record. PlayParticles and StopParticles then act
 * on that one system, and DisposeSelf drops it again.
 */
#include "rewards/prompts/ParticleLauncher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/ParticleLauncherDataVO.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ParticleLauncher>("Vexlo.Lotto.UI.ParticleLauncher");
}  // namespace

void ParticleLauncher::DescribeFields(Engine::FieldTable<ParticleLauncher>& f) {
    f.Field("ParticleCamera", &ParticleLauncher::ParticleCamera);
    f.Field("ParticleRawImage", &ParticleLauncher::ParticleRawImage);
    f.Field("ParticleRawImageFlipped", &ParticleLauncher::ParticleRawImageFlipped);
    f.Field("TokenBottomFountain", &ParticleLauncher::TokenBottomFountain);
    f.Field("TokenBottomDoubleFountain", &ParticleLauncher::TokenBottomDoubleFountain);
    f.Field("TokenExplosion", &ParticleLauncher::TokenExplosion);
    f.Field("TokenShower", &ParticleLauncher::TokenShower);
}

// The record, the camera and the pictures are used without null checks, so the record must not be
// null and the fields must be assigned before this call.
void ParticleLauncher::Init(const std::shared_ptr<Engine::Transform>& parent,
                            std::shared_ptr<Data::ParticleLauncherDataVO> data) {
    auto self = transform();
    self->SetParent(parent, false);
    self->SetLocalPosition({0, 0, 0});
    self->SetLocalScale({1, 1, 1});
    // Anchors at opposite corners with a zero size delta make the rect follow the parent's size.
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(self)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }

    m_DataVO = std::move(data);
    const auto& vo = *m_DataVO;
    ParticleRawImageFlipped->sceneObject()->SetActive(vo.HasFlippedImage);

    m_ParticleRenderTexture = Make<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(),
                                                          24, Engine::RenderTextureFormat::ARGB32);
    m_ParticleRenderTexture->Create();
    ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
    ParticleRawImage->SetTexture(m_ParticleRenderTexture);
    // Both pictures share one texture, so the flipped copy costs no second camera pass.
    if (vo.HasFlippedImage) {
        ParticleRawImageFlipped->SetTexture(m_ParticleRenderTexture);
        ParticleRawImageFlipped->SetColor(vo.FlippedImageColor);
    }
    // Draws once right away, so the pictures do not start out on a target that nothing has been
    // drawn into.
    ParticleCamera->Render();

    switch (vo.TokenType) {
        case Data::TokenEffectType::BottomDoubleFountain:
            m_ActiveParticleSystem = TokenBottomDoubleFountain;
            break;
        case Data::TokenEffectType::Shower:
            m_ActiveParticleSystem = TokenShower;
            break;
        case Data::TokenEffectType::Explosion:
            m_ActiveParticleSystem = TokenExplosion;
            break;
        // BottomFountain and any value without a case of its own end up here, so an effect is
        // chosen for every record.
        default:
            m_ActiveParticleSystem = TokenBottomFountain;
            break;
    }

    auto system = m_ActiveParticleSystem->transform();
    // With a parent in the record the system leaves the launcher's hierarchy and sits at that
    // parent's origin; otherwise it keeps its place in the layout.
    if (vo.Parent) {
        system->SetParent(vo.Parent, false);
        system->SetLocalPosition({0, 0, 0});
    }
    const Engine::Vector3 scale = AspectRatioUtil::GetFullScale();
    system->SetLocalScale(scale);
    // Reaches the direct children only; deeper levels get no scale of their own here.
    for (size_t i = 0; i < system->childCount(); ++i)
        system->GetChild(i)->SetLocalScale(scale);
}

// Does nothing before Init or after DisposeSelf, when no system is chosen. The object is activated
// first because an inactive one would not play.
void ParticleLauncher::PlayParticles() {
    if (!m_ActiveParticleSystem) return;
    m_ActiveParticleSystem->sceneObject()->SetActive(true);
    m_ActiveParticleSystem->Play(true);
}

void ParticleLauncher::StopParticles() {
    if (m_ActiveParticleSystem) m_ActiveParticleSystem->Stop(true);
}

// The null checks let a launcher that was never initialised be disposed too.
void ParticleLauncher::DisposeSelf() {
    if (m_ParticleRenderTexture) m_ParticleRenderTexture->Release();
    if (ParticleCamera) ParticleCamera->SetTargetTexture(nullptr);
    m_ParticleRenderTexture.reset();
    m_ActiveParticleSystem.reset();
    m_DataVO.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
