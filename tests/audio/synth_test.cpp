#include "audio/synth/synth.h"

#include <gmock/gmock.h>

#include "audio/synth/tunes.h"
#include "sound_probe/sound_probe.h"

namespace ludo {
namespace {

TEST(SynthTest, EverySoundHasItsLengthAndItsPitch) {
    struct Case {
        const char* key;
        std::size_t samples;
        /// A stretch in which `hz` stands out, where there is one.
        double from = 0, to = 0;
        float hz = 0;
    };
    const Case cases[] = {
        {"ui", 1544, 0, 0.035, 180},
        {"press", 2426, 0, 0.05, 180},
        {"Hop", 1764, 0, 0.04, 180},
        {"rattle", 27342},
        {"land", 9702, 0, 0.07, 110},
        {"hop", 2426, 0, 0.05, 420},
        {"sit", 3087, 0, 0.05, 420},
        {"jump", 7056, 0.07, 0.09, 720},
        {"fly", 16758},
        {"capture", 9702, 0, 0.2, 90},
        {"missile", 18522},
        {"boom", 16758, 0, 0.3, 70},
        {"bounce", 8820, 0.04, 0.06, 350},
        {"ascend", 63945, 1.05, 1.3, 1480},
        {"pass", 3969, 0, 0.09, 140},
        {"turn", 7938, 0.06, 0.18, 988},
        {"ready", 5292, 0, 0.06, 660},
        {"win", 30870, 0.24, 0.5, 1046},
        {"start", 24255, 0, 0.08, 523},
        {"lose", 17640, 0.18, 0.22, 250},
        {"coin", 7056, 0, 0.1, 1860},
        {"guesswin", 24255, 0.17, 0.3, 2093},
        {"splash", 233471, 2.3, 3, 523.25f},
        {"bgm", 2490353, 53, 54, 349.23f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        const Clip clip = Synth::Make(each.key);
        EXPECT_EQ(clip->Frames(), each.samples);
        EXPECT_EQ(clip->Samples().size(), each.samples);
        EXPECT_GT(Signal(clip).Peak(), 0.15);
        EXPECT_LE(Signal(clip).Peak(), each.key == std::string_view("capture") ? 1.5 : 1);
        if (each.hz == 0) continue;
        const Signal stretch = Signal(clip).Between(each.from, each.to);
        EXPECT_GT(stretch.Amplitude(each.hz), 2 * stretch.Amplitude(each.hz * 1.6f));
    }
}

TEST(SynthTest, NoiseIsTheSameEveryTime) {
    EXPECT_TRUE(std::ranges::equal(Synth::Make("rattle")->Samples(), Synth::Make("rattle")->Samples()));
}

TEST(SynthTest, NotesAndFadesStayInsideTheBuffer) {
    Synth::Rng rng(1);
    Synth::Buffer data(441);
    Synth::MusicBox(rng, data, 0.02f, 1, 440, 1);
    EXPECT_THAT(data, testing::Each(0));

    Synth::MusicBox(rng, data, -1, 5, 440, 50);
    Synth::Pad(data, 0.005f, 5, 440, 1);
    Synth::FadeEnds(data, 1, 1);
    EXPECT_EQ(data.front(), 0);
    EXPECT_EQ(data.back(), 0);
    EXPECT_EQ(std::ranges::max(data), 1);
}

}  // namespace
}  // namespace ludo
