#pragma once

#include <string>
#include <vector>

/// The name of every file and folder that a run reads or writes, relative to the working directory.
/// A `side` is "inner" or "outer".
namespace runNames {

inline const std::string outputFolder = "outputMeshes";
inline const std::vector<std::string> outputSubfolders = {
    "epsMeshes",     "epsSampling",         "medialAxisPointClouds", "medialAxisTriangulations",
    "medialSpheres", "surfaceTesselations", "tesselatedPatches",     "errorAnalysis"};
inline const std::string analysisFolder = "outputAnalysisLFS";
inline const std::string debugFile = "LoopMedialAxisDebugOutput.csv";

/// The file name without its last four characters; a shorter name stays whole.
std::string baseName(const std::string& inputFile);

/// Names everything that depends on the medial axis, as in "bunny_tessLevels=4_8_tol=6".
std::string runStem(const std::string& baseName, int sphereShrinkingLevel, int newtonStartLevel,
                    int toleranceExponent);

/// Up to six decimals and at least one, as in "0.25" and "1.0".
std::string epsilonText(double epsilon);

std::string controlMesh(const std::string& inputFile);
std::string tesselation(const std::string& baseName, int level);
std::string meshPatchFolder(const std::string& baseName);
std::string levelPatchFolder(const std::string& baseName, int level);
std::string patchFile(const std::string& patchFolder, int face);

std::string medialPoints(const std::string& runStem, const std::string& side);
std::string medialSpheres(const std::string& baseName, int sphereShrinkingLevel,
                          int newtonStartLevel, int toleranceExponent, const std::string& side);

/// `name` is the run stem followed by "_inner" or "_outer".
std::string medialAxis(const std::string& name);
std::string medialMesh(const std::string& name);

std::string sampleCloud(const std::string& runStem, double epsilon);
std::string remeshedSurface(const std::string& runStem, double epsilon,
                            const std::string& extension);
std::string colorLegend(const std::string& offPath);
std::string analysis(const std::string& baseName, int toleranceExponent);

} // namespace runNames
