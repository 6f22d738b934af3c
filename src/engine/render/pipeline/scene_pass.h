#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/pipeline/flat_pass.h"
#include "engine/render/pipeline/scene_buffer.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/surface_programs.h"

namespace ludo {

/// Draws what a camera sees, in linear light: shadows, solids, the sky where nothing covers it, then the transparent.
class ScenePass {
public:
    ScenePass(SurfacePrograms& surfacePrograms, FlatPass& flatPass);

    void Draw(const Camera& camera, const SceneBuffer& buffer);
    /// See Graphics::DrawLitPass.
    void DrawLitPass(const PassTarget& target);

private:
    /// Draws what has been collected on the framebuffer that is bound.
    void DrawView(const View& view, const CameraSettings& settings);
    void DrawBatches(std::span<const DrawBatch> batches, const View& view);
    void DrawSky(const View& view, const Sky& sky);
    void UploadBlock(const View& view);
    void UseProbe(const CameraSettings& settings);
    void CaptureProbe(ReflectionProbe& probe, const CameraSettings& settings);

    SurfacePrograms& programs;
    FlatPass& flat;
    GeometryStream geometry;
    ShadowMap shadows;
    Lighting lighting;
    SceneDraws draws;
    std::optional<Program> skyProgram;
    GpuName blockBuffer{GpuKind::Buffer};
    bool probeBound = false;
};

}  // namespace ludo
