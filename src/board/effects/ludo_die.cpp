/*
 * Plays a throw as a chain of coroutines: Fly moves the die along a path made from seed and face,
 * Sit puts it down, and PulseAndBurst shows the digit. The `flight` counter ties them together:
 * each throw and halt raises it, and a task that wakes to another number stops touching the die.
 * Settle takes the same path but goes straight to its end. Since the object may vanish during any
 * wait, the tasks hold a Ref and test it after waking.
 */
#include "board/effects/ludo_die.h"

#include "audio/ludo_sfx.h"
#include "board/effects/die_body.h"
#include "board/effects/die_flight.h"
#include "board/effects/die_popup.h"
#include "board/effects/digit_pictures.h"
#include "board/effects/ludo_flight_fx.h"
#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "match/rules/seat.h"

namespace ludo {
namespace {

int FaceOrOne(int face) {
    return IsFace(face) ? face : 1;
}

/// The die's scale while its digit shows: up to 112 % and back.
float Swell(float t) {
    constexpr float Peak = 0.2f;
    // Climbs to 1.12 at t = 0.2 and sinks evenly from there: 1.06 at t = 0.6, and 1 at the end.
    return 1 + 0.12f * (t < Peak ? t / Peak : InverseLerp(1, Peak, t));
}

}  // namespace

LudoDie& LudoDie::Create(float deckHeight, float worldSize, bool useGold) {
    const float edge = worldSize > 0.05f ? worldSize : Size;
    DieBody::EnsureTray(deckHeight, edge);
    DigitPictures::Prepare();

    Object& object = Object::Create("骰子");
    DieBody::Build(object, useGold);
    object.SetActive(false);
    return object.Add<LudoDie>(deckHeight, edge);
}

void LudoDie::HaltAll() {
    for (LudoDie* die : All()) die->Halt();
}

void LudoDie::ClearPopups() {
    for (DiePopup* popup : DiePopup::All()) popup->Owner().Destroy();
}

Task LudoDie::Throw(Color tint, int seed) {
    // The caller owns the task, so it may outlive the die and must not hold `this`.
    return Fly(*this, tint, seed);
}

void LudoDie::Settle(int seed, int faceWant) {
    Halt();
    const int want = FaceOrOne(faceWant);
    // Unlike in a throw, a seed of 0 must not draw a random one here, so that the same arguments
    // give the same pose.
    const DieFlight path{seed == 0 ? 1 : seed, want, RestHeight()};
    Appear(path.end, path.upright);
    Sit(path.end, path.upright, want);
}

void LudoDie::Halt() {
    // The running task is not cancelled; it finds the new number when it next wakes and leaves by
    // itself.
    ++flight;
    LudoSfx::StopDiceRattle();
    Owner().SetParent(nullptr, Keep::WorldPose);
    // Undoes a swelling that was cut off midway, as the overtaken task no longer resets the scale.
    Owner().SetLocalScale(size);
}

Task LudoDie::Fly(Ref<LudoDie> die, Color tint, int seed) {
    if (!die) co_return;
    const int mine = ++die->flight;
    // ForceFace has to be set before the throw starts. Sit clears it, so a throw without a new
    // value lands on 1, while a flight that is overtaken leaves it alone.
    const int want = FaceOrOne(ForceFace);
    // Draws from 1 up to 2^30 - 1, so a random seed is never 0.
    const DieFlight path{seed != 0 ? seed : 1 + Random::Shared().Below((1 << 30) - 1), want, die->RestHeight()};
    die->Appear(path.start, path.RotationAt(0));

    {
        LudoSfx::BeginDiceRattle();
        // After a newer throw the rattle is that throw's, and a halt has stopped it already.
        const ScopeExit quiet{[&] {
            if (!die || die->flight == mine) LudoSfx::StopDiceRattle();
        }};
        for (float t = 0; t < 1;) {
            LudoSfx::TickDiceRattle();
            // The clamp makes the last step land exactly on the end of the path.
            t = Clamp01(t + Clock::Delta() / ShowSeconds);
            die->Owner().SetPosition(path.PositionAt(t)).SetRotation(path.RotationAt(t));
            co_await NextFrame();
            // The die may be gone or thrown again after the wait, so this test comes before any
            // further use of it.
            if (!die || die->flight != mine) co_return;
        }
    }

    die->Sit(path.end, path.upright, want);
    LudoSfx::DiceLand();
    co_await PulseAndBurst(die, tint, mine);
}

Task LudoDie::PulseAndBurst(Ref<LudoDie> die, Color tint, int mine) {
    const Vec3 spot = die->Owner().Position();
    // A copy, as the die may be gone by the time the size is needed again.
    const float size = die->size;
    die->glow = DiePopup::PickGlow(die->face);
    LudoFlightFx::DieBurst(spot + Axis::Up * 0.2f, Lerp(die->glow, tint, 0.35f));

    // It starts on the upper side, half an edge over the centre. Its scale is relative to the
    // default die: an edge of 1.04 gives 2.
    const Ref<DiePopup> popup =
        Object::Create("点数").Add<DiePopup>(die->face, die->glow, spot + Axis::Up * (size / 2), size / Size);
    // However this ends it tidies up, unless it has been overtaken: then the die is no longer its own.
    const ScopeExit tidy{[&] {
        if (die && die->flight != mine) return;
        if (popup) popup->Owner().Destroy();
        if (die) die->Owner().SetLocalScale(size);
    }};
    for (float t = 0; t < 1 && die && die->flight == mine;) {
        t += Clock::Delta() / DiePopup::LifeSeconds;
        if (popup) popup->Pose(t);
        die->Owner().SetLocalScale(size * Swell(t));
        co_await NextFrame();
    }
}

void LudoDie::Appear(Vec3 position, Quat rotation) {
    DieBody::EnsureTray(deck, size);
    ClearPopups();
    // Face() reports 1 for the whole flight; the real face is set only on landing.
    face = 1;
    Owner().SetActive(true);
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(size).SetPosition(position).SetRotation(rotation);
}

void LudoDie::Sit(Vec3 position, Quat rotation, int want) {
    Owner().SetPosition(position).SetRotation(rotation);
    face = want;
    ForceFace = 0;
}

}  // namespace ludo
