#pragma once

#include "utilities/kernel.h"

#include <string>
#include <vector>

struct SphereData {
    Point_3 center;
    double radius = 0;
};

/// Writes each sphere as a latitude-longitude mesh round the z axis, in which neither the poles nor
/// the seam share vertices. Both counts must be at least 1. Reports on the console and answers
/// whether the file is complete.
bool save_spheres_to_obj(const std::string& path, const std::vector<SphereData>& spheres,
                         int sectors, int stacks);

using Vec3 = Vector_3;

/// Replaces the contents of both lists with a closed unit sphere round the y axis, of n stacks and
/// 2n slices. For n below 2 they stay empty.
void generateUnitSphereMesh(int n, std::vector<Vec3>& vertices,
                            std::vector<std::vector<int>>& faces);

/// Writes a scaled copy of that mesh for each sphere, as one OFF file. Answers whether the file is
/// complete, and prints nothing unless it fails part-way.
bool generateSpheresOFF(const std::vector<SphereData>& spheres, const std::string& path, int n);
