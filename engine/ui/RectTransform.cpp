#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector3 local = localPosition();
    SetLocalPosition({p.x, p.y, local.z});
}

}  // namespace Engine::UI
