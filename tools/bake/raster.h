#pragma once

#include <filesystem>

#include "tools/bake/drawing.h"

namespace bake {

/// Paints a drawing into a palette PNG, which is a third of the size of a full-colour one and decodes five
/// times as fast. Throws if nothing at all was painted. Safe to call from several threads.
void paintPng(const Drawing& drawing, const std::filesystem::path& file);

}  // namespace bake
