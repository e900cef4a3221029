#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// List operations that shuffle or pick at random.
class CollectionExtensions {
public:
    // In-place Fisher-Yates shuffle from the end, drawing from the engine's generator (so a seeded
    // generator gives the same order every run).
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1; --n) {
            const auto j = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(n)));
            std::swap(list[j], list[n - 1]);
        }
    }

    // Inserts before an element drawn with the engine's generator: never after the last element; at 0
    // into an empty list.
    template <typename T>
    static void InsertAtRandom(std::vector<T>& list, T item) {
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }

    // An element drawn with the engine's generator; an empty list throws std::out_of_range.
    template <typename T>
    static T GetAtRandom(const std::vector<T>& list) {
        return list.at(RandomIndex(list.size()));
    }

    // The same, and removes it.
    template <typename T>
    static T RemoveAtRandom(std::vector<T>& list) {
        const size_t index = RandomIndex(list.size());
        T item = std::move(list.at(index));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

private:
    static size_t RandomIndex(size_t size) {
        if (size == 0) throw std::out_of_range("Index was out of range: the list is empty");
        return static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(size)));
    }
};
