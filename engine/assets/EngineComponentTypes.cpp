/*
 * Tells the component registry which engine components a document may name and which of their
 * properties it may set. One function makes a run of Register calls, each pairing a document name
 * with a class, a base where one is needed, and usually a lambda listing the fields. The lambdas
 * do not run here: the registry stores them and calls each when that type's own fields are first
 * asked for. A field's kind follows from the C++ type of the setter or member it is bound to. The
 * registry's first lookup calls this once; a second call would log every type as registered twice
 * and change nothing.
 */
#include "engine/assets/EngineComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// The order of the calls does not matter for bases: Register keeps only the base's type_index,
// which FieldsOf looks up later. The results are ignored, so where a name or class was already
// taken, the earlier registration stays and the logged error is the only sign.
void EngineComponentTypes::Register() {
    using R = ComponentRegistry;
    // Being a Transform, it gets createObject instead of create: the transform is made together
    // with its scene object.
    R::Register<Transform>("Engine.Transform", [](FieldTable<Transform>& f) {
        f.Field("localPosition", &Transform::SetLocalPosition);
        f.Field("localEulerAngles", &Transform::SetLocalEulerAngles);
        f.Field("localScale", &Transform::SetLocalScale);
    });
    // Naming Transform as the base puts localPosition, localEulerAngles and localScale ahead of
    // the five fields below in FieldsOf.
    R::Register<UI::RectTransform, Transform>(
        "Engine.UI.RectTransform", [](FieldTable<UI::RectTransform>& f) {
            // Anchors and pivot first: the anchored position is measured from them.
            f.Field("anchorMin", &UI::RectTransform::SetAnchorMin);
            f.Field("anchorMax", &UI::RectTransform::SetAnchorMax);
            f.Field("pivot", &UI::RectTransform::SetPivot);
            f.Field("sizeDelta", &UI::RectTransform::SetSizeDelta);
            f.Field("anchoredPosition", &UI::RectTransform::SetAnchoredPosition);
        });
    // Image, RawImage and Label name this class as their base, so without this entry FieldsOf
    // would throw for all three. If the class is abstract, Register leaves create empty and the
    // entry serves only as a source of fields.
    R::Register<UI::Graphic>("Engine.UI.Graphic", [](FieldTable<UI::Graphic>& f) {
        f.Field("color", &UI::Graphic::SetColor);
        f.Field("raycastTarget", &UI::Graphic::SetRaycastTarget);
    });
    R::Register<UI::Image, UI::Graphic>("Engine.UI.Image", [](FieldTable<UI::Image>& f) {
        f.Field("sprite", &UI::Image::SetSprite);
        // A setter that takes an enumeration gives an Int field, so the document holds the
        // enumerator's number; renumbering such an enumeration changes what existing documents
        // mean.
        f.Field("type", &UI::Image::SetType);
        f.Field("fillMethod", &UI::Image::SetFillMethod);
        f.Field("fillOrigin", &UI::Image::SetFillOrigin);
        f.Field("fillClockwise", &UI::Image::SetFillClockwise);
        f.Field("fillAmount", &UI::Image::SetFillAmount);
        f.Field("preserveAspect", &UI::Image::SetPreserveAspect);
    });
    R::Register<UI::RawImage, UI::Graphic>("Engine.UI.RawImage", [](FieldTable<UI::RawImage>& f) {
        // The field name and the setter name need not match: documents see only the string, so the
        // setter can be renamed freely but the string cannot.
        f.Field("texture", &UI::RawImage::SetTexture2D);
    });
    R::Register<UI::Label, UI::Graphic>("Engine.UI.Label", [](FieldTable<UI::Label>& f) {
        f.Field("text", &UI::Label::SetText);
        f.Field("richText", &UI::Label::SetRichText);
        f.Field("fontSize", &UI::Label::SetFontSize);
        f.Field("alignment", &UI::Label::SetAlignment);
    });
    // No base is named, so showMaskGraphic is the only field a document can set here, whatever
    // fields the C++ bases may have registered.
    R::Register<UI::Mask>("Engine.UI.Mask", [](FieldTable<UI::Mask>& f) {
        f.Field("showMaskGraphic", &UI::Mask::SetShowMaskGraphic);
    });
    R::Register<UI::Canvas>("Engine.UI.Canvas", [](FieldTable<UI::Canvas>& f) {
        f.Field("renderMode", &UI::Canvas::SetRenderMode);
        f.Field("planeDistance", &UI::Canvas::SetPlaneDistance);
        f.Field("sortingOrder", &UI::Canvas::SetSortingOrder);
        // This does not gate sortingOrder in the table: each field is stored by its own setter
        // call, and neither depends on the other being present.
        f.Field("overrideSorting", &UI::Canvas::SetOverrideSorting);
        f.Field("pixelPerfect", &UI::Canvas::SetPixelPerfect);
    });
    R::Register<UI::CanvasGroup>("Engine.UI.CanvasGroup", [](FieldTable<UI::CanvasGroup>& f) {
        f.Field("alpha", &UI::CanvasGroup::SetAlpha);
        // Selectable has a field of the same name. The two never clash, because FieldsOf follows
        // only the chain of named bases.
        f.Field("interactable", &UI::CanvasGroup::SetInteractable);
        f.Field("blocksRaycasts", &UI::CanvasGroup::SetBlocksRaycasts);
        f.Field("ignoreParentGroups", &UI::CanvasGroup::SetIgnoreParentGroups);
    });
    // Every scaling option is listed whatever uiScaleMode holds, so a document may set
    // referenceResolution, say, under any mode; the table makes no check.
    R::Register<UI::CanvasScaler>("Engine.UI.CanvasScaler", [](FieldTable<UI::CanvasScaler>& f) {
        f.Field("uiScaleMode", &UI::CanvasScaler::SetUiScaleMode);
        f.Field("scaleFactor", &UI::CanvasScaler::SetScaleFactor);
        f.Field("referenceResolution", &UI::CanvasScaler::SetReferenceResolution);
        f.Field("screenMatchMode", &UI::CanvasScaler::SetScreenMatchMode);
        f.Field("matchWidthOrHeight", &UI::CanvasScaler::SetMatchWidthOrHeight);
        f.Field("referencePixelsPerUnit", &UI::CanvasScaler::SetReferencePixelsPerUnit);
    });
    R::Register<AudioSource>("Engine.AudioSource", [](FieldTable<AudioSource>& f) {
        // A shared_ptr parameter compiles here only if it points to a scene object, a component or
        // one of the classes in IsAssetType. A null in the document arrives as a null pointer.
        f.Field("clip", &AudioSource::SetClip);
        f.Field("volume", &AudioSource::SetVolume);
        f.Field("mute", &AudioSource::SetMute);
        f.Field("loop", &AudioSource::SetLoop);
        f.Field("playOnAwake", &AudioSource::SetPlayOnAwake);
    });
    // Common base of Button, Toggle, Slider, Dropdown and InputField, each of which gets these two
    // fields ahead of its own.
    R::Register<UI::Selectable>("Engine.UI.Selectable", [](FieldTable<UI::Selectable>& f) {
        f.Field("interactable", &UI::Selectable::SetInteractable);
        f.Field("targetGraphic", &UI::Selectable::SetTargetGraphic);
    });
    // The short form of Register uses the class's static DescribeFields if there is one and
    // otherwise lists nothing, in which case Button offers just the two Selectable fields.
    R::Register<UI::Button, UI::Selectable>("Engine.UI.Button");
    R::Register<UI::Toggle, UI::Selectable>("Engine.UI.Toggle", [](FieldTable<UI::Toggle>& f) {
        f.Field("graphic", &UI::Toggle::SetGraphic);
        f.Field("group", &UI::Toggle::SetGroup);
        // Bound to the WithoutNotify setter, as are Slider's value and InputField's text; swapping
        // in a notifying one could make loading a document fire change handlers.
        f.Field("isOn", &UI::Toggle::SetIsOnWithoutNotify);
    });
    R::Register<UI::ToggleGroup>("Engine.UI.ToggleGroup", [](FieldTable<UI::ToggleGroup>& f) {
        f.Field("allowSwitchOff", &UI::ToggleGroup::SetAllowSwitchOff);
    });
    R::Register<UI::Slider, UI::Selectable>("Engine.UI.Slider", [](FieldTable<UI::Slider>& f) {
        f.Field("fillRect", &UI::Slider::SetFillRect);
        f.Field("handleRect", &UI::Slider::SetHandleRect);
        f.Field("direction", &UI::Slider::SetDirection);
        f.Field("minValue", &UI::Slider::SetMinValue);
        f.Field("maxValue", &UI::Slider::SetMaxValue);
        f.Field("wholeNumbers", &UI::Slider::SetWholeNumbers);
        // Listed after minValue, maxValue and wholeNumbers, so a reader going down the list has
        // the range in place first. Set earlier, a value of 50 meant for a range of 0 to 100 could
        // be cut to the old maximum if the setter clamps.
        f.Field("value", &UI::Slider::SetValueWithoutNotify);
    });
    R::Register<UI::Dropdown, UI::Selectable>("Engine.UI.Dropdown", [](FieldTable<UI::Dropdown>& f) {
        f.Field("captionText", &UI::Dropdown::SetCaptionText);
        f.Field("captionImage", &UI::Dropdown::SetCaptionImage);
    });
    R::Register<UI::InputField, UI::Selectable>("Engine.UI.InputField", [](FieldTable<UI::InputField>& f) {
        f.Field("textComponent", &UI::InputField::SetTextComponent);
        f.Field("placeholder", &UI::InputField::SetPlaceholder);
        f.Field("contentType", &UI::InputField::SetContentType);
        f.Field("lineType", &UI::InputField::SetLineType);
        f.Field("characterLimit", &UI::InputField::SetCharacterLimit);
        // Comes after contentType, lineType and characterLimit, so in list order the text arrives
        // with those settings already made.
        f.Field("text", &UI::InputField::SetTextWithoutNotify);
        f.Field("shouldHideMobileInput", &UI::InputField::SetShouldHideMobileInput);
    });
    R::Register<UI::ScrollRect>("Engine.UI.ScrollRect", [](FieldTable<UI::ScrollRect>& f) {
        // If the parameter is a shared_ptr to a component, the document writes a scene object's
        // path and the field's pick function fetches the component from that object.
        f.Field("content", &UI::ScrollRect::SetContent);
        f.Field("viewport", &UI::ScrollRect::SetViewport);
        f.Field("horizontal", &UI::ScrollRect::SetHorizontal);
        f.Field("vertical", &UI::ScrollRect::SetVertical);
        f.Field("movementType", &UI::ScrollRect::SetMovementType);
    });
    R::Register<UI::EventTrigger>("Engine.UI.EventTrigger", [](FieldTable<UI::EventTrigger>& f) {
        // Names the member itself instead of a setter, so FieldTable writes into it directly.
        f.Field("triggers", &UI::EventTrigger::triggers);
    });
    // The sizes are not checked against each other here, so a document may give a minWidth above
    // its preferredWidth.
    R::Register<UI::LayoutElement>("Engine.UI.LayoutElement", [](FieldTable<UI::LayoutElement>& f) {
        f.Field("ignoreLayout", &UI::LayoutElement::SetIgnoreLayout);
        f.Field("minWidth", &UI::LayoutElement::SetMinWidth);
        f.Field("minHeight", &UI::LayoutElement::SetMinHeight);
        f.Field("preferredWidth", &UI::LayoutElement::SetPreferredWidth);
        f.Field("preferredHeight", &UI::LayoutElement::SetPreferredHeight);
        f.Field("flexibleWidth", &UI::LayoutElement::SetFlexibleWidth);
        f.Field("flexibleHeight", &UI::LayoutElement::SetFlexibleHeight);
    });
    // childAlignment reaches the grid group through one base step and the horizontal and vertical
    // groups through two.
    R::Register<UI::LayoutGroup>("Engine.UI.LayoutGroup", [](FieldTable<UI::LayoutGroup>& f) {
        f.Field("childAlignment", &UI::LayoutGroup::SetChildAlignment);
    });
    // Middle link of a three-level chain: FieldsOf for HorizontalLayoutGroup gives childAlignment,
    // then these six, then any it declares itself.
    R::Register<UI::HorizontalOrVerticalLayoutGroup, UI::LayoutGroup>(
        "Engine.UI.HorizontalOrVerticalLayoutGroup", [](FieldTable<UI::HorizontalOrVerticalLayoutGroup>& f) {
            using G = UI::HorizontalOrVerticalLayoutGroup;
            f.Field("spacing", &G::SetSpacing);
            f.Field("childControlWidth", &G::SetChildControlWidth);
            f.Field("childControlHeight", &G::SetChildControlHeight);
            f.Field("childForceExpandWidth", &G::SetChildForceExpandWidth);
            f.Field("childForceExpandHeight", &G::SetChildForceExpandHeight);
            f.Field("reverseArrangement", &G::SetReverseArrangement);
        });
    // Needs its own entry even without a field lambda, since documents find a type by its name and
    // create is built per class.
    R::Register<UI::HorizontalLayoutGroup, UI::HorizontalOrVerticalLayoutGroup>(
        "Engine.UI.HorizontalLayoutGroup");
    R::Register<UI::VerticalLayoutGroup, UI::HorizontalOrVerticalLayoutGroup>(
        "Engine.UI.VerticalLayoutGroup");
    R::Register<UI::GridLayoutGroup, UI::LayoutGroup>("Engine.UI.GridLayoutGroup",
                                                      [](FieldTable<UI::GridLayoutGroup>& f) {
                                                          using G = UI::GridLayoutGroup;
                                                          f.Field("cellSize", &G::SetCellSize);
                                                          // The horizontal and vertical groups have a spacing
                                                          // field too, but they are not bases of this class,
                                                          // so neither hides the other. The kind comes from
                                                          // this class's own setter and may differ from
                                                          // theirs.
                                                          f.Field("spacing", &G::SetSpacing);
                                                          f.Field("startCorner", &G::SetStartCorner);
                                                          f.Field("startAxis", &G::SetStartAxis);
                                                          f.Field("constraint", &G::SetConstraint);
                                                          f.Field("constraintCount", &G::SetConstraintCount);
                                                      });
    R::Register<UI::ContentSizeFitter>("Engine.UI.ContentSizeFitter",
                                       [](FieldTable<UI::ContentSizeFitter>& f) {
                                           f.Field("horizontalFit", &UI::ContentSizeFitter::SetHorizontalFit);
                                           f.Field("verticalFit", &UI::ContentSizeFitter::SetVerticalFit);
                                       });
    R::Register<UI::AspectRatioFitter>("Engine.UI.AspectRatioFitter",
                                       [](FieldTable<UI::AspectRatioFitter>& f) {
                                           f.Field("aspectMode", &UI::AspectRatioFitter::SetAspectMode);
                                           f.Field("aspectRatio", &UI::AspectRatioFitter::SetAspectRatio);
                                       });
    R::Register<Camera>("Engine.Camera", [](FieldTable<Camera>& f) {
        f.Field("orthographic", &Camera::SetOrthographic);
        f.Field("orthographicSize", &Camera::SetOrthographicSize);
        f.Field("depth", &Camera::SetDepth);
        f.Field("cullingMask", &Camera::SetCullingMask);
        f.Field("clearFlags", &Camera::SetClearFlags);
        f.Field("backgroundColor", &Camera::SetBackgroundColor);
    });
    R::Register<BoxCollider2D>("Engine.BoxCollider2D", [](FieldTable<BoxCollider2D>& f) {
        f.Field("size", &BoxCollider2D::SetSize);
        // Declared again for CircleCollider2D, because neither collider entry names a registered
        // base that could supply it.
        f.Field("offset", &BoxCollider2D::SetOffset);
    });
    R::Register<CircleCollider2D>("Engine.CircleCollider2D", [](FieldTable<CircleCollider2D>& f) {
        f.Field("radius", &CircleCollider2D::SetRadius);
        f.Field("offset", &CircleCollider2D::SetOffset);
    });
    // Registered so that documents can name the component; unless the class has a static
    // DescribeFields, it has no fields to set.
    R::Register<Rigidbody2D>("Engine.Rigidbody2D");
    R::Register<ParticleSystem>("Engine.ParticleSystem", [](FieldTable<ParticleSystem>& f) {
        f.Field("startColor", &ParticleSystem::SetStartColor);
        f.Field("playOnAwake", &ParticleSystem::SetPlayOnAwake);
        f.Field("loop", &ParticleSystem::SetLoop);
        f.Field("rateOverTime", &ParticleSystem::SetRateOverTime);
        f.Field("emissionEnabled", &ParticleSystem::SetEmissionEnabled);
    });
    R::Register<Animator>("Engine.Animator",
                          [](FieldTable<Animator>& f) { f.Field("speed", &Animator::SetSpeed); });
}

}  // namespace Engine
