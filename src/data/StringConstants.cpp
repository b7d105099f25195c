/*
 * Builds the store, snapshot and translation keys of a boost by filling its name into the patterns
 * of the header. The two kinds of store key are made once per boost type and kept, so callers get
 * references that stay valid; the other keys are made anew at each call.
 */
#include "data/StringConstants.h"

#include "data/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace vallum::StringConstants {
namespace {

using KeyByBoost = Array<std::string, kEnumNames<BoostType>.size()>;

KeyByBoost boostSaveKeys;
KeyByBoost boostBoughtSaveKeys;

BoostType BoostNamed(std::string_view name) {
    if (const auto type = ParseEnum<BoostType>(name)) return *type;
    throw Error("There is no boost named \"{}\"", name);
}

}  // namespace

const std::string& GetKeyBoostSave(BoostType boostType) {
    std::string& key = boostSaveKeys[static_cast<int>(boostType)];
    if (key.empty()) key = FormatText(KEY_BOOST_SAVE, ToLowerInvariant(NameOf(boostType)));
    return key;
}

const std::string& GetKeyBoostSave(std::string_view boostName) {
    return GetKeyBoostSave(BoostNamed(boostName));
}

const std::string& GetKeyBoughtBoostSave(std::string_view boostName) {
    std::string& key = boostBoughtSaveKeys[static_cast<int>(BoostNamed(boostName))];
    if (key.empty()) {
        // Only the first letter is raised and the rest stays as passed: "shield" gives
        // "hasBoughtShieldBoost".
        key = FormatText(KEY_BOUGHT_BOOST_SAVE, ToUpperInvariant(boostName.substr(0, 1)).append(boostName.substr(1)));
    }
    return key;
}

// The name is not checked against `BoostType`, so an unknown one gives a key and no error.
std::string GetBoostLocKey(std::string_view boostName) {
    return FormatText(LOC_KEY_BOOST, ToLowerInvariant(boostName));
}

std::string GetBoostDescriptionLocKey(std::string_view boostName) {
    return FormatText(LOC_KEY_BOOST_DESCRIPTION, ToLowerInvariant(boostName));
}

std::string GetKeyBoostCloudSave(BoostType boostType) {
    return FormatText(KEY_BOOST_CLOUDSAVE, ToLowerInvariant(NameOf(boostType)));
}

}  // namespace vallum::StringConstants
