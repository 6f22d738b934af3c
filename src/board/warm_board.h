#pragma once

#include "board/board_geometry.h"
#include "engine/render/model.h"

/// An optional modelled board that takes the place of the generated one.
namespace ludo::WarmBoard {

/// None when the game ships without it.
ModelPtr Art();

/// Puts `art` over the dressed `board` and hides that, planes excepted, if each of the model's markers
/// "Dot_0".."Dot_51" lies on its track cell. Returns the board that now shows: the mounted model, or else `board`.
Object& Mount(Object& board, const BoardGeometry& geo, float deck, const ModelPtr& art = Art());

}  // namespace ludo::WarmBoard
