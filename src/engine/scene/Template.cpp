/*
 * Builds objects from builder functions looked up by path, inside World::Build so that the
 * creation callbacks come last.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/scene/World.h"

namespace vallum {
namespace {

std::map<std::string, Template::Builder, std::less<>> builders;

}  // namespace

void Template::Register(std::string path, Builder builder) {
    builders.insert_or_assign(std::move(path), std::move(builder));
}

bool Template::Exists(std::string_view path) {
    return builders.contains(path);
}

List<std::string> Template::AllPaths() {
    List<std::string> paths;
    for (const auto& [path, builder] : builders) paths.push_back(path);
    return paths;
}

// The check comes before any object is made, so an unknown path leaves nothing behind.
Handle<Object> Template::Build(Object* parent, const Builder& place) const {
    if (!builder_ && !Exists(path_)) throw Error("There is no template \"{}\"", path_);

    // "ui/cells/Row" gives "Row"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    std::string name = path_.substr(path_.rfind('/') + 1);
    const Handle<Object> root = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    try {
        World::Get().Build([&] {
            (builder_ ? builder_ : builders.at(path_))(*root);
            if (place) place(*root);
        });
    } catch (...) {
        // When the builder throws, OnCreate has not run for the half-built tree, so its behaviours
        // get no OnDestroy either.
        DestroyNow(root);
        throw;
    }
    return root;
}

Handle<Object> Instantiate(const Template& source, Object* parent) {
    return source.Build(parent, nullptr);
}

// Placing comes after the builder, so the given pose replaces the builder's own.
Handle<Object> Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    return source.Build(parent, [&](Object& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

}  // namespace vallum
