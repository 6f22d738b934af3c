"""Turns shapes into Blender objects and writes them as the game's models."""
from pathlib import Path

import bpy
import numpy as np

ART = Path(__file__).resolve().parents[2]
ASSETS = ART.parent / "assets"
CREASE = np.radians(74)


def new_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    return bpy.context.scene


def material(name, color=(1, 1, 1), roughness=0.35, metallic=0.0, glow=(0, 0, 0)):
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    made.use_backface_culling = True
    inputs = made.node_tree.nodes["Principled BSDF"].inputs
    inputs["Base Color"].default_value = (*color, 1)
    inputs["Roughness"].default_value = roughness
    inputs["Metallic"].default_value = metallic
    strength = max(*glow, 1)
    inputs["Emission"].default_value = (*np.divide(glow, strength), 1)
    inputs["Emission Strength"].default_value = strength
    return made


def link(name, mesh=None, parent=None):
    made = bpy.data.objects.new(name, mesh)
    made.parent = parent
    bpy.context.scene.collection.objects.link(made)
    return made


def _set_colors(mesh, domain, colors):
    layer = mesh.color_attributes.new("Color", "FLOAT_COLOR", domain)
    layer.data.foreach_set("color", np.column_stack([colors, np.ones(len(colors))]).ravel())
    mesh.color_attributes.active_color_index = mesh.color_attributes.render_color_index = 0


def add(name, shape, material_of=None, parent=None):
    """One object with a material a slot, in order of first use. `material_of` makes a slot's material."""
    pieces = shape.pieces
    starts = np.cumsum([0] + [len(piece.points) for piece in pieces]).tolist()
    faces = [[start + i for i in face] for piece, start in zip(pieces, starts) for face in piece.faces]
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(shape.points().tolist(), [], faces)

    slots = list(dict.fromkeys(piece.slot for piece in pieces))
    for slot in slots:
        mesh.materials.append(bpy.data.materials.get(slot) or (material_of or material)(slot))
    mesh.polygons.foreach_set("material_index", [slots.index(piece.slot) for piece in pieces for _ in piece.faces])
    if pieces[0].colors is not None:
        _set_colors(mesh, "CORNER", np.concatenate([piece.colors for piece in pieces]))

    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, CREASE
    made = link(name, mesh, parent)
    made.modifiers.new("Flat tops", "WEIGHTED_NORMAL").keep_sharp = True
    return made


def drape(thing, colors, span):
    """Lays a square picture of linear colours, `span` across and top row first, on an unpainted object from above."""
    mesh = thing.data
    for loop, corner in zip(mesh.loops, mesh.uv_layers.new().data):
        corner.uv = np.array(mesh.vertices[loop.vertex_index].co[:2]) / span + 0.5
    encoded = np.where(colors < 0.0031308, colors * 12.92, 1.055 * colors ** (1 / 2.4) - 0.055)
    picture = bpy.data.images.new(thing.name, len(colors), len(colors))
    picture.pixels.foreach_set(np.dstack([encoded, np.ones(colors.shape[:2])])[::-1].astype(np.float32).ravel())
    picture.pack()

    tree = mesh.materials[0].node_tree
    texture = tree.nodes.new("ShaderNodeTexImage")
    texture.image = picture
    tree.links.new(texture.outputs["Color"], tree.nodes["Principled BSDF"].inputs["Base Color"])


def asset_path(name):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def _color_by_vertex(thing):
    """Blender 3.4's exporter scrambles colours kept by corner, so split the vertices where the colour changes."""
    old = thing.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    old.calc_normals_split()
    colors, split = old.color_attributes["Color"].data, {}
    corners = [split.setdefault((loop.vertex_index, tuple(colors[loop.index].color)), len(split)) for loop in old.loops]

    mesh = bpy.data.meshes.new(thing.name)
    mesh.from_pydata([old.vertices[i].co for i, _ in split], [],
                     [[corners[i] for i in face.loop_indices] for face in old.polygons])
    for made in thing.data.materials:
        mesh.materials.append(made)
    for face, source in zip(mesh.polygons, old.polygons):
        face.material_index, face.use_smooth = source.material_index, True
    _set_colors(mesh, "POINT", [color[:3] for _, color in split])
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set([tuple(loop.normal) for loop in old.loops])
    thing.modifiers.clear()
    thing.data = mesh


def write(resource):
    """Writes the whole scene as the model of that resource name."""
    for thing in bpy.context.scene.objects:
        if thing.data and thing.data.color_attributes:
            _color_by_vertex(thing)
    bpy.ops.export_scene.gltf(filepath=str(asset_path(resource + ".glb")), export_apply=True, export_animations=False)
    meshes = [thing.data for thing in bpy.context.scene.objects if thing.data]
    print(f"{resource}: {sum(len(face.vertices) - 2 for mesh in meshes for face in mesh.polygons)} triangles")
