#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine::Tweening {

// A timeline of tweens and callbacks, played as one tween (make one with Tweens::NewSequence).
//
// Items are placed at times on the timeline: Append puts one after everything already there (at the
// duration so far), Join at the start time of the item added last (after that item's own delay),
// Insert at a given time. A tween's own delay and loops are part of its span; an endless tween
// counts as one loop. The sequence's duration is the latest end of its items and intervals; an
// empty sequence completes on its first step.
//
// Playing, the sequence moves its playhead through the timeline and every item follows it; a step
// that crosses several items' starts, ends or callbacks is taken in order of time, so callbacks fire
// once each and in timeline order however long the frame was. The sequence's ease (Linear unless
// set) warps the whole timeline. Looping restarts rewind every item; yoyo loops play it backwards,
// and callbacks fire when the playhead crosses them either way.
//
// A sequence is built in one go: once it has started, or has been put in another sequence, adding
// to it throws. A tween can be in one sequence only, and only before it has started on its own.
class Sequence : public TweenOf<Sequence, Tween> {
public:
    Sequence();
    ~Sequence() override;

    std::shared_ptr<Sequence> Append(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> Join(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float atSeconds, Callback callback);
    // Empty time after everything so far.
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    // Empty time before everything so far (every item moves later).
    std::shared_ptr<Sequence> PrependInterval(float seconds);

    // The items, in order of their start times (items at the same time in the order added).
    size_t itemCount() const { return m_Items.size(); }

private:
    friend class Tweens;

    struct Item {
        int64_t start;
        int64_t end;                   // start for a callback
        std::shared_ptr<Tween> tween;  // none for a callback
        Callback callback;
    };

    void CheckOpen() const;
    void Place(int64_t at, const std::shared_ptr<Tween>& tween, Callback callback);

    bool Begin() override;
    void Render(int64_t local) override;
    void Rewind() override;
    void OnKilled() override;
    void Release() override;

    void RewindItems();
    // false when cut short (see Sweep).
    bool MoveInner(int64_t to);
    // Moves the items from index `first` on; false when the move was cut short (a kill, or a
    // callback that moved the playhead itself).
    bool Sweep(int64_t from, int64_t to, size_t first, uint32_t move);

    std::vector<Item> m_Items;
    std::vector<int64_t> m_Boundaries;  // every item's start and end, sorted, once started
    int64_t m_LastStart = 0;
    int m_Loop = 0;        // the loop the playhead is in
    int64_t m_Inner = -1;  // playhead on the timeline; -1 before the first step
    // A callback may move the playhead again (completing the sequence) while a step is half done:
    // the step in progress, so that the new move first finishes it, and a count that tells the
    // interrupted move to stop.
    uint32_t m_Move = 0;
    bool m_InStep = false;
    int64_t m_StepFrom = 0, m_StepTo = 0;
    size_t m_StepNext = 0;
};

}  // namespace Engine::Tweening
