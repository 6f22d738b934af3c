#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/backdrop.h"
#include "board/sky_pilots.h"

namespace ludo {

/// What surrounds the classic board: the ambient light and the background, which the server chooses. It is polled for,
/// and pushed through the channels.
class LudoScenery final : public Component {
public:
    /// Lights the scene and makes the root object "夜空宿主", which shows the built-in picture and starts polling.
    static LudoScenery& Build(Object& board);

    /// Takes a whole "board-bg" channel message; a broken one is ignored. Like Push, for any thread.
    static void PushJson(std::string_view text);
    /// `kind` is "image", "html" (the built-in picture with circling pilots) or anything else for the built-in picture.
    /// The latest push is applied in the next frame.
    static void Push(std::string kind, std::string url);

private:
    struct BoardBg;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::PinnedToCamera; }
    void OnDestroy() override;

    Task Poll();
    void Apply(BoardBg background);
    Task Download(std::string url);
    void ShowBuiltIn();
    void ShowPicture(TexturePtr picture, Backdrop::Fit fit);

    Backdrop backdrop;
    SkyPilots pilots;
    TexturePtr deck;
    /// The kind and address of what is on show or on its way; empty lets the next background apply whatever it is.
    std::string shownKey;
    TaskHandle poll;
    TaskHandle download;
    std::uint32_t seenGen = 0;
};

}  // namespace ludo
