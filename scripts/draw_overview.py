#!/usr/bin/python3
"""Draws docs/overview.png from a real run. Needs build/loopsampler and python3-matplotlib."""

import subprocess
import tempfile
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np
from matplotlib.collections import PolyCollection

ROOT = Path(__file__).resolve().parent.parent
MESH = "lobes640"
EPSILON = "1.0"
TOWARDS_LIGHT = np.array([-0.3, 0.4, 0.87])


def read_obj(path):
    """The corners of every triangle."""
    lines = [line.split() for line in path.read_text().splitlines()]
    points = np.array([line[1:] for line in lines if line[0] == "v"], float)
    return points[np.array([line[1:] for line in lines if line[0] == "f"], int) - 1]


def read_off(path):
    """The corners and the colour of every triangle."""
    lines = [line.split() for line in path.read_text().splitlines()]
    count = int(lines[1][0])
    points = np.array(lines[2 : 2 + count], float)
    faces = np.array(lines[2 + count :], int)
    return points[faces[:, 1:4]], faces[:, 4:] / 255


def in_view(triangles, azimuth=0.5, elevation=0.4):
    """Turns the triangles so that x points right, y up and z at the viewer."""
    right = np.array([-np.sin(azimuth), np.cos(azimuth), 0])
    front = np.append(np.cos(elevation) * np.array([right[1], -right[0]]), np.sin(elevation))
    return triangles @ np.array([right, np.cross(front, right), front]).T


def draw(axes, triangles, colors, edge_color=None, edge_width=0.3, alpha=1):
    """Paints shaded triangles from back to front."""
    corners = in_view(triangles)
    normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    normals /= np.linalg.norm(normals, axis=1, keepdims=True) + 1e-30
    shaded = colors * (0.55 + 0.45 * np.abs(normals @ TOWARDS_LIGHT))[:, None]
    order = np.argsort(corners[:, :, 2].mean(axis=1))
    axes.add_collection(
        PolyCollection(
            corners[order, :, :2],
            facecolors=shaded[order].clip(0, 1),
            edgecolors=edge_color or "face",
            linewidths=edge_width,
            alpha=alpha,
        )
    )


def main():
    with tempfile.TemporaryDirectory() as scratch:
        output = Path(scratch) / "outputMeshes"
        (Path(scratch) / "inputMeshes").symlink_to(ROOT / "inputMeshes")
        command = [ROOT / "build/loopsampler", "sampling", f"{MESH}.obj", "4", "8", "2", "6", EPSILON]
        subprocess.run(command, cwd=scratch, check=True, stdout=subprocess.DEVNULL)
        axis = read_obj(next(output.glob("*/*_inner_medialAxis.obj")))
        sampling, level_colors = read_off(next(output.glob("*/*.off")))
    control = read_obj(ROOT / "inputMeshes" / f"{MESH}.obj")

    figure, panels = plt.subplots(1, 3, figsize=(13.5, 4.8), layout="constrained")
    grey = np.array([0.9, 0.92, 0.95])
    draw(panels[0], control, grey, "0.25", 0.5)
    draw(panels[1], sampling, grey, edge_width=0, alpha=0.15)
    draw(panels[1], axis, np.array([0.9, 0.3, 0.15]))
    draw(panels[2], sampling, level_colors, "0.2", 0.12)

    reach = 1.02 * np.abs(in_view(control)[:, :, :2]).max()
    titles = ["control mesh", "inner medial axis", f"sampling at ε = {EPSILON}, coloured by level"]
    for panel, title in zip(panels, titles):
        panel.set(xlim=(-reach, reach), ylim=(-reach, reach), aspect="equal")
        panel.set_title(title, fontsize=15)
        panel.axis("off")
    figure.savefig(ROOT / "docs/overview.png", dpi=110, bbox_inches="tight")


if __name__ == "__main__":
    main()
