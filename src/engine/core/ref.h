#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace ludo {

/// Base of whatever a Ref can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }

    /// From now on every Ref to this reads as empty.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A weak handle to an object or a component: it reads as empty once that is gone. Keep one of these, never a pointer
/// or a reference, in a field, in a callback or across a task's wait.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& to) : Ref(&to) {}
    Ref(T* to) : target(to), alive(to ? static_cast<const Tracked*>(to)->alive : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Using an empty handle throws, which ends only the callback or task that did it.
    T& operator*() const {
        if (T* live = Get()) return *live;
        throw std::logic_error("use of an object that is gone");
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace ludo
