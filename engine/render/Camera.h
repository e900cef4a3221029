#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera. Nothing is drawn, so it keeps its settings, its target and the number of renders asked
// for. Its pixel size is its target's, or the screen's when it renders to the screen.
class Camera : public Component {
public:
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool value) { m_Orthographic = value; }
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float value) { m_OrthographicSize = value; }
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float value) { m_FieldOfView = value; }
    float nearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float value) { m_NearClipPlane = value; }
    float farClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float value) { m_FarClipPlane = value; }
    float depth() const { return m_Depth; }
    void SetDepth(float value) { m_Depth = value; }
    int32_t cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int32_t mask) { m_CullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color c) { m_BackgroundColor = c; }
    // The part of the target drawn into, in [0, 1] of its size.
    Rect rect() const { return m_Rect; }
    void SetRect(Rect r) { m_Rect = r; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_TargetTexture = std::move(texture); }

    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    void Render() { ++m_RenderCount; }
    int32_t renderCount() const { return m_RenderCount; }

    // The first enabled camera on an active object whose name is "Main Camera".
    static std::shared_ptr<Camera> main();
    // Every enabled camera on an active object.
    static std::vector<std::shared_ptr<Camera>> allCameras();

    void OnCreate() override;
    void OnDestroyed() override;

private:
    bool m_Orthographic = true;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    float m_Depth = 0;
    int32_t m_CullingMask = -1;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 0};
    Rect m_Rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> m_TargetTexture;
    int32_t m_RenderCount = 0;
};

}  // namespace Engine
