/*
 * Puts figures together as SVG text from named pieces of the art sheets. Add joins the pieces of a
 * part, swaps each class for real paint through Paint and appends the result to shapes_, while the
 * gradients it needs gather in gradients_. Document wraps both into a complete SVG, and the two
 * Svg methods differ only in how the visible box is chosen. Output is built afresh on every call,
 * so parts can still be added after one.
 */
#include "content/figures/Drawing.h"

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/render/InkBounds.h"

namespace vallum {
namespace {

constexpr const char* kSheets[] = {"heads", "bodies", "arms", "beasts", "rams"};
constexpr float kOutlineWidth = 4.2f;
constexpr float kLineWidth = 1.6f;
constexpr Color kShadow = Color::Hex(0x3a1838);
constexpr Color kSunlight = Color::Hex(0xfff8e0);

/// The classes that are the same on every figure.
const std::map<std::string, std::string> kFixedStyles = {
    {"line", R"(fill="none")"},
    {"ink", R"(fill="#2e1d14" stroke="none")"},
    {"white", R"(fill="#fff")"},
    {"glint", R"(fill="#fff" stroke="none")"},
    {"shine", R"(fill="#fff" fill-opacity=".45" stroke="none")"},
    {"shade", R"(fill="#3a1838" fill-opacity=".22" stroke="none")"},
    {"blush", R"(fill="#e0584a" fill-opacity=".3" stroke="none")"},
};

/// Each piece is an inner `<svg id="…">` of its sheet.
std::map<std::string, std::string> ReadPieces() {
    // The id has to be the first attribute for a piece to be found, and the piece ends at the next
    // closing svg tag, so pieces cannot be nested. If two share an id, the one read later wins.
    constexpr std::string_view kStart = "<svg id=\"";
    std::map<std::string, std::string> pieces;
    for (const char* name : kSheets) {
        const std::string sheet = Application::ReadAsset(fmt::format("art/figures/{}.svg", name));
        for (size_t at = sheet.find(kStart); at != std::string::npos; at = sheet.find(kStart, at)) {
            at += kStart.size();
            const size_t shapes = sheet.find('>', at) + 1;
            pieces[sheet.substr(at, sheet.find('"', at) - at)] =
                sheet.substr(shapes, sheet.find("</svg>", at) - shapes);
        }
    }
    return pieces;
}

const std::string& Piece(const std::string& id) {
    // The sheets are read once, at the first request. The map is never changed afterwards, so the
    // returned references stay valid.
    static const auto pieces = ReadPieces();
    const auto found = pieces.find(id);
    if (found == pieces.end()) throw Error("No figure piece is called '{}'", id);
    return found->second;
}

std::string Digits(Color color) {
    return fmt::format("{:02x}{:02x}{:02x}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

/// Cel shading for any shape: a soft light towards the upper front, and a hard crescent of shade opposite.
std::string Gradient(Color color) {
    // The id comes from the base colour alone, so equal colours give identical text and the set in
    // Drawing keeps one copy. The base colour holds from .5 to .73 and turns to shade by .76; that
    // narrow gap makes the crescent's edge look hard.
    return fmt::format(R"(<radialGradient id="c{0}" cx=".68" cy=".28" r=".8"><stop stop-color="#{1}"/>)"
                       R"(<stop offset=".5" stop-color="#{0}"/><stop offset=".73" stop-color="#{0}"/>)"
                       R"(<stop offset=".76" stop-color="#{2}"/></radialGradient>)",
                       Digits(color), Digits(Mix(color, kSunlight, 0.16f)), Digits(Mix(color, kShadow, 0.24f)));
}

}  // namespace

std::string Drawing::Paint(const std::string& style, const Part& part) {
    // Fixed classes come first, so a palette cannot override them, and they are not darkened on
    // far parts.
    if (const auto fixed = kFixedStyles.find(style); fixed != kFixedStyles.end()) return fixed->second;
    // The material is the text before the first hyphen: "cloth-flat" and "cloth" both look up
    // "cloth". A material's own name therefore cannot contain one.
    const auto material = part.palette->find(style.substr(0, style.find('-')));
    if (material == part.palette->end()) throw Error("No figure colour is called '{}'", style);

    Color color = Color::Hex(std::stoul(material->second.substr(1), nullptr, 16));
    // Darkened before the digits are made, so a far part gets a gradient id of its own.
    if (part.far) color = Mix(color, kShadow, 0.18f);
    if (style.ends_with("-flat")) return fmt::format(R"(fill="#{}" stroke="none")", Digits(color));
    if (style.ends_with("-line")) return fmt::format(R"(fill="none" stroke="#{}")", Digits(color));
    gradients_.insert(Gradient(color));
    return fmt::format("fill=\"url(#c{})\"", Digits(color));
}

void Drawing::Add(const Part& part, const Affine& place) {
    constexpr std::string_view kClass = "class=\"";
    std::string shapes;
    for (const std::string& piece : part.pieces) shapes += Piece(piece);
    for (size_t at = shapes.find(kClass); at != std::string::npos; at = shapes.find(kClass, at)) {
        const size_t name = at + kClass.size(), end = shapes.find('"', name);
        // The whole attribute is replaced, closing quote included. The paint contains no class, so
        // searching on from the same place moves forward.
        shapes.replace(at, end + 1 - at, Paint(shapes.substr(name, end - name), part));
    }
    // Drawn twice: what shows of the first, heavier pass is the outline around the whole part.
    shapes_ += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">)svg", place.x.x, place.x.y, place.y.x,
                           place.y.y, place.origin.x, place.origin.y);
    // The heavy pass must come first. Strokes are centred on the edge, so 4.2 reaches 2.1 outwards
    // and 1.6 only 0.8, which leaves a rim of 1.3 showing.
    for (const float width : {kOutlineWidth, kLineWidth}) {
        shapes_ += fmt::format(R"(<g stroke-width="{}">{}</g>)", width, shapes);
    }
    shapes_ += "</g>";
}

std::string Drawing::Document(const std::string& rootAttributes) const {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>)", rootAttributes);
    for (const std::string& gradient : gradients_) svg += gradient;
    return svg + R"(<g stroke="#2e1d14" stroke-linejoin="round" stroke-linecap="round">)" + shapes_ + "</g></svg>";
}

std::string Drawing::Svg(const Rect& box) const {
    return Document(
        fmt::format(R"(viewBox="{} {} {} {}" data-pivot="0 0")", box.min.x, box.min.y, box.Width(), box.Height()));
}

std::string Drawing::Svg() const {
    // Measured on a document without a viewBox, then widened to whole units: ink from -3.2 to 7.4
    // gives a box from -4 to 8.
    const Rect ink = InkBounds(Document(""));
    return Svg({glm::floor(ink.min), glm::ceil(ink.max)});
}

}  // namespace vallum
