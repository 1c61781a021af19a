/*
 * Writes files so that a failure is noticed, undone where possible and reported. `writeFile` picks
 * a strategy by mode, each strategy runs the caller's content through `writeOrUndo`, and the
 * outcome selects the message. `writeItems` is meant for use inside such content: it formats
 * batches in parallel and writes them in order. It does not report a failed write itself but
 * leaves the stream in its failed state, which `writeOrUndo` finds after closing.
 */
#include "utilities/outputFile.h"

#include <sys/stat.h>
#include <tbb/parallel_pipeline.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The text aimed at for one batch, 256 KiB. With 32 batches under way, the buffers hold about 8
// MiB.
constexpr std::size_t batchBytes = 1 << 18;
// Both the number of buffers and the limit of the pipeline. The limit must not exceed the number
// of buffers, or two batches could share one.
constexpr std::size_t batchesInFlight = 32;

enum class Outcome { complete, notOpened, incomplete };

using ContentWriter = std::function<void(std::ostream&)>;

/// Calls `undo` if the file stays incomplete, whether a write has failed or an exception passes.
Outcome writeOrUndo(const std::string& path, const ContentWriter& writeContent,
                    std::ios::openmode openMode, const std::function<void()>& undo) {
    try {
        std::ofstream out(path, openMode | std::ios::binary);
        if (!out) {
            // Nothing has been written yet, so there is nothing to undo.
            return Outcome::notOpened;
        }
        writeContent(out);
        // Closing flushes the last buffered bytes, and a full disk may show only then. The stream
        // is therefore tested after it.
        out.close();
        if (out) {
            return Outcome::complete;
        }
    } catch (...) {
        // The stream went out of scope with the try block, so the file is already closed when it
        // is removed or cut back.
        undo();
        throw;
    }
    undo();
    return Outcome::incomplete;
}

Outcome writeDirectly(const std::string& path, const ContentWriter& writeContent) {
    return writeOrUndo(path, writeContent, std::ios::trunc, [&] { removeIfRegularFile(path); });
}

Outcome writeAndRename(const std::string& path, const ContentWriter& writeContent) {
    // The same folder means the same file system, where a rename replaces the old file in one
    // step. The process number keeps simultaneous runs apart.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    Outcome outcome = writeDirectly(temporary, writeContent);

    std::error_code error;
    if (outcome == Outcome::complete) {
        fs::rename(temporary, path, error);
        // A failed rename counts as not opened, so the caller's `openFailure` text is printed.
        outcome = error ? Outcome::notOpened : Outcome::complete;
    }
    // After a successful rename this finds nothing. After a failed one it clears away the finished
    // temporary file.
    fs::remove(temporary, error);
    return outcome;
}

Outcome appendOrTakeBack(const std::string& path, const ContentWriter& writeContent) {
    std::error_code error;
    // The size must be taken before the file is opened and grows. A file of 100 bytes is cut back
    // to 100 on failure; one that did not exist counts as 0.
    const std::uintmax_t size = fs::file_size(path, error);
    const std::uintmax_t earlierSize = error ? 0 : size;

    return writeOrUndo(path, writeContent, std::ios::app,
                       [&] { fs::resize_file(path, earlierSize, error); });
}

Outcome writeInMode(const std::string& path, const ContentWriter& writeContent, WriteMode mode) {
    switch (mode) {
    case WriteMode::replaceWhenComplete:
        return writeAndRename(path, writeContent);
    case WriteMode::append:
        return appendOrTakeBack(path, writeContent);
    default:
        return writeDirectly(path, writeContent);
    }
}

} // namespace

bool writeFile(const std::string& path, const WriteMessages& messages,
               const ContentWriter& writeContent, WriteMode mode) {
    Outcome outcome{};
    try {
        outcome = writeInMode(path, writeContent, mode);
    } catch (...) {
        reportIncompleteFile(messages.failureStream, path);
        throw;
    }
    if (outcome == Outcome::complete) {
        std::cout << messages.success;
    } else if (outcome == Outcome::notOpened) {
        messages.failureStream << messages.openFailure;
    } else {
        reportIncompleteFile(messages.failureStream, path);
    }
    return outcome == Outcome::complete;
}

std::string cannotOpenForWriting(const std::string& path) {
    return "Error: Cannot open file " + path + " for writing.";
}

void reportIncompleteFile(std::ostream& stream, const std::string& path) {
    stream << "\nERROR: Could not write all of " << path << " (is the disk full?)\n";
}

void removeIfRegularFile(const std::string& path) {
    // Unlike std::filesystem, these calls need no memory, which may just have run out.
    struct stat status {};
    // lstat looks at a link itself and does not follow it, so a link to a regular file stays.
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        unlink(path.c_str());
    }
}

void writeItems(std::ostream& out, std::size_t count,
                const std::function<void(TextBuffer&, std::size_t)>& formatItem) {
    // Batches are formatted on all cores while those before them are written. The first item tells
    // how many make a batch.
    TextBuffer first;
    // This text serves only to measure; item 0 is formatted again in its batch.
    if (count > 0) {
        formatItem(first, 0);
    }
    // Adding 1 below avoids a division by zero for an empty text, and adding 1 in front gives at
    // least one item. A first item of 31 bytes makes batches of 8193 items.
    const std::size_t batchItems = 1 + batchBytes / (1 + first.view().size());

    std::vector<TextBuffer> buffers(batchesInFlight);
    std::atomic<bool> failed = false;
    std::size_t batchCount = 0;
    const auto nextBatch = [&](tbb::flow_control& control) {
        // A failed write also ends the supply, so the remaining items are not formatted in vain.
        if (batchCount * batchItems >= count || failed) {
            control.stop();
        }
        return batchCount++;
    };
    const auto format = [&](std::size_t batch) {
        // Batches leave in order, so the one that had this buffer before is done.
        TextBuffer& text = buffers[batch % batchesInFlight];
        text.clear();
        const std::size_t end = std::min(count, (batch + 1) * batchItems);
        for (std::size_t item = batch * batchItems; item < end; ++item) {
            formatItem(text, item);
        }
        // The view points into the buffer, which stays untouched until the batch 32 places later.
        return text.view();
    };
    // Atomic, because `nextBatch` may read it on another thread.
    const auto write = [&](std::string_view text) { failed = !(out << text); };

    using tbb::filter_mode;
    tbb::parallel_pipeline(
        batchesInFlight,
        tbb::make_filter<void, std::size_t>(filter_mode::serial_in_order, nextBatch) &
            tbb::make_filter<std::size_t, std::string_view>(filter_mode::parallel, format) &
            tbb::make_filter<std::string_view, void>(filter_mode::serial_in_order, write));
}
