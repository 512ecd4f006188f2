/*
 * Builds an object's tree by laying its own members over a copy of what it inherits, and replaces
 * parameters once that tree is complete. Both Expand calls run Inherit first and
 * SubstituteParameters second. The trees that Template caches still hold their parameters, so each
 * use of a template can set its own. File and Template hand out references into maps, which stay
 * valid while nested reads add more entries.
 */
#include "engine/assets/Blueprints.h"

#include <algorithm>

#include "engine/assets/Parameters.h"

namespace sandlark {
namespace {

using Members = Value::Members;

std::string FileOf(const std::string& templatePath) {
    return "templates/" + templatePath + ".json";
}

Members MembersOf(const Value& object) {
    return object.IsNull() ? Members() : object.AsObject();
}

/// The member of that name, added as null at the end when there is none.
Value& At(Members& members, const std::string& key) {
    // The reference returned here points into the vector, so it must not be used after another
    // member is added or removed.
    const auto found = std::ranges::find(members, key, &Value::Member::key);
    return found != members.end() ? found->value : members.emplace_back(Value::Member{key, {}}).value;
}

void Remove(Members& members, const std::string& key) {
    std::erase_if(members, [&](const Value::Member& member) { return member.key == key; });
}

Value::List OneOrMany(const Value* value) {
    if (!value) return {};
    return value->IsList() ? value->AsList() : Value::List(1, *value);
}

// Objects merge member by member and a null removes its member; anything else, lists included, is
// replaced whole. For example {a: 1, b: 2} under {a: null, c: 3} gives {b: 2, c: 3}.
Value Merge(const Value& base, const Value& overrides) {
    if (!base.IsObject() || !overrides.IsObject()) return overrides;
    Members members = base.AsObject();
    for (const auto& [key, value] : overrides.AsObject()) {
        if (value.IsNull()) {
            Remove(members, key);
        } else {
            Value& member = At(members, key);
            member = Merge(member, value);
        }
    }
    return Value(std::move(members)).PlacedAt(overrides);
}

}  // namespace

Value Blueprints::Expand(const Value& node, const std::string& name) {
    return SubstituteParameters(Inherit(node, {}), name);
}

Value Blueprints::ExpandTemplate(const Value& path) {
    const std::string& text = path.AsText();
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the name is the whole text.
    return SubstituteParameters(Template(path), text.substr(text.rfind('/') + 1));
}

std::vector<std::string> Blueprints::List(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& file : _files.List("templates/" + folder, ".json")) {
        if (const Value* rows = File(folder + '/' + file).Find("rows")) {
            for (const Value::Member& row : rows->AsObject()) names.push_back(row.key);
        } else {
            names.push_back(file);
        }
    }
    return names;
}

const Value& Blueprints::File(const Value& path) {
    const std::string file = FileOf(path.AsText());
    if (const auto found = _parsed.find(file); found != _parsed.end()) return found->second;
    if (!_files.Exists(file)) path.Fail("there is no " + file);
    return _parsed.emplace(file, _files.ReadJson(file)).first->second;
}

const Value& Blueprints::Template(const Value& path) {
    const std::string& key = path.AsText();
    if (const auto found = _templates.find(key); found != _templates.end()) return found->second;
    // A key stays in _reading while its template is being built. If A extends B and B extends A,
    // the second request for A finds the key there and fails instead of recursing without end.
    if (!_reading.insert(key).second) path.Fail("the template \"" + key + "\" contains itself");
    try {
        _templates.emplace(key, ReadTemplate(path));
    } catch (...) {
        // Without this, a later request for the same template would be reported as containing
        // itself rather than for its real fault.
        _reading.erase(key);
        throw;
    }
    _reading.erase(key);
    return _templates.at(key);
}

Value Blueprints::ReadTemplate(const Value& path) {
    const std::string& text = path.AsText();
    // A file of that name wins over a table row; tables are searched in name order and the first
    // with the row is used.
    if (_files.Exists(FileOf(text))) return Inherit(File(path), {});

    const size_t slash = text.rfind('/');
    const std::string folder = text.substr(0, slash);
    for (const std::string& file : _files.List("templates/" + folder, ".json")) {
        const Value table = folder + '/' + file;
        const Value* rows = File(table).Find("rows");
        if (const Value* row = rows ? rows->Find(text.substr(slash + 1)) : nullptr) {
            // The row inherits the rest of its table file; Inherit skips "rows", so the table
            // itself does not end up in the tree.
            return Inherit(*row, Template(table));
        }
    }
    path.Fail("there is no template \"" + text + '"');
}

// Later layers win: first the base, then the overlays in their order, then the node's own members.
// A node's "extends" replaces the base passed in rather than adding to it.
Value Blueprints::Inherit(const Value& node, Value base) {
    const Value* extends = node.Find("extends");
    if (extends) base = Template(*extends);
    for (const Value& overlay : OneOrMany(node.Find("with"))) base = Inherit(File(overlay), base);

    Members members = MembersOf(base);
    if (extends) At(members, InstanceMark) = true;
    for (const auto& [key, value] : node.AsObject()) {
        if (key == "extends" || key == "with" || key == "rows" || key == "note") continue;
        Value& member = At(members, key);
        if (key == "children") {
            Members children = MembersOf(member);
            for (const auto& [name, child] : value.AsObject()) InheritChild(children, name, child);
            member = Value(std::move(children)).PlacedAt(value);
        } else {
            // Components merge in depth, so a node can change one field of one. Other members
            // replace the inherited value whole, and a null is stored, not taken as a removal.
            member = key == "components" ? Merge(member, value) : value;
        }
    }

    Value result = Value(std::move(members)).PlacedAt(node);
    if (!base.IsNull()) CheckNewParametersAreUsed(node, base, result);
    return result;
}

// Handles four forms of child: a path to a deeper one, a null that removes, an "each" pattern, and
// a plain child laid over the one of that name. The path is tested first so that "A/B": null
// removes B from A.
void Blueprints::InheritChild(Members& children, const std::string& name, const Value& child) {
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        const std::string first = name.substr(0, slash);
        Value& parent = At(children, first);
        if (parent.IsNull()) child.Fail("there is no child \"" + first + '"');
        // Wraps the rest of the path in a node of its own and recurses: "A/B/C" becomes "B/C"
        // among the children of A, then C among those of B.
        parent = Inherit(Members{{"children", Members{{name.substr(slash + 1), child}}}}, parent).PlacedAt(parent);
    } else if (child.IsNull()) {
        Remove(children, name);
    } else if (const Value* tables = child.Find("each")) {
        Members pattern = child.AsObject();
        Remove(pattern, "each");
        // The pattern is expanded once and the copies share it; they replace children of the same
        // name. Where it extends a template, `$name` later gives each copy its own key.
        const Value copy = Inherit(Value(std::move(pattern)).PlacedAt(child), {});
        for (const Value& table : OneOrMany(tables)) {
            const Value* rows = File(table).Find("rows");
            if (!rows) At(children, table.AsText().substr(table.AsText().rfind('/') + 1)) = copy;
            for (const Value::Member& row : MembersOf(rows ? *rows : Value())) At(children, row.key) = copy;
        }
    } else {
        Value& existing = At(children, name);
        existing = Inherit(child, existing);
    }
}

}  // namespace sandlark
