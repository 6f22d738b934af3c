/*
 * Checks the mixer, the sound file decoding and the audio devices by measuring what they produce.
 * The mixer tests run headless, so sound moves on only when a test calls Advance or Render, and
 * captured amplitudes can be held against worked-out figures. The device tests pick an SDL driver
 * through environment variables, which have to be set before the SoundSystem is built.
 * SDL_AUDIODRIVER stays set afterwards, so each device test sets it again for itself.
 */
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/sound/sound_source.h"
#include "engine/sound/sound_system.h"
#include "sound_probe/sound_probe.h"
#include "support/log_watch.h"

namespace ludo {
namespace {

class MixerTest : public testing::Test {
protected:
    // Captures just the stretch that this Advance mixes, so successive calls return consecutive
    // pieces: after Listen(0.2), time 0 of the next signal lies 0.2 s into the sounds.
    Signal Listen(double seconds) {
        sound.StartCapture();
        sound.Advance(seconds);
        return Signal(sound.StopCapture());
    }

    // Declared before the source, so that it exists first and, as members are destroyed in reverse
    // order, outlives it.
    SoundSystem sound{SoundSystem::Mode::Headless};
    SoundSource source;
};

TEST_F(MixerTest, OneShotsOverlapAtTheirOwnPitchAndFollowTheSourcesVolume) {
    source.PlayOneShot(Tone(500, 1), 0.5f, 2);
    source.PlayOneShot(Tone(300, 1, 0.4f, {.rate = 16000, .channels = 2}));
    EXPECT_TRUE(source.IsPlaying());

    // Pitch 2 turns 500 Hz into 1000 Hz and 1 s into 0.5 s. The default amplitude of 0.5 times the
    // shot's volume of 0.5 gives 0.25.
    const Signal both = Listen(0.2);
    EXPECT_NEAR(both.Amplitude(1000), 0.25, 0.005);
    EXPECT_NEAR(both.Amplitude(300), 0.4, 0.005);

    // A new source volume reaches shots already under way, so 0.25 becomes 0.125. As 0.2 s have
    // been heard, the first shot ends at 0.5 - 0.2 = 0.3 in the next capture and the second at 1 -
    // 0.2 = 0.8.
    source.SetVolume(0.5f);
    const Signal rest = Listen(1);
    EXPECT_NEAR(rest.Between(0.1, 0.3).Amplitude(1000), 0.125, 0.005);
    EXPECT_NEAR(rest.Between(0.3, 0.8).Amplitude(1000), 0, 0.005);
    EXPECT_NEAR(rest.End(), 0.8, 0.001);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerTest, LoopsWithoutASeamAndClampsTheSum) {
    source.Play(Tone(400, 0.1f), Playback::Loop);
    // Stops partway through a pass, 123.4 loops in. The clip holds 40 whole waves, so a gap or a
    // skipped sample at the seam would lower the amplitude measured next.
    sound.Advance(12.34);
    EXPECT_NEAR(Listen(1).Amplitude(400), 0.5, 0.001);

    // The loop's 0.5 and this shot's 3 add up to far more than 1, the largest sample let out. Stop
    // then has to silence both, as the shot still has most of its second left.
    source.PlayOneShot(Tone(100, 1, 3));
    EXPECT_EQ(Listen(0.1).Peak(), 1);
    source.Stop();
    EXPECT_EQ(Listen(0.1).Peak(), 0);
}

TEST_F(MixerTest, KeepsTimeWithoutMakingSamplesNobodyHears) {
    bool made = false;
    source.Play(SoundClip::Deferred("costly", 44100, {}, [&] {
        made = true;
        return std::vector<float>(44100);
    }));
    // A step is 44.1 samples long. Dropping the fraction would leave the clip at 44000 of 44100
    // after 1000 steps, still playing.
    for (int frame = 0; frame < 999; ++frame) sound.Advance(0.001);
    EXPECT_TRUE(source.IsPlaying());
    sound.Advance(0.001);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(made);
}

TEST_F(MixerTest, ADeviceNeverWaitsForAClipAndThenPlaysItWhole) {
    std::promise<void> go;
    const Clip slow = SoundClip::Deferred("slow", 2, {}, [&] {
        // Holds the clip back until the promise is set, so a Render that waited for the samples
        // would hang the test.
        go.get_future().wait();
        return std::vector{0.25f, 0.5f};
    });
    source.Play(slow);
    std::array<float, 6> out{};
    Mixer::Shared().Render(out, Mixer::Unready::StartLater);
    EXPECT_THAT(out, testing::Each(0));

    go.set_value();
    // Makes sure that the samples are ready; otherwise the next Render could still come too early
    // and be silent.
    slow->Samples();
    Mixer::Shared().Render(out, Mixer::Unready::StartLater);
    // Each mono sample fills a left and a right slot, and the third frame is silence. The clip
    // begins at its first sample, although a Render has already gone by.
    EXPECT_THAT(out, testing::ElementsAre(0.25f, 0.25f, 0.5f, 0.5f, 0, 0));
}

TEST(SoundFileTest, DecodesEachKindAndNothingElse) {
    using enum SoundFileKind;
    for (const auto [kind, otherKind] : {std::pair{Wav, Mpeg}, std::pair{Mpeg, Wav}}) {
        const std::string file = EncodeSound(Tone(440, 1, 0.5f, {.rate = 48000, .channels = 2}), kind);
        const Clip clip = DecodeSound("a", file, kind);
        ASSERT_TRUE(clip);
        // MPEG sound is coded in whole frames with padding, so length and level get some leeway,
        // and the level is taken away from the ends.
        EXPECT_NEAR(clip->Duration(), 1, 0.06);
        EXPECT_NEAR(Signal(clip).Between(0.2, 0.7).Amplitude(440), 0.5, 0.03);

        EXPECT_FALSE(DecodeSound("other kind", file, otherKind));
        EXPECT_FALSE(DecodeSound("cut", file.substr(0, 30), kind));
        EXPECT_FALSE(DecodeSound("page", "<html>Not found</html>", kind));
        EXPECT_FALSE(DecodeSound("empty", "", kind));
    }
}

TEST(SoundFileTest, AResourceIsFoundOnceItIsThere) {
    const TemporaryFolder assets;
    const ResourceOverlay overlay(assets.Path());
    // This miss must not be remembered, or the file written next would not be found.
    EXPECT_FALSE(LoadSound("Sounds/bell"));
    WriteFile(assets.Path() / "Sounds/bell.mp3", EncodeSound(Tone(440, 0.3f), SoundFileKind::Mpeg));
    EXPECT_TRUE(LoadSound("Sounds/bell"));
    EXPECT_EQ(LoadSound("Sounds/bell"), LoadSound("Sounds/bell"));
}

TEST(SoundDeviceTest, HavingNoneIsNoError) {
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    SoundSystem sound(SoundSystem::Mode::Devices);
    SoundSource source;
    source.Play(Tone(440, 1));
    sound.Advance(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(Microphone::Default());
}

TEST(SoundDeviceTest, NoSoundCardIsOneLineOfOurOwn) {
    // A card that no machine has fails as a machine without any does.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-card", 1);
    testing::internal::CaptureStderr();
    {
        const SoundSystem sound(SoundSystem::Mode::Devices);
        EXPECT_FALSE(sound.Audible());
        if (Microphone* microphone = Microphone::Default()) EXPECT_FALSE(microphone->Record(16000));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    EXPECT_THAT(said, testing::HasSubstr("Playing without sound"));
    EXPECT_THAT(said, testing::HasSubstr("The microphone did not start"));
    // Exactly two line ends mean that nothing else reached the error stream, such as messages
    // printed by the ALSA library itself.
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
}

TEST(SoundDeviceTest, TheSoundLibrarysComplaintsDuringPlayAreLoggedOnceAPlace) {
    using Complaint = void (*)(const char*, int, const char*, int, const char*, ...);
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder.Path() / "out.raw").c_str(), 1);
    // With no device to play on, every complaint is part of SDL's search for one.
    for (const auto& [driver, logged] : {std::pair{"disk", true}, {"alsa", false}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("AUDIODEV", "no-such-card", 1);
        const LogWatch log;
        const SoundSystem sound(SoundSystem::Mode::Devices);
        unsetenv("AUDIODEV");
        ASSERT_EQ(sound.Audible(), logged) << driver;
        // RTLD_NOLOAD yields the library only if it is already in the process, so the handler read
        // below belongs to the copy in use.
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        ASSERT_TRUE(library);
        // The symbol is a variable that holds a function pointer, so the address from dlsym is
        // read through once to get the handler now installed.
        const Complaint complain = *static_cast<Complaint*>(dlsym(library, "snd_lib_error"));

        complain("pcm_hw.c", 700, "snd_pcm_hw_start", -EIO, "start failed on %s", "hw:0");
        // Same file and line as the call before, so it counts as the same place and is dropped
        // despite its different text.
        complain("pcm_hw.c", 700, "snd_pcm_hw_start", -EIO, "start failed on %s", "hw:1");
        complain("pcm.c", 8000, "snd_pcm_recover", 0, "underrun occurred");
        dlclose(library);
        if (!logged) {
            EXPECT_THAT(log.Warnings(), testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(log.Warnings(),
                    testing::ElementsAre(testing::HasSubstr("start failed on hw:0 (Input/output error)"),
                                         testing::HasSubstr("underrun occurred")));
    }
}

TEST(SoundDeviceTest, PlaysToAndRecordsFromTheDiskDriver) {
    const TemporaryFolder folder;
    const std::filesystem::path speaker = folder.Path() / "out.raw";
    const std::filesystem::path room = folder.Path() / "in.raw";
    const Clip spoken = Tone(1000, 2, 0.5f, {.rate = 16000});
    // The disk driver passes the file's bytes on as samples, so the file holds bare floats at the
    // 16000 Hz that Record asks for.
    WriteFile(room, {reinterpret_cast<const char*>(spoken->Samples().data()), spoken->Samples().size_bytes()});
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", room.c_str(), 1);

    std::vector<float> heard;
    {
        // The system lives in its own block, so the speaker file is finished before it is read
        // below.
        const SoundSystem sound(SoundSystem::Mode::Devices);
        ASSERT_TRUE(sound.Audible());
        ASSERT_TRUE(Microphone::Default()->Connected());
        const std::unique_ptr<Recording> recording = Microphone::Default()->Record(16000);
        ASSERT_TRUE(recording);
        SoundSource source;
        source.Play(Tone(440, 0.2f));
        // The device keeps the time here, not Advance. 1600 samples are the 0.1 s that the check
        // on the recording needs.
        while (source.IsPlaying() || heard.size() < 1600) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            recording->ReadInto(heard);
        }
    }
    EXPECT_NEAR(Signal(SoundClip::FromSamples("heard", heard, {.rate = 16000})).Between(0, 0.1).Amplitude(1000), 0.5,
                0.01);

    const std::string bytes = ReadFile(speaker).value();
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    const Signal played(mix);
    // Measured back from the end of the sound, since the time at which the tone starts in the file
    // varies.
    EXPECT_NEAR(played.Between(played.End() - 0.2, played.End()).Amplitude(440), 0.5, 0.01);
}

}  // namespace
}  // namespace ludo
