#pragma once
// The spawner's list of enemies: a list of handles that counts its changes, so that what is worked
// out from it (the grid of where they stand) knows when to start again. Reads as the list itself.
#include <cstdint>
#include <utility>

#include "Scripts/Extensions/GetEnemiesExtension.h"

class EnemyRoster {
public:
    using const_iterator = EnemyList::const_iterator;

    operator const EnemyList&() const { return list_; }
    uint64_t version() const { return version_; }

    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const engine::Handle<Enemy>& operator[](size_t index) const { return list_[index]; }
    const engine::Handle<Enemy>& front() const { return list_.front(); }
    const engine::Handle<Enemy>& back() const { return list_.back(); }

    template <class... Args>
    void emplace_back(Args&&... args) {
        list_.emplace_back(std::forward<Args>(args)...);
        ++version_;
    }
    void push_back(engine::Handle<Enemy> enemy) { emplace_back(std::move(enemy)); }
    const_iterator erase(const_iterator at) {
        ++version_;
        return list_.erase(at);
    }
    void clear() {
        list_.clear();
        ++version_;
    }

private:
    EnemyList list_;
    uint64_t version_ = 0;
};
