/*
 * Keeps the framework store's six typed pools in memory and moves them between JSON, a checksummed
 * file image and a Base64 copy in the settings store. Loading checks the image, parses its payload
 * into a separate model and only then takes over that model's pools; a damaged file sends control
 * on to LoadFromBackup. The setters put a record into one pool and raise isChanged, without which
 * Save does nothing. Save compares the new payload with the last one written, then writes the copy
 * first and the file second.
 */
#include "game/framework/XPlayerPrefsSaveModel.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "game/framework/FrameworkUtils.h"

namespace game {
namespace {

using engine::OrderedJson;

// Folding goes to upper case, which also decides where '_' sorts: it lies above 'Z', so "ab" comes
// before "a_". Bytes outside a to z pass unchanged, so accented letters keep their case.
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Floats go out in their shortest form that reads back to the same float ("0.1", not the
// double 0.10000000149011612); values without a number form go out as texts.
OrderedJson FloatToJson(float f) {
    // JSON has no number for these three values; FloatFromJson accepts the same spellings, case
    // included.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // to_chars adds no terminator, and strtod needs one.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// Reads both forms FloatToJson writes. Any other text or kind throws, which rejects the whole
// payload and not just this entry.
float FloatFromJson(const OrderedJson& j) {
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return NAN;
        if (s == "Infinity") return INFINITY;
        if (s == "-Infinity") return -INFINITY;
    }
    throw std::runtime_error("not a float: " + j.dump());
}

int32_t IntFromJson(const OrderedJson& j) {
    if (j.is_number_integer()) {
        // Unsigned values are tested as uint64 first: read as int64, 18446744073709551615 would
        // turn into -1 and pass the range test.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(INT32_MAX)) return static_cast<int32_t>(u);
        } else {
            auto v = j.get<int64_t>();
            if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
        }
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // A whole number written as a float is accepted, so 5.0 gives 5, while 5.5 and
        // 2147483648.0 fall through to the throw.
        if (d == std::trunc(d) && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int32_t>(d);
    }
    throw std::runtime_error("not an int32: " + j.dump());
}

// A record without a text Key takes the name of its JSON member. The pool entry is filed under the
// member name in either case.
std::string KeyOf(const OrderedJson& record, const std::string& memberName) {
    auto it = record.find("Key");
    return it != record.end() && it->is_string() ? it->get<std::string>() : memberName;
}

// Gives nullptr for a missing or null member, so the caller leaves the record's default in place.
// The pointer looks into record and must not outlive it.
const OrderedJson* Field(const OrderedJson& record, const char* name) {
    auto it = record.find(name);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

// --- records ---

OrderedJson ToJson(const UString& r) { return {{"Key", r.Key}, {"Value", r.Value}}; }
// The member names written here must match those the FromJson overload looks up, or the value
// would silently load as its default.
OrderedJson ToJson(const UFloat& r) { return {{"Key", r.Key}, {"Value", FloatToJson(r.Value)}}; }
OrderedJson ToJson(const UInteger& r) { return {{"Key", r.Key}, {"Value", r.Value}}; }
OrderedJson ToJson(const UBoolean& r) { return {{"Key", r.Key}, {"Value", r.Value}}; }
OrderedJson ToJson(const UVector2& r) {
    return {{"Key", r.Key}, {"ValueX", FloatToJson(r.ValueX)}, {"ValueY", FloatToJson(r.ValueY)}};
}
OrderedJson ToJson(const UVector3& r) {
    return {{"Key", r.Key},
            {"ValueX", FloatToJson(r.ValueX)},
            {"ValueY", FloatToJson(r.ValueY)},
            {"ValueZ", FloatToJson(r.ValueZ)}};
}

void FromJson(const OrderedJson& j, const std::string& name, UString& r) {
    r.Key = KeyOf(j, name);
    if (auto* v = Field(j, "Value")) r.Value = v->get<std::string>();
}
void FromJson(const OrderedJson& j, const std::string& name, UFloat& r) {
    r.Key = KeyOf(j, name);
    if (auto* v = Field(j, "Value")) r.Value = FloatFromJson(*v);
}
void FromJson(const OrderedJson& j, const std::string& name, UInteger& r) {
    r.Key = KeyOf(j, name);
    if (auto* v = Field(j, "Value")) r.Value = IntFromJson(*v);
}
void FromJson(const OrderedJson& j, const std::string& name, UBoolean& r) {
    r.Key = KeyOf(j, name);
    // get<bool> takes only true or false; a 0 or 1 here throws and rejects the payload.
    if (auto* v = Field(j, "Value")) r.Value = v->get<bool>();
}
void FromJson(const OrderedJson& j, const std::string& name, UVector2& r) {
    r.Key = KeyOf(j, name);
    if (auto* v = Field(j, "ValueX")) r.ValueX = FloatFromJson(*v);
    if (auto* v = Field(j, "ValueY")) r.ValueY = FloatFromJson(*v);
}
void FromJson(const OrderedJson& j, const std::string& name, UVector3& r) {
    r.Key = KeyOf(j, name);
    if (auto* v = Field(j, "ValueX")) r.ValueX = FloatFromJson(*v);
    if (auto* v = Field(j, "ValueY")) r.ValueY = FloatFromJson(*v);
    if (auto* v = Field(j, "ValueZ")) r.ValueZ = FloatFromJson(*v);
}

// Members follow the pool's sorted order, so the same entries give the same text however they were
// inserted. Save's byte comparison of payloads depends on this.
template <class R>
OrderedJson PoolToJson(const XPlayerPrefsSaveModel::Pool<R>& pool) {
    OrderedJson out = OrderedJson::object();
    for (auto& [key, record] : pool) out[key] = ToJson(record);
    return out;
}

// A missing or null pool is empty; any other kind of value is a damaged payload.
template <class R>
void PoolFromJson(const OrderedJson& j, const char* member, XPlayerPrefsSaveModel::Pool<R>& pool) {
    auto it = j.find(member);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw std::runtime_error(std::string(member) + " is not an object");
    for (auto& [name, value] : it->items()) {
        if (!value.is_object())
            throw std::runtime_error(std::string(member) + "." + name + " is not a record");
        // A fresh record for each member: a field missing here gets its default and not the
        // previous member's value.
        R record;
        FromJson(value, name, record);
        // The first spelling of a key stays the entry's name; a later one replaces the value.
        pool.insert_or_assign(name, std::move(record));
    }
}

// Shifts put the lowest byte first whatever the machine's own order: 258 goes out as 2, 1, 0, 0.
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Has no bounds check of its own: at + 3 must lie inside bytes. ReadImage tests for the 16 header
// bytes before it reads at 8 and 12.
int32_t GetInt32(std::string_view bytes, size_t at) {
    uint32_t u = 0;
    // The inner cast to uint8_t matters where char is signed: byte 0xFF would otherwise widen to
    // 0xFFFFFFFF and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

// Searches with find and not operator[], so asking for an unknown key adds no entry to the pool.
template <class Pool, class Fn>
auto Lookup(const Pool& pool, const std::string& key, Fn read, decltype(read(pool.begin()->second)) def) {
    auto it = pool.find(key);
    return it == pool.end() ? def : read(it->second);
}

// An existing entry keeps its old name but takes the new record: "Gold" followed by "gold" leaves
// one entry named "Gold" whose record carries the Key "gold".
template <class Pool, class R>
void Put(Pool& pool, const std::string& key, R record) {
    pool.insert_or_assign(key, std::move(record));
}

}  // namespace

// Two keys are one entry when neither is less. "Gold" and "GOLD" tie on all four characters and on
// length; "gold" is less than "gold_2" because it ends first after an equal start. Comparing as
// unsigned char puts bytes from 0x80 up after ASCII on every platform.
bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(FoldAscii(a[i]));
        auto cb = static_cast<unsigned char>(FoldAscii(b[i]));
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

// ---- values ----

int XPlayerPrefsSaveModel::GetInt(const std::string& key, int defaultValue) const {
    // Only the integer pool is searched: a key stored through SetString gives the default here,
    // with no conversion.
    return Lookup(
        intPool, key, [](const UInteger& r) { return r.Value; }, defaultValue);
}
std::string XPlayerPrefsSaveModel::GetString(const std::string& key, const std::string& defaultValue) const {
    return Lookup(
        strPool, key, [](const UString& r) { return r.Value; }, defaultValue);
}
bool XPlayerPrefsSaveModel::GetBool(const std::string& key, bool defaultValue) const {
    return Lookup(
        boolPool, key, [](const UBoolean& r) { return r.Value; }, defaultValue);
}
float XPlayerPrefsSaveModel::GetFloat(const std::string& key, float defaultValue) const {
    return Lookup(
        floatPool, key, [](const UFloat& r) { return r.Value; }, defaultValue);
}
engine::Vec2 XPlayerPrefsSaveModel::GetVector2(const std::string& key, engine::Vec2 defaultValue) const {
    return Lookup(
        vector2Pool, key, [](const UVector2& r) { return r.ToVector2(); }, defaultValue);
}
engine::Vec3 XPlayerPrefsSaveModel::GetVector3(const std::string& key, engine::Vec3 defaultValue) const {
    return Lookup(
        vector3Pool, key, [](const UVector3& r) { return r.ToVector3(); }, defaultValue);
}

// Replaces within the integer pool only; a text or float under the same key stays beside it. The
// flag goes up even for an equal value, and Save's payload comparison then spares the write.
void XPlayerPrefsSaveModel::SetInt(const std::string& key, int value) {
    Put(intPool, key, UInteger{key, value});
    isChanged = true;
}
void XPlayerPrefsSaveModel::SetString(const std::string& key, const std::string& value) {
    Put(strPool, key, UString{key, value});
    isChanged = true;
}
void XPlayerPrefsSaveModel::SetBool(const std::string& key, bool value) {
    Put(boolPool, key, UBoolean{key, value});
    isChanged = true;
}
void XPlayerPrefsSaveModel::SetFloat(const std::string& key, float value) {
    Put(floatPool, key, UFloat{key, value});
    isChanged = true;
}
void XPlayerPrefsSaveModel::SetVector2(const std::string& key, engine::Vec2 value) {
    Put(vector2Pool, key, UVector2{key, value.x, value.y});
    isChanged = true;
}
void XPlayerPrefsSaveModel::SetVector3(const std::string& key, engine::Vec3 value) {
    Put(vector3Pool, key, UVector3{key, value.x, value.y, value.z});
    isChanged = true;
}

// True when at least one pool has the key, so it does not tell which getter will find it.
bool XPlayerPrefsSaveModel::HasKey(const std::string& key) const {
    return boolPool.count(key) || strPool.count(key) || intPool.count(key) || floatPool.count(key) ||
           vector2Pool.count(key) || vector3Pool.count(key);
}

// One name may live in several pools, so it is erased from all six; a pool left out would keep
// HasKey true.
void XPlayerPrefsSaveModel::RemoveKey(const std::string& key) {
    boolPool.erase(key);
    strPool.erase(key);
    intPool.erase(key);
    floatPool.erase(key);
    vector2Pool.erase(key);
    vector3Pool.erase(key);
    isChanged = true;
}

// Empties memory only: the file and its copy keep the old entries until the next Save.
void XPlayerPrefsSaveModel::DeleteAll() {
    strPool.clear();
    floatPool.clear();
    intPool.clear();
    boolPool.clear();
    vector2Pool.clear();
    vector3Pool.clear();
    isChanged = true;
}

// Moves the pools alone. isChanged, lastCrc and lastPayload stay this model's own, so loading does
// not cancel the pending first write.
void XPlayerPrefsSaveModel::TakePools(XPlayerPrefsSaveModel&& other) {
    strPool = std::move(other.strPool);
    floatPool = std::move(other.floatPool);
    intPool = std::move(other.intPool);
    boolPool = std::move(other.boolPool);
    vector2Pool = std::move(other.vector2Pool);
    vector3Pool = std::move(other.vector3Pool);
}

// ---- JSON ----

void to_json(engine::OrderedJson& j, const XPlayerPrefsSaveModel& m) {
    j = OrderedJson::object();
    j["strPool"] = PoolToJson(m.strPool);
    j["floatPool"] = PoolToJson(m.floatPool);
    j["intPool"] = PoolToJson(m.intPool);
    j["boolPool"] = PoolToJson(m.boolPool);
    j["vector2Pool"] = PoolToJson(m.vector2Pool);
    j["vector3Pool"] = PoolToJson(m.vector3Pool);
    // Written but not read by from_json, so the flag in a file has no effect on the loaded model.
    // It still counts as part of the payload that Save compares.
    j["IsLoaded"] = m.isLoaded;
}

// Fills the pools one after another, so a throw midway leaves m partly filled; m should be a model
// that can be thrown away.
void from_json(const engine::OrderedJson& j, XPlayerPrefsSaveModel& m) {
    if (!j.is_object()) throw std::runtime_error("the payload is not an object");
    PoolFromJson(j, "strPool", m.strPool);
    PoolFromJson(j, "floatPool", m.floatPool);
    PoolFromJson(j, "intPool", m.intPool);
    PoolFromJson(j, "boolPool", m.boolPool);
    PoolFromJson(j, "vector2Pool", m.vector2Pool);
    PoolFromJson(j, "vector3Pool", m.vector3Pool);
}

// ---- the file image ----

std::vector<uint8_t> XPlayerPrefsSaveModel::BuildImage(int32_t crc, std::string_view payload) {
    std::vector<uint8_t> out;
    // A payload of 100 bytes gives an image of 116: the magics at 0 to 7, the CRC at 8, the length
    // at 12 and the payload from 16. ReadImage relies on the same offsets.
    out.reserve(kHeaderSize + payload.size());
    for (char c : std::string_view("SAVEDATA")) out.push_back(static_cast<uint8_t>(c));
    PutInt32(out, crc);
    PutInt32(out, static_cast<int32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// The size test comes first because it keeps the header reads inside the image and the later
// subtraction from wrapping below zero. On false, payload is left untouched.
bool XPlayerPrefsSaveModel::ReadImage(std::string_view image, std::string& payload) {
    if (image.size() < kHeaderSize) return false;
    if (image.substr(0, 4) != "SAVE" || image.substr(4, 4) != "DATA") return false;
    const int32_t crc = GetInt32(image, 8);
    const int32_t length = GetInt32(image, 12);
    // A length that does not fit the image is damage, not something to read past.
    if (length < 0 || static_cast<size_t>(length) > image.size() - kHeaderSize) return false;
    // Bytes after the stated length are ignored: in a 30 byte image with length 10, the body is 16
    // to 25 and the last 4 are not checked.
    std::string_view body = image.substr(kHeaderSize, static_cast<size_t>(length));
    if (static_cast<int32_t>(engine::Crypto::Crc32(body)) != crc) return false;
    payload.assign(body);
    return true;
}

// ---- load and save ----

void XPlayerPrefsSaveModel::LoadFromData(const std::string& path, const std::string& fileName) {
    // The first save of each run writes, whatever the model holds.
    isChanged = true;
    const std::string file = engine::Files::Join(path, fileName);
    // Without a file the pools stay as they are, and the backup copy is not consulted.
    if (!engine::Files::Exists(file)) return;
    try {
        auto bytes = engine::Files::ReadBytes(file);
        if (!bytes) throw std::runtime_error("cannot read " + file);
        std::string_view image(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::string payload;
        if (!ReadImage(image, payload)) {
            engine::Log::Error(fileName + " is damaged; restoring its backup copy");
            isLoaded = true;
            LoadFromBackup(path, fileName);
            return;
        }
        // Parsed into a model of its own, so a bad record met halfway leaves this store's pools as
        // they were.
        auto model = FrameworkUtils::JsonDeserialize<XPlayerPrefsSaveModel>(payload);
        if (!model) throw std::runtime_error(fileName + " holds no store");
        TakePools(std::move(*model));
    } catch (const std::exception& e) {
        // Read and parse failures lead to the backup just as a bad image does: a matching CRC does
        // not prove that the records have the right kinds.
        engine::Log::Error(e.what());
        isLoaded = true;
        LoadFromBackup(path, fileName);
    }
}

void XPlayerPrefsSaveModel::LoadFromBackup(const std::string& path, const std::string& fileName) {
    // After a restore the file on disk is still the damaged one; the raised flag lets the next
    // Save replace it.
    isChanged = true;
    try {
        const std::string text =
            engine::SettingsStore::GetString(fileName + std::string(BK_SUFFIX), std::string(kBackupDefault));
        if (text.empty()) return;
        auto image = engine::Crypto::Base64Decode(text);
        std::string payload;
        if (!image || image->size() < kHeaderSize || !ReadImage(*image, payload)) {
            // Nothing sound to restore: both originals are kept before the next save replaces them.
            engine::Log::Error("The backup copy of " + fileName + " is missing or damaged too; the store starts empty");
            const std::string file = engine::Files::Join(path, fileName);
            if (engine::Files::Exists(file)) engine::Files::MoveAside(file, "and its backup copy are damaged");
            // An absent copy also reaches this branch, through its short default text, and that
            // default must not be stored as an unreadable copy.
            if (text != kBackupDefault) {
                const std::string key = fileName + std::string(BK_SUFFIX);
                engine::SettingsStore::SetString(key + "_unreadable", text);
                engine::Log::Error("The damaged backup copy of " + fileName + " is kept under \"" + key +
                                   "_unreadable\"");
            }
            isLoaded = true;
            return;
        }
        auto model = FrameworkUtils::JsonDeserialize<XPlayerPrefsSaveModel>(payload);
        if (!model) return;
        TakePools(std::move(*model));
        engine::Log::Info(fileName + " restored from its backup copy");
    } catch (...) {
        // The store keeps what it holds (empty pools).
    }
}

void XPlayerPrefsSaveModel::Save(const std::string& path, const std::string& fileName,
                                 const std::function<void()>& onComplete) {
    // Returns without calling onComplete when nothing changed or a write is under way.
    if (!isChanged || inFSWrite) return;
    // isChanged stays raised while waiting, or the repeated call would stop at the test above. The
    // queued action holds this, so the model must still exist when it runs.
    if (engine::SettingsStore::InTransaction()) {
        // The backup copy must be committed before the file is replaced: wait for the action.
        engine::SettingsStore::AfterTransaction([this, path, fileName, onComplete] { Save(path, fileName, onComplete); });
        return;
    }
    // Lowered before the payload is built, so a change made during the write raises it again and
    // is not lost.
    isChanged = false;
    savePath = path;
    saveName = fileName;
    inFSWrite = true;
    try {
        std::string payload = FrameworkUtils::JsonSerialize(*this, false);
        const auto crc = static_cast<int32_t>(engine::Crypto::Crc32(payload));
        // Catches changes that cancel out: a value set from 1 to 2 and back gives the payload last
        // written. The CRC is a cheap first test before the full comparison.
        if (crc == lastCrc && payload == lastPayload) {
            inFSWrite = false;
            if (onComplete) onComplete();
            return;
        }
        chunkdata = BuildImage(crc, payload);
        if (!engine::Files::CreateDirectory(path)) throw std::runtime_error("cannot create " + path);
        // The copy first: a file cut off while being written is then replaced by it.
        engine::SettingsStore::SetString(fileName + std::string(BK_SUFFIX),
                                         engine::Crypto::Base64Encode(std::span<const uint8_t>(chunkdata)));
        engine::SettingsStore::Save();
        const std::string file = engine::Files::Join(path, fileName);
        std::string_view bytes(reinterpret_cast<const char*>(chunkdata.data()), chunkdata.size());
        if (!engine::Files::WriteAtomic(file, bytes)) throw std::runtime_error("cannot write " + file);
        // Recorded only once the file is in place, so a retry after a failed write is not taken
        // for an unchanged payload.
        lastCrc = crc;
        lastPayload = std::move(payload);
        // Cleared before the callback, so onComplete may itself change the store and save again.
        inFSWrite = false;
        if (onComplete) onComplete();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        isChanged = true;
        inFSWrite = false;
    }
}

}  // namespace game
