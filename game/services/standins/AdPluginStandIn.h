#pragma once
#include <string>

namespace game {

// The desktop stand-in of the maker's ad plug-in. A show plays for a while (2 s of game or
// wall time by default, whichever passes first) and then answers "CVADOstrelMgr" the way the
// plug-in does. The answer of the next rewarded videos can be scripted, one per show, in
// order; interstitials always fill. A new show takes the screen: the play before it ends
// without an answer.
class AdPluginStandIn {
public:
    enum class Answer {
        Fill,    // shown; completed and closed after the play
        Fail,    // the show failed
        NoFill,  // no ad to show: a failure answer with "no fill"
        Never,   // no answer at all
        Twice,   // as Fill, but the close answer comes twice
    };

    static constexpr double kDefaultPlaySeconds = 2.0;

    // Idempotent; also installs the frame hook and the host command
    // "plugin ads next fill|fail|nofill|never|twice" (and "plugin ads duration SECONDS").
    static void Register();

    static void ScriptNext(Answer answer);
    // "fill", "fail", "nofill", "never", "twice".
    static bool ParseAnswer(const std::string& text, Answer& out);
    static void SetPlayDuration(double seconds);

    // What the plug-in was asked, for tests and scripted runs.
    static bool BannerShown();
    static int BannerGravity();  // 0 until set
    static int InitializeCalls();
    static bool Playing();
    static int ScriptedLeft();

    // Script, records and play back to the start.
    static void Reset();
};

}  // namespace game
