#pragma once

#include <charconv>
#include <concepts>
#include <cstring>
#include <string_view>
#include <vector>

/// A number to be written like "%f", with six decimals.
struct Fixed {
    double value;
};

/// Collects text with the bytes that a stream in its default format would give, many times faster.
/// Aligned so that the buffers of different threads share no cache line.
class alignas(64) TextBuffer {
public:
    TextBuffer& operator<<(std::string_view text) {
        if (!text.empty()) {
            std::memcpy(roomFor(text.size()), text.data(), text.size());
            used += text.size();
        }
        return *this;
    }

    TextBuffer& operator<<(char c) {
        *roomFor(1) = c;
        ++used;
        return *this;
    }

    template <std::integral Integer>
    TextBuffer& operator<<(Integer number) {
        return append(number);
    }

    /// Six significant digits.
    TextBuffer& operator<<(double number) { return append(number, std::chars_format::general, 6); }

    TextBuffer& operator<<(Fixed number) {
        return append(number.value, std::chars_format::fixed, 6);
    }

    /// Writes x, y and z of a point or vector, each as a `Number`.
    template <typename Number = double, typename Xyz>
    TextBuffer& coordinates(const Xyz& p, char separator = ' ') {
        return *this << Number{p.x()} << separator << Number{p.y()} << separator << Number{p.z()};
    }

    std::string_view view() const { return {storage.data(), used}; }
    void clear() { used = 0; }

private:
    /// Enough for the largest double with its sign and six decimals.
    static constexpr std::size_t longestNumber = 320;

    char* roomFor(std::size_t length) {
        if (storage.size() - used < length) {
            storage.resize(2 * (used + length));
        }
        return storage.data() + used;
    }

    template <typename... NumberAndFormat>
    TextBuffer& append(NumberAndFormat... number) {
        char* const start = roomFor(longestNumber);
        used += std::to_chars(start, start + longestNumber, number...).ptr - start;
        return *this;
    }

    std::vector<char> storage;
    std::size_t used = 0;
};
