/*
 * Splits lists of names and matches wildcards. `Split` returns views into its input, which must
 * outlive them.
 */
#include "engine/base/Names.h"

namespace sandlark {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t end = text.find(separator);
        std::string_view part = text.substr(0, end);
        while (part.starts_with(' ')) part.remove_prefix(1);
        while (part.ends_with(' ')) part.remove_suffix(1);
        parts.push_back(part);
        // The last part is added before returning, so empty text gives one empty part, and "a,,b"
        // gives three.
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

bool MatchesGlob(std::string_view pattern, std::string_view text) {
    for (; !pattern.empty(); pattern.remove_prefix(1), text.remove_prefix(1)) {
        if (pattern.front() == '*') {
            // Lets the star take 0, 1, 2 and more characters until the rest of the pattern fits.
            for (size_t skipped = 0; skipped <= text.size(); ++skipped) {
                if (MatchesGlob(pattern.substr(1), text.substr(skipped))) return true;
            }
            return false;
        }
        if (text.empty() || (pattern.front() != '?' && pattern.front() != text.front())) return false;
    }
    // The pattern is used up, so "ab" does not match "abc".
    return text.empty();
}

}  // namespace sandlark
