/*
 * Turns one photo into a square JPEG and reports the outcome in a marker file. The worker thread
 * waits in `AwaitChoice` for the chooser's output or for a file from `Offer`, which share
 * `offered` under the mutex. The picture is written before the marker, so whoever reads "ok" finds
 * it finished. A pick that is told to stop while waiting leaves no marker.
 */
#include "engine/platform/picture_picker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"

namespace ludo {
namespace {

constexpr std::int64_t MaxPhotoPixels = 110'000'000;
constexpr int LargestSide = 512;
constexpr std::chrono::milliseconds ChooserPollPause{50};

Bitmap CentreSquare(const Bitmap& photo) {
    // The longer side loses the same amount at both ends: 1000 by 600 keeps a square of 600 that
    // starts at (200, 0).
    const int side = std::min(photo.width, photo.height);
    Bitmap square = photo.Cropped((photo.width - side) / 2, (photo.height - side) / 2, side, side);
    // A JPEG has no alpha, and the colour of a clear pixel is anything.
    for (Color32& pixel : square.pixels) {
        if (pixel.a == 255) continue;
        const Color color = pixel.ToColor();
        pixel = Color32::From(Lerp(Color::White, Color{color.r, color.g, color.b, 1}, color.a));
    }
    // A smaller square keeps its size, since enlarging adds no detail.
    return side > LargestSide ? square.Resized(LargestSide, LargestSide) : square;
}

bool SaveSquare(const std::filesystem::path& source, const std::filesystem::path& destination) {
    // Each failed step leaves an empty value for the next, so the last line alone decides.
    const std::optional<std::string> bytes = ReadFile(source);
    const std::optional<Bitmap> photo = bytes ? DecodeImage(*bytes, MaxPhotoPixels) : std::nullopt;
    const std::string square = photo ? EncodeJpeg(CentreSquare(*photo)) : "";
    return !square.empty() && WriteFile(destination, square);
}

}  // namespace

PicturePicker::PicturePicker(PicturePick destination, std::vector<ProgramCall> choosers)
    : worker([this, pick = std::move(destination), programs = std::move(choosers)](const std::stop_token& stop) {
          Log::Guarded("the picture picker", [&] {
              const std::optional<std::filesystem::path> file = AwaitChoice(stop, programs);
              if (!file) return;
              // Backing out and an unreadable picture both end as "cancel".
              const bool saved = !file->empty() && SaveSquare(*file, pick.picture);
              if (!stop.stop_requested()) WriteFile(pick.marker, saved ? "ok" : "cancel");
          });
      }) {}

void PicturePicker::Offer(std::filesystem::path file) {
    const std::lock_guard lock(mutex);
    // The first offer wins; later ones are dropped.
    if (!offered) offered = std::move(file);
    changed.notify_one();
}

std::optional<std::filesystem::path> PicturePicker::AwaitChoice(const std::stop_token& stop,
                                                                const std::vector<ProgramCall>& choosers) {
    std::optional<ChildProcess> chooser;
    // Stops at the first program that runs, which stays in `chooser`.
    const bool shown =
        std::ranges::any_of(choosers, [&](const ProgramCall& command) { return chooser.emplace(command).Running(); });
    const auto wasOffered = [this] { return offered.has_value(); };

    std::unique_lock lock(mutex);
    if (!shown) {
        Log::Info("There is no file chooser: drop a picture on the window");
        changed.wait(lock, stop, wasOffered);
        return offered;
    }
    // An offer ends the wait at once; the chooser's output is noticed at the next poll.
    while (!changed.wait_for(lock, stop, ChooserPollPause, wasOffered) && !stop.stop_requested()) {
        if (std::optional<std::string> path = chooser->Poll()) {
            if (path->ends_with('\n')) path->pop_back();
            return *path;
        }
    }
    return offered;
}

}  // namespace ludo
