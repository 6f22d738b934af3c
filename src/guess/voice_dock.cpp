/*
 * Builds the two keys, hands presses and taps to LudoVoice, and changes their looks through the
 * VoiceView overrides. Update polls the voice each frame for the glow, the pulsing and the dock's
 * visibility. A side dock starts out floating and gives its keys to a ToolRow as soon as one is
 * ready, while the room's dock keeps them. The rows for the speaker's horn are kept outside any
 * dock.
 */
#include "guess/voice_dock.h"

#include "guess/tool_row.h"
#include "guess/voice/talk_sheet.h"
#include "guess/voice/voice_art.h"
#include "look/board_view.h"
#include "look/painting.h"
#include "look/pictures.h"
#include "look/riziviraz.h"
#include "look/seat_style.h"
#include "match/rules/seat.h"

namespace ludo {
namespace {

constexpr float KeySide = 56;
constexpr float KeyGap = 8;

// The colours of a key that has no art.
constexpr Color DrawnKey{0.07f, 0.09f, 0.14f, 0.9f};
constexpr Color DrawnKeyHeld{0.97f, 0.78f, 0.28f};
constexpr Color DrawnKeyMuted{0.16f, 0.08f, 0.08f, 0.92f};
constexpr Color DrawnMark{0.98f, 0.86f, 0.46f};
constexpr Color DrawnMarkHeld{0.24f, 0.14f, 0.04f};
// The tints of one that has.
constexpr Color HeldArt = Color::White.Shaded(0.82f);
constexpr Color MutedArt = Color::White.Shaded(0.45f);

using SeatStyle::SeatInk;

// Shared by all docks: BindRow writes it and ShowRow reads it, so a binding outlasts the dock that
// used it.
std::array<Ref<UiRect>, SeatCount> rows;

/// The take lasts until the finger lifts, wherever it has slid to.
class Hold final : public Component, public PointerHandler {
public:
    explicit Hold(LudoVoice& spoken) : voice(spoken) {}

private:
    void OnPointerDown(const UiPointer&) override { voice->Press(); }
    void OnPointerUp(const UiPointer&) override { voice->Release(); }

    Ref<LudoVoice> voice;
};

void Mount(Object& parent, int matchId, int seat, VoiceDock::Form form) {
    // The dock is added to the voice's own object, and there is none when no voice comes back.
    if (LudoVoice* voice = LudoVoice::Mount(&parent, matchId, seat)) voice->Owner().Add<VoiceDock>(*voice, form);
}

/// A key's place in the dock, pivoted so that the horn pulses about its middle.
Place KeyPlace(Vec2 corner) {
    // The corner is the key's bottom left, while the pin places its centre: corner (0, 64) puts
    // the centre at (28, 92).
    return Place::Pin(Anchor::BottomLeft, corner + KeySide / 2, Vec2{KeySide}).Pivoted(Anchor::Center);
}

Place KeyShare(float shareOfKey) {
    return Place::Centered(shareOfKey * KeySide, shareOfKey * KeySide);
}

}  // namespace

void VoiceDock::Open(Object& parent, int matchId, int seat) {
    Mount(parent, matchId, seat, Form::Side);
}

void VoiceDock::OpenRoom(Object& parent, int matchId, int seat) {
    Mount(parent, matchId, seat, Form::Centered);
}

void VoiceDock::BindRow(int seat, UiRect& row) {
    if (IsSeat(seat)) rows[seat] = row;
}

void VoiceDock::RoundKey::ShowArt(const Skin& art) const {
    // Without a sprite the key keeps its drawn face and glyph. Hiding the glyph is also what makes
    // Drawn() false, and PaintKey and PaintMute choose their colours by that.
    if (!art.sprite) return;
    Kit::Dress(*face, art);
    mark->SetVisible(false);
}

void VoiceDock::Wake() {
    Put(*this, Place::Fill());
    dockRt = Kit::Node(*this, "语音条", Place::Pin(Anchor::BottomLeft, {22, 120}, {KeySide, 2 * KeySide + KeyGap}));

    talkKey = BuildKey("语音键", 0, "icon-mic", "麦", VoiceArt::Microphone());
    keyGlow = Kit::Icon(*talkKey.face, "辉", KeyShare(1.35f), Shapes::SoftDisc(2), {0.98f, 0.78f, 0.28f, 0});
    // The glow is wider than the key and goes behind the glyph.
    keyGlow->Owner().SetAsFirstSibling();
    // The tap itself does nothing; Hold, on the same object, gets the press and the lift.
    Kit::OnSilentTap(*talkKey.face, [] {}).Owner().Add<Hold>(*voice);

    hornKey = BuildKey("喇叭", KeySide + KeyGap, "icon-horn", "图", VoiceArt::Horn());
    slash = Kit::Plate(*hornKey.face, "静音线", Place::Centered(0.62f * KeySide, 0.07f * KeySide),
                       Color{0.92f, 0.28f, 0.32f});
    slash->Area().SetAngle(42);
    Kit::OnSilentTap(*hornKey.face, [this] { voice->ToggleMute(); });

    // Both keys must exist by now, since this moves and dresses them. PaintMute comes last because
    // its tint depends on whether a key has received art.
    if (form == Form::Centered) DressForRoom();
    talkSheet = TalkSheet::Build(*this, *voice);
    PlaceDock();
    PaintMute(voice->Muted());
}

VoiceDock::RoundKey VoiceDock::BuildKey(std::string name, float y, std::string_view icon, std::string markName,
                                        SpritePtr mark) {
    // Starts with the drawn look; the named icon replaces it below if it has a sprite.
    Image& face = Kit::Card(*dockRt, std::move(name), KeyPlace({0, y}), Skin::Icon(VoiceArt::Circle(), DrawnKey));
    RoundKey key{face.Owner(), face, Kit::Icon(face, std::move(markName), KeyShare(0.52f), std::move(mark), DrawnMark)};
    key.ShowArt(Skin::Icon(LudoHomeArt::NamedSprite(icon)));
    return key;
}

void VoiceDock::DressForRoom() {
    // Measured in key sides. The horn covers 0.38 to 1.38 and the talk key 2.27 to 3.27 of the
    // 3.65, so both ends keep a margin of 0.38; above and below it is 0.14.
    Put(*dockRt, Place::Pin(Anchor::Bottom, {0, 14}, Vec2{3.65f, 1.28f} * KeySide));
    Kit::Dress(dockRt->Owner().Add<Image>().SetTakesTaps(false), Riziviraz::Capsule());
    Put(*hornKey.face, KeyPlace(Vec2{0.38f, 0.14f} * KeySide));
    Put(*talkKey.face, KeyPlace(Vec2{2.27f, 0.14f} * KeySide));
    hornKey.ShowArt(Skin::Icon(Riziviraz::Icon(Riziviraz::HornIcon)));
    talkKey.ShowArt(Skin::Icon(Riziviraz::Icon(Riziviraz::MicrophoneIcon)));
}

void VoiceDock::Update() {
    // The keys go with the panel that they stand in.
    if (!talkKey.object || !hornKey.object) return;
    // While the key is held the alpha swings between 0.35 and 0.7, otherwise it is 0.
    keyGlow->SetAlpha(voice->Holding() ? 0.35f + 0.35f * PingPong(2.2 * Clock::RealNow(), 1) : 0);
    Shake();
    PlaceDock();
}

void VoiceDock::PlaceDock() {
    // Tried each frame until an active tool row has its settings sheet. Seating happens once, as
    // nothing clears the flag.
    if (form == Form::Side && !seated) {
        if (ToolRow* row = ToolRow::FirstActive(); row && row->ToolReady()) SeatTools(*row);
    }
    const bool folded = form == Form::Side && BoardView::SideFolded();
    // Once the keys are seated the dock's own node stays off; the keys now hang under other
    // parents and are not hidden with it.
    dockRt->Owner().SetActive(voice->ButtonsOn() && !seated && !folded);
}

void VoiceDock::SeatTools(const ToolRow& row) {
    seated = true;
    Image& talk = *talkKey.face;
    row.PlaceTalkKey(talk);
    // From here the capsule is the key's face, so the microphone and the caption are added as
    // children of their own.
    talkKey.ShowArt(Riziviraz::Capsule());
    Kit::Icon(talk, "金麦", Place::Box(0.07f, 0.075f, 0.46f, 0.925f), Riziviraz::Icon(Riziviraz::MicrophoneIcon));
    Kit::Text(talk, "语音", Place::Box(0.405f, 0, 0.93f, 1),
              {.size = 30, .bold = true, .shrinkTo = 12, .name = "语音字"});

    row.PlaceExtra(*hornKey.face, ToolRow::Extra::Horn);
    // The face got a plate from PlaceExtra, not from ShowArt, so the glyph is hidden by hand. This
    // has to come before PaintMute, which would otherwise paint the plate in the drawn key's
    // colours.
    hornKey.mark->SetVisible(false);
    const Skin horn = Skin::Icon(Riziviraz::Icon(Riziviraz::HornIcon)).Or(Skin::Icon(VoiceArt::Horn(), DrawnMark));
    // Placed first among the children, so that the mute line stays on top of it.
    Kit::Plate(*hornKey.face, "金喇叭", Place::Fill(), horn).Owner().SetAsFirstSibling();
    slash->Area().SetSize({72, 6});
    PaintMute(voice->Muted());
}

void VoiceDock::Shake() {
    const double now = Clock::RealNow();
    const float pulse = 0.92f + 0.2f * PingPong(3 * now, 1);
    // Only one horn pulses at a time: the key's rests at scale 1 while a row has its own. Setting
    // 1 also ends a pulse at full size.
    hornKey.object->SetLocalScale(voice->Talking() && !rowHorn ? pulse : 1);
    if (!rowHorn) return;

    rowHorn->SetLocalScale(pulse);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        // The arcs run a third of a cycle apart. Each grows from 1 to 1.6 while it fades from
        // opaque to nothing, then starts over.
        const float travelled = Repeat(0.33 * i + 1.4 * now, 1);
        arcs[i]->Owner().SetLocalScale(1 + 0.6f * travelled);
        arcs[i]->SetAlpha(1 - travelled);
    }
}

void VoiceDock::PaintKey(bool down) {
    // A call from the voice may come after the key has gone with the panel it stood in.
    if (!talkKey.object) return;
    const Color art = down ? HeldArt : Color::White;
    // White leaves art in its own colours; a drawn key is coloured outright.
    talkKey.face->SetColor(!talkKey.Drawn() ? art : down ? DrawnKeyHeld : DrawnKey);
    talkKey.mark->SetColor(down ? DrawnMarkHeld : DrawnMark);
}

void VoiceDock::PaintMute(bool muted) {
    if (!hornKey.object) return;
    const Color art = muted ? MutedArt : Color::White;
    hornKey.face->SetColor(!hornKey.Drawn() ? art : muted ? DrawnKeyMuted : DrawnKey);
    slash->SetVisible(muted);
}

void VoiceDock::ShowTalkHold() {
    talkSheet->ShowTalkHold();
}

void VoiceDock::ShowTalkResult(const TalkResult& result) {
    talkSheet->ShowTalkResult(result);
}

void VoiceDock::HideTalk() {
    talkSheet->HideTalk();
}

void VoiceDock::ShowRow(int seat) {
    // The old horn goes first, even if the new seat turns out to have no row, so at most one is
    // shown.
    HideRow();
    if (!IsSeat(seat) || !rows[seat]) return;
    // A row 100 high gives 42; one of 80 is raised to 36, and one of 120 is held at 48.
    const float side = Clamp(0.42f * rows[seat]->Height(), 36, 48);
    Image& horn = Kit::Card(*rows[seat], "喇叭", Place::Right(8, side, side),
                            Skin::Icon(VoiceArt::Circle(), DrawnKey.WithAlpha(0.88f)));
    rowHorn = horn.Owner();
    Kit::OnSilentTap(horn, [this] { voice->ToggleMute(); });
    Kit::Icon(horn, "图", Place::Centered(0.62f * side, 0.62f * side), VoiceArt::Horn(), SeatInk[seat]);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        // Each arc starts a little further right than the one before. The left pivot makes the
        // scaling in Shake push it outwards, away from the horn.
        const Place place = Place::Pin({0.72f, 0.5f}, {side * (0.08f + 0.04f * i), 0}, Vec2{0.34f, 0.62f} * side);
        arcs[i] = Kit::Plate(horn, "弧", place.Pivoted(Anchor::Left), Skin::Art(VoiceArt::Arc(), SeatInk[seat]));
    }
}

void VoiceDock::HideRow() {
    // The arcs are children of this horn, so Shake tests rowHorn before it touches them.
    rowHorn.Reset();
}

}  // namespace ludo
