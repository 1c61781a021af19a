// Material libraries. The program itself parses with materials off.

#include "subdivision/LineReader.h"
#include "subdivision/shape_utils.h"
#include "utilities/inputFile.h"

namespace {

void readProperty(LineReader& fields, Shape::material& material) {
    const auto tryProperty = [&](std::string_view keyword, auto& value) {
        // Each attempt works on its own copy of the reader, so what one keyword consumes does not
        // affect the test for the next.
        LineReader rest = fields;
        if (rest.skip(keyword)) {
            rest.read(value);
        }
    };
    tryProperty("Ka", material.Ka);
    tryProperty("Kd", material.Kd);
    tryProperty("Ks", material.Ks);
    tryProperty("Ns", material.Ns);
    tryProperty("Ni", material.Ni);
    tryProperty("sharpness", material.sharpness);
    tryProperty("Tf", material.Tf);
    tryProperty("d", material.d);
    tryProperty("illum", material.illum);
}

} // namespace

void Shape::parseMtllib(const char* text) {
    // Stays null until the first "newmtl" line, so properties before it have no material to go to
    // and are ignored.
    material* current = nullptr;
    forEachLine(text, [&](const std::string& line) {
        LineReader fields(line.c_str());
        if (std::string name; fields.skip("newmtl") && fields.read(name)) {
            // The vector owns each material through a pointer, so `current` stays valid when the
            // vector grows.
            current = materials.emplace_back(std::make_unique<material>()).get();
            current->name = name;
        } else if (current) {
            readProperty(fields, *current);
        }
    });
}

void Shape::loadMaterialLibrary(const std::string& path) {
    // If the file cannot be read, the materials and the library name stay as they were. With
    // several libraries, the materials add up and the last name remains.
    if (const auto text = readTextFile(path)) {
        parseMtllib(text->c_str());
        mtllibName = path;
    }
}

unsigned short Shape::findMaterial(const std::string& name) const {
    // Stopping below noMaterial keeps a found index distinct from that marker and within 16 bits.
    // Of materials with equal names, the first is found.
    for (std::size_t i = 0; i < materials.size() && i < noMaterial; ++i) {
        if (materials[i]->name == name) {
            return static_cast<unsigned short>(i);
        }
    }
    return noMaterial;
}
