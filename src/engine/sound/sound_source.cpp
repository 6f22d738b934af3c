/*
 * Keeps one track registered with the shared mixer for as long as the source lives, and turns each
 * call into a change of that track. The mixer holds a plain pointer to the track, so the
 * destructor has to take it out again. The track is read and changed only under the mixer's mutex.
 */
#include "engine/sound/sound_source.h"

#include <utility>

namespace ludo {
namespace {

/// Beyond this many, the oldest one-shot makes room.
constexpr std::size_t MostOneShots = 32;

}  // namespace

SoundSource::SoundSource() {
    const std::scoped_lock lock(mixer.mutex);
    mixer.tracks.push_back(&track);
}

SoundSource::~SoundSource() {
    const std::scoped_lock lock(mixer.mutex);
    std::erase(mixer.tracks, &track);
}

void SoundSource::Play(Clip clip, Playback playback) {
    if (!clip) return;
    const std::scoped_lock lock(mixer.mutex);
    track.main.emplace(std::move(clip), 1, 1, playback == Playback::Loop);
}

void SoundSource::PlayOneShot(Clip clip, float volume, float pitch) {
    if (!clip) return;
    const std::scoped_lock lock(mixer.mutex);
    // New one-shots go to the back, so the front is the oldest: a 33rd sound drops the first and
    // leaves 32.
    if (track.oneShots.size() == MostOneShots) track.oneShots.erase(track.oneShots.begin());
    track.oneShots.emplace_back(std::move(clip), volume, pitch, false);
}

void SoundSource::Stop() {
    const std::scoped_lock lock(mixer.mutex);
    track.main.reset();
    track.oneShots.clear();
}

bool SoundSource::IsPlaying() const {
    const std::scoped_lock lock(mixer.mutex);
    return track.main || !track.oneShots.empty();
}

Clip SoundSource::PlayingClip() const {
    const std::scoped_lock lock(mixer.mutex);
    return track.main ? track.main->clip : nullptr;
}

void SoundSource::SetVolume(float volume) {
    const std::scoped_lock lock(mixer.mutex);
    track.volume = volume;
}

}  // namespace ludo
