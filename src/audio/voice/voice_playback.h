#pragma once

#include <deque>

#include "audio/voice/voice_view.h"
#include "audio/voice/voice_wav.h"
#include "engine/sound/sound_source.h"

namespace ludo {

/// Plays the other players' takes one after another, with the game's sound ducked from the first to the last.
class VoicePlayback {
public:
    void Add(VoiceWav::LiveClip take) { liveClips.push_back(std::move(take)); }
    /// Every frame in which takes may play.
    void PlayQueue(VoiceView& view);
    /// Cuts the take that plays. Those that wait stay queued.
    void StopTalk(VoiceView& view);
    void DropWaiting() { liveClips.clear(); }

    bool Talking() const { return talking; }

private:
    SoundSource source;
    std::deque<VoiceWav::LiveClip> liveClips;
    bool talking = false;
};

}  // namespace ludo
