#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace game {

// JSON through the general serializer (nlohmann, member order kept): a type takes part
// through its to_json / from_json on engine::OrderedJson.
class FrameworkUtils {
public:
    template <class T>
    static std::string JsonSerialize(const T& object, bool isIntend) {
        engine::OrderedJson j = object;
        return j.dump(isIntend ? 2 : -1, ' ', false, engine::OrderedJson::error_handler_t::replace);
    }

    // Byte-order marks at either end are dropped. An empty text or JSON null gives nullopt;
    // malformed or too deeply nested text throws the serializer's error to the caller.
    template <class T>
    static std::optional<T> JsonDeserialize(std::string_view text) {
        text = TrimByteOrderMarks(text);
        if (text.empty()) return std::nullopt;
        std::string error;
        auto j = engine::ParseOrderedJson(text, &error);
        if (!j) throw std::runtime_error(error);
        if (j->is_null()) return std::nullopt;
        return j->template get<T>();
    }

    // Base64 of the compact JSON; "" when anything fails.
    template <class T>
    static std::string JsonSerializeWithBase64(const T& object) {
        try {
            return EncodeBase64(JsonSerialize(object, false));
        } catch (...) {
            return "";
        }
    }

    // nullopt when anything fails.
    template <class T>
    static std::optional<T> JsonDeserializeWithBase64(std::string_view text) {
        try {
            auto json = DecodeBase64(TrimByteOrderMarks(text));
            if (!json) return std::nullopt;
            return JsonDeserialize<T>(*json);
        } catch (...) {
            return std::nullopt;
        }
    }

    // The player's id under "player-uuid", made and stored on first use.
    static std::string GetRandomUserId();

    static std::string_view TrimByteOrderMarks(std::string_view text);

private:
    static std::string EncodeBase64(std::string_view bytes);
    static std::optional<std::string> DecodeBase64(std::string_view text);
};

}  // namespace game
