/*
 * Keeps other players' notes in order of `seq`, behind a mark that only rises and shuts out every
 * note at or below it.
 */
#include "audio/voice/voice_notes.h"

#include <algorithm>

#include "session/sign_in.h"

namespace ludo {

void VoiceNotes::Hear(const VoiceNote& note, int mySeat, bool muted) {
    const bool mine = note.player.empty() ? mySeat >= 0 && note.seat == mySeat : note.player == SignIn::userId;
    if (mine || !seen.insert(note.seq).second) return;
    // The muted note raises the mark to its own number, so the next test drops it too.
    if (muted) droppedThrough = std::max(droppedThrough, note.seq);
    if (note.seq > droppedThrough) queue.emplace(note.seq, note);
}

void VoiceNotes::DropAll() {
    if (!queue.empty()) droppedThrough = std::max(droppedThrough, queue.rbegin()->first);
    queue.clear();
}

}  // namespace ludo
