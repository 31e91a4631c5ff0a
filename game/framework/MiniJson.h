#pragma once
#include <string_view>

#include "engine/platform/Json.h"

namespace game {

// The small general JSON reader: a tree of objects, arrays, texts, numbers, bools and nulls.
class MiniJson {
public:
    // Null for malformed text.
    static engine::OrderedJson JsonDecode(std::string_view text);
};

}  // namespace game
