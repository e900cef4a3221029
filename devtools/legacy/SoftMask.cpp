/*
 * Masks a tree of graphics with a soft-edged rectangle. SoftMask::Init hands its settings to a new
 * SoftMaskChild on each enabled graphic, and the child gives that graphic a material of its own.
 * From then on the child listens to the asset manager's update event and rewrites the material's
 * parameters each time it fires, so the mask follows moving objects. Graphics and text labels take
 * separate paths in SetMask, because their shaders get the rectangle in different units.
 */
#include "devtools/legacy/SoftMask.h"

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto::UI {

namespace {

// SoftMaskChild and its two subclasses register without a field table, as their settings arrive
// through Init.
const bool s_Registered =
    Engine::ComponentRegistry::Register<SoftMask>("Vexlo.Lotto.UI.SoftMask",
                                                  [](Engine::FieldTable<SoftMask>& f) {
                                                      f.Field("MaskArea", &SoftMask::MaskArea);
                                                      f.Field("MaskScalingRect", &SoftMask::MaskScalingRect);
                                                      f.Field("AlphaMask", &SoftMask::AlphaMask);
                                                      f.Field("CutOff", &SoftMask::CutOff);
                                                      f.Field("HardBlend", &SoftMask::HardBlend);
                                                      f.Field("FlipAlphaMask", &SoftMask::FlipAlphaMask);
                                                      f.Field("DontClipMaskScalingRect",
                                                              &SoftMask::DontClipMaskScalingRect);
                                                  }) &&
    Engine::ComponentRegistry::Register<SoftMaskChild>("Vexlo.Lotto.UI.SoftMaskChild") &&
    Engine::ComponentRegistry::Register<SoftMaskGraphic, SoftMaskChild>("Vexlo.Lotto.UI.SoftMaskGraphic") &&
    Engine::ComponentRegistry::Register<SoftMaskText, SoftMaskChild>("Vexlo.Lotto.UI.SoftMaskText");

// Registers the shader on first use, but makes a new material on every call. Each child writes its
// own rectangle, so with a shared material the last child to update would decide the mask for all.
std::shared_ptr<Engine::Material> MaterialOf(const char* shaderName) {
    if (!Engine::Shader::Find(shaderName)) Engine::Shader::Register(shaderName);
    return Make<Engine::Material>(Engine::Shader::Find(shaderName));
}

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void SoftMask::Init() {
    auto object = SceneObject();
    if (!object) return;
    for (const auto& graphic : object->GetComponentsInChildren<Engine::UI::Graphic>()) {
        // Only graphics active at this moment get a child; ones added or enabled later are not
        // picked up by this call.
        if (!graphic->isActiveAndEnabled()) continue;
        auto child = graphic->sceneObject()->AddComponent<SoftMaskChild>();
        // The cut-off and the flags are passed by value, so changing them on the SoftMask
        // afterwards does not reach the children. The rectangles stay shared, and their movement
        // does.
        child->Init(MaskArea, MaskScalingRect, AlphaMask, CutOff, HardBlend, FlipAlphaMask,
                    DontClipMaskScalingRect);
        Engine::Log::Info("[SoftMask] " + graphic->sceneObject()->name());
    }
}

void SoftMaskChild::Init(std::shared_ptr<Engine::UI::RectTransform> maskArea,
                         std::shared_ptr<Engine::UI::RectTransform> rectTransform,
                         std::shared_ptr<Engine::Texture> alphaMask, float cutOff, bool hardBlend,
                         bool flipAlphaMask, bool dontClipMaskScalingRect) {
    // Stays null when the transform is not a RectTransform, and SetMask then returns without
    // touching the material.
    m_Rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform());
    m_MaskArea = std::move(maskArea);
    m_MaskScalingRect = std::move(rectTransform);
    m_AlphaMask = std::move(alphaMask);
    m_CutOff = cutOff;
    m_HardBlend = hardBlend;
    m_FlipAlphaMask = flipAlphaMask;
    m_DontClipMaskScalingRect = dontClipMaskScalingRect;
    auto object = SceneObject();
    if (auto graphic = object->GetComponent<Engine::UI::Graphic>()) {
        m_Material = MaterialOf(SHADER);
        graphic->SetMaterial(m_Material);
    }
    // Comes after the general graphic step on purpose: if the label was also found there as a
    // graphic, the text material has to replace the first one. The canvas is looked up once, here.
    if (auto text = object->GetComponent<Engine::UI::Label>()) {
        m_IsText = true;
        m_Material = MaterialOf(TEXT_SHADER);
        text->SetMaterial(m_Material);
        m_Canvas = GetCanvas();
        if (auto parent = transform()->parent()) {
            // The parent ends up with a Mask component that is switched off, whether it was just
            // added or already there.
            auto mask = parent->sceneObject()->GetComponent<Engine::UI::Mask>();
            if (!mask) mask = parent->sceneObject()->AddComponent<Engine::UI::Mask>();
            mask->SetEnabled(false);
        }
    }
    // Without an asset manager or its update handle nothing drives the mask, and SetMask runs only
    // when called directly.
    if (const auto manager = Tarsil::AssetManagement::AssetManager::ExistingInstance())
        if ((m_UpdateHandle = manager->UpdateHandle()))
            m_UpdateToken = m_UpdateHandle->OnUpdate.Add(this, [this] { HandleOnUpdate(); });
}

std::shared_ptr<Engine::UI::Canvas> SoftMaskChild::GetCanvas() const {
    std::shared_ptr<Engine::Transform> at = m_Transform ? m_Transform : nullptr;
    if (!at && sceneObject()) at = sceneObject()->transform();
    // Starts with the child itself. The count also ends the walk if the parents ever formed a
    // loop.
    for (int i = 0; at && i < 100; ++i, at = at->parent())
        if (auto canvas = at->sceneObject()->GetComponent<Engine::UI::Canvas>()) return canvas;
    return nullptr;
}

void SoftMaskChild::HandleOnUpdate() {
    SetMask();
}

void SoftMaskChild::SetMask() {
    if (!m_MaskArea || !m_Rect || !m_Material) return;
    m_MaskRect = m_MaskArea->rect();
    m_ContentRect = m_Rect->rect();
    if (m_IsText) {
        // Text ignores the scaling rectangle. Dropping it here also means that _NoOuterClip below
        // is 0 for text.
        m_MaskScalingRect.reset();
        // Without a canvas the label counts as outside an overlay canvas.
        if (m_Canvas && m_Canvas->renderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay) {
            // On an overlay canvas the mask centre is converted to canvas units, and the size is
            // taken from the rectangle as it is.
            m_P = Flat(m_Canvas->transform()->InverseTransformPoint(m_MaskArea->position()));
            m_Size = {m_MaskRect.width, m_MaskRect.height};
        } else {
            m_WorldCorners = m_MaskArea->GetWorldCorners();
            // Corners 0 and 2 lie opposite each other, so their difference is the size in world
            // units. Corners (1, 1) and (5, 3) give (4, 2); around a position of (3, 2) the mask
            // then runs from (1, 1) to (5, 3).
            m_Size = Flat(m_WorldCorners[2] - m_WorldCorners[0]);
            m_P = Flat(m_MaskArea->position());
        }
        m_Min = m_P - m_Size * 0.5f;
        m_Max = m_P + m_Size * 0.5f;
    } else {
        if (m_MaskScalingRect) m_MaskRect = m_MaskScalingRect->rect();
        // Leaving here keeps the parameters of the last successful update in the material.
        if (m_MaskRect.width == 0 || m_MaskRect.height == 0 || m_ContentRect.width == 0 ||
            m_ContentRect.height == 0)
            return;
        const auto centreAt = m_MaskScalingRect ? m_MaskScalingRect->position() : m_MaskArea->position();
        m_Centre = Flat(m_Rect->InverseTransformPoint(centreAt));
        // The mask's share of the content: 100 by 50 inside 200 by 200 gives (0.5, 0.25).
        m_AlphaUv = {m_MaskRect.width / m_ContentRect.width, m_MaskRect.height / m_ContentRect.height};
        m_Size = Engine::Vector2{m_MaskRect.width, m_MaskRect.height} * 0.5f;
        m_Min = m_Centre - m_Size;
        m_Max = m_Centre + m_Size;
        // Turns local units into shares of the content, with its local origin at 0.5. For a
        // content width of 200 and a mask 100 wide centred at x = 50, the edges 0 and 100 become
        // 0.5 and 1.0.
        m_Min = Engine::Vector2{m_Min.x / m_ContentRect.width, m_Min.y / m_ContentRect.height} +
                Engine::Vector2{0.5f, 0.5f};
        m_Max = Engine::Vector2{m_Max.x / m_ContentRect.width, m_Max.y / m_ContentRect.height} +
                Engine::Vector2{0.5f, 0.5f};
    }
    m_Material->SetFloat("_HardBlend", m_HardBlend ? 1.0f : 0.0f);
    m_Material->SetVector("_Min", {m_Min.x, m_Min.y, 0, 0});
    m_Material->SetVector("_Max", {m_Max.x, m_Max.y, 0, 0});
    m_Material->SetTexture("_AlphaMask", m_AlphaMask);
    m_Material->SetInt("_FlipAlphaMask", m_FlipAlphaMask ? 1 : 0);
    // The outer clip is lifted only when a scaling rectangle is really there; the flag alone has
    // no effect.
    m_Material->SetInt("_NoOuterClip", m_DontClipMaskScalingRect && m_MaskScalingRect ? 1 : 0);
    if (!m_IsText) m_Material->SetVector("_AlphaUV", {m_AlphaUv.x, m_AlphaUv.y, 0, 0});
    m_Material->SetFloat("_CutOff", m_CutOff);
}

void SoftMaskChild::DisposeSelf() {
    // The listener captures this object, so it has to go before the object does. The handle kept
    // from Init is the one the token belongs to, and dropping it makes a second call skip the
    // removal.
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(std::exchange(m_UpdateToken, 0));
    m_UpdateHandle.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
