#include <fstream>
#include <sstream>

#include "server/api/call.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

template <Catalogs::Shelf Shelf>
Answer Describe(const Call& call) {
    return Response{.body = call.world.catalogs.Describe(Shelf, call.request.host)};
}

Answer Download(const Call& call) {
    const auto path = call.world.catalogs.Locate(call.request.path.substr(Catalogs::FilesPath.size()));
    Require(path.has_value(), Refusals::NotFound);
    return SlowWork([path]() -> Finish {
        std::ostringstream bytes;
        Require(static_cast<bool>(bytes << std::ifstream(*path, std::ios::binary).rdbuf()), Refusals::NotFound);
        return [response = Response{.contentType = "application/octet-stream", .body = std::move(bytes).str()}](
                   World&) mutable { return std::move(response); };
    });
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
