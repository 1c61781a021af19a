#pragma once

#include "medial/LoopMedialPoints.h"

/// The unit normal, along du x dv, at a vertex of `sphereShrinkingPatches`. Where that product is
/// zero or mere rounding noise, as at a boundary corner with a single face, it is taken slightly
/// inside the patch. It is zero if the whole patch has collapsed to a curve or a point.
Vector_3 sampleNormal(const LoopMedialPoints& surface, int patch, int vertex);
