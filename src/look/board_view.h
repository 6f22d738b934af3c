#pragma once

/// How the screen is shared between the board, on the left, and the side panel. The classic board's controller writes
/// it; every screen that stands beside a board reads it.
namespace ludo::BoardView {

/// The side panel is folded away and the board has the whole width.
bool SideFolded();
/// Only stores the flag: reframing the camera is the controller's business.
void SetSideFolded(bool folded);

/// The classic board's controller is active and enabled.
bool Classic();
void SetClassic(bool inView);

/// The share of the screen's width that the side panel takes when it is open.
float OpenSideNorm();
/// The share that it takes now: none while it is folded.
float SideNorm();
/// The share of the screen's width, from the left edge, in which the board is framed.
float Width();

}  // namespace ludo::BoardView
