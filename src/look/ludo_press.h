#pragma once

namespace ludo {

class Button;
class Object;

/// The feel of a key: it sinks and darkens while a finger holds it, and comes back when the finger lifts or slides off.
/// The screens and keys of the kit have it by themselves.
namespace LudoPress {

/// Gives it to every button below `root`, also to those made later.
void Arm(Object& root);
/// Gives it to one button, at once.
void Arm(Button& button);

}  // namespace LudoPress
}  // namespace ludo
