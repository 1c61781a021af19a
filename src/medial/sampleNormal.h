#pragma once

#include "medial/LoopMedialPoints.h"

#include <optional>

/// The unit normal, along du x dv, at a vertex of `sphereShrinkingPatches`. Where that product is
/// zero or mere rounding noise, as at a boundary corner with a single face, it is taken slightly
/// inside the patch. There is none if the whole patch has collapsed to a curve or a point.
std::optional<Vector_3> sampleNormal(const LoopMedialPoints& surface, int patch, int vertex);
