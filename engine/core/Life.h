#pragma once
// Weak handles. Every scene object and component carries a small life record that outlives it;
// a Handle tests empty once its target is destroyed, or once a pooled object's life has ended
// (the pool starts a new generation on every return), so nothing reaches a later life.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

struct LifeState {
    uint32_t refs = 1;
    uint32_t generation = 0;
    bool alive = true;
};

class Object {
public:
    Object() : life_(new LifeState) {}
    virtual ~Object() {
        life_->alive = false;
        Release(life_);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed, although its memory lives until the frame ends.
    // Read from the object itself: loops over thousands of objects a frame need not reach the record.
    bool IsAlive() const { return alive_; }
    uint32_t Generation() const { return life_->generation; }

protected:
    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }
    void NextGeneration() { ++life_->generation; }

private:
    template <class T> friend class Handle;
    static void Release(LifeState* life) {
        if (--life->refs == 0) delete life;
    }
    LifeState* life_;
    bool alive_ = true;  // the same as life_->alive while the object exists
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (!target) return;
        ptr_ = target;
        life_ = static_cast<const Object*>(target)->life_;
        generation_ = life_->generation;
        ++life_->refs;
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    Handle(const Handle& other) : ptr_(other.ptr_), life_(other.life_), generation_(other.generation_) {
        if (life_) ++life_->refs;
    }
    Handle(Handle&& other) noexcept : ptr_(other.ptr_), life_(other.life_), generation_(other.generation_) {
        other.ptr_ = nullptr;
        other.life_ = nullptr;
    }
    Handle& operator=(Handle other) noexcept {
        std::swap(ptr_, other.ptr_);
        std::swap(life_, other.life_);
        std::swap(generation_, other.generation_);
        return *this;
    }
    ~Handle() {
        if (life_) Object::Release(life_);
    }

    // The target, or nullptr when it is gone.
    T* Get() const { return (life_ && life_->alive && life_->generation == generation_) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "access through an empty handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { *this = Handle(); }
    // Asks the memory that the next Get reads (a hint for loops over many handles).
    void Prefetch() const {
        if (!life_) return;
        __builtin_prefetch(life_);
        __builtin_prefetch(ptr_);
    }

    // Same target and same life; two empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class U> friend class Handle;
    T* ptr_ = nullptr;
    LifeState* life_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace engine
