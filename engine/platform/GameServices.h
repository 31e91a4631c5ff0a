#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The platform's game services: sign-in, review prompt and share sheet. A stand-in that
// answers at once as scripted and records what was asked.
class GameServices {
public:
    // Answers the callback with the scripted result (success unless scripted to fail), at
    // once, or when CompleteAuthentication is called while answers are held.
    static void Authenticate(std::function<void(bool)> callback = {});
    static bool IsAuthenticated();
    static void SignOut();
    // The signed-in player's id; "" while not signed in. On the desktop it is "desktop-" and
    // an id of this installation, kept in the data folder beside the device id.
    static std::string PlayerId();

    static void SetAuthenticationResult(bool succeeds);
    static void SetHoldAuthentication(bool hold);
    static void CompleteAuthentication();  // answers every held request
    static int AuthenticateCalls();
    static void SetPlayerId(const std::string& id);  // "" for the installation's own id

    // The callback gets true: the prompt was shown.
    static void RequestReview(std::function<void(bool)> callback = {});
    static int ReviewRequests();

    struct ShareRecord {
        std::string text, imagePath;
    };
    static void Share(const std::string& text, const std::string& imagePath = "");
    static const std::vector<ShareRecord>& Shares();

    // Script and records back to the defaults.
    static void Reset();
};

}  // namespace engine
