#include "engine/platform/settings.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/user_profile.h"

namespace ludo::Settings {
namespace {

using nlohmann::json;

constexpr std::size_t MaxFileSize = 1 << 20;

/// Writes files on a thread of its own. A disk that is busy writing back can hold a sync for a second, and a frame
/// must not wait for that. Of each file only its newest content is written, and each write is whole.
class Writer {
public:
    ~Writer() { Flush(); }

    void Queue(std::filesystem::path file, std::string bytes) {
        {
            const std::scoped_lock lock{mutex};
            pending[std::move(file)] = std::move(bytes);
        }
        wake.notify_one();
    }

    /// Returns once all that was queued is on the disk.
    void Flush() {
        std::unique_lock lock{mutex};
        done.wait(lock, [&] { return pending.empty() && !writing; });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock{mutex};
        while (wake.wait(lock, stop, [&] { return !pending.empty(); })) {
            auto next = pending.extract(pending.begin());
            writing = true;
            lock.unlock();
            WriteFile(next.key(), next.mapped());
            lock.lock();
            writing = false;
            if (pending.empty()) done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable done;
    std::map<std::filesystem::path, std::string> pending;
    bool writing = false;
    // Last, so that it starts after the rest is made and stops before it goes.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

json values = json::object();
/// Inside Together: the changes wait for its one write.
int gathering = 0;
bool changed = false;

std::filesystem::path File() {
    return UserProfile::ConfigFolder() / "settings.json";
}

void Save(const std::filesystem::path& file) {
    if (gathering > 0) {
        changed = true;
        return;
    }
    TheWriter().Queue(file, values.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

void Set(std::string_view key, json value) {
    // Asked first: it may open a profile, which loads the values.
    const std::filesystem::path file = File();
    json& stored = values[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    Save(file);
}

bool IsFlatObject(const json& parsed) {
    return parsed.is_object() && std::ranges::none_of(parsed, &json::is_structured);
}

}  // namespace

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    const bool fits =
        found != values.end() && found->is_number_integer() && std::in_range<int>(found->get<long long>());
    return fits ? found->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Save(File());
}

void Together(const std::function<void()>& changes) {
    // Asked first, as in Set.
    const std::filesystem::path file = File();
    ++gathering;
    try {
        changes();
    } catch (...) {
        --gathering;
        throw;
    }
    if (--gathering == 0 && std::exchange(changed, false)) Save(file);
}

void Flush() {
    TheWriter().Flush();
}

void Load() {
    Flush();
    const std::filesystem::path file = File();
    values = json::object();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;

    if (json parsed = json::parse(ReadFile(file, MaxFileSize).value_or(""), nullptr, false); IsFlatObject(parsed)) {
        values = std::move(parsed);
        return;
    }
    // It may hold a guest's only way back into the account, so it is kept for repair.
    const std::string aside = file.string() + ".broken";
    std::filesystem::rename(file, aside, error);
    Log::Warn("The settings cannot be read; starting afresh and keeping them as {}", aside);
}

}  // namespace ludo::Settings
