#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"

/// Pictures made on the GPU. Each function that returns one gives none while there is no Graphics.
namespace ludo {

/// The scene and its overlay as they stand now, drawn afresh: there is no need to wait for the end of the frame.
TexturePtr CaptureScreen();

/// Stretches `source` over all of `target`, a Texture::Target; through the unlit shader of `material` when one is
/// given, with `source` as its MainTexture.
void DrawInto(const Texture& target, const TexturePtr& source, const Material* material = nullptr);

/// `source` scaled to that size and blurred `rounds` times each way by the shader "Hidden/FrostBlur"; without that
/// shader it is only scaled.
TexturePtr Blurred(const TexturePtr& source, int width, int height, int rounds);

}  // namespace ludo
