// Whole files in the app's documents directory, by plain name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// No operation throws. A name that holds a directory part fails.
class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual bool exists(const std::string& name) const = 0;

    /// Nothing when the file is missing or cannot be read; `exists` tells the two apart.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name) const = 0;

    /// Creates or overwrites the file; true once all of it is on the disk. A failure may leave part of it behind.
    [[nodiscard]] virtual bool write(const std::string& name, std::string_view content) = 0;

    /// Moves `from` over `to` in one step. A failure leaves both as they were.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;

    /// True when the file is gone afterwards, also if there was none.
    virtual bool remove(const std::string& name) = 0;

    /// Why the last write or rename that failed did, in a few words; empty when the files cannot tell.
    [[nodiscard]] virtual std::string lastFault() const { return {}; }

    /// Replaces the file atomically: whatever fails, it holds either all of the old content or all of the new.
    [[nodiscard]] bool replace(const std::string& name, std::string_view content) {
        const std::string temporary = name + ".tmp";
        if (write(temporary, content) && rename(temporary, name)) {
            return true;
        }
        remove(temporary);
        return false;
    }
};

}  // namespace platform
