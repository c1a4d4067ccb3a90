// The error that a faulty content table raises.
#pragma once

#include <stdexcept>

namespace model {

/// Its text names the place, as in `dungeons/normal.json: row 4: level 2: unknown monster "wosp"`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace model
