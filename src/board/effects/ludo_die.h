#pragma once

#include "engine/core/object.h"

namespace ludo {

/// The die on the board. It decides nothing: the caller names the face, and a seed names the whole flight.
class LudoDie final : public Component, public Instances<LudoDie> {
public:
    /// The default length of an edge.
    static constexpr float Size = 0.52f;
    /// How long a flight takes; the popup of the face follows it.
    static constexpr float ShowSeconds = 0.8f;

    /// The face that the next throw lands on; anything but 1..6 counts as 1. Every landing resets it to 0.
    static inline int ForceFace = 0;

    /// A die, hidden until it is first thrown or settled, and the tray "棋盘碰撞" if there is none yet. A `worldSize`
    /// of 0.05 or less means `Size`.
    static LudoDie& Create(float deckHeight, float worldSize, bool useGold);
    static void HaltAll();
    /// Removes the popups of all dice.
    static void ClearPopups();

    LudoDie(float deckHeight, float edge) : deck(deckHeight), size(edge) {}

    /// Flies onto `ForceFace` and pops up its digit, in a burst tinted by the thrower's colour. Equal seeds fly the
    /// same path on every device, and 0 takes a random one. It ends early after a newer throw or a halt, or with the
    /// die.
    Task Throw(Color tint, int seed);
    /// Lies at once where a throw with that seed and face ends. A seed of 0 counts as 1.
    void Settle(int seed, int faceWant);
    /// Stops the flight or the popup where it is. The popup stays until the next throw or ClearPopups.
    void Halt();

    int Face() const { return face; }
    /// The colour of the latest popup.
    Color Glow() const { return glow; }

private:
    static Task Fly(Ref<LudoDie> die, Color tint, int seed);
    static Task PulseAndBurst(Ref<LudoDie> die, Color tint, int mine);

    void Appear(Vec3 position, Quat rotation);
    void Sit(Vec3 position, Quat rotation, int want);
    float RestHeight() const { return deck + size / 2; }

    float deck;
    float size;
    int face = 1;
    /// Rises with every throw and halt: a task that finds another number than its own has been overtaken.
    int flight = 0;
    Color glow = Color::White;
};

}  // namespace ludo
