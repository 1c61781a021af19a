// A shape as source text, OBJ or RIB. No mode of the program uses these.

#include "subdivision/shape_utils.h"

#include <span>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

/// Every value preceded by a blank.
template <typename Values>
std::string listed(const Values& values) {
    // A stream in its default format writes six significant digits, so 0.1234567 comes out as
    // 0.123457 and coordinates may lose precision. An empty list gives an empty text, and 1, 2, 3
    // gives " 1 2 3".
    std::ostringstream text;
    for (const auto& value : values) {
        text << ' ' << value;
    }
    return text.str();
}

std::string quoted(const std::string& text) {
    std::string literal = "\"";
    for (const char c : text) {
        // Quotes and backslashes would end or alter the literal, so each gets a backslash in
        // front: a"b becomes "a\"b".
        if (c == '"' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + '"';
}

std::string literalLine(const std::string& line) {
    std::string literal = quoted(line);
    // The line-break escape goes in just before the closing quote, and only after quoting, which
    // would otherwise double its backslash. The real line break added at the end merely separates
    // the literals in the source text.
    return literal.insert(literal.size() - 1, "\\n") + '\n';
}

Lines coordinateLines(const Shape& shape) {
    Lines lines;
    const auto add = [&](const std::string& keyword, std::span<const float> values,
                         std::size_t perLine) {
        // Leaves out an incomplete group at the end of the list.
        for (std::size_t i = 0; i + perLine <= values.size(); i += perLine) {
            lines.push_back(keyword + listed(values.subspan(i, perLine)));
        }
    };
    add("v", shape.vCoords, 3);
    add("vt", shape.vtCoords, 2);
    add("vn", shape.vnCoords, 3);
    return lines;
}

Lines faceLines(const Shape& shape) {
    // The vertex number stands in for a kind of index that not every corner has.
    const auto number = [&](const std::vector<int>& indices, std::size_t corner) {
        // A list shorter than the corner list does not tell which corners its entries belong to,
        // so it is ignored as a whole. With 8 corners and 4 texture indices, all 8 corners get
        // their vertex number instead. Adding 1 returns from 0-based indices to OBJ numbers.
        const bool complete = indices.size() == shape.faceVIndices.size();
        return std::to_string((complete ? indices : shape.faceVIndices)[corner] + 1);
    };

    Lines lines;
    // Runs on across faces, because the index lists are flat: after a face of size 4, the next one
    // starts at corner 4. The sizes must not add up to more than the number of vertex indices.
    std::size_t corner = 0;
    for (const int size : shape.faceSizes) {
        std::string& line = lines.emplace_back("f");
        for (int i = 0; i < size; ++i, ++corner) {
            line += ' ' + number(shape.faceVIndices, corner) + '/' +
                    number(shape.faceVtIndices, corner) + '/' + number(shape.faceVnIndices, corner);
        }
    }
    return lines;
}

std::string plainText(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// Adjacent string literals are joined by the compiler, so one literal per line still forms a
// single string.
std::string literalText(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += literalLine(line);
    }
    return text;
}

std::string tagText(const Shape& shape) {
    std::string text;
    for (const auto& tag : shape.tags) {
        text += tag->genTag();
    }
    return text;
}

} // namespace

std::string Shape::tag::genTag() const {
    // Taken from the lists themselves, so the counts match the values that follow, as parseTag
    // requires when it reads such a line.
    const std::string counts = std::to_string(intArgs.size()) + '/' +
                               std::to_string(floatArgs.size()) + '/' +
                               std::to_string(stringArgs.size());
    return literalLine("t " + name + ' ' + counts + listed(intArgs) + listed(floatArgs) +
                       listed(stringArgs));
}

std::string Shape::genShape(const char* name) const {
    return "static char const * " + std::string(name) + " = \n" +
           literalText(coordinateLines(*this)) + literalLine("s off") +
           literalText(faceLines(*this)) + tagText(*this);
}

std::string Shape::genObj() const {
    return "# This file uses centimeters as units for non-parametric coordinates.\n\n" +
           plainText(coordinateLines(*this)) + plainText(faceLines(*this)) + tagText(*this);
}

std::string Shape::genRIB() const {
    std::string names, counts, integers, floats, words;
    for (const auto& t : tags) {
        names += ' ' + quoted(t->name);
        // The values of all tags are run together, and these three counts per tag allow them to be
        // told apart again. Tags with 2/1/0 and 1/0/0 values give the counts 2 1 0 1 0 0 and three
        // integers in one list.
        counts += listed(std::array{t->intArgs.size(), t->floatArgs.size(), t->stringArgs.size()});
        integers += listed(t->intArgs);
        floats += listed(t->floatArgs);
        for (const std::string& word : t->stringArgs) {
            words += ' ' + quoted(word);
        }
    }

    std::string request = "HierarchicalSubdivisionMesh \"catmull-clark\"";
    // The lists are told apart by their position alone, so this order is fixed. Vertex indices go
    // out unchanged, since RIB counts from 0 as the shape does.
    for (const std::string& list :
         {listed(faceSizes), listed(faceVIndices), names, counts, integers, floats, words}) {
        request += " [" + list + " ]";
    }
    return request + " \"P\" [" + listed(vCoords) + " ]\n";
}
