/*
 * Declares the notices an ad show can send, from success or failure through completion and click
 * to close; all five are pure virtual, so a listener has to define each one.
 */
#pragma once
#include <string>

namespace game {

// The ad plug-in's answers about one show.
class ICVADSDKCallback {
public:
    virtual ~ICVADSDKCallback() = default;
    virtual void onShowSuccessCallback(const std::string& pStr) = 0;
    virtual void onShowFailedCallback(const std::string& pStr) = 0;
    virtual void onADCompleteCallback(const std::string& pStr) = 0;
    virtual void onADClickCallback(const std::string& pStr) = 0;
    virtual void onADCloseCallback(const std::string& pStr) = 0;
};

}  // namespace game
