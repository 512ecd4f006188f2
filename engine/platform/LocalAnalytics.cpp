/*
 * Turns the calls of three reporting services into lines of one log. Each method builds a JSON
 * object whose "service" member tells the services apart, and hands it to Write, which appends it.
 * No state is kept between calls, so they may come in any order.
 */
#include "engine/platform/LocalAnalytics.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Value.h"
#include "engine/base/Errors.h"
#include "engine/scene/Device.h"
#include "engine/scene/Log.h"

namespace sandlark {
namespace {

void Write(Value::Members line) {
    // Without a data directory the line is dropped with no warning.
    if (Device::DataDirectory().empty()) return;
    // Opened to append for each line, so what earlier calls and runs wrote stays in place.
    std::ofstream file(std::filesystem::path(Device::DataDirectory()) / LocalAnalytics::FileName, std::ios::app);
    file << Value(std::move(line)).ToJson() << '\n';
    if (!file) Log::Warning("analytics.log cannot be written");
}

}  // namespace

void LocalAnalytics::Activate(std::string_view apiKey) {
    // The key itself stays out of the file.
    Write({{"service", "reports"}, {"call", "activate"}, {"keyed", !apiKey.empty()}});
}

void LocalAnalytics::ReportEvent(std::string_view name, std::string_view json) {
    // The body as it stands, where it is JSON.
    Value body = std::string(json);
    // A body that parses is nested as JSON, so {"level":3} stays an object. One that does not,
    // such as level 3, is kept as a plain string instead of being lost.
    try {
        body = Value::Parse(json, "a report");
    } catch (const AssetError&) {
    }
    Write({{"service", "reports"}, {"event", std::string(name)}, {"body", std::move(body)}});
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    Value::Members values;
    for (const EventParameter& parameter : parameters) {
        std::visit(
            [&](const auto& value) {
                // Integers are stored as doubles, which hold whole numbers exactly up to 2^53;
                // text and doubles go in unchanged. The choice is made at compile time, for each
                // type of the variant.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int64_t>) {
                    values.push_back({parameter.name, static_cast<double>(value)});
                } else {
                    values.push_back({parameter.name, value});
                }
            },
            parameter.value);
    }
    Write({{"service", "events"}, {"event", std::string(name)}, {"parameters", std::move(values)}});
}

void LocalAnalytics::TrackAdRevenue(const AdRevenueRecord& record) {
    Write({{"service", "attribution"},
           {"source", record.source},
           {"revenue", record.revenue},
           {"currency", record.currency},
           {"network", record.network},
           {"unit", record.unit},
           {"placement", record.placement}});
}

}  // namespace sandlark
