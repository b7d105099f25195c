/*
 * Damages JSON in two stages: edits of the parsed tree first, then edits of its dumped text. A
 * result can therefore be well-formed with strange values, or no longer be JSON at all. The random
 * choices draw from the object's one generator, so the order of the calls decides what a seed
 * produces.
 */
#include "fuzz/Mutator.h"

namespace vallum {
namespace {

const Mutator::Json kAwkwardScalars = Mutator::Json::parse(R"([
    0, 1, 2, 3, 4, 5, 7, 9, 20, 100, 255, 256, 32767, 1000000, 2147483647, 9223372036854775807,
    -1, -2, -1000, -2147483648, 0.0, 0.5, -0.5, 1e-40, 1e9, 3e38, -3e38, 1e300,
    "", " ", "x", "0", "-1", "7", "1,5", "1,2,3,4,0,1,2,3,4,0,1,2,3,4", "2147483648", "1e30", "-1e300", "nan", "True",
    "9223372036854775807", "-9223372036854775808", "3155378975999999999", "{0}{9}{", "<link=", "\u0000\ud83d\ude00",
    "hero", "gold", "boost", "potion", "buff", "mercenary", "Siege", "../x"
])");

/// Deep enough to overflow the stack of whatever copies or prints it.
constexpr int kAbyss = 300'000;

}  // namespace

Mutator::Json Mutator::AwkwardScalar() {
    return kAwkwardScalars[Below(kAwkwardScalars.size())];
}

std::string Mutator::Damaged(Json sound) {
    for (int changes = Below(4); changes > 0; --changes) ChangeValue(sound);
    std::string text = sound.dump();
    // Gives -1 to 3, so two draws in five leave the bytes alone and the text stays well-formed.
    for (int changes = Below(5) - 1; changes > 0; --changes) ChangeBytes(text);
    return text;
}

void Mutator::ChangeValue(Json& value) {
    // A scalar or an empty container has no part to descend into, so it is replaced as a whole.
    if (!value.is_structured() || value.empty()) {
        const Json otherTypes{nullptr, true, Json::array(), Json::object()};
        const Json other = Below(10) == 0 ? otherTypes[Below(otherTypes.size())] : AwkwardScalar();
        // A number that replaces a text stays a text, 7 becoming "7", so that it reaches the code
        // that reads numbers out of strings.
        value = value.is_string() && other.is_number() ? Json(other.dump()) : other;
        return;
    }
    const auto part = std::next(value.begin(), Below(value.size()));
    const int roll = Below(20);
    if (roll == 0) {
        value.erase(part);
    } else if (roll == 1 && value.is_array()) {
        value.push_back(Json(*part));
    } else if (roll == 2) {
        *part = part->is_array() ? Json::array() : AwkwardScalar();
    } else {
        ChangeValue(*part);
    }
}

void Mutator::ChangeBytes(std::string& text) {
    constexpr std::string_view kMeaningful = "\"{}[],:._-eE09\\";
    // May equal the size: replace, insert and erase still take that position, and throw for a
    // larger one.
    const std::size_t at = Below(text.size() + 1), length = Below(40);
    const int roll = Below(50);
    if (roll < 12) {
        text.replace(at, 1, 1, static_cast<char>(Below(256)));
    } else if (roll < 28) {
        text.insert(at, 1, kMeaningful[Below(kMeaningful.size())]);
    } else if (roll < 38) {
        text.erase(at, length);
    } else if (roll < 46) {
        text.insert(Below(text.size()), text.substr(at, length));
    } else if (roll < 49) {
        text.resize(at);
    } else {
        // Without a brace, find returns npos, and adding 1 wraps it to 0, so the nesting lands at
        // the very start.
        text.insert(text.find('{') + 1, "\"deep\":" + std::string(kAbyss, '[') + std::string(kAbyss, ']') + ",");
    }
}

}  // namespace vallum
