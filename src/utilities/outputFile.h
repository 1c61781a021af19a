#pragma once

#include "utilities/TextBuffer.h"

#include <functional>
#include <iostream>
#include <string>

enum class WriteMode {
    /// A failure removes the file, which would fill the disk and could pass for a whole one.
    overwrite,
    /// Writes under a temporary name and renames, so that a failure leaves the earlier file intact.
    replaceWhenComplete,
    /// Adds to the end of the file; a failure takes the addition back.
    append,
};

/// What a writer says about its file.
struct WriteMessages {
    std::string success; ///< Goes to standard output.
    std::string openFailure;
    std::ostream& failureStream = std::cerr;
};

/// Opens the file, lets `writeContent` fill it, closes it and reports the outcome.
/// Answers whether the file is complete. An exception counts as a failure and is passed on.
bool writeFile(const std::string& path, const WriteMessages& messages,
               const std::function<void(std::ostream&)>& writeContent,
               WriteMode mode = WriteMode::overwrite);

/// The usual `openFailure` text.
std::string cannotOpenForWriting(const std::string& path);

/// Reports a file that was opened but could not be written to its end.
void reportIncompleteFile(std::ostream& stream, const std::string& path);

/// Leaves devices, links and folders alone.
void removeIfRegularFile(const std::string& path);

/// Writes the texts of the items 0 to `count` - 1, in order. `formatItem` is called from several
/// threads, and may be called twice for an item.
void writeItems(std::ostream& out, std::size_t count,
                const std::function<void(TextBuffer&, std::size_t)>& formatItem);
