/*
 * Exercises the component and plain singleton bases through three small subclasses, then the JSON,
 * Base64, user id and MiniJson helpers, on one shared fixture. Radio and Registry count their
 * OnSingletonInit calls, which tells a new instance from an adopted one without trusting
 * addresses. Relaunch plays a restart: the component singleton is forgotten by it, while the
 * stored user id outlives it. Registry's construction counter is static and survives Dispose, so
 * the tests that read it set it to zero first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/framework/FrameworkUtils.h"
#include "game/framework/MiniJson.h"
#include "game/framework/Singleton.h"
#include "game/framework/SingletonMono.h"

namespace framework_test {

using engine::GameObject;
using engine::SceneManager;
using game::FrameworkUtils;

class Radio : public game::SingletonMono<Radio> {
public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};

class Registry : public game::Singleton<Registry> {
public:
    // Atomic because several threads may run the constructor at once if creation is not guarded,
    // and the test must then see the true count.
    static inline std::atomic<int> constructed{0};
    int inits = 0;
    void OnSingletonInit() override { ++inits; }

private:
    // The constructor is private, as the plain singleton demands, so the creator needs this
    // friendship to reach it.
    friend class game::SingletonCreator;
    Registry() {
        ++constructed;
        // Widens the window in which two threads could both create one.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

// Breaks the rule Registry keeps: its constructor is public, so Instance must refuse to create it.
class OpenDoor : public game::Singleton<OpenDoor> {
public:
    OpenDoor() = default;
};

using SingletonTest = FrameworkFixture;

TEST_F(SingletonTest, ComponentSingletonTakesTheOneInTheSceneAsItIs) {
    auto* holder = GameObject::Create("Holder");
    auto* placed = holder->AddComponent<Radio>();

    EXPECT_EQ(Radio::Instance(), placed);
    // An instance found in the scene is adopted without OnSingletonInit; that call belongs to
    // instances the singleton creates itself.
    EXPECT_EQ(placed->inits, 0);
    EXPECT_EQ(GameObject::FindGlobal("[Singleton]Radio"), nullptr);
}

TEST_F(SingletonTest, ComponentSingletonIsCreatedOnceAndSurvivesSceneLoads) {
    SceneManager::RegisterScene(0, "A", [](engine::Scene&) {});
    SceneManager::RegisterScene(1, "B", [](engine::Scene&) {});
    SceneManager::LoadSceneNow(0);

    Radio* radio = Radio::Instance();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->gameObject()->name(), "[Singleton]Radio");
    EXPECT_EQ(radio->inits, 1);
    EXPECT_EQ(Radio::Instance(), radio);

    SceneManager::LoadSceneNow(1);
    EXPECT_EQ(Radio::Instance(), radio);
    EXPECT_EQ(radio->gameObject()->scene(), SceneManager::DontDestroyScene());
    EXPECT_EQ(radio->inits, 1);
}

TEST_F(SingletonTest, DestroyedComponentSingletonIsForgottenAndMadeAgain) {
    Radio* first = Radio::Instance();
    GameObject::Destroy(first->gameObject());
    // Carries out the pending destruction, so the next Instance call can't meet the old component.
    engine::Engine::ProcessDestroys();

    Radio* second = Radio::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1);
    // One root means the first holder is really gone and not left beside the second.
    EXPECT_EQ(SceneManager::DontDestroyScene()->Roots().size(), 1u);
}

TEST_F(SingletonTest, DestroyedDuplicateLeavesTheLiveInstance) {
    Radio* live = Radio::Instance();
    // This second Radio never becomes the instance, so its destruction must not clear the pointer
    // to the first.
    auto* other = GameObject::Create("Other")->AddComponent<Radio>();
    GameObject::Destroy(other->gameObject());
    engine::Engine::ProcessDestroys();

    EXPECT_EQ(Radio::Instance(), live);
    EXPECT_EQ(live->inits, 1);
}

TEST_F(SingletonTest, RestartForgetsTheComponentSingleton) {
    Radio::Instance();
    Relaunch();
    Radio* fresh = Radio::Instance();
    // Compares the init count and not the pointer, since a new object may land at the old address.
    EXPECT_EQ(fresh->inits, 1);
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnceUntilDisposed) {
    Registry::constructed = 0;
    Registry* a = Registry::Instance();
    EXPECT_EQ(Registry::Instance(), a);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(Registry::constructed, 1);

    Registry::Dispose();
    Registry* b = Registry::Instance();
    EXPECT_EQ(b->inits, 1);
    EXPECT_EQ(Registry::constructed, 2);
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAcrossThreads) {
    Registry::Dispose();
    Registry::constructed = 0;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own slot and the vector never
    // reallocates under them.
    std::vector<Registry*> seen(8);
    // The index is captured by value because the loop variable moves on while the threads run.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = Registry::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Registry::constructed, 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST_F(SingletonTest, PublicConstructorIsRefusedAndTheLockReleased) {
    // Caught by hand because the message matters here, not just the exception type.
    try {
        OpenDoor::Instance();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Non-public ctor() not found! in framework_test::OpenDoor");
    }
    // A second call would hang on a lock left taken.
    EXPECT_THROW(OpenDoor::Instance(), std::logic_error);
}

// ---- FrameworkUtils and MiniJson ----

struct Config {
    std::string name;
    int count = 0;
};
void to_json(engine::OrderedJson& j, const Config& c) { j = {{"name", c.name}, {"count", c.count}}; }
// A missing member makes at() throw, which is how an empty object gets rejected further down.
void from_json(const engine::OrderedJson& j, Config& c) {
    c.name = j.at("name").get<std::string>();
    c.count = j.at("count").get<int>();
}

TEST_F(SingletonTest, JsonDeserializeDropsByteOrderMarks) {
    const std::string plain = R"({"name":"tracker","count":3})";
    const std::string bom = "\xEF\xBB\xBF";
    // Marks are dropped in front, behind and when doubled.
    for (const std::string& text : {plain, bom + plain, plain + bom, bom + bom + plain + bom}) {
        auto c = FrameworkUtils::JsonDeserialize<Config>(text);
        ASSERT_TRUE(c.has_value()) << text;
        EXPECT_EQ(c->name, "tracker");
        EXPECT_EQ(c->count, 3);
    }
    // JSON null and a text of nothing but a mark give no value, whereas JSON that breaks off
    // throws.
    EXPECT_FALSE(FrameworkUtils::JsonDeserialize<Config>("null").has_value());
    EXPECT_FALSE(FrameworkUtils::JsonDeserialize<Config>(bom).has_value());
    EXPECT_ANY_THROW(FrameworkUtils::JsonDeserialize<Config>("{\"name\":"));
}

TEST_F(SingletonTest, JsonSerializeKeepsMemberOrderAndIndents) {
    Config c{"a", 1};
    EXPECT_EQ(FrameworkUtils::JsonSerialize(c, false), R"({"name":"a","count":1})");
    EXPECT_EQ(FrameworkUtils::JsonSerialize(c, true), "{\n  \"name\": \"a\",\n  \"count\": 1\n}");
    std::map<std::string, std::string> m{{"k", "v"}};
    EXPECT_EQ(FrameworkUtils::JsonSerialize(m, false), R"({"k":"v"})");
}

TEST_F(SingletonTest, Base64FormsRoundTripAndFailQuietly) {
    Config c{"b", 7};
    std::string text = FrameworkUtils::JsonSerializeWithBase64(c);
    // The compact JSON is 22 bytes: seven groups of three and one byte over, hence 32 characters
    // ending in two pad signs.
    EXPECT_EQ(text, "eyJuYW1lIjoiYiIsImNvdW50Ijo3fQ==");
    auto back = FrameworkUtils::JsonDeserializeWithBase64<Config>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, "b");
    // Unlike the plain form, the Base64 form turns bad input and missing members into an empty
    // result and does not throw.
    EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64<Config>("not base64!").has_value());
    EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64<Config>("e30=").has_value());  // {} lacks members
}

TEST_F(SingletonTest, RandomUserIdIsMadeOnceAndKept) {
    engine::Application::SetPlatform("android");
    std::string id = FrameworkUtils::GetRandomUserId();
    ASSERT_EQ(id.size(), std::string("android").size() + 32);
    EXPECT_EQ(id.rfind("android", 0), 0u);
    // The search starts at 7, past "android", whose n, r, o and i are not hex digits.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 7), std::string::npos);
    EXPECT_EQ(engine::SettingsStore::GetString("player-uuid"), id);

    Relaunch();
    EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);

    // Without the stored key a new id is made, this time with the prefix "player" for the editor
    // platform.
    engine::SettingsStore::DeleteKey("player-uuid");
    engine::Application::SetPlatform("editor");
    std::string other = FrameworkUtils::GetRandomUserId();
    EXPECT_EQ(other.rfind("player", 0), 0u);
    // The prefixes are 6 and 7 characters long, so these offsets compare the random parts alone.
    EXPECT_NE(other.substr(6), id.substr(7));
    engine::Application::SetPlatform("android");
}

TEST_F(SingletonTest, MiniJsonGivesATreeOrNull) {
    auto tree = game::MiniJson::JsonDecode(R"({"b":[1,"x",true,null],"a":2.5})");
    ASSERT_TRUE(tree.is_object());
    // "b" comes first although "a" sorts before it: the tree keeps the order of the text.
    EXPECT_EQ(tree.begin().key(), "b");
    EXPECT_EQ(tree["b"][1], "x");
    EXPECT_EQ(tree["a"], 2.5);
    EXPECT_TRUE(game::MiniJson::JsonDecode("{oops").is_null());
}

}  // namespace framework_test
