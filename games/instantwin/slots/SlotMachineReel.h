#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class Texture2D;
}
namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class LayoutElement;
class RawImage;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Game {
class SlotMachineVO;
class SlotPlayResultVO;
class SlotReelSpriteSheetVO;
}  // namespace Vexlo::Lotto::Game

namespace Vexlo::Lotto::Game::SlotMachine {

// One reel of the slot machine: a column of symbol images cut from one sprite sheet, moved down one
// slot per step, sped up, then slowed and stopped so that the server's symbol rests on the lowest
// visible row. Images are made once per strip and recycled (deactivated below, placed again above),
// and the steps run on the reel's own frame callback, so a step allocates nothing.
class SlotMachineReel : public Tarsil::Core::TBehaviour {
public:
    static constexpr float REEL_START_SPEED = 0.5f;
    static constexpr float REEL_END_SPEED = 0.06f;
    static constexpr float REEL_FULL_SPEED = 0.05f;
    static constexpr float REEL_INCREMENTAL_SPEED = 0.025f;
    static constexpr float THREE_REEL_WIDTH = 262;
    static constexpr float THREE_REEL_HEIGHT = 490;
    static constexpr float FIVE_REEL_WIDTH = 200;
    static constexpr float FIVE_REEL_HEIGHT = 497;
    static constexpr float REEL_SYMBOL_SIZE = 150;
    static constexpr float REEL_SYMBOL_SPACING = 10;
    // Bounds on what the server's machine may ask of one reel.
    static constexpr int32_t MAX_VISIBLE_ROWS = 8;
    static constexpr size_t MAX_STRIP_LENGTH = 512;
    static constexpr char LAYOUT[] = "SlotMachineReel_TProc.prefab";

    Engine::Event<> OnComplete;

    // Set in the reel's layout.
    std::shared_ptr<Engine::UI::RectTransform> SymbolContainer;
    std::shared_ptr<Engine::UI::LayoutElement> LayoutElement;
    std::shared_ptr<Engine::UI::RawImage> SymbolCopy;

    void Init(int32_t reelIndex, const std::shared_ptr<SlotMachineVO>& slotMachineData,
              const std::shared_ptr<Engine::Texture2D>& spriteSheet,
              const std::shared_ptr<SlotReelSpriteSheetVO>& spriteSheetData);
    // Starts a step after the delay with that ease; steps follow one another until the reel stops.
    void Spin(float delay, Engine::Tweening::Ease ease);
    // The result strip from this sheet; images entering from now on come from it, from entry 0.
    void GenerateResults(const std::shared_ptr<Engine::Texture2D>& texture,
                         const std::shared_ptr<SlotReelSpriteSheetVO>& spriteSheetVO,
                         const std::shared_ptr<SlotPlayResultVO>& slotPlayResultVO);
    // The target: the result-strip index that is to rest on row 0. One at or beyond the strip's
    // length is logged and taken modulo the length.
    void CompleteSpin(int32_t winIndex);
    void Slam();
    void UnlockReel();
    // The punch of the image on that visible row (none for a row the reel does not have).
    std::shared_ptr<Engine::Tweening::Tween> DOPulse(int32_t symbolIndex, float duration);
    void KillSpinSequence();

    const std::vector<Engine::Vector2>& LinePositions() const { return m_LinePositions; }
    float ReelWidth() const { return m_IsThreeReel ? THREE_REEL_WIDTH : FIVE_REEL_WIDTH; }

    // What a watcher and the tests read.
    const std::vector<Engine::Vector2>& SymbolPositions() const { return m_SymbolPositions; }
    const std::vector<std::shared_ptr<Engine::UI::RawImage>>& ActiveSymbols() const {
        return m_ActiveSymbols;
    }
    const std::vector<std::shared_ptr<Engine::UI::RawImage>>& BaseStrip() const { return m_Symbols; }
    const std::vector<std::shared_ptr<Engine::UI::RawImage>>& ResultStrip() const { return m_ResultSymbols; }
    // The image resting on a visible row (row 0 lowest), none outside them.
    std::shared_ptr<Engine::UI::RawImage> SymbolOnRow(int32_t row) const;
    int32_t SymbolIndex() const { return m_SymbolIndex; }
    int32_t TargetIndex() const { return m_ResultSymbolWinIndex; }
    float CurrentReelSpeed() const { return m_CurrentReelSpeed; }
    // The step time and ease of the running (or waiting) step.
    float StepTime() const { return m_SpinSequence.duration; }
    Engine::Tweening::Ease StepEase() const { return m_SpinSequence.ease; }
    bool IsStepping() const { return m_SpinSequence.running; }
    bool IsSpinComplete() const { return m_IsSpinComplete; }
    bool WasSlammed() const { return m_WasSlammed; }
    int32_t ReelIndex() const { return m_ReelIndex; }
    // Steps run since Init, for watchers.
    uint64_t StepCount() const { return m_StepCount; }

    void OnFrame() override;

protected:
    void DisposeSelf() override;

private:
    struct Move {
        Engine::UI::RawImage* image;
        Engine::UI::RectTransform* rect;
        float fromY, toY, x;
    };

    void GenerateSymbols(std::vector<std::shared_ptr<Engine::UI::RawImage>>& into,
                         const std::vector<int32_t>* symbols, const std::vector<std::string>& imageNames,
                         const char* what);
    std::shared_ptr<Engine::UI::RawImage> MakeSymbol();
    void PlaceNext(Engine::Vector2 at);
    void BeginStep(float delay, Engine::Tweening::Ease ease);
    void EndStep();
    void UpdateNextSymbol();
    void ResetReel();
    bool IsLastReel() const;

    std::shared_ptr<SlotMachineVO> m_SlotMachineDataVO;
    std::shared_ptr<SlotPlayResultVO> m_SlotPlayResultDataVO;
    std::shared_ptr<Engine::Texture2D> m_ActiveSpriteSheet;
    std::shared_ptr<SlotReelSpriteSheetVO> m_ActiveSpriteSheetDataVO;
    std::vector<Engine::Vector2> m_SymbolPositions;
    std::vector<Engine::Vector2> m_LinePositions;
    std::vector<std::shared_ptr<Engine::UI::RawImage>> m_Symbols;
    std::vector<std::shared_ptr<Engine::UI::RawImage>> m_ResultSymbols;
    std::vector<std::shared_ptr<Engine::UI::RawImage>> m_SymbolsToClear;
    std::vector<std::shared_ptr<Engine::UI::RawImage>> m_ActiveSymbols;
    std::vector<std::shared_ptr<Engine::UI::RawImage>>* m_ActiveSymbolList = &m_Symbols;
    Engine::Tweening::Ease m_NextEase = Engine::Tweening::Ease::Linear;
    Engine::Vector2 m_ReelSize, m_SymbolSize{REEL_SYMBOL_SIZE, REEL_SYMBOL_SIZE};
    bool m_IsSpinComplete = false;
    float m_PositionHeight = REEL_SYMBOL_SIZE + REEL_SYMBOL_SPACING;
    float m_CurrentReelSpeed = REEL_START_SPEED;
    int32_t m_ReelIndex = 0;
    int32_t m_SymbolIndex = 0;
    int32_t m_ResultSymbolWinIndex = -1;
    int32_t m_AdditionalSpinCount = 1;
    bool m_IsThreeReel = false;
    bool m_WasSlammed = false;

    // The running step: its moves (capacity kept from Init), delay and time, stepped on the reel's
    // frame callback rather than by tween objects so that a step allocates nothing.
    struct SpinSequence {
        std::vector<Move> moves;
        bool running = false;
        float delay = 0;
        float elapsed = 0;
        float duration = 0;
        Engine::Tweening::Ease ease = Engine::Tweening::Ease::Linear;
    };
    SpinSequence m_SpinSequence;
    uint64_t m_StepCount = 0;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
