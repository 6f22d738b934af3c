/*
 * Plays at random: `Act` draws one weighted action and carries it out through the robot or by
 * posting raw input events. Actions that need a target ask `ChooseKey`, which favours keys with
 * few taps, or `AnyPoint`. All draws come from one seeded generator, so adding or reordering a
 * draw changes everything that follows for a given seed. `Hold` and `Resize` can call `Act` again
 * in their middle, so actions nest.
 */
#include "mischief/monkey.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/core/collider.h"
#include "engine/core/screen.h"
#include "engine/core/utf.h"
#include "look/ludo_lang.h"

namespace ludo {
namespace {

using enum PointerEvent::Action;

// The first size is listed twice to be drawn twice as often as each of the others.
constexpr glm::ivec2 Sizes[] = {{1280, 720}, {1280, 720}, {1024, 768}, {2532, 1170}, {960, 540}, {720, 1280}};
constexpr glm::ivec2 OddSizes[] = {{1, 1}, {3000, 40}, {40, 1500}, {160, 90}};

const std::string Texts[] = {"0",
                             "7",
                             "50",
                             "1234",
                             "-5",
                             "99999999999999999999",
                             "1e9",
                             " ",
                             "\t\n",
                             "amy",
                             "a@b.c",
                             "飞行棋",
                             "مرحبا 12",
                             "क्षत्रिय",
                             "👩‍👩‍👧🎲",
                             "e\u0301\u202e\u200d",
                             "\xff\xc3(",
                             "<color=#f00>",
                             "</color>",
                             "{0} {} %s %n",
                             "\"'\\&=?#/",
                             "房间不存在",
                             std::string(700, 'W')};

/// Tells keys apart as a player does, but for their numbers: every room and bet would be a novelty.
std::string NameOf(Button& key) {
    const Label* label = key.Owner().GetInChildren<Label>();
    std::string name = label ? LudoLang::Raw(*label) : key.Owner().Name();
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    return name;
}

}  // namespace

void Monkey::Act() {
    // The weights add up to 1000, the range of the draw below. If one changes, another has to make
    // up for it, or some draws do nothing or the last actions lose their share.
    static constexpr std::pair<void (Monkey::*)(), int> Weights[] = {
        {&Monkey::TapKey, 400},   {&Monkey::TapTwoKeys, 30},    {&Monkey::TapPiece, 70}, {&Monkey::TapAnywhere, 110},
        {&Monkey::Hold, 15},      {&Monkey::Drag, 60},          {&Monkey::Pinch, 30},    {&Monkey::UseMouse, 50},
        {&Monkey::FillForm, 40},  {&Monkey::Type, 60},          {&Monkey::PressKey, 50}, {&Monkey::Resize, 20},
        {&Monkey::LoseFocus, 10}, {&Monkey::ChangeLanguage, 5}, {&Monkey::Idle, 45},     {&Monkey::Draw, 5}};
    int lot = random.Below(1000);
    for (const auto& [action, weight] : Weights) {
        // A lot of 415 falls to 15 after `TapKey` and to -15 after `TapTwoKeys`, which is then the
        // action.
        lot -= weight;
        if (lot < 0) return (this->*action)();
    }
}

Vec2 Monkey::ChooseKey() {
    // The lowest draw wins, so a key's chance falls with the taps that it has had.
    std::vector<std::pair<float, Button*>> draws;
    for (Button* key : Button::All()) {
        if (!key->Owner().ActiveInHierarchy()) continue;
        const std::string name = NameOf(*key);
        // A shunned key still enters one draw in eight, so that it is not out of reach.
        if (shunned.contains(name) && !OneIn(8)) continue;
        // An exponential draw is stretched by the logarithm of the taps: a new key has the factor
        // log 2 = 0.69, one with 6 taps log 8 = 2.08, and so a third of the weight. Starting at 2
        // keeps the factor above zero, which would make a new key win every time.
        draws.emplace_back(-std::log(1 - random.Value()) * std::log(2.f + tapped[name]), key);
    }
    std::ranges::sort(draws);
    for (Button* key : draws | std::views::values) {
        // A key that cannot be reached gives no point, and the next lowest draw gets its turn.
        if (const std::optional<Vec2> point = Robot::Aim(key->Owner())) {
            // Counted when the point is handed out, so keys that are held, dragged from or left by
            // a loss of focus count as tapped.
            ++tapped[NameOf(*key)];
            return *point;
        }
    }
    return AnyPoint();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Range(-0.02f, 1.02f), random.Range(-0.02f, 1.02f)} * Screen::Size();
}

void Monkey::TapKey() {
    robot.TapAt(ChooseKey());
}

void Monkey::TapTwoKeys() {
    const Vec2 points[] = {ChooseKey(), ChooseKey()};
    // Both fingers are down before either lifts.
    for (const auto action : {Down, Up}) {
        Input::Post(PointerEvent{action, 1, points[1]});
        robot.Touch(action, 0, points[0]);
    }
}

void Monkey::TapPiece() {
    std::vector<Vec2> points;
    for (Collider* collider : Collider::All()) {
        if (const std::optional<Vec2> point = Robot::Aim(collider->Owner())) points.push_back(*point);
    }
    robot.TapAt(points.empty() ? AnyPoint() : OneOf(points));
}

void Monkey::TapAnywhere() {
    robot.TapAt(AnyPoint());
}

void Monkey::Hold() {
    const Vec2 point = OneIn(2) ? ChooseKey() : AnyPoint();
    // Finger 2 is named by no other action here, so the nested one can use fingers 0 and 1 while
    // this one stays down.
    robot.Touch(Down, 2, point);
    Act();
    robot.Touch(Up, 2, point);
}

void Monkey::Drag() {
    const Vec2 from = OneIn(4) ? ChooseKey() : AnyPoint();
    robot.Drag(from, AnyPoint(), 2 * robot.frameSeconds);
}

void Monkey::Pinch() {
    for (const auto action : {Down, Move, Move, Up}) {
        const Vec2 point = AnyPoint();
        // One time in four both fingers share a point, which makes the distance between them zero.
        Input::Post(PointerEvent{action, 1, OneIn(4) ? point : AnyPoint()});
        robot.Touch(action, 0, point);
    }
}

void Monkey::UseMouse() {
    const Vec2 point = AnyPoint();
    Input::Post(WheelEvent{{random.Range(-2, 2), random.Range(-30, 30)}});
    robot.Touch(Move, Pointer::MouseId, point);
    if (OneIn(2)) return;
    robot.Touch(Down, Pointer::MouseId, point);
    robot.Touch(Up, Pointer::MouseId, OneIn(2) ? point : AnyPoint());
}

void Monkey::FillForm() {
    // Tapping and typing can destroy fields, so they are held by `Ref` and each is tested again
    // before use.
    std::vector<Ref<TextField>> fields;
    for (TextField* field : TextField::All()) fields.emplace_back(field);
    for (const Ref<TextField>& field : fields) {
        const std::optional<Vec2> point = field ? Robot::Aim(field->Owner()) : std::nullopt;
        if (!point) continue;
        const auto answer = answers.find(LudoLang::Raw(field->Placeholder()));
        robot.TapAt(*point);
        robot.Press(Key::SelectAll);
        // Nonsense goes into a field without a known answer, and one time in six into a field that
        // has one.
        robot.Type(answer == answers.end() || OneIn(6) ? OneOf(Texts) : answer->second);
    }
    if (OneIn(2)) robot.Press(Key::Enter);
}

void Monkey::Type() {
    // The second number runs from -1 to 6, so it can lie outside the text.
    if (OneIn(4)) Input::Post(Composition{OneOf(Texts), random.Below(8) - 1});
    robot.Type(OneOf(Texts));
}

void Monkey::PressKey() {
    // Draws from zero up to `Paste`, so a key placed after `Paste` in the enumeration would never
    // be pressed.
    const auto key = static_cast<Key>(random.Below(static_cast<int>(Key::Paste) + 1));
    Input::Post(Keystroke{.key = key, .shift = OneIn(3), .control = OneIn(3)});
    robot.Frames();
}

void Monkey::Resize() {
    if (OneIn(4)) {
        const glm::ivec2 odd = OneOf(OddSizes);
        robot.Resize(odd.x, odd.y);
        Act();
    }
    // Runs after an odd size too, so that no odd size outlasts the call.
    const glm::ivec2 size = OneIn(4) ? glm::ivec2{320 + random.Below(1400), 240 + random.Below(900)} : OneOf(Sizes);
    robot.Resize(size.x, size.y);
}

void Monkey::ChangeLanguage() {
    LudoLang::Choose(OneOf(LudoLang::Languages).code);
    robot.Frames();
}

void Monkey::LoseFocus() {
    const Vec2 point = ChooseKey();
    robot.Touch(Down, 0, point);
    // The focus goes while the finger is down, so the release arrives at a window without it.
    Input::Post(FocusEvent{false});
    robot.Touch(Up, 0, point);
    Input::Post(FocusEvent{true});
}

void Monkey::Idle() {
    // A frame of zero seconds lets frames pass while time stands still. The usual length has to be
    // put back, since later actions use the same robot.
    const double usual = std::exchange(robot.frameSeconds, OneOf(std::array{0.0, 0.1, 0.3, 0.3, 1.0}));
    robot.Frames(1 + random.Below(12));
    robot.frameSeconds = usual;
}

void Monkey::Draw() {
    engine.Draw();
}

}  // namespace ludo
