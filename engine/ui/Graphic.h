#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

// What a graphic would draw: the corners of its quads, in its rectangle's local space.
struct UIMesh {
    std::vector<Vector2> vertices;
    void Clear() { vertices.clear(); }
    void AddQuad(Vector2 min, Vector2 max) {
        vertices.insert(vertices.end(), {min, {min.x, max.y}, max, {max.x, min.y}});
    }
};

// Base of every UI element that draws: images, raw images, labels. It is hit-tested inside its
// rectangle while it is a raycast target; nothing is drawn, but the mesh it would draw can be built,
// and the requests to rebuild it are counted.
class Graphic : public Component {
public:
    Color color() const { return m_Color; }
    void SetColor(Color c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material);

    std::shared_ptr<RectTransform> rectTransform() const;
    // The nearest enabled canvas at or above the graphic.
    std::shared_ptr<Canvas> canvas() const;

    // Whether a point (in the rectangle's local space) inside the rectangle hits the graphic.
    virtual bool Raycast(Vector2 localPoint) const { return true; }

    virtual void SetVerticesDirty() { ++m_VerticesDirtied; }
    virtual void SetMaterialDirty() { ++m_MaterialDirtied; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    int verticesDirtied() const { return m_VerticesDirtied; }
    int materialDirtied() const { return m_MaterialDirtied; }

    // The mesh the graphic would draw now.
    UIMesh BuildMesh() const;

protected:
    // Fills the mesh; a plain graphic draws one quad over its rectangle.
    virtual void OnPopulateMesh(UIMesh& mesh) const;

private:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    std::shared_ptr<Material> m_Material;
    int m_VerticesDirtied = 0;
    int m_MaterialDirtied = 0;
};

}  // namespace Engine::UI
