"""Arithmetic on pictures held as arrays of floats: blurs, distances, ramps."""

import numpy as np


def rgb(code):
    """The colour "#rrggbb" as three floats."""
    return np.array([int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)


def unit(vectors):
    vectors = np.asarray(vectors, np.float32)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-6)


def mix(a, b, t):
    """Colour a where the field t is 0, b where it is 1."""
    return a + (b - a) * np.clip(t, 0, 1)[..., None]


def ramp(t, stops):
    """The colours of the field t on a gradient of (position, "#rrggbb") stops."""
    colours = np.array([rgb(code) for _, code in stops])
    positions = [position for position, _ in stops]
    return np.stack([np.interp(t, positions, colours[:, c]) for c in range(3)], -1).astype(np.float32)


def shift(field, dx, dy):
    """The field moved right and down by whole samples, with zeros coming in."""
    dx, dy = round(dx), round(dy)
    height, width = field.shape
    padded = np.pad(field, ((max(dy, 0), max(-dy, 0)), (max(dx, 0), max(-dx, 0))))
    return padded[max(-dy, 0):, max(-dx, 0):][:height, :width]


def blur(field, sigma):
    """Three box blurs along each axis, which is close to a Gaussian."""
    radius = max(1, round(sigma - 0.5))
    span = 2 * radius + 1
    for _ in range(6):
        sums = np.cumsum(np.pad(field, ((radius + 1, radius), (0, 0)), mode="edge"), 0, dtype=np.float64)
        field = ((sums[span:] - sums[:-span]) / span).T
    return field.astype(np.float32)


def depth(mask, reach):
    """How far each sample lies inside the mask, up to `reach`."""
    squared = np.where(mask > 0.5, reach * reach, 0).astype(np.float32)
    for _ in range(2):
        nearest = squared.copy()
        for step in range(1, min(int(reach) + 1, len(squared))):
            np.minimum(nearest[step:], squared[:-step] + step * step, out=nearest[step:])
            np.minimum(nearest[:-step], squared[step:] + step * step, out=nearest[:-step])
        squared = nearest.T.copy()
    return np.sqrt(squared)
