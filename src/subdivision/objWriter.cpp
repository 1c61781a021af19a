/*
 * Turns flat arrays of numbers into OBJ lines. Each Write method formats its records into a text
 * buffer and flushes it before returning, so nothing waits in that buffer between calls. The
 * position, normal, texture and face counters keep running across calls. Output goes to the file
 * that the constructor opened, or else to stdout. Closing points the writer back at stdout, so a
 * second close, such as the destructor's after an explicit one, does nothing and answers false.
 */
#include "subdivision/objWriter.h"

#include "utilities/outputFile.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <exception>

namespace tutorial {

ObjWriter::ObjWriter(const std::string& filename) : path(filename) {
    if (filename.empty()) {
        return;
    }
    if (std::FILE* const file = std::fopen(filename.c_str(), "w")) {
        outFile = file;
    } else {
        std::cerr << "Error:  ObjWriter cannot open Obj file '" << filename << "'\n";
    }
}

ObjWriter::~ObjWriter() {
    close();
}

bool ObjWriter::close() {
    if (outFile == stdout) {
        return false;
    }
    // An exception that destroys the writer has cut its caller short.
    const bool writingFailed = std::ferror(outFile) != 0 || std::uncaught_exceptions() > 0;
    // The call to fclose stands first so that the file is closed even after an earlier failure. It
    // also writes out what the C library still holds, so a full disk may show up only here.
    const bool complete = std::fclose(outFile) == 0 && !writingFailed;
    outFile = stdout;
    if (!complete) {
        removeIfRegularFile(path);
        reportIncompleteFile(std::cerr, path);
    }
    return complete;
}

void ObjWriter::WriteVertexPositions(const std::vector<double>& positions, int dim) {
    // An incomplete last point is dropped: with dim 3 and 7 values, points start at 0 and 3, and
    // the seventh value is left out.
    for (std::size_t i = 0; i + dim <= positions.size(); i += dim, ++positionCount) {
        text << "v " << Fixed{positions[i]} << ' ' << Fixed{positions[i + 1]} << ' ';
        if (dim == 2) {
            text << "0.0\n";
        } else {
            text << Fixed{positions[i + 2]} << '\n';
        }
    }
    flushText();
}

void ObjWriter::WriteVertexNormals(const std::vector<double>& du, const std::vector<double>& dv) {
    for (std::size_t i = 0; i + 3 <= du.size(); i += 3, ++normalCount) {
        glm::dvec3 normal;
        getNormal(glm::value_ptr(normal), &du[i], &dv[i]);
        text << "vn " << Fixed{normal.x} << ' ' << Fixed{normal.y} << ' ' << Fixed{normal.z}
             << '\n';
    }
    flushText();
}

void ObjWriter::WriteVertexUVs(const std::vector<double>& uvs) {
    for (std::size_t i = 0; i + 2 <= uvs.size(); i += 2, ++uvCount) {
        text << "vt " << Fixed{uvs[i]} << ' ' << Fixed{uvs[i + 1]} << '\n';
    }
    flushText();
}

void ObjWriter::WriteFaces(const std::vector<int>& indices, int faceSize, bool writeNormalIndices,
                           bool writeUVIndices) {
    for (std::size_t first = 0; first + faceSize <= indices.size();
         first += faceSize, ++faceCount) {
        text << "f ";
        for (int corner = 0; corner < faceSize; ++corner) {
            // OBJ numbers start at 1, so index 0 becomes 1, while -1 becomes 0 and is skipped.
            // With a face size of 4, the indices 0, 1, 2, -1 therefore give a triangle.
            const int number = indices[first + corner] + 1;
            if (number <= 0) {
                continue;
            }
            text << ' ' << number;
            if (writeUVIndices) {
                text << '/' << number;
            }
            if (writeNormalIndices) {
                // The OBJ form without a texture number keeps its empty slot: 5//5, as against
                // 5/5/5 with both.
                text << (writeUVIndices ? "/" : "//") << number;
            }
        }
        text << '\n';
    }
    flushText();
}

void ObjWriter::WriteGroupName(const char* name, int index) {
    text << "g " << (name ? name : "") << index << '\n';
    flushText();
}

void ObjWriter::getNormal(double* normal, const double* du, const double* dv) const {
    const glm::dvec3 cross = glm::cross(glm::make_vec3(du), glm::make_vec3(dv));
    const double length = glm::length(cross);
    // Parallel or zero derivatives have a cross product of length 0, and dividing by it would put
    // NaN into the file.
    const glm::dvec3 unit = length > 0 ? cross / length : glm::dvec3(0);
    std::copy_n(glm::value_ptr(unit), 3, normal);
}

void ObjWriter::flushText() {
    if (const std::string_view pending = text.view(); !pending.empty()) {
        // A short write is not reported here; it sets the stream's error flag, which close()
        // reads.
        std::fwrite(pending.data(), 1, pending.size(), outFile);
    }
    text.clear();
}

} // namespace tutorial
