/*
 * Keeps one lazily made set of notice texts that starts from built-in defaults and can be
 * overwritten key by key from a text map. getInstance creates the object on first use and at that
 * moment registers a reset that drops it and restores the bundle id. CountTimeService reads the
 * texts each time it builds a notice, so a replacement shows from the next notice on.
 */
#include "game/agekit/CommonConfig.h"

#include <memory>
#include <utility>

#include "engine/core/ProcessState.h"

namespace agekit {

std::string CommonConfig::bundleId = CommonConfig::kDefaultBundleId;

namespace {
std::unique_ptr<CommonConfig>& Slot() {
    static std::unique_ptr<CommonConfig> instance;
    return instance;
}
}  // namespace

CommonConfig& CommonConfig::getInstance() {
    auto& slot = Slot();
    if (!slot) {
        // Replacements last one run: a restart starts from the defaults again.
        engine::ProcessState::Register("agekit.CommonConfig", [] {
            // This destroys the object, so a reference from getInstance must not be kept across a
            // restart.
            Slot().reset();
            bundleId = kDefaultBundleId;
        });
        slot.reset(new CommonConfig());
    }
    return *slot;
}

// strictRemainMessage carries the marker #分钟#, which showCountTimePop replaces with the minutes
// left; a replacement text without the marker is shown with no minutes filled in.
CommonConfig::CommonConfig()
    : mentionMessage(
          "根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》以及《国家新闻出版署关于进一步严格管理"
          "切实防止未成年人沉迷网络游戏的通知》。"),
      unidentifyMessage(
          "您当前为未实名账号。根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》以及《国家新闻出版"
          "署关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》），需要登记实名信息后才可进行游戏。"),
      strictLoginMessage(
          "您当前为未成年账号。未成年人用户仅可周五、周六、周日和法定节假日每日20时至21时体验游戏，其他时间段"
          "禁用，请合理安排游戏时间，做适当身体活动。"),
      denyLoginMessage("您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。"),
      strictRemainMessage("您当前为未成年账号，距离健康保护时间还剩余#分钟#，请注意适当休息。"),
      strictLimitMessage("您已处于禁用时间段，系统将强制下线休息，请合理安排游戏时间，注意休息。"),
      payLimitUnidentify("非实名用户不能充值。"),
      payLimitDay8("未满8岁的用户不能充值。"),
      payLimitDay15(
          "8岁以上未满16岁的用户，单次充值金额不得超过50元人民币，每月充值金额累计不得超过200元人民币，请合理"
          "消费。"),
      payLimitDay17(
          "16岁以上未满18岁的用户，单次充值金额不得超过100元人民币，每月充值金额累计不得超过400元人民币，请合"
          "理消费。"),
      payLimitMonth15("8岁以上未满16岁的用户，每月充值金额累计不得超过200元人民币，您已超额，请合理消费。"),
      payLimitMonth17("16岁以上未满18岁的用户，每月充值金额累计不得超过400元人民币，您已超额，请合理消费。"),
      mentionTitle("温馨提示"),
      mentionTitle2("健康游戏提示") {}

void CommonConfig::updateFromMaps(const TextMap* map) {
    if (!map) return;
    // Pairs each key with a member pointer. A new text needs a line here and, to come from the
    // server, its key in HttpService::getMessages, which does not list the two titles. The
    // switches are not in the table, so a map cannot change them.
    const std::pair<const char*, std::string CommonConfig::*> fields[] = {
        {"mentionMessage", &CommonConfig::mentionMessage},
        {"unidentifyMessage", &CommonConfig::unidentifyMessage},
        {"strictLoginMessage", &CommonConfig::strictLoginMessage},
        {"denyLoginMessage", &CommonConfig::denyLoginMessage},
        {"strictRemainMessage", &CommonConfig::strictRemainMessage},
        {"strictLimitMessage", &CommonConfig::strictLimitMessage},
        {"payLimitUnidentify", &CommonConfig::payLimitUnidentify},
        {"payLimitDay8", &CommonConfig::payLimitDay8},
        {"payLimitDay15", &CommonConfig::payLimitDay15},
        {"payLimitDay17", &CommonConfig::payLimitDay17},
        {"payLimitMonth15", &CommonConfig::payLimitMonth15},
        {"payLimitMonth17", &CommonConfig::payLimitMonth17},
        {"mentionTitle", &CommonConfig::mentionTitle},
        {"mentionTitle2", &CommonConfig::mentionTitle2},
    };
    for (auto& [key, field] : fields)
        if (auto* v = FindText(*map, key)) this->*field = *v;
}

}  // namespace agekit
