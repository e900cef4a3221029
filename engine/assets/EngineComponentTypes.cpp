#include "engine/assets/EngineComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void EngineComponentTypes::Register() {
    using R = ComponentRegistry;
    R::Register<Transform>("Engine.Transform", [](FieldTable<Transform>& f) {
        f.Field("localPosition", &Transform::SetLocalPosition);
        f.Field("localEulerAngles", &Transform::SetLocalEulerAngles);
        f.Field("localScale", &Transform::SetLocalScale);
    });
    R::Register<UI::RectTransform, Transform>(
        "Engine.UI.RectTransform", [](FieldTable<UI::RectTransform>& f) {
            f.Field("anchoredPosition", &UI::RectTransform::SetAnchoredPosition);
            f.Field("sizeDelta", &UI::RectTransform::SetSizeDelta);
        });
    R::Register<UI::Graphic>("Engine.UI.Graphic",
                             [](FieldTable<UI::Graphic>& f) { f.Field("color", &UI::Graphic::SetColor); });
    R::Register<UI::Image, UI::Graphic>("Engine.UI.Image", [](FieldTable<UI::Image>& f) {
        f.Field("sprite", &UI::Image::SetSprite);
        f.Field("fillAmount", &UI::Image::SetFillAmount);
    });
    R::Register<UI::RawImage, UI::Graphic>("Engine.UI.RawImage", [](FieldTable<UI::RawImage>&) {});
    R::Register<UI::Label, UI::Graphic>(
        "Engine.UI.Label", [](FieldTable<UI::Label>& f) { f.Field("text", &UI::Label::SetText); });
    R::Register<UI::CanvasGroup>("Engine.UI.CanvasGroup", [](FieldTable<UI::CanvasGroup>& f) {
        f.Field("alpha", &UI::CanvasGroup::SetAlpha);
    });
    R::Register<UI::CanvasScaler>("Engine.UI.CanvasScaler", [](FieldTable<UI::CanvasScaler>& f) {
        f.Field("referencePixelsPerUnit", &UI::CanvasScaler::SetReferencePixelsPerUnit);
    });
    R::Register<AudioSource>("Engine.AudioSource", [](FieldTable<AudioSource>& f) {
        f.Field("clip", &AudioSource::SetClip);
        f.Field("volume", &AudioSource::SetVolume);
        f.Field("mute", &AudioSource::SetMute);
        f.Field("loop", &AudioSource::SetLoop);
        f.Field("playOnAwake", &AudioSource::SetPlayOnAwake);
    });
}

}  // namespace Engine
