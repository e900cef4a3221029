#pragma once

#include "engine/ui/Graphic.h"

namespace Tarsil::UGUI {

// An invisible hit area: hit-tested like any graphic, it draws nothing and ignores requests to
// rebuild.
class UGUINonDrawingGraphic : public Engine::UI::Graphic {
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}

protected:
    void OnPopulateMesh(Engine::UI::UIMesh& mesh) const override { mesh.Clear(); }
};

}  // namespace Tarsil::UGUI
