#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"

namespace sandlark {

struct WebResponse {
    /// Empty when the request succeeded.
    std::string error;
    /// By lower-case name.
    std::map<std::string, std::string> headers;

    bool Succeeded() const { return error.empty(); }
    /// Empty when there is none.
    std::string Header(const std::string& name) const;
};

/// Requests to web servers.
class IWeb {
public:
    /// Asks for the headers of the page at `address`; `done` hears the answer, or the failure, while `owner` lives.
    virtual void Head(const std::string& address, float timeoutSeconds, Ref<const Tracked> owner,
                      std::function<void(WebResponse)> done) = 0;

protected:
    ~IWeb() = default;
};

/// The dates of web headers, such as "Tue, 29 Dec 2026 15:43:02 GMT".
struct HttpDate {
    static std::string Format(int64_t unixTime);
    /// Seconds since 1970 UTC, or none when the text is no such date.
    static std::optional<int64_t> Parse(std::string_view text);
};

}  // namespace sandlark
