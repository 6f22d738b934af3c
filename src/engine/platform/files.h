#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ludo {

inline constexpr std::size_t DefaultMaxFileSize = 64 << 20;

/// The bytes of a regular file. None when it is missing; none and a warning when it is unreadable or too large.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxSize = DefaultMaxFileSize);

/// Replaces the file with one that only its owner can read, making its folder if need be. Whatever happens, a reader
/// finds the old bytes or the new ones, never a part. A failure is logged and gives false.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder {
public:
    /// Throws `std::system_error`.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace ludo
