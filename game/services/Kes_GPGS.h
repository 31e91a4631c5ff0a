#pragma once
#include <functional>
#include <string>

namespace game {

// The game-services sign-in and the player's id.
class Kes_GPGS {
public:
    static Kes_GPGS& Instance();

    // The settings-store text "Editor_UserId" when set, else the key kept here.
    std::string EditorKey() const;
    void SetEditorKey(std::string key) { editorKey = std::move(key); }

    // Debug builds: EditorKey. Otherwise the signed-in player's own id, so each player keeps a
    // cloud copy of their own; "-" while nobody is signed in (the cloud refuses then anyway).
    std::string UserId() const;

    bool IsGPGS_Login() const;
    // The sign-in's outcome is not reported: callers look at IsGPGS_Login on their next try.
    void Login(std::function<void()> loginCB);

    bool IsFirebaseLogin() const { return true; }
    void LogOut() {}
    void InitGPGS() {}
    void SetFirebaseForGooglePlayGames() {}
    void SetFirebaseForGameCenter() {}

    std::string editorKey = "Ostrel_Editor";
    std::function<void()> loginCB;
};

}  // namespace game
