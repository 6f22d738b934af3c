/*
 * Checks a recording, then sends it to the room's other voice subscribers and a note of it to the
 * match subscribers.
 */
#include "server/api/voice_relay.h"

#include "server/api/records.h"

namespace ludo::server {
namespace {

constexpr std::size_t HeaderSize = 44;
/// 16-bit mono at 16,000 Hz, as the client records.
constexpr std::size_t BytesPerSecond = 32'000;

bool IsWav(std::string_view bytes) {
    return bytes.size() >= HeaderSize && bytes.starts_with("RIFF") && bytes.substr(8).starts_with("WAVE");
}

/// Measured by its size, whatever its header claims: that is what a listener has to take in.
Millis Length(std::string_view wav) {
    // A take of 32,044 bytes lasts 1,000 ms. `IsWav` must have passed first, or the subtraction
    // could wrap around.
    return Millis((wav.size() - HeaderSize) * 1000 / BytesPerSecond);
}

std::string LittleEndian(std::int32_t number) {
    std::string bytes;
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

}  // namespace

void RelayVoice(World& world, int roomId, const Account& speaker, std::string_view take) {
    Room* room = world.rooms.Find(roomId);
    const Member* member = room ? room->Find(speaker) : nullptr;
    // The order matters: `Length` needs a take that passed `IsWav`, and the limits are asked last,
    // only about takes that would otherwise be sent.
    if (!member || !IsWav(take) || !world.limits.PassVoice(speaker, Length(take), world.clock.Now())) return;

    const auto message = std::make_shared<const std::string>(LittleEndian(member->seat).append(take));
    world.channels.ForEach(Channel::Voice, roomId, [&](const Subscriber& listener) {
        // A subscription can outlast the membership until the next prune, so membership is checked
        // again here.
        if (listener.account != &speaker && room->Find(*listener.account))
            listener.Send(message, Socket::Format::Binary);
    });

    JsonWriter json;
    Write(json.Field("type", "voice"), room->NoteVoice(*member));
    world.channels.Publish(Channel::Match, roomId, json.Take());
}

}  // namespace ludo::server
