#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// The engine's background loading. Nothing leaves the main thread: an asynchronous load (a bundle
// opening, an asset or a resource loading) advances once a frame, in the frame phase AsyncLoads, by at
// most BytesPerFrame bytes, so a large load reports progress over several frames and a
// small one ends in the frame it was started in (or the next, when started between frames).
class AsyncLoading {
public:
    static constexpr size_t DEFAULT_BYTES_PER_FRAME = 4 * 1024 * 1024;

    static size_t BytesPerFrame();
    // Tests lower it to see loads over several frames; the engine's reset restores the default.
    static void SetBytesPerFrame(size_t bytes);

    // One load: advanced with the frame's byte budget until it returns true (done).
    using Step = std::function<bool(size_t budget)>;
    static void Start(Step step);
    static size_t PendingCount();
};

}  // namespace Engine
