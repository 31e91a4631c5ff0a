/*
 * Wraps the ordered parser; callers cannot tell malformed text from a literal null.
 */
#include "game/framework/MiniJson.h"

namespace game {

engine::OrderedJson MiniJson::JsonDecode(std::string_view text) {
    auto tree = engine::ParseOrderedJson(text);
    return tree ? std::move(*tree) : engine::OrderedJson();
}

}  // namespace game
