#include "engine/sound/sound_devices.h"

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/log.h"
#include "engine/sound/mixer.h"

namespace ludo {
namespace {

/// About 12 ms: a tap sounds at once.
constexpr Uint16 BufferFrames = 512;

/// What the system's sound library calls with each of its complaints: the source file, line and function, an error
/// number, and a printf format with its arguments.
using SoundLibraryComplaint = void (*)(const char*, int, const char*, int, const char*, ...);

/// The system's sound library, which SDL loads when it plays through it, prints every step of a failed search for a
/// device on standard error: nine lines on a machine without a sound card, and more each time that SDL looks again
/// for new devices. SDL reports the failure as well, and that is logged in one line, so complaints are dropped while
/// SDL opens a device and while there is none to play on. Any other complaint, such as a device that fails during
/// play, is logged as a warning, once for each place in the library that makes it.
class SoundLibraryLog {
public:
    /// While one lives, complaints are dropped: SDL is looking for a device, or there is none.
    class Search {
    public:
        Search() { BeginSearch(); }
        ~Search() { EndSearch(); }
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;
    };
    static void BeginSearch() { ++searches; }
    static void EndSearch() { --searches; }

    /// Loads the copy of the library that SDL will share, keeps it loaded, and takes its complaints.
    static void Listen() {
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return;
        using SetHandler = int (*)(SoundLibraryComplaint);
        if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
            setHandler(Hear);
        }
    }

private:
    static void Hear(const char* file, int line, const char* function, int error, const char* format, ...) {
        if (searches > 0 || !format) return;
        const std::string place = fmt::format("{}:{}", file ? file : "", line);
        {
            const std::scoped_lock lock{gate};
            if (!heard.insert(place).second) return;
        }
        std::va_list arguments;
        va_start(arguments, format);
        std::array<char, 512> message{};
        std::vsnprintf(message.data(), message.size(), format, arguments);
        va_end(arguments);
        Log::Warn("The sound library says, in {} ({}): {}{}", function ? function : "?", place, message.data(),
                  error != 0 ? fmt::format(" ({})", std::generic_category().message(std::abs(error))) : "");
    }

    static inline std::atomic<int> searches = 0;
    static inline std::mutex gate;
    static inline std::set<std::string> heard;
};

enum class Direction { Output = 0, Input = 1 };

/// Opens and starts the default device; 0 when that fails. SDL converts to and from whatever the hardware speaks.
SDL_AudioDeviceID Open(Direction direction, SoundFormat format, SDL_AudioCallback callback) {
    const SoundLibraryLog::Search search;
    const SDL_AudioSpec wanted{.freq = format.rate,
                               .format = AUDIO_F32SYS,
                               .channels = static_cast<Uint8>(format.channels),
                               .samples = BufferFrames,
                               .callback = callback};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, static_cast<int>(direction), &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

void FillOutput(void*, Uint8* buffer, int bytes) {
    Mixer::Shared().Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)}, Mixer::Unready::StartLater);
}

class DeviceRecording final : public Recording {
public:
    DeviceRecording(SDL_AudioDeviceID opened, SoundFormat openedAs) : device(opened), format(openedAs) {}
    ~DeviceRecording() override { SDL_CloseAudioDevice(device); }

    SoundFormat Format() const override { return format; }

    void ReadInto(std::vector<float>& samples) override {
        const std::size_t held = samples.size();
        const Uint32 waiting = SDL_GetQueuedAudioSize(device) / sizeof(float);
        samples.resize(held + waiting);
        const Uint32 bytes = SDL_DequeueAudio(device, samples.data() + held, waiting * sizeof(float));
        samples.resize(held + bytes / sizeof(float));
    }

private:
    SDL_AudioDeviceID device;
    SoundFormat format;
};

class DeviceMicrophone final : public Microphone {
public:
    // A negative count means that the driver cannot list its devices; the default one may open all the same.
    bool Connected() const override {
        const SoundLibraryLog::Search search;
        return SDL_GetNumAudioDevices(static_cast<int>(Direction::Input)) != 0;
    }
    RateRange Rates() const override { return {}; }

    std::unique_ptr<Recording> Record(int rate) override {
        const SoundFormat format{.rate = rate, .channels = 1};
        const SDL_AudioDeviceID device = Open(Direction::Input, format, nullptr);
        if (device != 0) return std::make_unique<DeviceRecording>(device, format);
        Log::Warn("The microphone did not start: {}", SDL_GetError());
        return nullptr;
    }
};

}  // namespace

SoundDevices::SoundDevices() {
    SoundLibraryLog::Listen();
    {
        const SoundLibraryLog::Search search;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (started) output = Open(Direction::Output, Mixer::Output, FillOutput);
    if (HasOutput()) return;
    Log::Info("Playing without sound: {}", SDL_GetError());
    SoundLibraryLog::BeginSearch();
}

SoundDevices::~SoundDevices() {
    if (HasOutput()) SDL_CloseAudioDevice(output);
    const SoundLibraryLog::Search closing;
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!HasOutput()) SoundLibraryLog::EndSearch();
}

std::unique_ptr<Microphone> SoundDevices::MakeMicrophone() const {
    return started ? std::make_unique<DeviceMicrophone>() : nullptr;
}

}  // namespace ludo
