#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace vallum {

/// A recipe for an object and all below it: a builder function, usually registered under a resource path.
/// The rules name a template by its path and never know its looks.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    static void Register(std::string path, Builder builder);
    static bool Exists(std::string_view path);
    static List<std::string> AllPaths();

    Template() = default;
    Template(std::string path) : path_(std::move(path)) {}
    Template(const char* path) : path_(path) {}
    /// A template without a path, such as the cell of a list.
    Template(std::string name, Builder builder) : path_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }

    /// Builds under `parent`, lets `place` move the result, and then runs the creation callbacks.
    Handle<Object> Build(Object* parent, const Builder& place) const;

private:
    std::string path_;
    Builder builder_;
};

/// Makes a copy of a template, named after the last part of its path. An unknown path throws.
/// The copy has the local pose that its builder gave it, or the given pose in the world.
Handle<Object> Instantiate(const Template& source, Object* parent = nullptr);
Handle<Object> Instantiate(const Template& source, Vec3 position, Quat rotation = kNoRotation,
                           Object* parent = nullptr);

}  // namespace vallum
