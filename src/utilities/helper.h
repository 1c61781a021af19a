#pragma once

#include "utilities/kernel.h"
#include "utilities/outputFile.h"

#include <map>
#include <string>
#include <vector>

/// Writers of points and triangles. Each reports on the console, never ends the run, and answers
/// whether its file is complete. Face indices are 0-based and must lie within the points.
namespace helper {

bool savePointsToObj(const std::vector<Point_3>& points, const std::string& path);

/// Writes the centres only.
bool savePointsToObj(const std::vector<MedialBall>& balls, const std::string& path);

bool triangleSoupToObj(const std::string& path, const std::vector<Point_3>& points,
                       const std::vector<IndexTriple>& faces,
                       WriteMode mode = WriteMode::overwrite);

/// Writes the first three entries of each face.
bool triangleSoupToObj(const std::string& path, const std::vector<Point_3>& points,
                       const std::vector<std::vector<int>>& faces);

/// Writes the points into the plane z = 0.
bool triangleSoupToObj(const std::string& path, const std::vector<Point_2>& points,
                       const std::vector<std::vector<int>>& faces);

/// Gives each face the `subdivisionLevelColor` of the highest level among its corners.
bool triangleSoupToOFF(const std::string& path, const std::vector<Point_3>& points,
                       const std::vector<std::vector<int>>& faces, const std::vector<int>& levels);

/// Writes the triangles in the order of their keys, each with three vertices of its own.
bool saveTrianglesAsObj(const std::map<int, Triangle_3>& triangles, const std::string& path);

/// The centres of the balls, in order.
std::vector<Point_3> centersOf(const std::vector<MedialBall>& balls);

/// Sorts the values ascending and answers where each of them stood before.
std::vector<int> sortAndGetIndices(std::vector<double>& values);

} // namespace helper
