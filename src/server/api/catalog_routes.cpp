/*
 * Serves the catalogs of sounds, music and background, and the files that they list. A download
 * turns the key in its path into a file, then answers from a copy still in memory or reads the
 * file on another thread and shares the result.
 */
#include <fstream>
#include <sstream>

#include "server/api/call.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

// A route holds a plain function pointer, so the shelf is a template argument.
template <Catalogs::Shelf Shelf>
Answer Describe(const Call& call) {
    return Response{.body = call.world.catalogs.Describe(Shelf, call.request.host)};
}

Response FileResponse(std::shared_ptr<const std::string> content) {
    return {.contentType = "application/octet-stream", .sharedBody = std::move(content)};
}

Answer Download(const Call& call) {
    const std::string key = call.request.path.substr(Catalogs::FilesPath.size());
    const auto path = call.world.catalogs.Locate(key);
    Require(path.has_value(), Refusals::NotFound);
    if (auto content = call.world.catalogs.InTransit(key)) return FileResponse(std::move(content));

    return SlowWork{SlowWork::Queue::Files, [key, path]() -> Finish {
                        std::ostringstream bytes;
                        // Inserting a stream buffer fails when it yields no characters, so an
                        // empty file ends as not found, like one that cannot be opened.
                        Require(static_cast<bool>(bytes << std::ifstream(*path, std::ios::binary).rdbuf()),
                                Refusals::NotFound);
                        return [key, content = std::move(bytes).str()](World& world) mutable {
                            // When another download of this key has finished first, Share returns
                            // that copy and this one is dropped.
                            return FileResponse(world.catalogs.Share(key, std::move(content)));
                        };
                    }};
}

}  // namespace

std::span<const Route> CatalogRoutes() {
    using enum Request::Method;
    using enum Catalogs::Shelf;
    static constexpr Route Routes[] = {
        {Get, "/api/sfx", Describe<Sounds>},
        {Get, "/api/board-music", Describe<Music>},
        {Get, "/api/board-bg", Describe<Background>},
        {Get, Catalogs::FilesPath, Download},
    };
    return Routes;
}

}  // namespace ludo::server
