#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "support/robot.h"

namespace ludo {

/// A player with no plan, who does to the game whatever hands can do. It prefers the keys that it has tapped least,
/// and so finds its way to every screen.
class Monkey {
public:
    Monkey(Robot& hands, Engine& played, int seed) : robot(hands), engine(played), random(seed) {}

    /// One random action, with the frames that it takes.
    void Act();

    /// What it types into a field with that placeholder, as a rule. Nonsense alone would open few doors.
    std::map<std::string, std::string, std::less<>> answers;
    /// Keys that it taps seldom, such as those that undo the way it has come.
    std::set<std::string> shunned;
    /// How often it has tapped each key.
    std::map<std::string, int> tapped;

private:
    void TapKey();
    void TapTwoKeys();
    void TapPiece();
    void TapAnywhere();
    void Hold();
    void Drag();
    void Pinch();
    void UseMouse();
    void FillForm();
    void Type();
    void PressKey();
    void Resize();
    void ChangeLanguage();
    void LoseFocus();
    void Idle();
    void Draw();

    /// Where to tap some key that can be reached; anywhere when there is none.
    Vec2 ChooseKey();
    /// Now and then a little off the screen.
    Vec2 AnyPoint();
    bool OneIn(int count) { return random.Below(count) == 0; }
    const auto& OneOf(const auto& all) { return all[random.Below(static_cast<int>(std::size(all)))]; }

    Robot& robot;
    Engine& engine;
    Random random;
};

}  // namespace ludo
