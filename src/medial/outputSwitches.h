#pragma once

// Which files for inspection a run writes. No result depends on them.

inline bool saveSurfaceTesselations = true;
inline bool savePatches = true;
inline bool saveMedialSpheres = true;
