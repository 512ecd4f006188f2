#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sandlark {

/// The analytics service that takes events with a JSON body.
class IAnalytics {
public:
    /// `apiKey` is the build's; empty when it has none.
    virtual void Activate(std::string_view apiKey) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;

protected:
    ~IAnalytics() = default;
};

struct EventParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

/// The analytics service that takes events with typed parameters, kept in their order.
class IEventAnalytics {
public:
    /// What this service calls an ad mediation service.
    virtual std::string_view AdPlatformOf(std::string_view mediation) const = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;

protected:
    ~IEventAnalytics() = default;
};

struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The service that tells which campaigns and ads pay.
class IAttribution {
public:
    /// What this service calls an ad mediation service.
    virtual std::string_view SourceOf(std::string_view mediation) const = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

protected:
    ~IAttribution() = default;
};

}  // namespace sandlark
