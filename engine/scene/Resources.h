#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {

/// A record from assets/configs, shared by all who name it. It may be changed, and outlives scenes.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    virtual void Describe(Fields& fields) = 0;
};

using DataAssetFactory = std::shared_ptr<DataAsset> (*)();

template <class T>
inline constexpr DataAssetFactory DataAssetFactoryOf = [] { return std::shared_ptr<DataAsset>(new T); };

/// Loads templates and data assets, each once. Whatever is wrong with one is an `AssetError`.
struct Resources {
    static const AssetFiles& Files();

    /// The template "Folder/Name": an object tree outside the scene, to be read and given to `Instantiate`.
    static Ref<SceneObject> LoadTemplate(const Value& path);
    static std::vector<Ref<SceneObject>> LoadTemplates(const std::string& folder);

    /// The `T` of every template in the folder that has one on its top object.
    template <class T>
    static std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> components;
        for (const Ref<SceneObject>& object : LoadTemplates(folder)) {
            if (const Ref<T> component = object->GetComponent<T>()) components.push_back(component);
        }
        return components;
    }

    /// `source` is "file" or "file#member" below assets/configs, or the fields themselves. It is a `T` unless
    /// its member "type" names a registered subclass.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const Value& source) {
        std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(LoadAsset(source, DataAssetFactoryOf<T>));
        if (!asset) source.Fail("this is no " + std::string(TypeName<T>()));
        return asset;
    }

    /// Lets go of the parsed files; loaded templates and data assets stay.
    static void ReleaseUnused();

private:
    static std::shared_ptr<DataAsset> LoadAsset(const Value& source, DataAssetFactory create);
};

}  // namespace sandlark
