#pragma once

#include <ranges>
#include <vector>

namespace ludo {

/// Keeps a list of every live `T`, oldest first, so that nobody has to search the scene for them:
/// `class Light : public Component, public Instances<Light>`.
template <class T>
class Instances {
public:
    /// A range of `T*`, active or not. Do not add a `T` while walking it (destroying one is deferred, and fine).
    static auto All() {
        return List() | std::views::transform([](Instances* each) { return static_cast<T*>(each); });
    }

    /// The oldest one on an active object that is not about to be destroyed, if any.
    static T* FirstActive() {
        for (T* each : All()) {
            if (each->Owner().ActiveInHierarchy() && !each->Doomed()) return each;
        }
        return nullptr;
    }

protected:
    Instances() { List().push_back(this); }
    ~Instances() { std::erase(List(), this); }

private:
    static std::vector<Instances*>& List() {
        static auto& list = *new std::vector<Instances*>;  // Outlives every static that holds a T.
        return list;
    }
};

}  // namespace ludo
