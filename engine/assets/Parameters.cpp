/*
 * Replaces parameters by walking the tree with a chain of scopes, one for each object from the
 * root down to the current one. A lookup starts at the object where the text stands and moves
 * outwards, and the value it finds is substituted in the scope that declares it. The check for
 * unused parameters must see the tree before this walk, which drops the declarations and the texts
 * that name them.
 */
#include "engine/assets/Parameters.h"

#include <algorithm>

namespace sandlark {
namespace {

/// The parameters that one object declares, inside those of its ancestors.
class Scope {
public:
    Scope(const Scope* outer, const Value& node, const std::string& name) : _outer(outer), _node(node), _name(name) {}

    Value SubstituteObject() const {
        Value::Members members;
        for (const auto& [key, value] : _node.AsObject()) {
            if (key.starts_with('$')) continue;
            // Children open scopes of their own. Other nested objects do not, so a `$` key inside
            // a component is a name to replace, not a declaration.
            members.push_back({key, key == "children" ? SubstituteChildren(value) : Substitute(value, {}, 0)});
        }
        return Value(std::move(members)).PlacedAt(_node);
    }

private:
    // Counts steps from one parameter to another, not the nesting of lists and objects. With `$a`
    // set to "$b" and `$b` to "$a", the lookups alternate until the limit stops them.
    static constexpr int MaxDepth = 32;

    Value SubstituteChildren(const Value& children) const {
        Value::Members members;
        for (const auto& [name, child] : children.AsObject()) {
            members.push_back({name, Scope(this, child, name).SubstituteObject()});
        }
        return members;
    }

    /// `defining` is the parameter whose own value this is: to name itself is to name the outer one.
    Value Substitute(const Value& value, std::string_view defining, int depth) const {
        if (depth > MaxDepth) value.Fail("the parameters depend on each other");
        if (value.IsText()) return SubstituteText(value, defining, depth);

        bool changed = false;
        const auto replace = [&](Value& item) {
            Value replacement = Substitute(item, defining, depth);
            // A value without parameters comes back as the same node, so untouched branches stay
            // shared instead of being rebuilt.
            changed |= !replacement.IsSameAs(item);
            item = std::move(replacement);
        };
        if (value.IsList()) {
            Value::List list = value.AsList();
            for (Value& item : list) replace(item);
            if (changed) return Value(std::move(list)).PlacedAt(value);
        } else if (value.IsObject()) {
            Value::Members members = value.AsObject();
            for (Value::Member& member : members) {
                replace(member.value);
                if (!member.key.starts_with('$')) continue;
                // The parameter must be a text here: with `$kind` set to "Box", {"$kind": 1}
                // becomes {"Box": 1}.
                member.key = Lookup(member.key, member.value, defining, depth).AsText();
                changed = true;
            }
            if (changed) return Value(std::move(members)).PlacedAt(value);
        }
        return value;
    }

    Value SubstituteText(const Value& value, std::string_view defining, int depth) const {
        if (value.AsText().find('$') == std::string::npos) return value;
        std::string text = value.AsText();
        // A text that is nothing but a parameter takes on its value and kind: "$count" with 3
        // gives the number 3. The braced form builds a text, so "${count} left" gives "3 left".
        if (text.starts_with('$') && !text.starts_with("${")) return Lookup(text, value, defining, depth);

        for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
            const size_t end = text.find('}', start);
            if (end == std::string::npos) value.Fail("\"${\" is not closed");
            const Value part = Lookup('$' + text.substr(start + 2, end - start - 2), value, defining, depth);
            text.replace(start, end - start + 1, part.IsText() ? part.AsText() : part.ToJson());
        }
        return Value(std::move(text)).PlacedAt(value);
    }

    Value Lookup(const std::string& key, const Value& use, std::string_view defining, int depth) const {
        // Skipping the parameter being defined lets a child write "$size": "$size" to pass on its
        // parent's value; otherwise it would look itself up until the depth limit.
        if (key != defining) {
            if (const Value* declared = _node.Find(key)) return Substitute(*declared, key, depth + 1);
            // A declared `$name` wins. Otherwise the search goes out to the nearest object that
            // extends a template, or the root: in a plain child "Icon" of an instance "Left" it
            // gives "Left".
            if (key == "$name" && (!_outer || _node.Find(InstanceMark))) return Value(_name).PlacedAt(use);
        }
        if (!_outer) use.Fail("\"" + _name + "\" does not set the parameter \"" + key + '"');
        return _outer->Lookup(key, use, {}, depth);
    }

    const Scope* _outer;
    const Value& _node;
    const std::string& _name;
};

// Looks through declarations too, so a parameter that is named just in another parameter's value
// counts as read. A component's key can also be the parameter itself.
bool Reads(const Value& value, const std::string& key, const std::string& braced) {
    if (value.IsText()) return value.AsText() == key || value.AsText().find(braced) != std::string::npos;
    const auto reads = [&](const Value& item) { return Reads(item, key, braced); };
    if (value.IsList()) return std::ranges::any_of(value.AsList(), reads);
    if (!value.IsObject()) return false;
    const Value* components = value.Find("components");
    if (components && components->IsObject() && components->Find(key)) return true;
    return std::ranges::any_of(value.AsObject(), reads, &Value::Member::value);
}

}  // namespace

Value SubstituteParameters(const Value& node, const std::string& name) {
    return Scope(nullptr, node, name).SubstituteObject();
}

void CheckNewParametersAreUsed(const Value& node, const Value& base, const Value& merged) {
    for (const auto& [key, value] : node.AsObject()) {
        // A parameter the base declares passes without a search. If the base has `$color` and the
        // node sets `$colr`, nothing reads the latter and the error points at its value.
        if (key.starts_with('$') && !base.Find(key) && !Reads(merged, key, "${" + key.substr(1) + '}')) {
            value.Fail("nothing reads this parameter");
        }
    }
}

}  // namespace sandlark
