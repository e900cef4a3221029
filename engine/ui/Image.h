#pragma once

#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in a rectangle: whole, sliced, tiled, or filled to a share along a direction or
// around a centre.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    ImageType type() const { return m_Type; }
    void SetType(ImageType type) { SetLayoutField(*this, m_Type, type); }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value) { m_FillClockwise = value; }
    // Share of the image drawn when it is drawn by fill amount, in [0, 1].
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { m_PreserveAspect = value; }

    // The sprite's size in layout units: its pixels over its pixels per unit, times the canvas's
    // reference pixels per unit; (0, 0) without a sprite.
    Vector2 nativeSize() const;
    // Sizes the rectangle to the native size (nothing without a sprite).
    void SetNativeSize();

protected:
    void OnPopulateMesh(UIMesh& mesh) const override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1;
    bool m_PreserveAspect = false;
};

}  // namespace Engine::UI
