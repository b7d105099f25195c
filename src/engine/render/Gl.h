#pragma once

#include <GLES3/gl3.h>

#include <glm/ext/matrix_float4x4.hpp>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

/// Thin owners of OpenGL's objects. They need the window's context.
namespace vallum::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &id_); }
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Name() { Delete(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Left bound, clamped at its edges.
Texture MakeTexture(GLenum format, int width, int height, GLenum filter = GL_LINEAR, int levels = 1);

/// Describes one field of the vertices in the bound buffer: floats, or bytes that stand for 0 to 1.
void Attribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Draws that stretch of the bound 32-bit indices.
void DrawTriangles(int firstIndex, int indexCount);

/// Blends colours that are already multiplied by their alpha.
void BlendPremultiplied();

/// A picture with depth to draw into.
struct Target {
    Target(int pixelsWide, int pixelsHigh);

    void Bind() const;
    /// Leaves the destination bound. 0 is the window.
    void CopyTo(GLuint destination, GLbitfield what) const;

    int width, height;
    Texture color, depth;
    Framebuffer framebuffer;
};

/// A pair of shaders, given without the version line. Throws when they do not compile.
class Program {
public:
    Program(const std::string& vertex, const std::string& fragment);

    void Use() const { glUseProgram(id_); }
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2f(Find(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) const { glUniform3f(Find(name), value.x, value.y, value.z); }
    void Set(const char* name, Color value) const { glUniform4f(Find(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const glm::mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0][0]); }
    void Set(const char* name, std::span<const glm::vec4> values) const {
        glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values[0][0]);
    }

private:
    /// Remembers each location: a driver's look-up by name is slow next to the call that sets a value.
    GLint Find(const char* name) const;

    GLuint id_;
    mutable List<std::pair<std::string, GLint>> locations_;
};

}  // namespace vallum::Gl
