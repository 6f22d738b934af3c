/*
 * Carries a spoken take from the talk key to the match's socket, and the takes of others from the
 * socket to playback. A press starts a task that obtains the permission and the microphone; a
 * release, the time limit or a lost focus ends the hold in `FinishHold`, which decides whether the
 * take is sent or dropped. `Update` drives the rest frame by frame: it feeds the take, drains the
 * channel and plays the queue. At most one instance is current, and while a hold lasts the game's
 * other sounds are silenced.
 */
#include "audio/ludo_voice.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "audio/ludo_sfx.h"
#include "engine/net/url.h"
#include "engine/platform/bridge.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

constexpr const char* MuteKey = "velmo.voice.mute";
constexpr const char* RecordPermission = "android.permission.RECORD_AUDIO";
constexpr double PermissionPatience = 60;
constexpr double ConnectPatience = 1.5;
// In bytes, 280 KiB, measured on the encoded WAV.
constexpr std::size_t LargestFile = 286'720;

Ref<LudoVoice> current;
/// Notes heard while none is mounted.
std::vector<VoiceNote> early;

std::string VoiceUrl(int matchId) {
    return ServerAddress::SocketUrl(fmt::format("/ws/voice?match={}&token={}", matchId, UrlEscape(SignIn::token)));
}

/// Asks for the permission to record unless it has been given. No answer counts as a refusal.
TaskOf<bool> MayRecord() {
    if (Bridge::Current().HasPermission(RecordPermission)) co_return true;

    // Shared, since the answer may come after this task has ended.
    const auto answer = std::make_shared<std::optional<PermissionAnswer>>();
    Bridge::Current().RequestPermission(RecordPermission, [answer](PermissionAnswer given) { *answer = given; });
    const double deadline = Clock::RealNow() + PermissionPatience;
    while (!*answer && Clock::RealNow() < deadline) co_await NextFrame();
    // After a timeout `*answer` is still empty, and an empty optional equals no value, so this
    // yields false.
    co_return *answer == PermissionAnswer::Granted;
}

}  // namespace

LudoVoice* LudoVoice::Mount(Object* parent, int matchId, int seat) {
    Close();
    if (matchId <= 0 || !parent) return nullptr;
    current = parent->AddChild("喊话层").Add<LudoVoice>();
    // The new object's `matchId` is 0 and a valid id is positive, so this opens the channel.
    Rebind(matchId, seat);
    return current.Get();
}

void LudoVoice::Close() {
    early.clear();
    if (const Ref<LudoVoice> closing = std::exchange(current, nullptr)) closing->Owner().Destroy();
}

LudoVoice* LudoVoice::Current() {
    return current.Get();
}

void LudoVoice::SetLive(bool live) {
    if (!current) return;
    current->buttonsOn = live;
    current->View().ShowKeys(live);
    // Only the take now playing is stopped; the queue waits, since `Update` plays nothing from it
    // meanwhile. A hold in progress goes on, but `FinishHold` drops its take if the buttons are
    // still off by then.
    if (!live) current->playback.StopTalk(current->View());
}

void LudoVoice::Rebind(int matchId, int seat) {
    if (!current || matchId <= 0) return;
    current->mySeat = seat;
    if (matchId != current->matchId) current->OpenLive(matchId);
}

void LudoVoice::Hear(int seq, int seat, std::string player) {
    if (seq <= 0) return;
    Note note{seq, seat, std::move(player)};
    if (current) {
        current->notes.Hear(note, current->mySeat, current->muted);
    } else {
        early.push_back(std::move(note));
    }
}

void LudoVoice::Press() {
    if (!buttonsOn || holding || !ActiveAndEnabled()) return;
    holding = true;
    unstarted.reset();
    View().PaintKey(true);
    LudoSfx::SetHoldSilent(true);
    View().ShowTalkHold();
    // An earlier press may still be waiting for the permission; it then serves this one.
    if (!micStart.Running()) micStart = Run(BeginMic());
}

void LudoVoice::Release() {
    // So that a press that outlasts the card still ends with it.
    if (const std::optional<TalkResult> refusal = std::exchange(unstarted, std::nullopt)) {
        return View().ShowTalkResult(*refusal);
    }
    FinishHold(!Input::FocusLost());
}

void LudoVoice::ToggleMute() {
    muted = !muted;
    Settings::SetInt(MuteKey, muted ? 1 : 0);
    View().PaintMute(muted);
    // Muting drops what is queued, and `TakeLive` discards what arrives afterwards, so unmuting
    // brings none of it back.
    if (!muted) return;
    notes.DropAll();
    playback.DropWaiting();
    playback.StopTalk(View());
}

void LudoVoice::Wake() {
    muted = Settings::GetInt(MuteKey) == 1;
}

void LudoVoice::Update() {
    // Comes before the time limit, so a take whose time runs out in the frame that loses the focus
    // is dropped, not sent.
    if (Input::FocusLost()) {
        unstarted.reset();
        FinishHold(false);
    }
    if (take && take->TimeIsUp()) FinishHold(true);
    if (take) take->PullLive();
    TakeLive();
    if (buttonsOn) playback.PlayQueue(View());
}

void LudoVoice::OnDisable() {
    unstarted.reset();
    // Also lifts the game's silence, which would otherwise outlast this hold.
    FinishHold(false);
    playback.StopTalk(View());
}

VoiceView& LudoVoice::View() const {
    // Stands in while the object has no view component, so that callers need no null check.
    static VoiceView unseen;
    VoiceView* view = Owner().Get<VoiceView>();
    return view ? *view : unseen;
}

void LudoVoice::OpenLive(int match) {
    matchId = match;
    notes = {};
    channel.Open(VoiceUrl(matchId));
}

void LudoVoice::TakeLive() {
    while (const std::optional<SocketMessage> message = channel.Receive()) {
        // Messages are taken off the channel even while muted, so that they do not play later,
        // after unmuting.
        if (!message->binary || muted) continue;
        if (VoiceWav::LiveClip heard = VoiceWav::ReadMessage(message->data); heard.clip) playback.Add(std::move(heard));
    }
}

Task LudoVoice::BeginMic() {
    const bool granted = co_await MayRecord();
    if (Microphone* microphone = Microphone::Default(); granted && microphone && microphone->Connected()) {
        // The key may have come up during the wait for the permission; a take begun now would have
        // no release to end it.
        if (!holding) co_return;
        take = VoiceTake::Begin(*microphone);
        if (take) co_return;
    }
    // Granted, as it always is where the system asks for none, as on the desktop: the microphone itself is missing.
    const TalkResult refusal = granted ? TalkResults::NoMicrophone : TalkResults::NeedsMicrophone;
    // Must precede `LetGo`, which clears `holding`. `Release` then finds the refusal and shows it
    // again.
    if (holding) unstarted = refusal;
    LetGo();
    View().ShowTalkResult(refusal);
    if (!granted) Bridge::Current().OpenPermissionSettings();
}

void LudoVoice::LetGo() {
    holding = false;
    View().PaintKey(false);
    LudoSfx::SetHoldSilent(false);
}

void LudoVoice::FinishHold(bool send) {
    if (!holding) return;
    LetGo();
    std::optional<VoiceTake> spoken = std::exchange(take, std::nullopt);
    // There is no take yet when, for instance, the key comes up while the permission is still
    // being asked for.
    if (send && !spoken) return View().ShowTalkResult(TalkResults::ReleasedEarly);
    if (!send || !buttonsOn) return View().HideTalk();

    // Fetches what was recorded since the last `Update`, before the take is encoded.
    spoken->PullLive();
    std::optional<std::string> wav = spoken->Encode();
    if (!wav) return View().ShowTalkResult(TalkResults::NotRecorded);
    if (wav->size() > LargestFile) return View().ShowTalkResult(TalkResults::TooLong);
    // Said before the sending has begun; `SendLive` replaces it if that fails.
    View().ShowTalkResult(TalkResults::Sent);
    Run(SendLive(std::move(*wav)));
}

Task LudoVoice::SendLive(std::string wav) {
    // A channel that is still connecting gets up to 1.5 s; in any other state the send is tried at
    // once.
    const double deadline = Clock::RealNow() + ConnectPatience;
    while (channel.State() == SocketState::Connecting && Clock::RealNow() < deadline) co_await NextFrame();
    const bool sent = co_await channel.Send({.data = std::move(wav), .binary = true});
    if (!sent) View().ShowTalkResult(TalkResults::NotSent);
}

}  // namespace ludo
