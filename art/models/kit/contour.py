"""A drawn line round a model, for pieces that must stand out when they are small."""
import bpy
import numpy as np

from models.kit import export
from models.kit.shapes import Piece, Shape


def contour(shape, width, triangles):
    """A coarse shell, `width` larger than the shape and inside out: only the rim of its far side is ever seen."""
    thing = export.add("Shell", shape)
    thing.modifiers.clear()
    thing.modifiers.new("Melt", "REMESH").voxel_size = 0.025
    swell = thing.modifiers.new("Swell", "DISPLACE")
    swell.mid_level, swell.strength = 0, width
    thing.modifiers.new("Melt again", "REMESH").voxel_size = 0.04

    def result():
        return thing.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    ratio = triangles / (2 * len(result().polygons))
    thing.modifiers.new("Coarsen", "DECIMATE").ratio = ratio
    mesh = result()
    shell = Piece(np.array([vertex.co for vertex in mesh.vertices]), [face.vertices[:][::-1] for face in mesh.polygons])
    bpy.data.objects.remove(thing)
    return Shape([shell])
