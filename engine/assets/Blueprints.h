#pragma once

#include <map>
#include <set>

#include "engine/assets/AssetFiles.h"

namespace sandlark {

/// Expands scene and template files into plain object trees: inheritance, overlays, tables and parameters
/// are all resolved here. docs/content.md describes the format.
class Blueprints {
public:
    explicit Blueprints(const AssetFiles& files) : _files(files) {}

    /// The tree of the object `name` that `node` describes.
    Value Expand(const Value& node, const std::string& name);
    /// The tree of a template, "Folder/Name". A missing one is reported at `path`.
    Value ExpandTemplate(const Value& path);
    /// The names of a folder's templates: one for each plain file and one for each row of a table.
    std::vector<std::string> List(const std::string& folder);

private:
    const Value& File(const Value& path);
    const Value& Template(const Value& path);
    Value ReadTemplate(const Value& path);
    Value Inherit(const Value& node, Value base);
    void InheritChild(Value::Members& children, const std::string& name, const Value& child);

    const AssetFiles& _files;
    std::map<std::string, Value> _parsed;
    std::map<std::string, Value> _templates;
    std::set<std::string> _reading;
};

}  // namespace sandlark
