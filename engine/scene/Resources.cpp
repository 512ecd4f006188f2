/*
 * Loads templates and data assets through the current engine's cache, so that a repeated name
 * gives the same object. A template is built as a tree first and has its fields read afterwards. A
 * data asset is created by a factory and then filled from JSON through `Fields`.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/TreeBuilder.h"

namespace sandlark {
namespace {

ResourceCache& Cache() {
    return Engine::Current().Cache();
}

// `create` makes the default class; a member "type" replaces it with a registered one.
std::shared_ptr<DataAsset> ReadAsset(const Value& data, DataAssetFactory create) {
    Value::Members members = data.AsObject();
    if (const Value* type = data.Find("type")) {
        const TypeRegistry& types = Engine::Current().Options().types;
        create = types.FindAsset(type->AsText());
        if (!create) type->Fail(types.WhyNot(type->AsText()) + " of data asset");
        // The type has served to choose the class and is not to be read as a field.
        std::erase_if(members, [](const Value::Member& member) { return member.key == "type"; });
    }
    std::shared_ptr<DataAsset> asset = create();
    Fields::Of(*asset).Read(members, {});
    return asset;
}

}  // namespace

const AssetFiles& Resources::Files() {
    return Cache().files;
}

Ref<SceneObject> Resources::LoadTemplate(const Value& path) {
    auto& templates = Cache().templates;
    const std::string& key = path.AsText();
    if (const auto found = templates.find(key); found != templates.end()) return found->second.get();

    // It is listed before its fields are read, so that two templates may refer to each other.
    TreeBuilder builder;
    // The top object is named after the last part: "Props/Lamp" gives "Lamp". Without a slash,
    // `npos + 1` wraps to 0 and the whole key is used.
    auto tree = builder.Build(Cache().blueprints->ExpandTemplate(path), key.substr(key.rfind('/') + 1));
    SceneObject& object = *templates.emplace(key, std::move(tree)).first->second;
    try {
        builder.ReadFields();
    } catch (...) {
        // A half-read template must not stay listed, or the next load would return it as finished.
        templates.erase(key);
        throw;
    }
    return object;
}

std::vector<Ref<SceneObject>> Resources::LoadTemplates(const std::string& folder) {
    std::vector<Ref<SceneObject>> templates;
    for (const std::string& name : Cache().blueprints->List(folder)) {
        templates.push_back(LoadTemplate(folder + '/' + name));
    }
    return templates;
}

std::shared_ptr<DataAsset> Resources::LoadAsset(const Value& source, DataAssetFactory create) {
    // Fields written in place make a new asset on each call, which is not cached.
    if (!source.IsText()) return ReadAsset(source, create);
    // A `std::map` leaves its entries in place, so this reference survives other loads made while
    // reading. If reading throws, the entry stays null and the next call tries again.
    std::shared_ptr<DataAsset>& asset = Cache().assets[source.AsText()];
    if (asset) return asset;

    const auto parts = Split(source.AsText(), '#');
    const std::string file = "configs/" + std::string(parts[0]) + ".json";
    if (!Files().Exists(file)) source.Fail("there is no " + file);
    const Value data = Files().ReadJson(file);
    return asset = ReadAsset(parts.size() > 1 ? data[parts[1]] : data, create);
}

void Resources::ReleaseUnused() {
    // Replaced rather than reset, since the loaders dereference `blueprints` without a check.
    Cache().blueprints.emplace(Files());
}

}  // namespace sandlark
