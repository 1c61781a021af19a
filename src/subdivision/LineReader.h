#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the fields of one line from left to right. As in formatted input, a value may follow any
/// white space; tokens, however, are separated by blanks only.
class LineReader {
public:
    /// The line must outlive the reader.
    explicit LineReader(const char* line) : position(line) {}

    /// Moves past the text if the rest of the line begins with it.
    bool skip(std::string_view text);
    void skipBlanks();

    /// These move past the value, and leave it unchanged if there is none.
    bool read(int& value);
    bool read(float& value);
    bool read(std::string& word);

    template <std::size_t Count>
    bool read(std::array<float, Count>& values) {
        std::array<float, Count> all{};
        for (float& value : all) {
            if (!read(value)) {
                return false;
            }
        }
        values = all;
        return true;
    }

    /// Up to three integers joined by slashes, as in "4/5/6". An empty field ends the list.
    bool read(std::vector<int>& slashedIntegers);

    /// Reads the value that the current token begins with and moves on to the next token.
    template <typename Value>
    bool readToken(Value& value) {
        LineReader token = *this;
        skipToken();
        return token.read(value);
    }

private:
    void skipToken();

    const char* position;
};

/// Calls `visit` for every line of the text, however long, without its line feed.
void forEachLine(std::string_view text, const std::function<void(const std::string&)>& visit);
