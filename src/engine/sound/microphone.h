#pragma once

#include <memory>
#include <vector>

#include "engine/sound/sound_clip.h"

namespace ludo {

/// A recording under way; it stops when this goes.
class Recording {
public:
    virtual ~Recording() = default;

    virtual SoundFormat Format() const = 0;
    /// Appends the whole frames heard since the last call.
    virtual void ReadInto(std::vector<float>& samples) = 0;
};

/// The sampling rates that a microphone takes. A `highest` of 0 means any.
struct RateRange {
    int lowest = 0;
    int highest = 0;
};

/// A source of recordings. Asking for the permission to record is the caller's business: see `Bridge`.
class Microphone {
public:
    /// The one that the `SoundSystem` provides, if there is one.
    static Microphone* Default() { return current; }
    virtual ~Microphone() = default;

    virtual bool Connected() const = 0;
    virtual RateRange Rates() const = 0;
    /// None when it cannot be started.
    virtual std::unique_ptr<Recording> Record(int rate) = 0;

private:
    friend class SoundSystem;

    static inline Microphone* current = nullptr;
};

/// Hears `clip` from its beginning in every recording, over and over, at the pace of the real clock. It takes only the
/// clip's own rate.
std::unique_ptr<Microphone> MicrophoneHearing(Clip clip);

}  // namespace ludo
