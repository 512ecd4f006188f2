#pragma once

#include "engine/platform/Web.h"

namespace sandlark {

/// Answers a request on the next frame while the network is reachable, with the engine's clock as the server's
/// "date"; without it the request times out.
class LocalWeb final : public IWeb {
public:
    static constexpr const char* TimeoutError = "Request timeout";

    void Head(const std::string& address, float timeoutSeconds, Ref<const Tracked> owner,
              std::function<void(WebResponse)> done) override;
};

}  // namespace sandlark
