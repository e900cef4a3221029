/*
 * Implements the shared part of drawable UI elements: setters that count rebuild requests, lookups
 * of the rectangle and canvas, and a default one-quad mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Graphic::SetColor(Color c) {
    // An unchanged colour requests no rebuild, whereas SetMaterial counts one each time.
    if (c == m_Color) return;
    m_Color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<RectTransform> Graphic::rectTransform() const {
    return std::dynamic_pointer_cast<RectTransform>(transform());
}

// Disabled canvases are passed over, so an enabled one further up can be returned.
std::shared_ptr<Canvas> Graphic::canvas() const {
    for (auto t = transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        if (auto c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

UIMesh Graphic::BuildMesh() const {
    UIMesh mesh;
    OnPopulateMesh(mesh);
    return mesh;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) const {
    auto rt = rectTransform();
    // Without a RectTransform the mesh stays empty.
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()});
}

}  // namespace Engine::UI
