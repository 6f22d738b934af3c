/*
 * Draws lists of flat, coloured triangles, either over the screen or within the scene. Both entry
 * points lead to Draw, which takes the batches in order, picks a program for the batch's texture,
 * its mask and the colour space, and uploads the vertices into one shared buffer. Programs are
 * built by Find on first use and kept.
 */
#include "engine/render/pipeline/flat_pass.h"

#include <cstddef>

#include "engine/render/pipeline/glsl.h"
#include "engine/render/pipeline/surface_programs.h"

namespace ludo {
namespace {

/// Not one of the units that stay bound while the scene is drawn.
constexpr int MaskUnit = FirstNamedUnit;

// Colour is premultiplied here, as the shared blend function expects, so later factors scale all
// four channels alike.
constexpr std::string_view Vertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip, uToMask;
out vec2 vUv, vInMask;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vInMask = (uToMask * vec4(aPosition, 0.0, 1.0)).xy;
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
}
)";

// Mask() stretches the mask over a grid of four lines each way by adding up how far the point has
// come through each of the three cells. With lines at 0, 10, 90 and 100 and coordinates 0, 0.25,
// 0.75 and 1, position 50 gives 0 + 0.25 + 0.25 = 0.5. The 1e-6 keeps a cell of no width from
// dividing by zero, and `inside` cuts off all beyond the outer lines.
constexpr std::string_view Fragment = R"(
in vec2 vUv, vInMask;
in vec4 vColor;
uniform sampler2D uTexture, uMask;
uniform mat4 uMaskGrid;  // Column i holds the position and the texture coordinates of the grid's lines i.
out vec4 oColor;

float Mask() {
    vec2 uv = uMaskGrid[0].zw;
    for (int i = 0; i < 3; ++i) {
        vec4 cell = uMaskGrid[i + 1] - uMaskGrid[i];
        uv += cell.zw * clamp((vInMask - uMaskGrid[i].xy) / max(cell.xy, 1e-6), 0.0, 1.0);
    }
    vec2 inside = step(uMaskGrid[0].xy, vInMask) * step(vInMask, uMaskGrid[3].xy);
    return Premultiplied(uMask, uv).a * inside.x * inside.y;
}

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= Premultiplied(uTexture, vUv);
#endif
#ifdef MASKED
    oColor *= Mask();
#endif
#ifdef LINEAR
    oColor.rgb = Decode(oColor).rgb * oColor.a;
#endif
}
)";

// The program must already be in use, which Draw sees to.
void SetMask(const Program& program, const SpriteMask& mask) {
    Mat4 grid;
    for (int i = 0; i < 4; ++i) grid[i] = {mask.grid.positions[i], mask.grid.uvs[i]};
    mask.texture->Bind(MaskUnit);
    program.SetSampler("uMask", MaskUnit);
    program.Set("uMaskGrid", grid);
    program.Set("uToMask", mask.toMask);
}

}  // namespace

FlatPass::FlatPass() {
    // The vertex array records the layout together with the buffer bound at each
    // glVertexAttribPointer call, so the buffer is bound first and Draw need only bind the array.
    glBindVertexArray(*vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, *vertexBuffer);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), BufferOffset(offsetof(Vertex2D, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), BufferOffset(offsetof(Vertex2D, uv)));
    // Four bytes become floats from 0 to 1, so 255 reads as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), BufferOffset(offsetof(Vertex2D, color)));
}

void FlatPass::DrawOverlay(const DrawList& list, Vec2 size) {
    Device::SetViewport(Rect::FromCorners({}, size));
    // Maps 0 to `size` onto clip space: in a width of 800, x = 200 lands at 200 * 2 / 800 - 1 =
    // -0.5.
    Draw(list, Compose({-1, -1, 0}, {}, {2.f / size, 1}), false);
}

void FlatPass::DrawInWorld(const DrawList& list, const Mat4& toClip) {
    Draw(list, toClip, true);
}

void FlatPass::Draw(const DrawList& list, const Mat4& toClip, bool inWorld) {
    // In the world, nearer surfaces hide the batches, but these write no depth themselves, so
    // their order in the list decides which lies on top.
    Device::Apply({.blend = true, .depthTest = inWorld});
    glBindVertexArray(*vertexArray);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.triangles.empty()) continue;
        const bool masked = batch.mask && batch.mask->texture;
        const Program& program = Find({batch.texture != nullptr, masked, inWorld});
        program.Use();
        program.Set("uToClip", toClip);
        // `uTexture` is not set here: GL starts samplers at unit 0, which is the unit used.
        if (batch.texture) batch.texture->Bind(0);
        if (masked) SetMask(program, *batch.mask);

        // Replacing the whole store lets one buffer serve every batch, as draws already issued
        // keep the contents they were given.
        Fill(GL_ARRAY_BUFFER, vertexBuffer, batch.triangles);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.triangles.size()));
        Device::CountDraw(batch.triangles.size() / 3);
    }
}

const Program& FlatPass::Find(Variant variant) {
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;

    std::string source;
    // The defines go in front because the #ifdef lines in Fragment must come after them.
    if (variant.textured) source += "#define TEXTURED\n";
    if (variant.masked) source += "#define MASKED\n";
    if (variant.linear) source += "#define LINEAR\n";
    return programs.try_emplace(variant, "flat", Vertex, source.append(Glsl::Colors).append(Fragment)).first->second;
}

}  // namespace ludo
