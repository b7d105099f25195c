#pragma once

#include <filesystem>

namespace vallum {

/// Lays a JSON object of keys and values over the store. Whole numbers become ints, other numbers floats, and a list
/// one key for each element: `"heroLevel_": [5, 1]` sets "heroLevel_0" and "heroLevel_1". Null deletes a key.
/// The member "extends" names a file of the same folder that is applied first.
void ApplyPreparedSave(const std::filesystem::path& file);

}  // namespace vallum
