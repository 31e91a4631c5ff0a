#pragma once
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/services/CorvanesTrackerTemplate.h"

namespace game {

// The tracker fan-out: every operation goes to each registered tracker in turn.
class AddonBroadcast : public CorvanesTrackerTemplate {
public:
    std::vector<std::unique_ptr<CorvanesTrackerTemplate>> addons;

    void Init() override;
    // The first tracker's, or the default when none is registered.
    std::string GetChannelID() override;
    void SetChargeRecordEnabled(bool value) override;
    void RecordUser() override;
    void RecordServer(const std::string& serverName) override;
    void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId, float price,
                                 const std::string& currencyType, const std::string& paymentMethod) override;
    void OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId, float price,
                                 const std::string& currencyType, const std::string& paymentMethod) override;
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseSuccessOnly(const std::string& orderId, const std::string& productId, float price,
                                     const std::string& currencyType,
                                     const std::string& paymentMethod) override;
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
    // Logs the name once, then forwards.
    void OnRecordEvent(const std::string& EventName) override;

    // A tracker type is registered at most once.
    template <class T>
    void RegisterAddon() {
        for (auto& a : addons)
            if (a && typeid(*a) == typeid(T)) return;
        addons.push_back(std::make_unique<T>());
    }

private:
    template <class Fn>
    void ForEach(Fn&& fn);
};

}  // namespace game
