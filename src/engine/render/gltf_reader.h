#pragma once

#include <string_view>

#include "engine/render/model.h"

namespace ludo {

/// Reads a self-contained binary glTF file. Throws when it is broken or oversized.
Model ReadGltf(std::string_view rootName, std::string_view bytes);

}  // namespace ludo
