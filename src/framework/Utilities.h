/*
 * Small stateless helpers for hashing, package lookup and comparing sequences.
 */
#pragma once

#include <algorithm>
#include <string>

namespace vallum {

struct MD5Utils {
    static std::string GetMD5StringHash(std::string_view input);
};

struct AndroidUtils {
    static bool CheckPackageAppIsPresent(const std::string& package);
};

struct AssertionUtils {
    template <class Elements>
    static bool CheckArrayEquality(const Elements& firstArray, const Elements& secondArray) {
        // Order and length both count: {1, 2} equals neither {2, 1} nor {1, 2, 3}.
        return std::ranges::equal(firstArray, secondArray);
    }
};

}  // namespace vallum
