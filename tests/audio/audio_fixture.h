#pragma once

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/sound/sound_system.h"
#include "sound_probe/sound_probe.h"

namespace ludo {

/// An empty scene with no recorded sounds, whose mix can be listened to.
class AudioFixture : public testing::Test {
protected:
    void TearDown() override { Scene::Clear(); }

    /// Runs that many seconds of frames and gives what they sounded like.
    Signal Listen(double seconds) {
        constexpr double FrameSeconds = 0.01;
        sound.StartCapture();
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            Scene::Step(FrameSeconds);
            sound.Advance(FrameSeconds);
        }
        return Signal(sound.StopCapture());
    }

    /// Gives the game a recorded sound.
    void AddResource(const std::string& name, const Clip& clip) {
        WriteFile(assets.Path() / "DuviduZazud" / (name + ".wav"), EncodeSound(clip, SoundFileKind::Wav));
    }

    TemporaryFolder assets;
    ResourceOverlay overlay{assets.Path(), ResourceOverlay::Mode::Instead};
    SoundSystem sound{SoundSystem::Mode::Headless};
};

}  // namespace ludo
