#pragma once

#include <array>

#include "audio/ludo_voice.h"
#include "look/kit.h"

namespace ludo {

/// The card over the screen that shows a level meter while the player speaks, and then for a moment how it went. It
/// takes no taps, so the finger stays on the talk key beneath.
class TalkSheet final : public Component {
public:
    /// Hidden, over the whole of `parent`.
    static TalkSheet& Build(UiObject parent, LudoVoice& voice);

    explicit TalkSheet(LudoVoice& heard) : voice(heard) {}

    void ShowTalkHold();
    void ShowTalkResult(const TalkResult& result);
    void HideTalk() { Owner().SetActive(false); }

private:
    void Wake() override;
    void Update() override;

    void Show(const TalkResult& words, bool withMeter);
    void PaintTalk();

    Ref<LudoVoice> voice;
    Ref<Image> talkCard;
    Ref<LudoText> talkTitle;
    Ref<LudoText> talkBody;
    Ref<LudoText> talkFoot;
    Ref<UiRect> meter;
    std::array<Ref<Image>, VoiceMeter::BandCount> talkBars;
    std::array<float, VoiceMeter::BandCount> talkMag{};
    bool talkHolding = false;
    double talkHideAt = 0;
};

}  // namespace ludo
