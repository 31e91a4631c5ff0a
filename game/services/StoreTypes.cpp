/*
 * Holds the built-in catalogue and the parsers that turn JSON into prices and purchase details.
 * Data builds the catalogue on first use, and the lookups, IsNoncosumable and UpdatePrice then
 * work on that one shared vector. New prices take two steps: ParseJsonData turns the text into a
 * map keyed by product id, and UpdatePrice copies the matching entries into the catalogue.
 */
#include "game/services/StoreTypes.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Json.h"

namespace game {

using engine::Log;

namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::vector<IAPProdcutItem> Catalogue() {
    struct Row {
        E_ITEMIAPType type;
        const char *icon, *id, *name, *price;
    };
    const Row rows[] = {
        {E_ITEMIAPType::item1, "item1", GameProducts::item1, "오브 100개", "0.99"},
        {E_ITEMIAPType::item2, "item2", GameProducts::item2, "오브 600개", "2.99"},
        {E_ITEMIAPType::item3, "item3", GameProducts::item3, "오브 1200개", "4.99"},
        {E_ITEMIAPType::item4, "item4", GameProducts::item4, "오브 4000개", "9.99"},
        {E_ITEMIAPType::item5, "item5", GameProducts::item5, "오브 7600개", "19.99"},
        {E_ITEMIAPType::item6, "item6", GameProducts::item6, "오브 7600개", "19.99"},
    };
    std::vector<IAPProdcutItem> out;
    for (auto& r : rows) {
        IAPProdcutItem it;
        it.GameIAPType = r.type;
        it.IconPath = r.icon;
        it.PurchaseID = r.id;
        it.IsConsumable = true;
        it.ItemName = it.ItemDesc = r.name;
        // Both prices start as the same bare figure, such as "0.99", and the currency starts as a
        // sign rather than a code. GetCurrencyTag maps that sign to itself, because it answers "$"
        // for whatever it does not recognise.
        it.Price = it.LocalizedPrice = r.price;
        it.CurrencyType = "$";
        out.push_back(std::move(it));
    }
    return out;
}

}  // namespace

std::vector<IAPProdcutItem>& IAPProductstTable::Data() {
    // The initialiser runs once, on the first call, so the reset function is registered a single
    // time. That function replaces the vector's contents, so a pointer obtained from GetItem must
    // not be kept across it.
    static std::vector<IAPProdcutItem> data = [] {
        // Prices taken from a price table belong to the run.
        engine::ProcessState::Register("game.IAPProductstTable", [] { Data() = Catalogue(); });
        return Catalogue();
    }();
    return data;
}

IAPProdcutItem* IAPProductstTable::GetItem(E_ITEMIAPType type) {
    for (auto& it : Data())
        if (it.GameIAPType == type) return &it;
    return nullptr;
}

IAPProdcutItem* IAPProductstTable::GetItem(const std::string& key) {
    const std::string k = Lower(key);
    for (auto& it : Data())
        if (Lower(it.PurchaseID) == k) return &it;
    return nullptr;
}

void IAPProductstTable::UpdatePrice(const std::map<std::string, GProductPrice>& priceTable) {
    for (auto& it : Data()) {
        // The match is exact and case-sensitive, unlike GetItem, and uses the map's key rather
        // than the entry's ProductID. Rows absent from the table keep the price they have.
        auto p = priceTable.find(it.PurchaseID);
        if (p == priceTable.end()) continue;
        it.Price = p->second.Price;
        it.LocalizedPrice = p->second.LocalizedPrice;
        it.CurrencyType = p->second.CurrencyType;
    }
}

std::string IAPProductstTable::GetCurrencyTag(const std::string& code) {
    std::string c = code;
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (c == "CNY" || c == "JPY") return "￥";
    if (c == "KOR") return "₩";
    if (c == "EUR") return "€";
    return "$";
}

bool GameProducts::IsNoncosumable(const std::string& id) {
    for (auto& it : IAPProductstTable::Data())
        if (it.PurchaseID == id) return !it.IsConsumable;
    // An unknown id gets the same answer as a consumable one, so false does not prove that the
    // product exists.
    return false;
}

// One id serves as name and description too, and is therefore copied instead of moved. A
// subscription counts as not consumable, the same as NonConsumable.
GameStoreProduct::GameStoreProduct(std::string id, E_GameStoreConsumable kind)
    : ProductID(id), ProductName(id), ProductDesc(id), Consumable(kind == E_GameStoreConsumable::Consumable) {}

GameStoreProduct::GameStoreProduct(std::string id, std::string name, std::string desc, E_GameStoreConsumable kind)
    : ProductID(std::move(id)),
      ProductName(std::move(name)),
      ProductDesc(std::move(desc)),
      Consumable(kind == E_GameStoreConsumable::Consumable) {}

GProductPrice::GProductPrice(std::string productId, std::string price, std::string currencyType)
    : ProductID(std::move(productId)), Price(price), LocalizedPrice(price), CurrencyType(std::move(currencyType)) {}

GProductPrice GProductPrice::GetDefaultPrice() { return GProductPrice("null", "0", "CNY"); }

std::map<std::string, GProductPrice> GProductPrice::ParseJsonData(const std::string& text) {
    std::map<std::string, GProductPrice> out;
    std::string error;
    auto j = engine::ParseJson(text, &error);
    if (!j || !j->is_object()) {
        Log::Error("GProductPrice.ParseJsonData: " + (j ? std::string("not an object") : error));
        return out;
    }
    for (auto& [id, v] : j->items()) {
        // An entry that is not an object is passed over and the rest are kept: of {"a": {...},
        // "b": 5} only "a" reaches the table.
        if (!v.is_object()) continue;
        GProductPrice p;
        p.ProductID = engine::JsonGetString(v, "ProductID");
        p.Price = engine::JsonGetString(v, "Price");
        p.LocalizedPrice = engine::JsonGetString(v, "LocalizedPrice");
        p.CurrencyType = engine::JsonGetString(v, "CurrencyType");
        out[id] = std::move(p);
    }
    return out;
}

RawPurchaseDetailInfo::RawPurchaseDetailInfo(const std::string& json) {
    // Empty, unreadable or non-object text leaves the fields empty and reports nothing to the
    // caller, who has to look at the fields to tell whether details were found.
    if (json.empty()) return;
    auto j = engine::ParseJson(json);
    if (!j || !j->is_object()) return;
    auto get = [&](const std::string& k) { return engine::JsonGetString(*j, k); };
    ChannelId = get(KEY_ChannelId);
    ProductId = get(KEY_ProductId);
    CpOrderNumber = get(KEY_CpOrderNumber);
    ChannelRawPrice = get(KEY_ChannelRawPrice);
    ChannelRawCurrency = get(KEY_ChannelRawCurrency);
    ChannelRawTransaction = get(KEY_ChannelRawTransaction);
    ChannelRawSku = get(KEY_ChannelRawSku);
    ChannelRawPurchaseData = get(KEY_ChannelRawPurchaseData);
    ChannelRawSignature = get(KEY_ChannelRawSignature);
}

}  // namespace game
