/*
 * Builds path strings by plain concatenation and touches no disk. A stem from baseName or runStem
 * is put into a fixed folder, and the settings that shaped a result become part of its name, so
 * runs with different settings do not overwrite each other's medial axis files. Code that writes a
 * file and code that reads it back must pass the same values here to meet at the same path.
 */
#include "utilities/runNames.h"

namespace runNames {
namespace {

using std::to_string;

// Shared by runStem and medialSpheres, which put different text before it. Levels 4 and 8 with
// exponent 6 give "4_8_tol=6".
std::string levelsAndTolerance(int sphereShrinkingLevel, int newtonStartLevel,
                               int toleranceExponent) {
    return to_string(sphereShrinkingLevel) + "_" + to_string(newtonStartLevel) +
           "_tol=" + to_string(toleranceExponent);
}

} // namespace

std::string baseName(const std::string& inputFile) {
    // The four characters are cut whatever they are: "bunny.obj" becomes "bunny", and ".obj"
    // becomes an empty string.
    constexpr std::size_t extensionLength = 4;
    return inputFile.size() < extensionLength
               ? inputFile
               : inputFile.substr(0, inputFile.size() - extensionLength);
}

std::string runStem(const std::string& baseName, int sphereShrinkingLevel, int newtonStartLevel,
                    int toleranceExponent) {
    return baseName + "_tessLevels=" +
           levelsAndTolerance(sphereShrinkingLevel, newtonStartLevel, toleranceExponent);
}

std::string epsilonText(double epsilon) {
    std::string text = to_string(epsilon);
    // to_string writes six decimals, so 0.25 arrives as "0.250000" and leaves as "0.25". The point
    // stops the search, which keeps the zeros before it: 100 becomes "100.", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    // A whole number has lost all its decimals by now, so "1." gets one zero back.
    return text.ends_with('.') ? text + "0" : text;
}

std::string controlMesh(const std::string& inputFile) {
    return "inputMeshes/" + inputFile;
}

std::string tesselation(const std::string& baseName, int level) {
    return outputFolder + "/surfaceTesselations/" + baseName + "_tesselationLevel" +
           to_string(level) + ".obj";
}

std::string meshPatchFolder(const std::string& baseName) {
    return outputFolder + "/tesselatedPatches/" + baseName;
}

std::string levelPatchFolder(const std::string& baseName, int level) {
    return meshPatchFolder(baseName) + "/tesselationLevel=" + to_string(level);
}

std::string patchFile(const std::string& patchFolder, int face) {
    return patchFolder + "/patch" + to_string(face) + ".obj";
}

std::string medialPoints(const std::string& runStem, const std::string& side) {
    return outputFolder + "/medialAxisPointClouds/" + runStem + "_" + side + "MedialPoints.obj";
}

std::string medialSpheres(const std::string& baseName, int sphereShrinkingLevel,
                          int newtonStartLevel, int toleranceExponent, const std::string& side) {
    return outputFolder + "/medialSpheres/" + baseName + "_tessLevels_" +
           levelsAndTolerance(sphereShrinkingLevel, newtonStartLevel, toleranceExponent) + "_" +
           side + "Spheres.obj";
}

std::string medialAxis(const std::string& name) {
    return outputFolder + "/medialAxisTriangulations/" + name + "_medialAxis.obj";
}

std::string medialMesh(const std::string& name) {
    return outputFolder + "/medialAxisTriangulations/" + name + "_medialMesh.obj";
}

std::string sampleCloud(const std::string& runStem, double epsilon) {
    return outputFolder + "/epsSampling/" + runStem + "_eps=" + epsilonText(epsilon) +
           "_Sampling.obj";
}

std::string remeshedSurface(const std::string& runStem, double epsilon,
                            const std::string& extension) {
    return outputFolder + "/epsMeshes/" + runStem + "_remeshed_eps=" + epsilonText(epsilon) +
           extension;
}

std::string colorLegend(const std::string& offPath) {
    // The last dot is the one that counts, because the epsilon in the name has a dot too:
    // "x_eps=0.25.off" gives "x_eps=0.25_colorLegend.png".
    return offPath.substr(0, offPath.rfind('.')) + "_colorLegend.png";
}

std::string analysis(const std::string& baseName, int toleranceExponent) {
    return analysisFolder + "/" + baseName + "_tol=" + to_string(toleranceExponent) + "_LFS.csv";
}

} // namespace runNames
