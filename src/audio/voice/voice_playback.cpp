/*
 * Each `PlayQueue` call starts at most one take, once the source is idle; an empty queue ends the
 * talk.
 */
#include "audio/voice/voice_playback.h"

#include "audio/ludo_sfx.h"

namespace ludo {

void VoicePlayback::PlayQueue(VoiceView& view) {
    if (source.IsPlaying()) return;
    if (liveClips.empty()) return StopTalk(view);

    // Between takes only the row closes; the duck stays on.
    if (talking) view.HideRow();
    talking = true;
    view.ShowRow(liveClips.front().seat);
    LudoSfx::SetVoiceDuck(true);
    source.Play(liveClips.front().clip);
    liveClips.pop_front();
}

void VoicePlayback::StopTalk(VoiceView& view) {
    if (!talking) return;
    talking = false;
    view.HideRow();
    LudoSfx::SetVoiceDuck(false);
    source.Stop();
}

}  // namespace ludo
