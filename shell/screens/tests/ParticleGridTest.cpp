/*
 * Checks how ParticleGrid lays live particles out in rows and how its camera picture reaches the
 * background image. MakeGrid builds the grid for a screen width, a test emits particles and runs a
 * frame, and At reads back where they were put. Rows are filled from y 0.15 upwards in steps of
 * 0.15, except for the last particle, which sits at y 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RawImage.h"
#include "shell/screens/ParticleGrid.h"

namespace {

using Engine::ParticleSystem;
using Engine::Vector3;
using Vexlo::Lotto::UI::ParticleGrid;

class ParticleGridTest : public Engine::Testing::EngineTest {
protected:
    // A grid as a layout holds it, on a screen of the given width, with its first frames run.
    std::shared_ptr<ParticleGrid> MakeGrid(int32_t screenWidth) {
        Engine::Screen::SetResolution(screenWidth, 800);
        auto object = Engine::SceneObject::Create("Grid");
        // Kept inactive until the grid's fields are set and OnCreate has run, so no frame meets a
        // half-wired grid.
        object->SetActive(false);
        particles = object->AddComponent<ParticleSystem>();
        camera = Engine::SceneObject::Create("Particle Camera")->AddComponent<Engine::Camera>();
        image = Engine::SceneObject::Create("BG")->AddComponent<Engine::UI::RawImage>();
        auto grid = object->AddComponent<ParticleGrid>();
        grid->m_ParticleSystem = particles;
        grid->m_ParticleCamera = camera;
        grid->m_RenderTextureBG = image;
        grid->OnCreate();
        object->SetActive(true);
        Frames(1);
        return grid;
    }

    // Copies the live particles out and picks one. An index beyond the live count throws from at()
    // instead of reading past the end.
    static Vector3 At(const ParticleSystem& system, size_t index) {
        std::vector<ParticleSystem::Particle> buffer(static_cast<size_t>(system.particleCount()));
        system.GetParticles(buffer);
        return buffer.at(index).position;
    }

    std::shared_ptr<ParticleSystem> particles;
    std::shared_ptr<Engine::Camera> camera;
    std::shared_ptr<Engine::UI::RawImage> image;
};

void ExpectAt(const Vector3& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-5f);
    EXPECT_NEAR(p.y, y, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST_F(ParticleGridTest, RowsHoldAColumnPerThirtyPixelsAndTheLastParticleSitsOnTheBaseLine) {
    // 1080 / 30 gives 36 columns.
    auto grid = MakeGrid(1080);
    EXPECT_EQ(particles->main().maxParticles, ParticleGrid::MAX_PARTICLES);
    EXPECT_EQ(grid->ParticleGridColumns(), 36);
    particles->Emit(40);
    Frames(1);
    ExpectAt(At(*particles, 0), 0, 0.15f);
    ExpectAt(At(*particles, 35), 35 * 0.15f, 0.15f);
    // Index 36 is the first past a full row, so it starts the next one at x 0.
    ExpectAt(At(*particles, 36), 0, 0.3f);
    // The last of 40 keeps its column, 39 - 36 = 3, but drops to y 0.
    ExpectAt(At(*particles, 39), 3 * 0.15f, 0);
    grid->Dispose();
}

TEST_F(ParticleGridTest, OneOrTwoParticles) {
    auto grid = MakeGrid(1280);
    particles->Emit(1);
    Frames(1);
    ExpectAt(At(*particles, 0), 0, 0);
    particles->Emit(1);
    Frames(1);
    // This particle was the last and sat at y 0; now that another follows, it moves up into the
    // first row.
    ExpectAt(At(*particles, 0), 0, 0.15f);
    ExpectAt(At(*particles, 1), 0.15f, 0);
    grid->Dispose();
}

TEST_F(ParticleGridTest, TheCameraRendersIntoATextureTheBackgroundShowsUntilTheGridGoes) {
    auto grid = MakeGrid(1280);
    auto texture = grid->ParticleRenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(camera->targetTexture(), texture);
    EXPECT_EQ(image->texture(), texture);
    EXPECT_EQ(texture->width(), camera->pixelWidth());
    EXPECT_EQ(texture->height(), camera->pixelHeight());
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(texture->format(), Engine::RenderTextureFormat::ARGB32);
    EXPECT_TRUE(texture->IsCreated());
    grid->Dispose();
    // The local pointer keeps the texture object alive, so it can still be asked after the grid
    // has released it.
    EXPECT_FALSE(texture->IsCreated());
}

TEST_F(ParticleGridTest, AScreenNarrowerThanAColumnStillLaysOutOneColumn) {
    auto grid = MakeGrid(20);
    // 20 / 30 would give no column at all, so the count is held at one and each particle starts a
    // new row.
    EXPECT_EQ(grid->ParticleGridColumns(), 1);
    particles->Emit(3);
    Frames(1);
    ExpectAt(At(*particles, 0), 0, 0.15f);
    ExpectAt(At(*particles, 1), 0, 0.3f);
    ExpectAt(At(*particles, 2), 0, 0);
    grid->Dispose();
}

}  // namespace
