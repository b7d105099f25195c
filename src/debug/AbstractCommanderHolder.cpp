/*
 * Reads the typed text of a command's input as an int, float or bool, and names a holder by its
 * dynamic class.
 */
#include "debug/AbstractCommanderHolder.h"

#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace vallum {

int MethodInput<int>::Read(const std::string& text) {
    return ParseInt(text);
}

float MethodInput<float>::Read(const std::string& text) {
    return ParseFloat(text);
}

bool MethodInput<bool>::Read(const std::string& text) {
    const std::string word = ToLowerInvariant(Trim(text));
    // Case and outer spaces don't matter, but any other word throws instead of passing for false.
    if (word != "true" && word != "false") throw Error("\"{}\" is neither true nor false", text);
    return word == "true";
}

std::string AbstractCommanderHolder::ClassName() const {
    return TypeName(typeid(*this));
}

}  // namespace vallum
