/*
 * Runs a reel as a chain of one-slot steps over a list of images ordered from bottom to top. Init
 * builds the machine's strip and fills the slots; Spin starts the first step, OnFrame moves the
 * images, and EndStep recycles the lowest one and begins the next step. UpdateNextSymbol sets the
 * step time and decides when to stop, once GenerateResults has switched the entering images to the
 * result strip and CompleteSpin has named the target. UnlockReel wipes the previous result and
 * target, so between spins it comes before Spin, GenerateResults and CompleteSpin.
 */
#include "games/instantwin/slots/SlotMachineReel.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotPlayResultVO.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"
#include "path/data/PrizeTypePathElementVO.h"
#include "path/data/VexloPrizeVO.h"

namespace Vexlo::Lotto::Game::SlotMachine {

using Engine::Tweening::Ease;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<SlotMachineReel>(
    "Vexlo.Lotto.Game.SlotMachine.SlotMachineReel", [](Engine::FieldTable<SlotMachineReel>& f) {
        f.Field("SymbolContainer", &SlotMachineReel::SymbolContainer);
        f.Field("LayoutElement", &SlotMachineReel::LayoutElement);
        f.Field("SymbolCopy", &SlotMachineReel::SymbolCopy);
    });

constexpr char TAG[] = "[SlotMachineReel] ";

Engine::UI::RectTransform* RectOf(const std::shared_ptr<Engine::UI::RawImage>& image) {
    return image ? image->rectTransform().get() : nullptr;
}

// A result's own image names serve a cash prize, by the app's one prize-type rule.
bool IsCashName(const std::optional<std::string>& name) {
    return name && Data::PrizeTypePathElementVO::TypeFromName(*name) == Data::PrizeType::Cash;
}
}  // namespace

// Missing machine data does not stop the setup: the reel falls back to the five-reel size, one
// visible row and a single blank symbol, with the errors logged.
void SlotMachineReel::Init(int32_t reelIndex, const std::shared_ptr<SlotMachineVO>& slotMachineData,
                           const std::shared_ptr<Engine::Texture2D>& spriteSheet,
                           const std::shared_ptr<SlotReelSpriteSheetVO>& spriteSheetData) {
    m_ReelIndex = reelIndex;
    m_SlotMachineDataVO = slotMachineData;
    m_ActiveSpriteSheet = spriteSheet;
    m_ActiveSpriteSheetDataVO = spriteSheetData;
    // Any reel count other than 3 takes the five-reel size.
    m_IsThreeReel = slotMachineData && slotMachineData->ReelCount == 3;
    m_ReelSize = m_IsThreeReel ? Engine::Vector2{THREE_REEL_WIDTH, THREE_REEL_HEIGHT}
                               : Engine::Vector2{FIVE_REEL_WIDTH, FIVE_REEL_HEIGHT};
    if (LayoutElement) {
        LayoutElement->SetPreferredWidth(m_ReelSize.x);
        LayoutElement->SetPreferredHeight(m_ReelSize.y);
    }
    if (SymbolCopy) SymbolCopy->rectTransform()->SetSizeDelta(m_SymbolSize);

    int32_t rows = slotMachineData ? slotMachineData->VisibleRowCount : 0;
    if (rows < 1 || rows > MAX_VISIBLE_ROWS) {
        Engine::Log::Error(std::string(TAG) + "a machine with " + std::to_string(rows) +
                           " visible rows; the reel shows " +
                           std::to_string(std::clamp(rows, 1, MAX_VISIBLE_ROWS)));
        rows = std::clamp(rows, 1, MAX_VISIBLE_ROWS);
    }
    // One slot more below the visible rows and one above let images slide in and out. For 3 rows
    // the five slots stand at y -320, -160, 0, 160 and 320, and the middle three become the line
    // positions.
    const int32_t slots = rows + 2;
    m_SymbolPositions.clear();
    for (int32_t i = 0; i < slots; ++i)
        m_SymbolPositions.push_back(
            {0, (static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * m_PositionHeight});
    m_LinePositions.assign(m_SymbolPositions.begin() + 1, m_SymbolPositions.end() - 1);
    // A step moves one image per slot plus the one waiting above, so this capacity is never
    // outgrown and the vectors do not reallocate during a spin.
    m_SpinSequence.moves.reserve(static_cast<size_t>(slots) + 2);
    m_ActiveSymbols.reserve(static_cast<size_t>(slots) + 2);

    const std::vector<int32_t>* strip = nullptr;
    if (slotMachineData && reelIndex >= 0 &&
        static_cast<size_t>(reelIndex) < slotMachineData->ReelDefinitions.size() &&
        slotMachineData->ReelDefinitions[reelIndex])
        strip = &slotMachineData->ReelDefinitions[reelIndex]->Symbols;
    static const std::vector<std::string> none;
    // Leaves at least one image in m_Symbols even for a missing strip, which the back() and the
    // modulo below depend on.
    GenerateSymbols(m_Symbols, strip, slotMachineData ? slotMachineData->ReelImageNames : none, "machine");

    // Slot 0 takes the strip's last image, slots 1 ... N - 1 images 0 ... N - 2, and the cursor moves on
    // with every placement, so the waiting place above takes image N (image N - 1 is passed over).
    const size_t length = m_Symbols.size();
    m_ActiveSymbols.clear();
    for (int32_t i = 0; i < slots; ++i) {
        const auto& image = i == 0 ? m_Symbols.back() : m_Symbols[static_cast<size_t>(i - 1) % length];
        image->sceneObject()->SetActive(true);
        image->rectTransform()->SetAnchoredPosition(m_SymbolPositions[static_cast<size_t>(i)]);
        m_ActiveSymbols.push_back(image);
    }
    // With 3 rows and a strip of 10, the slots show images 9, 0, 1, 2 and 3, image 5 waits above
    // at y 480, and the cursor then stands at 6.
    m_SymbolIndex = static_cast<int32_t>(static_cast<size_t>(slots) % length);
    PlaceNext({0, m_SymbolPositions.back().y + m_PositionHeight});
}

// The image starts inactive and without a texture; it is shown only when it is given a place on
// the reel.
std::shared_ptr<Engine::UI::RawImage> SlotMachineReel::MakeSymbol() {
    auto object = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(
        "Symbol",
        SymbolContainer ? std::static_pointer_cast<Engine::Transform>(SymbolContainer) : transform());
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(object->transform());
    rect->SetSizeDelta(m_SymbolSize);
    rect->SetLocalScale({1, 1, 1});
    auto image = object->AddComponent<Engine::UI::RawImage>();
    image->SetRaycastTarget(false);
    if (SymbolCopy) image->SetColor(SymbolCopy->color());
    object->SetActive(false);
    return image;
}

// Resolves each symbol id to an image name, the name to a sheet frame, and the frame to texture
// coordinates. It appends to the list it is given, so a result strip has to be built on a list
// that UnlockReel has emptied.
void SlotMachineReel::GenerateSymbols(std::vector<std::shared_ptr<Engine::UI::RawImage>>& into,
                                      const std::vector<int32_t>* symbols,
                                      const std::vector<std::string>& imageNames, const char* what) {
    if (!symbols || symbols->empty()) {
        Engine::Log::Error(std::string(TAG) + "reel " + std::to_string(m_ReelIndex) + " has no " + what +
                           " strip; it shows one empty symbol");
        into.push_back(MakeSymbol());
    } else {
        size_t count = symbols->size();
        if (count > MAX_STRIP_LENGTH) {
            Engine::Log::Error(std::string(TAG) + "a strip of " + std::to_string(count) +
                               " symbols; the first " + std::to_string(MAX_STRIP_LENGTH) + " are shown");
            count = MAX_STRIP_LENGTH;
        }
        const float tw = m_ActiveSpriteSheet ? static_cast<float>(m_ActiveSpriteSheet->width()) : 0;
        const float th = m_ActiveSpriteSheet ? static_cast<float>(m_ActiveSpriteSheet->height()) : 0;
        for (size_t i = 0; i < count; ++i) {
            auto image = MakeSymbol();
            const int32_t s = (*symbols)[i];
            const std::string* name = s >= 0 && static_cast<size_t>(s) < imageNames.size()
                                          ? &imageNames[static_cast<size_t>(s)]
                                          : nullptr;
            const std::shared_ptr<SlotReelSpriteVO>* sprite =
                name && m_ActiveSpriteSheetDataVO ? m_ActiveSpriteSheetDataVO->Sprites.Find(*name) : nullptr;
            // A symbol that cannot be resolved still gets its untextured image, so the entries
            // after it keep their index and the target index still points at the right one.
            image->sceneObject()->SetName(name ? *name : std::string("(none)"));
            if (!name) {
                Engine::Log::Error(std::string(TAG) + "symbol id " + std::to_string(s) +
                                   " names no image; its place stays empty");
            } else if (!sprite || !*sprite || !(*sprite)->Frame || tw <= 0 || th <= 0) {
                Engine::Log::Error(std::string(TAG) + "the sheet has no frame \"" + *name +
                                   "\"; its place stays empty");
            } else {
                const auto& f = *(*sprite)->Frame;
                image->SetTexture2D(m_ActiveSpriteSheet);
                // Pixels become fractions of the sheet: on a sheet 1200 wide, a frame at x 300
                // with width 150 gives 0.25 and 0.125. The check above has ruled out a zero size,
                // so the division holds.
                image->SetUvRect({static_cast<float>(f.X) / tw, static_cast<float>(f.Y) / th,
                                  static_cast<float>(f.W) / tw, static_cast<float>(f.H) / th});
            }
            into.push_back(std::move(image));
        }
    }
    // Images entering the reel now come from this strip, while those already on it stay until they
    // have passed through. UpdateNextSymbol also compares this pointer to tell whether the result
    // strip is in use.
    m_ActiveSymbolList = &into;
    if (SymbolCopy) SymbolCopy->sceneObject()->SetActive(false);
}

// Puts the image under the cursor at the given place, appends it as the topmost entry and moves
// the cursor on, back to 0 after the strip's end.
void SlotMachineReel::PlaceNext(Engine::Vector2 at) {
    auto& strip = *m_ActiveSymbolList;
    if (strip.empty()) return;
    if (m_SymbolIndex < 0 || static_cast<size_t>(m_SymbolIndex) >= strip.size()) m_SymbolIndex = 0;
    const auto& image = strip[static_cast<size_t>(m_SymbolIndex)];
    image->sceneObject()->SetActive(true);
    image->rectTransform()->SetAnchoredPosition(at);
    m_ActiveSymbols.push_back(image);
    ++m_SymbolIndex;
    if (static_cast<size_t>(m_SymbolIndex) >= strip.size()) m_SymbolIndex = 0;
}

void SlotMachineReel::GenerateResults(const std::shared_ptr<Engine::Texture2D>& texture,
                                      const std::shared_ptr<SlotReelSpriteSheetVO>& spriteSheetVO,
                                      const std::shared_ptr<SlotPlayResultVO>& slotPlayResultVO) {
    m_SlotPlayResultDataVO = slotPlayResultVO;
    m_ActiveSpriteSheet = texture;
    m_ActiveSpriteSheetDataVO = spriteSheetVO;
    const std::vector<int32_t>* strip = nullptr;
    if (slotPlayResultVO && m_ReelIndex >= 0 &&
        static_cast<size_t>(m_ReelIndex) < slotPlayResultVO->ReelDefinitions.size() &&
        slotPlayResultVO->ReelDefinitions[m_ReelIndex])
        strip = &slotPlayResultVO->ReelDefinitions[m_ReelIndex]->Symbols;
    static const std::vector<std::string> none;
    const bool cash =
        slotPlayResultVO && slotPlayResultVO->Prize && IsCashName(slotPlayResultVO->Prize->Name);
    // The result's symbol ids index whichever list is chosen here: its own names for a cash prize,
    // the machine's names otherwise.
    const auto& names = cash                  ? slotPlayResultVO->ReelImageNames
                        : m_SlotMachineDataVO ? m_SlotMachineDataVO->ReelImageNames
                                              : none;
    GenerateSymbols(m_ResultSymbols, strip, names, "result");
    // Starts the result strip at its first entry; the cursor left over from the machine's strip
    // has no meaning in it.
    m_SymbolIndex = 0;
}

// Belongs after GenerateResults: with an empty result strip the index is stored unchecked, and
// UpdateNextSymbol ignores it while it lies out of range.
void SlotMachineReel::CompleteSpin(int32_t winIndex) {
    const auto size = static_cast<int32_t>(m_ResultSymbols.size());
    if (size > 0 && (winIndex < 0 || winIndex >= size)) {
        Engine::Log::Error(std::string(TAG) + "reel " + std::to_string(m_ReelIndex) + " target " +
                           std::to_string(winIndex) + " lies outside its strip of " + std::to_string(size) +
                           "; taken modulo its length");
        // The second modulo brings negative values into range as well: on a strip of 5, target 7
        // becomes 2 and target -2 becomes 3.
        winIndex = ((winIndex % size) + size) % size;
    }
    m_ResultSymbolWinIndex = winIndex;
}

void SlotMachineReel::Spin(float delay, Ease ease) {
    BeginStep(delay, ease);
}

// Plans a step from where the images stand now: entry 0 goes one slot below the lowest position
// and entry i goes to position i - 1. The step time is copied here, so a later change of
// m_CurrentReelSpeed affects only the steps after this one.
void SlotMachineReel::BeginStep(float delay, Ease ease) {
    m_SpinSequence.moves.clear();
    const size_t n = m_ActiveSymbols.size();
    for (size_t i = 0; i < n; ++i) {
        auto* rect = RectOf(m_ActiveSymbols[i]);
        if (!rect) continue;
        const float to = i == 0 ? m_SymbolPositions.front().y - m_PositionHeight
                                : m_SymbolPositions[std::min(i - 1, m_SymbolPositions.size() - 1)].y;
        const auto from = rect->anchoredPosition();
        m_SpinSequence.moves.push_back({m_ActiveSymbols[i].get(), rect, from.y, to, from.x});
    }
    m_SpinSequence.running = true;
    m_SpinSequence.delay = std::max(0.0f, delay);
    m_SpinSequence.elapsed = 0;
    m_SpinSequence.duration = m_CurrentReelSpeed;
    m_SpinSequence.ease = ease;
}

// Spends the frame's time across as many steps as it covers, so the spin's pace does not depend on
// the frame rate. If the running step and the next two last 0.05 s each, a frame of 0.12 s
// finishes two and puts 0.02 s into the third. The guard ends the loop after 64 rounds, and time
// still left is dropped.
void SlotMachineReel::OnFrame() {
    if (!m_SpinSequence.running || IsDisposed()) return;
    float dt = Engine::Time::deltaTime();
    // Steps of no time run one a frame, as a tween of no time ends on its next step.
    for (int guard = 0; m_SpinSequence.running && guard < 64; ++guard) {
        if (m_SpinSequence.delay > 0) {
            const float used = std::min(m_SpinSequence.delay, dt);
            // Only the part of the frame that the delay needs is used up; the rest goes into the
            // step itself.
            m_SpinSequence.delay -= used;
            dt -= used;
            if (m_SpinSequence.delay > 0) return;
        }
        const float left = m_SpinSequence.duration - m_SpinSequence.elapsed;
        if (m_SpinSequence.duration > 0 && dt < left) {
            m_SpinSequence.elapsed += dt;
            const float share = Engine::Tweening::Easing::Evaluate(
                m_SpinSequence.ease, m_SpinSequence.elapsed / m_SpinSequence.duration);
            for (const auto& move : m_SpinSequence.moves)
                move.rect->SetAnchoredPosition({move.x, move.fromY + (move.toY - move.fromY) * share});
            return;
        }
        dt -= std::max(0.0f, left);
        // Sets the exact end positions, so rounding and easing leave no offset that could build up
        // over many steps.
        for (const auto& move : m_SpinSequence.moves)
            move.rect->SetAnchoredPosition({move.x, move.toY});
        // Read before EndStep, which may begin another step and overwrite the duration.
        const bool instant = m_SpinSequence.duration <= 0;
        EndStep();
        if (instant) return;
    }
}

void SlotMachineReel::EndStep() {
    m_SpinSequence.running = false;
    ++m_StepCount;
    // Taken before UpdateNextSymbol, which may set the flag. The step in which the target is found
    // therefore still leads to one more, and only the end of that last step finishes the spin.
    const bool wasComplete = m_IsSpinComplete;
    UpdateNextSymbol();
    if (!wasComplete) {
        BeginStep(0, m_NextEase);
        return;
    }
    // The strips are tidied and the step is marked as not running before listeners hear of the
    // end, so a handler may start the next spin.
    ResetReel();
    ::Dispatch(OnComplete, this);
}

bool SlotMachineReel::IsLastReel() const {
    return m_SlotMachineDataVO && m_ReelIndex == m_SlotMachineDataVO->ReelCount - 1;
}

// Recycles the lowest image, then picks the time and ease of the next step. Without a usable
// target it speeds the reel up; with one it slows slightly and watches for the target to come one
// slot above its resting row.
void SlotMachineReel::UpdateNextSymbol() {
    if (m_ActiveSymbols.empty()) {
        Engine::Log::Error("m_ActiveSymbols is null or empty");
        return;
    }
    const auto& first = m_ActiveSymbols.front();
    if (!first || !first->sceneObject() || first->sceneObject()->IsDestroyed()) {
        Engine::Log::Error("m_ActiveSymbols has something in the first slot: " +
                           std::string(first ? "a destroyed image" : "none"));
        return;
    }
    first->sceneObject()->SetActive(false);
    // Removing entry 0 lowers the index of the others by one, so index i matches
    // m_SymbolPositions[i] again and a place is free above them.
    m_ActiveSymbols.erase(m_ActiveSymbols.begin());
    PlaceNext({0, m_SymbolPositions.back().y + m_PositionHeight});
    // An image that still stands elsewhere on the reel (a strip shorter than the reel) stays shown.
    for (const auto& image : m_ActiveSymbols)
        if (image == first) first->sceneObject()->SetActive(true);
    m_NextEase = Ease::Linear;

    const bool hasTarget = m_ResultSymbolWinIndex >= 0 && m_ActiveSymbolList == &m_ResultSymbols &&
                           static_cast<size_t>(m_ResultSymbolWinIndex) < m_ResultSymbols.size();
    // The speed values are seconds per step, so a larger one is slower. Each step adds 0.0125 s
    // while the time is under 0.06 s: 0.05 becomes 0.0625 and stays there.
    if (hasTarget) {
        if (!m_WasSlammed && m_CurrentReelSpeed < REEL_END_SPEED)
            m_CurrentReelSpeed += REEL_INCREMENTAL_SPEED * 0.5f;
        if (m_ActiveSymbols.size() < 3) return;
        // Entry 2 stands on row 1, so one more step brings it to row 0. Images are compared, not
        // symbol ids, so the same symbol elsewhere on the strip does not stop the reel.
        if (m_ActiveSymbols[2] != m_ResultSymbols[static_cast<size_t>(m_ResultSymbolWinIndex)]) return;
        // The last reel lets the target pass once and stops when it comes round again, a full
        // result strip later. A slam skips this extra round.
        if (IsLastReel() && !m_WasSlammed && m_AdditionalSpinCount > 0) {
            --m_AdditionalSpinCount;
            return;
        }
        // The stopping step takes four times as long, for example 0.25 s after 0.0625 s, and its
        // elastic ease overshoots row 0 before settling there.
        m_CurrentReelSpeed *= m_WasSlammed ? 0.001f : 4.0f;
        m_NextEase = Ease::OutElastic;
        m_IsSpinComplete = true;
        m_AdditionalSpinCount = -1;
        return;
    }
    if (m_WasSlammed) return;
    // Without a target, the first step of 0.5 s is followed by one of 0.1 s, and each later one is
    // 0.025 s shorter while the time is above REEL_FULL_SPEED. The exact comparison works because
    // the value was assigned from the same constant.
    if (m_CurrentReelSpeed == REEL_START_SPEED)
        m_CurrentReelSpeed = 0.125f - REEL_INCREMENTAL_SPEED;
    else if (m_CurrentReelSpeed > REEL_FULL_SPEED)
        m_CurrentReelSpeed -= REEL_INCREMENTAL_SPEED;
}

// With a step time of 0, later steps finish as soon as they are processed, and the flag keeps
// UpdateNextSymbol from changing that time. A step already running keeps its own duration.
void SlotMachineReel::Slam() {
    m_WasSlammed = true;
    m_CurrentReelSpeed = 0;
    if (!m_IsSpinComplete) UpdateNextSymbol();
}

// Result images still on the reel must outlive the spin, so they are noted in m_SymbolsToClear and
// destroyed at the end of the next one. The others are destroyed at once.
void SlotMachineReel::ResetReel() {
    for (const auto& image : m_SymbolsToClear)
        if (image && image->sceneObject()) image->sceneObject()->Destroy();
    m_SymbolsToClear.clear();
    // Walks backwards so that an erase does not shift entries still to be visited; the copied
    // pointer keeps the image alive past its erase.
    for (size_t i = m_ResultSymbols.size(); i-- > 0;) {
        const auto image = m_ResultSymbols[i];
        if (std::find(m_ActiveSymbols.begin(), m_ActiveSymbols.end(), image) != m_ActiveSymbols.end()) {
            m_SymbolsToClear.push_back(image);
        } else {
            m_ResultSymbols.erase(m_ResultSymbols.begin() + static_cast<std::ptrdiff_t>(i));
            if (image && image->sceneObject()) image->sceneObject()->Destroy();
        }
    }
}

// Restores the values the fields have on construction, so the first spin after Init needs no
// unlock. It also stops a running step, so it has to come before Spin.
void SlotMachineReel::UnlockReel() {
    m_CurrentReelSpeed = REEL_START_SPEED;
    m_ActiveSymbolList = &m_Symbols;
    m_SymbolIndex = 0;
    m_WasSlammed = false;
    m_AdditionalSpinCount = 1;
    m_ResultSymbolWinIndex = -1;
    m_ActiveSpriteSheet.reset();
    m_ActiveSpriteSheetDataVO.reset();
    // Only this list lets go of the images; those resting on the reel are still held by
    // m_ActiveSymbols and stay visible until they scroll out.
    m_ResultSymbols.clear();
    m_IsSpinComplete = false;
    KillSpinSequence();
}

void SlotMachineReel::KillSpinSequence() {
    m_SpinSequence.running = false;
    m_SpinSequence.moves.clear();
}

std::shared_ptr<Engine::UI::RawImage> SlotMachineReel::SymbolOnRow(int32_t row) const {
    if (row < 0 || static_cast<size_t>(row) + 1 >= m_ActiveSymbols.size() ||
        static_cast<size_t>(row) >= m_LinePositions.size())
        return nullptr;
    // Entry 0 lies below the visible rows, so row 0 is entry 1.
    return m_ActiveSymbols[static_cast<size_t>(row) + 1];
}

std::shared_ptr<Engine::Tweening::Tween> SlotMachineReel::DOPulse(int32_t symbolIndex, float duration) {
    auto image = SymbolOnRow(symbolIndex);
    if (!image) {
        Engine::Log::Error(std::string(TAG) + "no symbol on row " + std::to_string(symbolIndex) +
                           " to pulse");
        return nullptr;
    }
    auto t = image->transform();
    // A pulse cut short may leave the image scaled, so each punch starts again from the normal
    // size.
    t->SetLocalScale({1, 1, 1});
    return Engine::Tweening::PunchScale(t, {0.2f, 0.2f, 0.2f}, duration, 7, 0.5f);
}

void SlotMachineReel::DisposeSelf() {
    OnComplete.Clear();
    m_SlotMachineDataVO.reset();
    m_SlotPlayResultDataVO.reset();
    m_ActiveSpriteSheet.reset();
    m_ActiveSpriteSheetDataVO.reset();
    // The moves hold raw pointers to the images, so they are dropped before the lists that own
    // those images are cleared.
    KillSpinSequence();
    m_SymbolPositions.clear();
    m_LinePositions.clear();
    m_ActiveSymbolList = &m_Symbols;
    m_Symbols.clear();
    m_ResultSymbols.clear();
    m_SymbolsToClear.clear();
    m_ActiveSymbols.clear();
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
