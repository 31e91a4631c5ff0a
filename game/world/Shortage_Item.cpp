/*
 * Fills one icon-and-count line and registers the template that builds it; SetValue works through
 * the two Refs that the template's builder assigns.
 */
#include "game/world/Shortage_Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/ui/UiFactory.h"

namespace game {

// A count of 3 reads "X 3". The sprite name is looked up in the game UI atlas, and either part is
// skipped if its Ref is empty.
void Shortage_Item::SetValue(int shortageCardCnt, const std::string& spriteStr) {
    if (auto* l = lbRequireCnt.get()) l->text = GameUtil::Format("X {0}", {std::to_string(shortageCardCnt)});
    if (auto* i = spRequire.get())
        i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, spriteStr));
}

void Shortage_Item::RegisterTemplate() {
    // Registration only stores the builder under kTemplate; the icon and empty count it creates
    // are placeholders until SetValue runs.
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Shortage_Item", parent, {0, 0}, {200, 60});
        auto* icon = UiFactory::Icon("Icon", root, {-60, 0}, {50, 50}, "icon_cookie");
        auto* label = UiFactory::Label("Label_Count", root, {30, 0}, {120, 50}, 24,
                                       engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* item = root->AddComponent<Shortage_Item>();
        item->spRequire = icon;
        item->lbRequireCnt = label;
        return root;
    });
}

}  // namespace game
