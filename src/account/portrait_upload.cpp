/*
 * Brings in a portrait from the server, from the game's own art or from the device's album. The
 * two local ways meet in UploadAvatar, which has Prepare shape the bytes, sends them, and changes
 * the portrait only once the server has accepted them. FetchAvatar skips that path, since its
 * bytes come from the server already.
 */
#include "account/portrait_upload.h"

#include "account/portrait.h"
#include "engine/core/utf.h"
#include "engine/platform/bridge.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/user_profile.h"
#include "look/pictures.h"
#include "session/api.h"

namespace ludo::PortraitUpload {
namespace {

constexpr std::string_view AvatarPath = "/api/me/avatar";
constexpr std::size_t LargestUnchanged = 1'400'000;
constexpr std::size_t LargestEncoded = 1'500'000;
constexpr int EncodedSize = 512;
constexpr int FaceSize = 256;
constexpr double AlbumPoll = 0.3;
constexpr double AlbumPatience = 120;

std::string PngSquare(const Bitmap& source, int size) {
    return source.Empty() ? "" : EncodePng(source.Resized(size, size));
}

Task UploadAvatar(std::string bytes, std::string extension) {
    const std::optional<FilePart> file = Prepare(std::move(bytes), std::move(extension));
    if (!file) co_return;
    const Reply reply = co_await Api::Upload(AvatarPath, *file);
    // These are the bytes that were sent, perhaps the scaled PNG, so the portrait matches what the
    // server took.
    if (reply.ok) Portrait::Use(file->bytes);
}

/// The text of a file, which is then deleted.
std::optional<std::string> Take(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    std::error_code ignored;
    if (bytes) std::filesystem::remove(file, ignored);
    return bytes;
}

}  // namespace

// A 900,000-byte ".JPG" keeps its bytes, as the extension is lower-cased before it is compared.
// One of 2,000,000 bytes, or a file with an unlisted extension, is decoded and becomes a 512 by
// 512 PNG.
std::optional<FilePart> Prepare(std::string bytes, std::string extension) {
    if (bytes.size() < Portrait::SmallestPicture) return std::nullopt;
    extension = ToLowerAscii(std::move(extension));
    const bool known = extension == ".png" || extension == ".jpg" || extension == ".jpeg";
    if (!known || bytes.size() > LargestUnchanged) {
        // A picture that cannot be decoded ends up as an empty string, which the size check below
        // turns into none.
        bytes = PngSquare(DecodeImage(bytes).value_or(Bitmap{}), EncodedSize);
        extension = ".png";
        if (bytes.size() < Portrait::SmallestPicture || bytes.size() > LargestEncoded) return std::nullopt;
    }
    return FilePart{.field = "file",
                    .fileName = "avatar" + extension,
                    .contentType = extension == ".png" ? "image/png" : "image/jpeg",
                    .bytes = std::move(bytes)};
}

Task FetchAvatar() {
    const Reply reply = co_await Api::Get(AvatarPath);
    if (reply.ok) Portrait::Use(reply.body);
}

Task UseDefaultFace(std::string resource) {
    const TexturePtr face = LudoHomeArt::Named(resource);
    if (face) co_await UploadAvatar(PngSquare(face->Pixels(), FaceSize), ".png");
}

Task PickFromAlbum() {
    const PicturePick pick{.picture = UserProfile::CacheFolder() / "morva-portrait.jpg",
                           .marker = UserProfile::CacheFolder() / "morva-portrait.done"};
    // A marker left by an earlier pick would end the wait at the first poll, with that pick's
    // verdict.
    Take(pick.marker);
    if (!Bridge::Current().PickPicture(pick)) co_return;

    const double deadline = Clock::RealNow() + AlbumPatience;
    std::optional<std::string> verdict;
    while (!verdict && Clock::RealNow() < deadline) {
        co_await RealSeconds(AlbumPoll);
        verdict = Take(pick.marker);
    }
    // After a timeout there is no verdict, and nothing is uploaded. A picture that cannot be read
    // becomes empty bytes, which Prepare refuses.
    if (verdict && Utf::Trim(*verdict) == "ok") co_await UploadAvatar(ReadFile(pick.picture).value_or(""), ".jpg");
}

}  // namespace ludo::PortraitUpload
