#pragma once

#include <filesystem>

namespace ludo::server {

/// Keeps a second server out of a data folder, where it would call off the first one's matches. The system lets go
/// of it when the process dies.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `std::runtime_error` when it is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace ludo::server
