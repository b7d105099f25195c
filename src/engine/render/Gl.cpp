/*
 * Wraps the OpenGL ES calls that make textures, offscreen targets and shader programs, and that
 * describe and draw indexed vertices. Much of it works on whatever the context has bound, so order
 * matters: the vertex buffer is bound before Attribute, the index buffer before DrawTriangles.
 * MakeTexture and the Target constructor leave what they made bound. A shader, program or
 * framebuffer that GL rejects ends in an Error.
 */
#include "engine/render/Gl.h"

#include "engine/core/Error.h"

namespace vallum::Gl {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& body) {
    // GLSL wants the version directive ahead of everything else, so it goes in as the first piece.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", body.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw Error("A shader does not compile: {}", reason);
    }
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Texture MakeTexture(GLenum format, int width, int height, GLenum filter, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Attribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than GL_FLOAT are normalised, so an unsigned byte of 255 arrives as 1. The
    // pointer is really a byte offset into the bound buffer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void DrawTriangles(int firstIndex, int indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
}

// The result is source + destination * (1 - alpha): half-covering red (0.5, 0, 0, 0.5) over white
// gives (1, 0.5, 0.5).
void BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Target::Target(int pixelsWide, int pixelsHigh)
    : width(pixelsWide),
      height(pixelsHigh),
      color(MakeTexture(GL_RGBA8, width, height, GL_NEAREST)),
      depth(MakeTexture(GL_DEPTH_COMPONENT32F, width, height, GL_NEAREST)) {
    // Attachments go to the bound framebuffer, so it must be bound first.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("Cannot draw a picture of {} by {} pixels", width, height);
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void Target::CopyTo(GLuint destination, GLbitfield what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles have the same size, so pixels are copied one to one; GL accepts depth with
    // GL_NEAREST only.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, what, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

Program::Program(const std::string& vertex, const std::string& fragment) : id_(glCreateProgram()) {
    AttachShader(id_, GL_VERTEX_SHADER, vertex);
    AttachShader(id_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("Two shaders do not fit together");
}

// A name without an active uniform yields -1, which is remembered too; glUniform calls silently
// ignore that location.
GLint Program::Find(const char* name) const {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    const GLint location = glGetUniformLocation(id_, name);
    locations_.emplace_back(name, location);
    return location;
}

}  // namespace vallum::Gl

#ifdef __SANITIZE_ADDRESS__
/// A checked build unloads no library: the graphics driver's caches would otherwise lie in unmapped memory at the end,
/// where the leak checker takes them for leaks that it cannot name.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
