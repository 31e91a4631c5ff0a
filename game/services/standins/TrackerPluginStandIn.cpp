/*
 * Answers the analytics SDK's bridge calls by turning them into JSON lines on disk. Register puts
 * a table of static functions under the SDK's class name. Most of them build a record with Line,
 * add their arguments and hand it to Append, which rotates the log when needed and writes. Orders
 * take a longer path: createOrder returns a bridge object that holds its data as JSON text,
 * addItem on that object extends the text, and placeOrder or payOrder copies it into a log line.
 * ReadLog and ReadEvents parse the same files back, so the log on disk is the state they share.
 */
#include "game/services/standins/TrackerPluginStandIn.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/storage/Files.h"
#include "game/services/CorvanesTrackerTD.h"

namespace game {

using engine::BridgeArg;
using engine::BridgeArgs;
using engine::BridgeObject;
using engine::BridgeType;
using engine::BridgeValue;
using engine::OrderedJson;

namespace {

constexpr BridgeType O = BridgeType::Object;
constexpr BridgeType T = BridgeType::String;
constexpr BridgeType I = BridgeType::Int;

OrderedJson Line(const char* call) {
    OrderedJson j = OrderedJson::object();
    j["call"] = call;
    j["time"] = engine::Clock::UnixMillis() / 1000;
    return j;
}

// The size check counts the new line before it is written: with 1048500 bytes in the log and a 100
// byte line the sum is 1048600, above the limit of 1048576, so the old log moves away first. A sum
// of exactly 1048576 still fits. When the log does not exist yet, file_size sets ec and rotation
// is skipped. A failed move is reported, and the line still goes to the old file.
void Append(const OrderedJson& line) {
    const std::string path = TrackerPluginStandIn::LogPath();
    const std::string text = engine::DumpJson(line) + '\n';
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A long-played game must not fill the disk: one previous file is kept.
    if (!ec && size + text.size() > TrackerPluginStandIn::kMaxLogBytes &&
        !engine::Files::Move(path, TrackerPluginStandIn::PreviousLogPath()))
        engine::Log::Error("analytics: could not rotate " + path);
    // Binary mode keeps the newline a single byte on each platform, so the size reckoned above
    // matches what lands on disk. Append mode creates the file again after a move.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    // Flushing before the test brings a failed write into the stream state; otherwise it could
    // stay in the buffer until the destructor, where nobody would see it.
    out.flush();
    if (!out) engine::Log::Error("analytics: could not write " + path);
}

// A nullable text argument.
std::optional<std::string> Text(const BridgeArgs& a, size_t i) {
    // An absent or non-text argument gives nullopt while an empty string stays a value, so onEvent
    // can tell "no label" from an empty one.
    if (i < a.size() && std::holds_alternative<std::string>(a[i])) return std::get<std::string>(a[i]);
    return std::nullopt;
}

// Gives JSON null for a value that is no object, a null reference, an object without a text "json"
// field, or text that does not parse. The log line is still written then, with "order": null.
OrderedJson OrderOf(const BridgeValue& v) {
    if (!std::holds_alternative<engine::BridgeObjectRef>(v) || !std::get<engine::BridgeObjectRef>(v))
        return nullptr;
    auto& obj = *std::get<engine::BridgeObjectRef>(v);
    auto it = obj.fields.find("json");
    if (it == obj.fields.end() || !std::holds_alternative<std::string>(it->second)) return nullptr;
    auto j = engine::ParseOrderedJson(std::get<std::string>(it->second));
    return j ? *j : OrderedJson(nullptr);
}

// The order's whole state is the JSON text in its "json" field, which OrderOf reads later. The
// total is stored as given and is not worked out from the items.
engine::BridgeObjectRef MakeOrder(const std::string& id, int total, const std::string& currency) {
    auto obj = std::make_shared<BridgeObject>();
    obj->className = std::string(CorvanesTrackerTD::SDK_CLASS) + "$Order";
    OrderedJson j = OrderedJson::object();
    j["id"] = id;
    j["total"] = total;
    j["currency"] = currency;
    j["items"] = OrderedJson::array();
    obj->fields["json"] = engine::DumpJson(j);
    obj->signatures["addItem"] = {T, T, T, I, I};
    // Parses the text, appends one item and writes the text back, so items keep the order in which
    // they were added. If the text does not parse, the order is left as it is.
    obj->methods["addItem"] = [](BridgeObject& self, const BridgeArgs& a) -> BridgeValue {
        auto j = engine::ParseOrderedJson(std::get<std::string>(self.fields["json"]));
        if (!j) return {};
        OrderedJson item = OrderedJson::object();
        item["id"] = BridgeArg<std::string>(a, 0);
        item["category"] = BridgeArg<std::string>(a, 1);
        item["name"] = BridgeArg<std::string>(a, 2);
        item["unitPrice"] = BridgeArg<int>(a, 3);
        item["amount"] = BridgeArg<int>(a, 4);
        (*j)["items"].push_back(std::move(item));
        self.fields["json"] = engine::DumpJson(*j);
        return {};
    };
    return obj;
}

void Static(engine::BridgeClass& cls, const std::string& name, engine::BridgeSignature sig,
            engine::BridgeStatic fn) {
    cls.signatures[name] = std::move(sig);
    cls.statics[name] = std::move(fn);
}

engine::BridgeClass SdkClass() {
    engine::BridgeClass cls;
    Static(cls, "setExceptionReportEnabled", {BridgeType::Bool}, [](const BridgeArgs& a) -> BridgeValue {
        auto j = Line("setExceptionReportEnabled");
        j["enabled"] = BridgeArg<bool>(a, 0);
        Append(j);
        return {};
    });
    Static(cls, "startSession", {O, T, T}, [](const BridgeArgs& a) -> BridgeValue {
        auto j = Line("startSession");
        j["appId"] = BridgeArg<std::string>(a, 1);
        j["channelId"] = BridgeArg<std::string>(a, 2);
        Append(j);
        return {};
    });
    Static(cls, "registerAccount", {T, T, T}, [](const BridgeArgs& a) -> BridgeValue {
        auto j = Line("registerAccount");
        j["account"] = BridgeArg<std::string>(a, 0);
        j["type"] = BridgeArg<std::string>(a, 1);
        j["name"] = BridgeArg<std::string>(a, 2);
        Append(j);
        return {};
    });
    // Parameters that parse are nested as JSON, others are kept as plain text: {"lv":3} is logged
    // as an object, lv=3 as the string itself. A null label or null parameters leave their key
    // out.
    Static(cls, "onEvent", {T, T, T}, [](const BridgeArgs& a) -> BridgeValue {
        auto j = Line("onEvent");
        j["event"] = BridgeArg<std::string>(a, 0);
        if (auto label = Text(a, 1)) j["label"] = *label;
        if (auto params = Text(a, 2)) {
            auto p = engine::ParseOrderedJson(*params);
            j["params"] = p ? *p : OrderedJson(*params);
        }
        Append(j);
        return {};
    });
    // Writes no log line; the order shows up in the log once it is passed to placeOrder or
    // payOrder.
    Static(cls, "createOrder", {T, I, T}, [](const BridgeArgs& a) -> BridgeValue {
        return MakeOrder(BridgeArg<std::string>(a, 0), BridgeArg<int>(a, 1), BridgeArg<std::string>(a, 2));
    });
    Static(cls, "placeOrder", {T, O}, [](const BridgeArgs& a) -> BridgeValue {
        auto j = Line("placeOrder");
        j["account"] = BridgeArg<std::string>(a, 0);
        // Copies the order as it stands now. Items added afterwards do not change this line, but a
        // later payOrder line will show them.
        j["order"] = OrderOf(a[1]);
        Append(j);
        return {};
    });
    Static(cls, "payOrder", {T, T, O}, [](const BridgeArgs& a) -> BridgeValue {
        auto j = Line("payOrder");
        j["account"] = BridgeArg<std::string>(a, 0);
        j["paymentMethod"] = BridgeArg<std::string>(a, 1);
        j["order"] = OrderOf(a[2]);
        Append(j);
        return {};
    });
    return cls;
}

}  // namespace

// A class already registered under this name is kept, whoever registered it.
void TrackerPluginStandIn::Register() {
    if (!engine::AndroidBridge::Has(CorvanesTrackerTD::SDK_CLASS))
        engine::AndroidBridge::RegisterClass(CorvanesTrackerTD::SDK_CLASS, SdkClass());
}

std::string TrackerPluginStandIn::LogPath() {
    return engine::Files::Join(engine::Files::DataDirectory(), LOG_FILE);
}

std::string TrackerPluginStandIn::PreviousLogPath() { return LogPath() + ".1"; }

std::vector<OrderedJson> TrackerPluginStandIn::ReadLog() {
    std::vector<OrderedJson> out;
    // The previous log holds the older lines, so reading it first keeps the result in time order.
    // A file that cannot be read is passed over.
    for (const std::string& path : {PreviousLogPath(), LogPath()}) {
        auto text = engine::Files::ReadText(path);
        if (!text) continue;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line))
            if (auto j = engine::ParseOrderedJson(line)) out.push_back(std::move(*j));
    }
    return out;
}

std::vector<OrderedJson> TrackerPluginStandIn::ReadEvents() {
    std::vector<OrderedJson> out;
    for (auto& j : ReadLog())
        if (j.value("call", "") == "onEvent") out.push_back(j);
    return out;
}

}  // namespace game
