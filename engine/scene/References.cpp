// Finds what the references in data files name; docs/content.md describes their form.

#include <fmt/core.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace sandlark {
namespace {

using Objects = std::vector<SceneObject*>;

/// Unlike `Parent`, this also leads from a top-level object to the scene's root.
SceneObject* Outer(SceneObject& object) {
    if (object.Parent()) return object.Parent().Get();
    SceneObject& root = Engine::Current().CurrentScene().Root();
    // The root itself gives null, which ends the outward walk in `Step`. So does the top of a tree
    // outside the scene, so a reference in a template never reaches scene objects this way.
    return &object != &root && object.IsWithin(root) ? &root : nullptr;
}

// Searches level by level, so the match nearest to `scope` wins at any depth; `scope` itself is
// never matched. A whole level is looked through before returning, because two matches on it are
// an error, while a namesake further down is not noticed.
SceneObject* NearestBelow(SceneObject& scope, std::string_view name, const Value& reference) {
    for (Objects level{&scope}; !level.empty();) {
        Objects next;
        SceneObject* found = nullptr;
        for (SceneObject* object : level) {
            for (const auto& child : object->Children()) {
                if (!child->Children().empty()) next.push_back(child.get());
                if (child->Name() != name) continue;
                if (found) reference.Fail(fmt::format("this may be {} or {}", found->Path(), child->Path()));
                found = child.get();
            }
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

// Adds to `reached` whatever one step of a path leads to. Finding nothing is no error here;
// `ResolveReference` judges the final count.
void Step(SceneObject& from, std::string_view step, bool isFirst, const Value& reference, Objects& reached) {
    if (step == ".") {
        reached.push_back(&from);
    } else if (step == "..") {
        if (SceneObject* outer = Outer(from)) reached.push_back(outer);
    } else if (step == "**") {
        from.ForEach([&](SceneObject& object) { reached.push_back(&object); });
    } else if (step.find('*') != std::string_view::npos) {
        for (const auto& child : from.Children()) {
            if (MatchesGlob(step, child->Name())) reached.push_back(child.get());
        }
    } else {
        // Only the first step climbs outwards when nothing below `from` fits. In "Door/Handle",
        // `Door` may lie below any outer object, but `Handle` must lie below that `Door`.
        for (SceneObject* scope = &from; scope; scope = isFirst ? Outer(*scope) : nullptr) {
            if (SceneObject* found = NearestBelow(*scope, step, reference)) return reached.push_back(found);
        }
    }
}

Objects FindObjects(std::string_view path, const Value& reference, const ReadContext& context) {
    if (path.starts_with('@')) {
        // The rest of the text is the template's path as a whole: "@Props/Lamp" loads
        // "Props/Lamp", and no steps are taken inside it.
        return {Resources::LoadTemplate(Value(std::string(path.substr(1))).PlacedAt(reference)).Get()};
    }
    if (!context.object) reference.Fail("only a template, \"@Folder/Name\", can be named here");

    Objects objects{context.object};
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        Objects reached;
        for (SceneObject* object : objects) Step(*object, step, isFirst, reference, reached);
        objects = std::move(reached);
        isFirst = false;
    }
    return objects;
}

}  // namespace

// With `many`, a list is resolved item by item and joined in order, nested lists included. Text is
// an object path, optionally followed by ':' and a component's key. It must give exactly one
// result, unless `many` is set and the path has a '*'; then any number will do, even none.
std::vector<Tracked*> ResolveReference(const Value& reference, const ReadContext& context, ReferenceTarget target,
                                       bool many) {
    std::vector<Tracked*> found;
    if (many && reference.IsList()) {
        for (const Value& item : reference.AsList()) {
            for (Tracked* one : ResolveReference(item, context, target, true)) found.push_back(one);
        }
        return found;
    }

    const auto parts = Split(reference.AsText(), ':');
    const bool isPattern = parts[0].find('*') != std::string_view::npos;
    for (SceneObject* object : FindObjects(parts[0], reference, context)) {
        // Without a key, an accepted object stands for itself and its components are not
        // considered.
        if (parts.size() == 1 && target.accepts(*object)) {
            found.push_back(object);
            continue;
        }
        for (const auto& component : object->Components()) {
            if ((parts.size() > 1 && component->Key() != parts[1]) || !target.accepts(*component)) continue;
            found.push_back(component.get());
            // A plain path takes an object's first fitting component, a pattern all of them.
            if (!isPattern) break;
        }
    }
    if (found.size() != 1 && !(many && isPattern)) {
        reference.Fail(fmt::format("\"{}\" names {} {}, seen from {}", reference.AsText(),
                                   found.empty() ? "no" : "more than one", target.name,
                                   context.object ? context.object->Path() : "an asset"));
    }
    return found;
}

}  // namespace sandlark
