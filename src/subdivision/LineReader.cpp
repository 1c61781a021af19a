/*
 * Reads a line of text piece by piece through a cursor, `position`, that moves past whatever was
 * recognised. The `read` overloads return false when nothing fits, leaving the cursor and the
 * output as they were, so a caller can try something else. The C string functions need the text to
 * end in a null character.
 */
#include "subdivision/LineReader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

// The comparison stops at the end of the line, so a longer `text` simply does not match.
bool LineReader::skip(std::string_view text) {
    const bool matches = std::strncmp(position, text.data(), text.size()) == 0;
    position += matches ? text.size() : 0;
    return matches;
}

void LineReader::skipBlanks() {
    position += std::strspn(position, " ");
}

void LineReader::skipToken() {
    position += std::strcspn(position, " ");
    skipBlanks();
}

// Leading white space is skipped by `strtol`. The result stays within -INT_MAX and INT_MAX, so it
// can be negated without overflow.
bool LineReader::read(int& value) {
    char* end = nullptr;
    const long number = std::strtol(position, &end, 10);
    if (end == position) {
        return false;
    }
    // Saturating keeps a huge index from wrapping round to a valid one.
    value = static_cast<int>(std::clamp<long>(number, -INT_MAX, INT_MAX));
    position = end;
    return true;
}

bool LineReader::read(float& value) {
    char* end = nullptr;
    const float number = std::strtof(position, &end);
    if (end == position) {
        return false;
    }
    value = number;
    position = end;
    return true;
}

bool LineReader::read(std::string& word) {
    constexpr const char* whiteSpace = " \t\n\v\f\r";
    const char* const start = position + std::strspn(position, whiteSpace);
    const std::size_t length = std::strcspn(start, whiteSpace);
    if (length == 0) {
        return false;
    }
    word.assign(start, length);
    position = start + length;
    return true;
}

bool LineReader::read(std::vector<int>& slashedIntegers) {
    int value = 0;
    if (!read(value)) {
        return false;
    }
    slashedIntegers = {value};
    // Stops at the first gap: "3/4/5" gives {3, 4, 5}, while "3//5" gives {3} and leaves the
    // cursor at the second slash.
    while (slashedIntegers.size() < 3 && skip("/") && read(value)) {
        slashedIntegers.push_back(value);
    }
    return true;
}

void forEachLine(std::string_view text, const std::function<void(const std::string&)>& visit) {
    std::string line;
    // The last line needs no newline, since `substr` cuts an overlong count. "a\n\nb\n" yields
    // "a", "" and "b", with no empty line after the final newline.
    for (std::size_t start = 0; start < text.size(); start += line.size() + 1) {
        line = text.substr(start, text.find('\n', start) - start);
        visit(line);
    }
}
