/*
 * Holds an exclusive flock on the folder itself for as long as the object lives.
 */
#include "server/store/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ludo::server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
    // LOCK_NB fails at once instead of waiting. The destructor does not run when the constructor
    // throws, so the descriptor is closed here.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw FolderTaken("Another server is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace ludo::server
