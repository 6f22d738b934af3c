#pragma once

namespace ludo {

/// Gives the scene the classic board's night sky, its sun, fill and ambient light, its reflections, and the glow round
/// bright lamps. What is there already is used again.
void LightStage();
/// Only the night sky and its ambient light, which both boards stand under.
void ApplySky();

}  // namespace ludo
