"""Photographs shapes with Cycles, against nothing, in the game's warm key light and cool moonlight."""
import itertools
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image, ImageFilter

from models.kit import export
from models.kit.shapes import rgb, rotation

# Finish: (roughness, metallic, specular, light of its own).
FINISHES = {
    "Enamel": (0.24, 0, 0.5, 0.04), "Gold": (0.27, 0.75, 0.5, 0.1), "Fur": (0.6, 0, 0.15, 0.1),
            "Cloth": (0.7, 0, 0.15, 0.05),
    "Eye": (0.12, 0, 0.25, 0.15), "Glint": (1, 0, 0, 1), "Stone": (0.6, 0, 0.2, 0.02), "Polished": (0.13, 0, 0.5, 0.02),
    "Lamp": (1, 0, 0, 1.6),
}

# Ambient colours from above and below, then suns as (colour, strength, degrees round from the camera, degrees up).
PORTRAIT = ("#aab8e6", "#8a6c66", [("#fff0dc", 2.5, -32, 42), ("#7fb4ff", 3.2, 140, 25), ("#ffc070", 2.2, -135, 15)])
NIGHT = ("#5464b8", "#5a3f78", [("#c4d2ff", 1.5, 70, 40), ("#ffb066", 0.9, -50, 8), ("#9fc0ff", 2.5, 150, 25)])


def _finish(name):
    roughness, metallic, specular, glow = FINISHES[name]
    made = export.material(name, roughness=roughness, metallic=metallic)
    nodes, links = made.node_tree.nodes, made.node_tree.links
    inputs, paint = nodes["Principled BSDF"].inputs, nodes.new("ShaderNodeVertexColor")
    paint.layer_name = "Color"
    links.new(paint.outputs["Color"], inputs["Base Color"])
    links.new(paint.outputs["Color"], inputs["Emission"])
    inputs["Specular"].default_value, inputs["Emission Strength"].default_value = specular, glow
    made.cycles.sample_as_light = False
    return made


def _towards(azimuth, elevation):
    return rotation(x=-elevation, z=azimuth) @ (0, -1, 0)


def _light(scene, lighting, azimuth):
    above, below, suns = lighting
    scene.world = bpy.data.worlds.new("Ambient")
    scene.world.use_nodes = True
    nodes, links = scene.world.node_tree.nodes, scene.world.node_tree.links
    direction, split, blend = (nodes.new("ShaderNode" + kind) for kind in ("TexCoord", "SeparateXYZ", "ValToRGB"))
    for stop, color in zip(blend.color_ramp.elements, (below, above)):
        stop.color = (*rgb(color), 1)
    blend.color_ramp.elements[1].position = 0.5
    links.new(direction.outputs["Generated"], split.inputs[0])
    links.new(split.outputs["Z"], blend.inputs[0])
    links.new(blend.outputs[0], nodes["Background"].inputs[0])
    scene.world.cycles.sampling_method = "NONE"
    for color, strength, turn, elevation in suns:
        sun = bpy.data.lights.new("Sun", "SUN")
        sun.color, sun.energy, sun.angle = rgb(color), strength, np.radians(24)
        export.link("Sun", sun).rotation_euler = Vector(_towards(azimuth
                                                                 + turn, elevation)).to_track_quat("Z", "Y").to_euler()


class View:
    """A camera looking at `target` from `distance`; its picture is the window `width` wide around `centre`.

    Window measures are tangents of the angle from the line of sight.
    """

    def __init__(self, azimuth, elevation, distance, target=(0, 0, 0), width=1.0, centre=(0, 0)):
        self.azimuth, self.width, self.centre = azimuth, width, np.array(centre, float)
        self.axes = rotation(x=90 - elevation, z=azimuth)
        self.eye = np.array(target) + _towards(azimuth, elevation) * distance

    def project(self, points):
        local = (np.atleast_2d(points) - self.eye) @ self.axes
        return local[:, :2] / -local[:, 2:]

    def fit(self, shape, aspect=1.0, margin=0.03):
        seen = self.project(shape.points())
        self.centre = (seen.min(0) + seen.max(0)) / 2
        self.width = (np.ptp(seen, axis=0) * (1, aspect)).max() / (1 - 2 * margin)
        return self

    def pin(self, shape, point, share, margin=0.015):
        """The tightest square window that has `point` at `share` of the picture, from its bottom left."""
        anchor, share = self.project(point)[0], np.array(share)
        seen = self.project(shape.points()) - anchor
        self.width = max((-seen.min(0) / (share - margin)).max(), (seen.max(0) / (1 - share - margin)).max())
        self.centre = anchor + (0.5 - share) * self.width
        return self

    def place(self, scene):
        lens = bpy.data.cameras.new("Camera")
        lens.sensor_fit, lens.lens = "HORIZONTAL", lens.sensor_width / self.width
        lens.shift_x, lens.shift_y = self.centre / self.width
        scene.camera = export.link("Camera", lens)
        scene.camera.location, scene.camera.rotation_euler = self.eye, Matrix(self.axes.tolist()).to_euler()


def photograph(shape, view, size, lighting=PORTRAIT, samples=40, lamps=()):
    """An RGBA picture of `size`. `lamps` are point lights, each (position, colour, watts)."""
    scene = export.new_scene()
    export.add("Subject", shape, _finish)
    view.place(scene)
    _light(scene, lighting, view.azimuth)
    for position, color, watts in lamps:
        lamp = bpy.data.lights.new("Lamp", "POINT")
        lamp.color, lamp.energy, lamp.shadow_soft_size = rgb(color), watts, 0.1
        export.link("Lamp", lamp).location = position

    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.view_settings.view_transform = "Standard"
    cycles = scene.cycles
    cycles.samples, cycles.use_denoising, cycles.filter_width = samples, False, 1.3
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 3, 2, 2
    cycles.caustics_reflective, cycles.sample_clamp_indirect = False, 1.5
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "picture.png")
        bpy.ops.render.render(write_still=True)
        return Image.open(scene.render.filepath).convert("RGBA")


def smoothed(picture, tolerance=7.0, reach=3):
    """Evens out the grain that lamps leave in a render, by averaging only between pixels of like surroundings."""
    pixels = np.array(picture, np.float32)
    guide = np.array(picture.filter(ImageFilter.GaussianBlur(0.9)), np.float32)
    total, weights = 0, 0
    for shift in itertools.product(range(-reach, reach + 1), repeat=2):
        weight = np.exp(-((np.roll(guide, shift, (0, 1)) - guide) ** 2).mean(2, keepdims=True) / tolerance ** 2)
        total, weights = total + np.roll(pixels, shift, (0, 1)) * weight, weights + weight
    return Image.fromarray((total / weights).round().astype(np.uint8))
