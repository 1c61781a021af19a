#pragma once

#include "utilities/TextBuffer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tutorial {

/// Writes OBJ text piece by piece, with six decimals. Failures are reported on the error stream.
class ObjWriter {
public:
    /// Writes to standard output if the name is empty or the file cannot be opened.
    explicit ObjWriter(const std::string& filename);
    ~ObjWriter();

    ObjWriter(const ObjWriter&) = delete;
    ObjWriter& operator=(const ObjWriter&) = delete;

    /// Ends the writing, and answers whether the named file is complete; if not, it is removed.
    /// The destructor calls it.
    bool close();

    /// `dim` values per point, at least two; a missing z is 0 and further values are skipped.
    void WriteVertexPositions(const std::vector<double>& positions, int dim);

    /// One normal per point of the two x, y, z lists, which must be equally long.
    void WriteVertexNormals(const std::vector<double>& du, const std::vector<double>& dv);

    void WriteVertexUVs(const std::vector<double>& uvs);

    /// `faceSize` 0-based indices per face, of which negative ones are skipped. A corner's normal
    /// and texture coordinates have the number of its vertex.
    void WriteFaces(const std::vector<int>& indices, int faceSize, bool writeNormalIndices,
                    bool writeUVIndices);

    void WriteGroupName(const char* name, int index);

    /// The unit vector along du x dv, or zero if there is none.
    void getNormal(double* normal, const double* du, const double* dv) const;

    std::FILE* outFile = stdout;

    /// The lines written so far.
    int positionCount = 0;
    int normalCount = 0;
    int uvCount = 0;
    int faceCount = 0;

private:
    void flushText();

    std::string path;
    TextBuffer text;
};

} // namespace tutorial
