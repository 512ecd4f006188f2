#pragma once

#include "engine/platform/Analytics.h"

namespace sandlark {

/// Writes each call as a line of JSON to analytics.log in the data directory, where nothing reads it but people.
/// The lines name the service: "reports" takes JSON bodies, "events" typed parameters, "attribution" revenue.
class LocalAnalytics final : public IAnalytics, public IEventAnalytics, public IAttribution {
public:
    static constexpr const char* FileName = "analytics.log";

    void Activate(std::string_view apiKey) override;
    void ReportEvent(std::string_view name, std::string_view json) override;

    std::string_view AdPlatformOf(std::string_view mediation) const override { return mediation; }
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

    std::string_view SourceOf(std::string_view mediation) const override { return mediation; }
    void TrackAdRevenue(const AdRevenueRecord& record) override;
};

}  // namespace sandlark
