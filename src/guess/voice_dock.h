#pragma once

#include <array>

#include "audio/ludo_voice.h"
#include "look/kit.h"

namespace ludo {

class TalkSheet;
class ToolRow;

/// The face of push-to-talk: the talk key, the horn key that mutes the others, the sheet that shows while the player
/// speaks, and a horn on the row of whoever is heard. `LudoVoice::Close` takes it away.
class VoiceDock final : public Component, public VoiceView {
public:
    enum class Form { Side, Centered };

    // Both replace the dock that is open; with a `matchId` of 0 there is none afterwards.

    /// Beside a board. The keys move into the guess panel's tool row and the settings sheet by themselves.
    static void Open(Object& parent, int matchId, int seat);
    /// In the waiting room, at the bottom. `seat` is -1 for a viewer who is not seated.
    static void OpenRoom(Object& parent, int matchId, int seat);
    /// The row on which the horn shows while that seat speaks. It may be bound before a dock is open.
    static void BindRow(int seat, UiRect& row);

    VoiceDock(LudoVoice& shown, Form dockForm) : voice(shown), form(dockForm) {}

private:
    /// One of the two keys. It is owned here, because it stands under other parents for most of its life.
    struct RoundKey {
        OwnedObject object;
        Ref<Image> face;
        /// The glyph on a key that has no art.
        Ref<Image> mark;

        bool Drawn() const { return mark->Owner().ActiveSelf(); }
        void ShowArt(const Skin& art) const;
    };

    void Wake() override;
    void Update() override;

    void PaintKey(bool down) override;
    void ShowTalkHold() override;
    void ShowTalkResult(const TalkResult& result) override;
    void HideTalk() override;
    void ShowRow(int seat) override;
    void HideRow() override;
    void PaintMute(bool muted) override;

    RoundKey BuildKey(std::string name, float y, std::string_view icon, std::string markName, SpritePtr mark);
    void DressForRoom();
    void PlaceDock();
    void SeatTools(const ToolRow& row);
    void Shake();

    Ref<LudoVoice> voice;
    Form form;

    Ref<UiRect> dockRt;
    RoundKey talkKey;
    RoundKey hornKey;
    /// The keys have moved into a tool row.
    bool seated = false;
    Ref<Image> keyGlow;
    Ref<Image> slash;
    OwnedObject rowHorn;
    std::array<Ref<Image>, 3> arcs;
    Ref<TalkSheet> talkSheet;
};

}  // namespace ludo
