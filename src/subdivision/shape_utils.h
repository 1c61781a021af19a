#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

/// Numbered like the subdivision library's schemes.
enum class Scheme : int { bilinear = 0, catmark = 1, loop = 2 };

/// The arguments of one parse.
struct ShapeDesc {
    std::string name;
    std::string objText;
    Scheme scheme = Scheme::loop;
    bool leftHanded = false;
};

/// A polygonal control mesh as its OBJ text gives it. Indices are 0-based and not checked.
struct Shape {
    /// A line such as "t crease 2/1/0 0 1 2.5": a name, three counts, and that many integers,
    /// floats and words.
    struct tag {
        /// A new tag that the caller owns, or null if the line is malformed.
        static tag* parseTag(const char* line);

        /// The tag's line as a string literal in source text.
        std::string genTag() const;

        std::string name;
        std::vector<int> intArgs;
        std::vector<float> floatArgs;
        std::vector<std::string> stringArgs;
    };

    /// The properties carry their MTL names.
    struct material {
        std::string name;
        std::array<float, 3> Ka{};
        std::array<float, 3> Kd{};
        std::array<float, 3> Ks{};
        float Ns = 0;
        float Ni = 0;
        float sharpness = 0;
        std::array<float, 3> Tf{};
        float d = 0;
        int illum = 0;
    };

    /// The entry of `faceMaterials` for a face without a material.
    static constexpr unsigned short noMaterial = 65535;

    /// A new shape that the caller owns, never null: lines that cannot be read are skipped
    /// silently. With `parseMaterials`, the libraries that the text names are read as well.
    static Shape* parseObj(const char* text, Scheme scheme, bool leftHanded, bool parseMaterials);
    static Shape* parseObj(const ShapeDesc& desc, bool parseMaterials);

    /// Appends the materials of an MTL text.
    void parseMtllib(const char* text);

    /// Source text that defines the shape's OBJ text as a string constant.
    std::string genShape(const char* name) const;
    std::string genObj() const;
    /// A RenderMan subdivision-mesh request.
    std::string genRIB() const;

    int vertexCount() const { return static_cast<int>(vCoords.size() / 3); }
    int textureCoordCount() const { return static_cast<int>(vtCoords.size() / 2); }
    int faceCount() const { return static_cast<int>(faceSizes.size()); }

    std::vector<float> vCoords;  ///< x, y, z
    std::vector<float> vtCoords; ///< u, v
    std::vector<float> vnCoords; ///< x, y, z
    std::vector<int> faceSizes;
    std::vector<int> faceVIndices;  ///< One per corner, face after face.
    std::vector<int> faceVtIndices; ///< Only of the corners that have one.
    std::vector<int> faceVnIndices; ///< Only of the corners that have a texture index too.
    std::vector<std::unique_ptr<tag>> tags;
    Scheme scheme = Scheme::loop;
    bool leftHanded = false; ///< Applied when the topology is built, not to the lists above.
    std::string mtllibName;
    std::vector<unsigned short> faceMaterials;
    std::vector<std::unique_ptr<material>> materials;

private:
    void loadMaterialLibrary(const std::string& path);
    unsigned short findMaterial(const std::string& name) const;
};
