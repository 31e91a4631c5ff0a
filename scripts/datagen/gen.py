# Writes the shipped data set: assets/Data/*.json, Data/Layer_Balance/*.json,
# Data/Localization.json and ColorData/ColorData.json. Every cell is a text.
import calendar, datetime, json, os, sys
from curves import *
from loc_general import GENERAL

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
DATA = os.path.join(ROOT, "Data")
LOC = {}  # key -> (en, ko, ja)

def text(key, en, ko, ja):
    assert key not in LOC or LOC[key] == (en, ko, ja), key
    LOC[key] = (en, ko, ja)
    return key

for k, en, ko, ja in GENERAL:
    text(k, en, ko, ja)

def cells(row):
    return {k: str(v) for k, v in row.items()}

def write(name, rows, folder=DATA):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump([cells(r) for r in rows], f, ensure_ascii=False, indent=1)
        f.write("\n")

GOODS, TIME_WARP, CARD, CARD_RANDOM, BOX = 0, 1, 2, 3, 4
GEM, GEM_FREE, GOLD, COOKIE, TICKET = 0, 1, 2, 3, 4
STAGE_NOW_NORMAL, STAGE_NEXT_NORMAL, STAGE_NEXT_NORMAR_RARE, ALL_NORMAL, ALL_RARE, ALL_EPIC, \
    ALL_NORMAL_RARE, ALL_NORMAL_RARE_EPIC, ALL_RARE_EPIC = range(9)

# ---------------------------------------------------------------- Define
DEFINE = [
    ("rail_speed", "0.45"), ("ad_fly_start_stage", "3"), ("ad_fly_cooltime", "180"), ("ad_fly_movetime", "45"),
    ("ad_fly_value", "300"), ("ad_clear_stage", "3"), ("ad_boost_start_stage", "2"), ("ad_boost_pirce_gem", "0"),
    ("ad_boost_profit_value", "2"), ("ad_boost_max_time", "14400"), ("ad_boost_add_time", "3600"),
    ("ad_pomble_start_stage", "4"), ("ad_pomble_cookie_value", "30"), ("ad_pomble_cooltime", "600"),
    ("ad_pomble_cnt", "10"), ("bonecookie_gem_price_value", "1"), ("shop_card_refresh", "21600"),
    ("shop_package_megacookie", "86400"), ("shop_package_megagem", "86400"), ("vip_start_stage", "5"),
    ("tutorial_quest_stage_value", "2"), ("slot_start_stage", "8"), ("shop_menu_start_stage", "3"),
    ("card_menu_start_stage", "2"), ("timewrap_min", "100"), ("offline_min_time", "300"),
    ("offline_max_time", "28800"), ("offline_dishwashing_deduct", "30"), ("offline_layer_deduct", "30"),
    ("offline_counter_deduct", "50"), ("offline_start_stage", "2"), ("ad_quest_upgrade_start_stage", "3"),
    ("ad_quest_upgrade_card", "1"), ("ad_quest_upgrade_cookie", "20"), ("ad_quest_upgradebox_timewarp", "2"),
    ("ad_quest_upgrade_gem", "5"), ("ad_quest_upgradebox_card", "2"), ("ad_quest_upgradebox_cookie", "30"),
    ("ad_quest_upgradebox_gold", "2"), ("ad_quest_clear_cnt", "3"), ("event_change_cookie", "10"),
    ("event_change_cookie_max", "500"), ("event_enter_icon_start_stage", "3"), ("event_start_stage", "3"),
    ("event_doggypass_gem", "300"), ("event_doggypassbundle_card1", "3"), ("event_doggypassbundle_card2", "3"),
    ("event_doggypassbundle_card3", "1"), ("event_doggypassbundle_adsbox_cooltime", "3600"),
    ("event_doggypassbundle_offline_add", "2"), ("fortune_refresh_time", "14400"), ("piggybank_start_stage", "3"),
    ("piggybank_gem_cnt", "5"), ("piggybank_gem_max_cnt", "150"), ("piggybank_gem_min_cnt", "50"),
    ("dailypack_start_stage", "3"),
]
EVENT_DEFINE = [
    ("E_ad_fly_cooltime", "120"), ("E_ad_fly_movetime", "40"), ("E_ad_fly_value", "600"),
    ("E_ad_pomble_cookie_value", "50"), ("E_ad_pomble_cooltime", "480"), ("E_ad_pomble_cnt", "12"),
    ("E_ad_quest_upgrade_card", "1"), ("E_ad_quest_upgrade_cookie", "40"), ("E_ad_quest_upgrade_gem", "10"),
    ("E_ad_quest_upgradebox_card", "3"), ("E_ad_quest_upgradebox_cookie", "50"),
    ("E_ad_quest_upgradebox_gold", "3"), ("E_ad_quest_upgradebox_timewarp", "3"), ("E_ad_quest_clear_cnt", "2"),
]
assert len(DEFINE) == 56 and len(EVENT_DEFINE) == 14
write("Define", [{"idx": k, "value": v} for k, v in DEFINE + EVENT_DEFINE])

# ---------------------------------------------------------------- floors and cards
# Floor kinds: 1000 dish washing (start), 9999 counter (end), 1..5 main kitchen floors,
# 11..13 the winter festival's floors, 21..22 the summer festival's floors. The cards of floor
# kind k are k*100 + grade; special guests are 1..8.
FLOORS = {
    1000: ("Dish Washing", "설거지", "皿洗い", "worker_wash", "skin_wash"),
    9999: ("Counter", "계산대", "レジ", "worker_cashier", "skin_cashier"),
    1: ("Prep Table", "손질대", "下ごしらえ台", "worker_chop", "skin_prep"),
    2: ("Grill", "그릴", "グリル", "worker_grill", "skin_grill"),
    3: ("Oven", "오븐", "オーブン", "worker_bake", "skin_oven"),
    4: ("Sauce Bar", "소스 바", "ソースバー", "worker_stir", "skin_sauce"),
    5: ("Plating", "플레이팅", "盛り付け", "worker_plate", "skin_plating"),
    11: ("Ice Cream Bar", "아이스크림 바", "アイスクリームバー", "worker_scoop", "skin_icecream"),
    12: ("Candy Workshop", "사탕 공방", "キャンディ工房", "worker_stir", "skin_candy"),
    13: ("Cake Decorating", "케이크 장식", "ケーキデコ", "worker_decorate", "skin_cake"),
    21: ("Fruit Stand", "과일 가게", "フルーツスタンド", "worker_chop", "skin_fruit"),
    22: ("Barbecue Grill", "바비큐 그릴", "バーベキューグリル", "worker_grill", "skin_bbq"),
}
CARD_NAMES = {
    1000: [("Bubbles", "버블스", "バブルス"), ("Sudsy", "서즈", "サッズ"), ("Captain Sponge", "캡틴 스펀지", "キャプテン・スポンジ")],
    9999: [("Penny", "페니", "ペニー"), ("Nickel", "니켈", "ニッケル"), ("Manager Dollar", "매니저 달러", "マネージャー・ダラー")],
    1: [("Biscuit", "비스킷", "ビスケット"), ("Peanut", "피넛", "ピーナッツ"), ("Chef Truffle", "셰프 트러플", "シェフ・トリュフ")],
    2: [("Rocky", "로키", "ロッキー"), ("Smokey", "스모키", "スモーキー"), ("Chef Blaze", "셰프 블레이즈", "シェフ・ブレイズ")],
    3: [("Crumpet", "크럼펫", "クランペット"), ("Brioche", "브리오슈", "ブリオッシュ"), ("Chef Souffle", "셰프 수플레", "シェフ・スフレ")],
    4: [("Pesto", "페스토", "ペスト"), ("Gravy", "그레이비", "グレイビー"), ("Chef Saffron", "셰프 사프란", "シェフ・サフラン")],
    5: [("Parsley", "파슬리", "パセリ"), ("Garnish", "가니시", "ガーニッシュ"), ("Chef Caviar", "셰프 캐비어", "シェフ・キャビア")],
    11: [("Sherbet", "셔벗", "シャーベット"), ("Sundae", "선데", "サンデー"), ("Chef Gelato", "셰프 젤라토", "シェフ・ジェラート")],
    12: [("Toffee", "토피", "トフィー"), ("Lollipop", "롤리팝", "ロリポップ"), ("Chef Praline", "셰프 프랄린", "シェフ・プラリネ")],
    13: [("Frosting", "프로스팅", "フロスティング"), ("Sprinkles", "스프링클", "スプリンクル"), ("Chef Fondant", "셰프 퐁당", "シェフ・フォンダン")],
    21: [("Mango", "망고", "マンゴー"), ("Kiwi", "키위", "キウイ"), ("Chef Papaya", "셰프 파파야", "シェフ・パパイヤ")],
    22: [("Sizzle", "시즐", "シズル"), ("Brisket", "브리스킷", "ブリスケット"), ("Chef Ember", "셰프 엠버", "シェフ・エンバー")],
}
SPECIALS = [  # idx, grade, ability, names
    (1, 1, 101, ("Baker Pom", "제빵사 폼", "パン職人ポム")),
    (2, 1, 201, ("Scout Bingo", "스카우트 빙고", "スカウトのビンゴ")),
    (3, 2, 301, ("Scout Lulu", "스카우트 룰루", "スカウトのルル")),
    (4, 3, 401, ("Scout Duke", "스카우트 듀크", "スカウトのデューク")),
    (5, 3, 501, ("Jeweller Coco", "보석상 코코", "宝石商ココ")),
    (6, 2, 101, ("Granny Nutmeg", "넛맥 할머니", "ナツメグおばあちゃん")),
    (7, 1, 201, ("Postman Rusty", "집배원 러스티", "郵便屋のラスティ")),
    (8, 2, 501, ("Captain Goldie", "캡틴 골디", "キャプテン・ゴールディ")),
]

def card_idx(floor, grade):
    return floor * 100 + grade

card_rows = []
for idx, grade, ability, names in SPECIALS:
    card_rows.append({"idx": idx, "type": 2, "grade": grade, "str_name": text(f"str_card_{idx}", *names),
                      "ratio": 0, "price_gem_value": 500, "price_cookie_value": 0, "ability": ability})
for floor in [1000, 9999, 1, 2, 3, 4, 5, 11, 12, 13, 21, 22]:
    for g in (1, 2, 3):
        c = card_idx(floor, g)
        card_rows.append({"idx": c, "type": 1, "grade": g, "str_name": text(f"str_card_{c}", *CARD_NAMES[floor][g - 1]),
                          "ratio": {1: 60, 2: 30, 3: 10}[g], "price_gem_value": {1: 50, 2: 150, 3: 400}[g],
                          "price_cookie_value": {1: 100, 2: 300, 3: 800}[g], "ability": 0})
write("Card", card_rows)
text("str_popup_card_title", "Cards", "카드", "カード")
text("str_popup_card_tab_manager", "Managers", "매니저", "マネージャー")
text("str_popup_card_tab_special", "Special", "스페셜", "スペシャル")

lo_rows = []
for floor, (en, ko, ja, ani, skin) in FLOORS.items():
    lo_rows.append({"idx": floor, "str_name": text(f"str_layer_{floor}", en, ko, ja), "icon_bg_color": "F6E3C5",
                    "icon_stroke_color": "8A5A2B", "ani_working": ani, "ani_skin": skin,
                    "card_1": card_idx(floor, 1), "card_2": card_idx(floor, 2), "card_3": card_idx(floor, 3)})
write("LayerObject", lo_rows)

GROUPS = {1: [1, 2], 2: [1, 2, 3], 3: [1, 2, 3, 4, 5], 11: [11, 12, 13], 12: [21, 22]}
lg_rows = []
for g, floors in GROUPS.items():
    row = {"group": g}
    for k in range(1, 8):
        row[f"obj_{k}_idx"] = floors[k - 1] if k <= len(floors) else -1
    lg_rows.append(row)
write("Stage_LayerGroup", lg_rows)

ITEMS = {
    1: ("Pancakes", "팬케이크", "パンケーキ"), 2: ("Omelette", "오믈렛", "オムレツ"), 3: ("Burger", "버거", "バーガー"),
    4: ("Pasta", "파스타", "パスタ"), 5: ("Pizza", "피자", "ピザ"), 6: ("Sushi Platter", "모둠 초밥", "寿司盛り合わせ"),
    7: ("Hot Pot", "전골", "鍋料理"), 8: ("Grand Banquet", "성대한 연회", "豪華な宴"),
    11: ("Snowman Cake", "눈사람 케이크", "雪だるまケーキ"), 12: ("Beach Barbecue", "해변 바비큐", "ビーチバーベキュー"),
}
ig_rows = []
for i, names in ITEMS.items():
    row = {"idx": i, "str_name": text(f"str_item_{i}", *names)}
    for k in range(8):
        row[f"sprite_{k}"] = f"item_{i:02d}_{k}"
    ig_rows.append(row)
write("Stage_ItemGroup", ig_rows)

# ---------------------------------------------------------------- level tables
# Milestone rewards come early enough to be met: a stage's floors end it near level 60-75.
MID_REWARDS = {10: (GOODS, COOKIE, 20), 20: (CARD_RANDOM, STAGE_NOW_NORMAL, 1), 30: (BOX, 2001, 1),
               40: (GOODS, GEM_FREE, 10), 50: (CARD_RANDOM, ALL_NORMAL_RARE, 2), 60: (BOX, 2002, 1),
               70: (GOODS, COOKIE, 300), 80: (GOODS, GEM_FREE, 20), 90: (BOX, 2002, 1), 100: (BOX, 2002, 1)}
START_REWARDS = {10: (GOODS, COOKIE, 15), 20: (GOODS, GEM_FREE, 5), 30: (TIME_WARP, 0, 600), 40: (BOX, 2001, 1),
                 50: (GOODS, COOKIE, 60), 60: (BOX, 2002, 1), 70: (TIME_WARP, 0, 900), 80: (GOODS, COOKIE, 250),
                 90: (GOODS, GEM_FREE, 20), 100: (BOX, 2002, 1)}
END_REWARDS = {10: (GOODS, GEM_FREE, 3), 20: (GOODS, COOKIE, 30), 30: (GOODS, TICKET, 2), 40: (BOX, 2001, 1),
               50: (GOODS, GEM_FREE, 8), 60: (BOX, 2002, 1), 70: (GOODS, TICKET, 4), 80: (GOODS, COOKIE, 150),
               90: (GOODS, COOKIE, 500), 100: (BOX, 2002, 1)}

def level_rows(price, profit, speed, rewards, levels=MAXLV, with_profit=True):
    rows = []
    for L in range(1, levels + 1):
        t, i, v = rewards.get(L, (GOODS, GOLD, 0))
        row = {"level": L, "reward_type": t, "reward_idx": i, "reward_value": v, "price": price(L) if L < levels else 0}
        row["profit"] = profit(L) if with_profit else 0
        row["speed"] = f"{speed(L):.2f}"
        rows.append(row)
    return rows

write("LayerStartLevelValue", level_rows(start_price, lambda L: 0, start_speed, START_REWARDS, with_profit=False))
write("LayerLevelValue", level_rows(mid_price, mid_profit, mid_speed, MID_REWARDS))
write("LayerEndLevelValue", level_rows(end_price, end_profit, end_speed, END_REWARDS))

# Event balance files: the winter festival (start 101, end 102, floors 103 and 104) and the
# summer festival (start 201, end 202, floors 203). Shorter tables with steeper curves.
EV_MID_REWARDS = {10: (GOODS, COOKIE, 40), 20: (CARD_RANDOM, STAGE_NOW_NORMAL, 1), 30: (GOODS, GEM_FREE, 10),
                  40: (BOX, 4002, 1), 50: (CARD_RANDOM, STAGE_NEXT_NORMAR_RARE, 2), 60: (GOODS, COOKIE, 400)}
EV_START_REWARDS = {10: (GOODS, COOKIE, 30), 20: (GOODS, GEM_FREE, 5), 30: (TIME_WARP, 0, 900), 40: (BOX, 4002, 1),
                    50: (GOODS, GEM_FREE, 15), 60: (GOODS, COOKIE, 300)}
EV_END_REWARDS = {10: (GOODS, GEM_FREE, 5), 20: (GOODS, COOKIE, 60), 30: (GOODS, TICKET, 3), 40: (BOX, 4002, 1),
                  50: (GOODS, COOKIE, 250), 60: (GOODS, GEM_FREE, 20)}
BALANCE = {
    101: level_rows(lambda L: int(20 * 1.16 ** (L - 1)), lambda L: 0, lambda L: round(2.8 * 0.985 ** (L - 1), 2),
                    EV_START_REWARDS, 60, with_profit=False),
    102: level_rows(lambda L: int(25 * 1.16 ** (L - 1)), lambda L: int(80 * 1.12 ** (L - 1) * 1.5 ** (L // 10)),
                    lambda L: round(2.4 * 0.985 ** (L - 1), 2), EV_END_REWARDS, 60),
    103: level_rows(lambda L: int(15 * 1.15 ** (L - 1)), lambda L: int(8 * 1.11 ** (L - 1) * 1.5 ** (L // 10)),
                    lambda L: round(1.9 * 0.988 ** (L - 1), 2), EV_MID_REWARDS, 60),
    104: level_rows(lambda L: int(40 * 1.16 ** (L - 1)), lambda L: int(20 * 1.12 ** (L - 1) * 1.5 ** (L // 10)),
                    lambda L: round(2.1 * 0.988 ** (L - 1), 2), EV_MID_REWARDS, 60),
    201: level_rows(lambda L: int(20 * 1.16 ** (L - 1)), lambda L: 0, lambda L: round(2.8 * 0.985 ** (L - 1), 2),
                    EV_START_REWARDS, 40, with_profit=False),
    202: level_rows(lambda L: int(25 * 1.16 ** (L - 1)), lambda L: int(80 * 1.12 ** (L - 1) * 1.5 ** (L // 10)),
                    lambda L: round(2.4 * 0.985 ** (L - 1), 2), EV_END_REWARDS, 40),
    203: level_rows(lambda L: int(15 * 1.15 ** (L - 1)), lambda L: int(8 * 1.11 ** (L - 1) * 1.5 ** (L // 10)),
                    lambda L: round(1.9 * 0.988 ** (L - 1), 2), EV_MID_REWARDS, 40),
}
for n, rows in BALANCE.items():
    write(f"Layer_Balance_{n}", rows, os.path.join(DATA, "Layer_Balance"))

# ---------------------------------------------------------------- floor positions
lva = []
MAIN_POS = [  # order, price_add, profit_add, open price, slot prices (2nd, 3rd), slot_add
    (1, 1, 1, 0, 100, 1000, 1), (2, 3, 3, 100, 300, 3000, 1), (3, 10, 10, 2000, 1000, 10000, 2),
    (4, 30, 30, 40000, 3000, 30000, 5), (5, 100, 100, 800000, 10000, 100000, 10)]
for order, pa, pr, op, s1, s2, sa in MAIN_POS:
    lva.append({"game_type": 0, "layer_order": order, "lv_price_add": pa, "lv_profit_add": pr, "layer_open_price": op,
                "balance_type": 0, "slot_1": s1, "slot_2": s2, "slot_3": 0, "slot_add": sa, "auto_lv": "-"})
for order, pa, pr, op, bt, auto in [(1, 1, 1, 0, 103, "(10:1);(30:2);(60:4)"), (2, 2, 2, 300, 103, "(10:1);(30:3);(60:5)"),
                                    (3, 1, 3, 5000, 104, "(10:2);(30:4);(60:6)")]:
    lva.append({"game_type": 1, "layer_order": order, "lv_price_add": pa, "lv_profit_add": pr, "layer_open_price": op,
                "balance_type": bt, "slot_1": 200, "slot_2": 2000, "slot_3": 0, "slot_add": order, "auto_lv": auto})
for order, pa, pr, op, auto in [(1, 1, 1, 0, "(20:1);(40:2)"), (2, 2, 3, 500, "(20:2);(40:3)")]:
    lva.append({"game_type": 2, "layer_order": order, "lv_price_add": pa, "lv_profit_add": pr, "layer_open_price": op,
                "balance_type": 203, "slot_1": 200, "slot_2": 2000, "slot_3": 0, "slot_add": 1, "auto_lv": auto})

# ---------------------------------------------------------------- quests
ACC = {1, 2, 3, 4, 5, 6, 7, 8, 34, 10, 12, 14, 16, 17, 19, 21, 23, 25, 27}
QUEST_TEXT = {
    1: (("Level up floors", "층 레벨 올리기", "フロアをレベルアップ"),
        ("Buy floor levels anywhere on the line.", "아무 층이나 레벨을 올리세요.", "どのフロアでもレベルを上げましょう。")),
    2: (("Level up {0}", "{0} 레벨 올리기", "{0}をレベルアップ"),
        ("Raise {0} to the goal level.", "{0}의 레벨을 목표까지 올리세요.", "{0}を目標レベルまで上げましょう。")),
    3: (("Reach level jumps", "레벨 점프 달성", "レベルジャンプ達成"),
        ("Reach milestone levels on any floor.", "아무 층에서나 점프 레벨에 도달하세요.", "どのフロアでもジャンプレベルに到達しましょう。")),
    4: (("Jump up {0}", "{0} 레벨 점프", "{0}をレベルジャンプ"),
        ("Reach milestone levels on {0}.", "{0}에서 점프 레벨에 도달하세요.", "{0}でジャンプレベルに到達しましょう。")),
    5: (("Hire workers", "직원 고용하기", "スタッフを雇う"),
        ("Open new worker slots on any floor.", "아무 층에나 새 작업 자리를 여세요.", "どのフロアでも作業スペースを増やしましょう。")),
    6: (("Hire at {0}", "{0} 직원 고용", "{0}でスタッフを雇う"),
        ("Open new worker slots on {0}.", "{0}에 새 작업 자리를 여세요.", "{0}の作業スペースを増やしましょう。")),
    7: (("Automate floors", "층 자동화하기", "フロアを自動化"),
        ("Let staff run floors by themselves.", "직원들이 스스로 층을 운영하게 하세요.", "スタッフにフロアを任せましょう。")),
    8: (("Automate {0}", "{0} 자동화", "{0}を自動化"),
        ("Let the staff of {0} work by themselves.", "{0} 직원들이 스스로 일하게 하세요.", "{0}のスタッフに仕事を任せましょう。")),
    9: (("Serve at {0}", "{0}에서 요리 완성", "{0}で料理を仕上げる"),
        ("Finish dishes at {0}.", "{0}에서 요리를 완성하세요.", "{0}で料理を仕上げましょう。")),
    10: (("Keep serving at {0}", "{0}에서 계속 요리 완성", "{0}で料理を仕上げ続ける"),
         ("Finish dishes at {0}, counted all along.", "{0}에서 요리를 완성하세요. 언제나 집계됩니다.", "{0}で料理を仕上げましょう。いつでもカウントされます。")),
    11: (("Earn gold", "골드 벌기", "ゴールドを稼ぐ"),
         ("Earn gold while this quest is shown.", "이 퀘스트가 보이는 동안 골드를 버세요.", "このクエストの表示中にゴールドを稼ぎましょう。")),
    12: (("Earn gold in total", "골드 누적 획득", "ゴールドを累計で稼ぐ"),
         ("Earn gold on this stage.", "이 스테이지에서 골드를 버세요.", "このステージでゴールドを稼ぎましょう。")),
    13: (("Spend gold", "골드 사용하기", "ゴールドを使う"),
         ("Spend gold while this quest is shown.", "이 퀘스트가 보이는 동안 골드를 쓰세요.", "このクエストの表示中にゴールドを使いましょう。")),
    14: (("Spend gold in total", "골드 누적 사용", "ゴールドを累計で使う"),
         ("Spend gold on this stage.", "이 스테이지에서 골드를 쓰세요.", "このステージでゴールドを使いましょう。")),
    15: (("Earn gold at {0}", "{0}에서 골드 벌기", "{0}でゴールドを稼ぐ"),
         ("Earn gold with the dishes of {0}.", "{0}의 요리로 골드를 버세요.", "{0}の料理でゴールドを稼ぎましょう。")),
    16: (("Earn gold at {0} in total", "{0}에서 골드 누적 획득", "{0}でゴールドを累計で稼ぐ"),
         ("Earn gold with the dishes of {0}, counted all along.", "{0}의 요리로 골드를 버세요. 언제나 집계됩니다.", "{0}の料理でゴールドを稼ぎましょう。いつでもカウントされます。")),
    17: (("Collect cards in total", "카드 누적 획득", "カードを累計で集める"),
         ("Get staff cards.", "직원 카드를 얻으세요.", "スタッフカードを手に入れましょう。")),
    18: (("Collect cards", "카드 모으기", "カードを集める"),
         ("Get staff cards while this quest is shown.", "이 퀘스트가 보이는 동안 직원 카드를 얻으세요.", "このクエストの表示中にスタッフカードを手に入れましょう。")),
    19: (("Use cards in total", "카드 누적 사용", "カードを累計で使う"),
         ("Use card copies for upgrades.", "업그레이드에 카드를 사용하세요.", "アップグレードにカードを使いましょう。")),
    20: (("Use cards", "카드 사용하기", "カードを使う"),
         ("Use card copies while this quest is shown.", "이 퀘스트가 보이는 동안 카드를 사용하세요.", "このクエストの表示中にカードを使いましょう。")),
    21: (("Gather {cookie} in total", "{cookie} 누적 획득", "{cookie}を累計で集める"),
         ("Get {cookie}.", "{cookie}를 얻으세요.", "{cookie}を手に入れましょう。")),
    22: (("Gather {cookie}", "{cookie} 모으기", "{cookie}を集める"),
         ("Get {cookie} while this quest is shown.", "이 퀘스트가 보이는 동안 {cookie}를 얻으세요.", "このクエストの表示中に{cookie}を手に入れましょう。")),
    23: (("Spend {cookie} in total", "{cookie} 누적 사용", "{cookie}を累計で使う"),
         ("Spend {cookie} on card upgrades.", "카드 업그레이드에 {cookie}를 쓰세요.", "カードのアップグレードに{cookie}を使いましょう。")),
    24: (("Spend {cookie}", "{cookie} 사용하기", "{cookie}を使う"),
         ("Spend {cookie} while this quest is shown.", "이 퀘스트가 보이는 동안 {cookie}를 쓰세요.", "このクエストの表示中に{cookie}を使いましょう。")),
    25: (("Upgrade cards in total", "카드 누적 업그레이드", "カードを累計で強化"),
         ("Level up any staff card.", "아무 직원 카드나 레벨을 올리세요.", "どのスタッフカードでもレベルを上げましょう。")),
    26: (("Upgrade cards", "카드 업그레이드", "カードを強化"),
         ("Level up staff cards while this quest is shown.", "이 퀘스트가 보이는 동안 직원 카드 레벨을 올리세요.", "このクエストの表示中にスタッフカードを強化しましょう。")),
    27: (("Upgrade {0} in total", "{0} 누적 업그레이드", "{0}を累計で強化"),
         ("Level up the card {0}.", "{0} 카드의 레벨을 올리세요.", "{0}のカードを強化しましょう。")),
    28: (("Upgrade {0}", "{0} 업그레이드", "{0}を強化"),
         ("Level up {0} while this quest is shown.", "이 퀘스트가 보이는 동안 {0}의 레벨을 올리세요.", "このクエストの表示中に{0}を強化しましょう。")),
    29: (("Open boxes", "상자 열기", "ボックスを開ける"),
         ("Open reward boxes.", "보상 상자를 여세요.", "報酬ボックスを開けましょう。")),
    30: (("Watch videos", "광고 보기", "動画を見る"),
         ("Watch rewarded videos.", "보상형 광고를 시청하세요.", "リワード動画を見ましょう。")),
    31: (("Get the mascot's treat", "마스코트 간식 받기", "マスコットのおやつをもらう"),
         ("Collect the {cookie} of the mascot.", "마스코트의 {cookie}를 받으세요.", "マスコットの{cookie}を受け取りましょう。")),
    32: (("Catch the balloon", "풍선 잡기", "風船をキャッチ"),
         ("Collect the gold of the flying balloon.", "날아가는 풍선의 골드를 받으세요.", "飛んでいる風船のゴールドを受け取りましょう。")),
    33: (("Boost income", "수입 부스트", "収入ブースト"),
         ("Switch on the income booster.", "수입 부스터를 켜세요.", "収入ブースターをオンにしましょう。")),
    34: (("Open {0}", "{0} 열기", "{0}をオープン"),
         ("Open the floor {0}.", "{0} 층을 여세요.", "{0}のフロアをオープンしましょう。")),
}
COMPLETE_VARIANTS = {
    (9, "_1000"): (("Wash dishes", "설거지하기", "皿を洗う"),
                   ("Send clean plates down from the dish washing.", "설거지한 접시를 내려보내세요.", "洗った皿を下へ送りましょう。")),
    (9, "_9999"): (("Collect at the counter", "계산대에서 수금", "レジで集金"),
                   ("Collect gold at the counter.", "계산대에서 골드를 받으세요.", "レジでゴールドを受け取りましょう。")),
    (10, "_1000"): (("Keep washing dishes", "계속 설거지하기", "皿を洗い続ける"),
                    ("Send clean plates down, counted all along.", "설거지한 접시를 내려보내세요. 언제나 집계됩니다.", "洗った皿を下へ送りましょう。いつでもカウントされます。")),
    (10, "_9999"): (("Keep collecting at the counter", "계산대에서 계속 수금", "レジで集金し続ける"),
                    ("Collect gold at the counter, counted all along.", "계산대에서 골드를 받으세요. 언제나 집계됩니다.", "レジでゴールドを受け取りましょう。いつでもカウントされます。")),
}
ICONS = {1: "icon_quest_levelup", 2: "icon_quest_levelup", 3: "icon_quest_jumpup", 4: "icon_quest_jumpup",
         5: "icon_quest_slot", 6: "icon_quest_slot", 7: "icon_quest_auto", 8: "icon_quest_auto",
         9: "icon_quest_complete", 10: "icon_quest_complete", 11: "icon_coin_popup", 12: "icon_coin_popup",
         13: "icon_coin_popup", 14: "icon_coin_popup", 15: "icon_coin_popup", 16: "icon_coin_popup",
         17: "icon_quest_card", 18: "icon_quest_card", 19: "icon_quest_card", 20: "icon_quest_card",
         21: "icon_cookie_popup", 22: "icon_cookie_popup", 23: "icon_cookie_popup", 24: "icon_cookie_popup",
         25: "icon_quest_card", 26: "icon_quest_card", 27: "", 28: "", 29: "icon_quest_box", 30: "icon_quest_ads",
         31: "icon_quest_welshcookie", 32: "icon_quest_adfly", 33: "icon_quest_boost", 34: "icon_quest_open"}
quest_rows = []
for k in range(1, 35):
    (t_en, t_ko, t_ja), (d_en, d_ko, d_ja) = QUEST_TEXT[k]
    quest_rows.append({"idx": k, "quest_str_1": text(f"str_quest_title_{k}", t_en, t_ko, t_ja),
                       "quest_str_2": text(f"str_quest_desc_{k}", d_en, d_ko, d_ja),
                       "acc_type": 1 if k in ACC else 0, "icon": ICONS[k]})
for (k, suffix), ((t_en, t_ko, t_ja), (d_en, d_ko, d_ja)) in COMPLETE_VARIANTS.items():
    text(f"str_quest_title_{k}{suffix}", t_en, t_ko, t_ja)
    text(f"str_quest_desc_{k}{suffix}", d_en, d_ko, d_ja)
write("Quest", quest_rows)

def R(t, i, v):
    return (t, i, v)

# (kind, target, goal, reward)
STAGE_QUESTS = {
    1: [(9, 0, 5, R(GOODS, GOLD, 20)), (34, 1, 1, R(GOODS, GOLD, 50)), (2, 1, 10, R(GOODS, GEM_FREE, 10)),
        (12, -1, 2000, R(GOODS, COOKIE, 50)), (2, 0, 3, R(GOODS, GOLD, 100))],
    2: [(2, 1, 15, R(GOODS, GOLD, 300)), (33, -1, 1, R(GOODS, GEM_FREE, 10)), (4, 1, 1, R(GOODS, COOKIE, 60)),
        (8, 0, 1, R(BOX, 3001, 1)), (34, 2, 1, R(GOODS, GOLD, 800)), (12, -1, 998000, R(GOODS, GEM_FREE, 20))],
    3: [(29, -1, 1, R(GOODS, COOKIE, 100)), (34, 3, 1, R(GOODS, GOLD, 3000)), (2, 2, 20, R(GOODS, GEM_FREE, 15)),
        (7, -1, 2, R(BOX, 3001, 1)), (16, 1, 4360000, R(TIME_WARP, 0, 600)), (26, -1, 1, R(GOODS, COOKIE, 150)),
        (12, -1, 109000000, R(GOODS, GEM_FREE, 30))],
    4: [(27, 201, 1, R(GOODS, COOKIE, 200)), (8, 2, 1, R(GOODS, GEM_FREE, 20)), (30, -1, 1, R(GOODS, TICKET, 3)),
        (3, -1, 5, R(BOX, 3001, 1)), (22, -1, 200, R(CARD_RANDOM, STAGE_NOW_NORMAL, 2)), (18, -1, 5, R(GOODS, COOKIE, 200)),
        (2, 99, 30, R(TIME_WARP, 0, 600)), (14, -1, 1508220000, R(GOODS, GEM_FREE, 40))],
    5: [(31, -1, 1, R(GOODS, COOKIE, 150)), (32, -1, 1, R(GOODS, GEM_FREE, 15)), (10, 99, 150, R(BOX, 3001, 1)),
        (2, 3, 40, R(GOODS, COOKIE, 300)), (7, -1, 3, R(GOODS, TICKET, 5)), (22, -1, 300, R(CARD_RANDOM, ALL_NORMAL, 3)),
        (1, -1, 150, R(TIME_WARP, 0, 900)), (12, -1, 16982640000, R(GOODS, GEM_FREE, 50))],
    6: [(34, 4, 1, R(GOODS, GOLD, 5000000)), (20, -1, 10, R(TIME_WARP, 0, 1200)), (34, 5, 1, R(GOODS, COOKIE, 400)),
        (15, 2, 675000000, R(GOODS, GEM_FREE, 30)), (2, 5, 30, R(BOX, 3002, 1)), (6, 1, 0, R(GOODS, GOLD, 0)),
        (25, -1, 5, R(GOODS, TICKET, 5)), (4, 4, 3, R(CARD_RANDOM, STAGE_NOW_NORMAL, 3)),
        (12, -1, 270000000000, R(GOODS, GEM_FREE, 60))],
    7: [(9, 5, 300, R(GOODS, COOKIE, 500)), (21, -1, 2000, R(GOODS, GEM_FREE, 30)), (11, -1, 841750000, R(TIME_WARP, 0, 1800)),
        (28, 501, 1, R(GOODS, COOKIE, 600)), (3, -1, 20, R(BOX, 3002, 1)), (17, -1, 30, R(CARD_RANDOM, ALL_NORMAL_RARE, 3)),
        (13, -1, 4208750000, R(GOODS, TICKET, 8)), (2, 3, 70, R(GOODS, GEM_FREE, 40)), (1, -1, 350, R(BOX, 3002, 1)),
        (12, -1, 841750000000, R(GOODS, GEM_FREE, 80))],
    8: [(5, -1, 2, R(GOODS, COOKIE, 800)), (6, 1, 1, R(GOODS, GEM_FREE, 30)), (10, 99, 600, R(TIME_WARP, 0, 1800)),
        (29, -1, 5, R(BOX, 3002, 1)), (2, 5, 60, R(GOODS, TICKET, 10)), (8, 5, 1, R(CARD_RANDOM, ALL_RARE, 2)),
        (16, 5, 264000000000, R(GOODS, COOKIE, 1500)), (30, -1, 5, R(GOODS, GEM_FREE, 50)), (1, -1, 450, R(BOX, 3002, 1)),
        (12, -1, 26400000000000, R(GOODS, GEM_FREE, 100))],
}
# stage 6 has a slot quest only from stage 8 on; drop the placeholder
STAGE_QUESTS[6] = [q for q in STAGE_QUESTS[6] if q[0] != 6]
sq_rows = []
for stage, quests in STAGE_QUESTS.items():
    for kind, target, goal, (rt, ri, rv) in quests:
        sq_rows.append({"stage": stage, "quest_num": kind, "target": target, "value": goal,
                        "reward_type": rt, "reward_idx": ri, "reward_value": rv})
write("Stage_Quest", sq_rows)

# stage rows: item group, floor group, open price factor, profit factor, start gold, quests needed,
# clear box, automation needs per floor order, offer lists
STAGES = [
    (1, 1, 1, 1, 1, 5, 5, 1001, "1;1;1;1", "-1", "-1"),
    (2, 2, 1, 2, 1, 10, 6, 1002, "1;1;1;1", "-1", "-1"),
    (3, 3, 2, 5, 2, 20, 6, 1003, "1;1;2;2;2", "1;-1", "-1"),
    (4, 4, 2, 15, 3, 40, 8, 1004, "2;2;2;3;3", "1;2;-1", "3;-1"),
    (5, 5, 2, 40, 4, 80, 8, 1005, "3;3;3;4;4", "2;-1", "3;4;-1"),
    (6, 6, 3, 100, 6, 150, 8, 1006, "3;3;3;4;4;5;4", "2;-1", "4;-1"),
    (7, 7, 3, 300, 8, 300, 10, 1007, "4;4;4;5;5;6;5", "2;-1", "4;-1"),
    (8, 8, 3, 1000, 10, 600, 10, 1008, "5;5;5;6;6;7;6", "2;-1", "3;4;-1"),
]
stage_rows = []
for idx, item, grp, opa, pa, sg, req, box, auto, p1, p2 in STAGES:
    assert req <= len(STAGE_QUESTS[idx])
    assert len(auto.split(";")) == len(GROUPS[grp]) + 2
    stage_rows.append({"idx": idx, "layer_item_group": item, "layer_obj_group": grp, "layer_open_price_add": opa,
                       "profit_add": pa, "start_layer_gold": sg, "quest_require_count": req,
                       "bg_start": f"bg_start_{grp:02d}", "bg_layer": f"bg_tile_{grp:02d}", "reward_type": BOX,
                       "reward_idx": box, "reward_value": 1, "special_pack_1": p1, "special_pack_2": p2, "auto_lv": auto})
write("Stage", stage_rows)

# ---------------------------------------------------------------- events
# Each festival runs three weeks after a week of announcement, so players meet the opening, the
# closing, the exchange of leftover cookies and a stale record when the next one starts.
FESTIVAL_PERIODS = [
    {"game_type": 2, "pre_period_start": "2025-07-01", "period_start": "2025-07-08-10-00-00", "period_end": "2025-07-28-23-59-59"},
    {"game_type": 1, "pre_period_start": "2026-02-18", "period_start": "2026-02-25-10-00-00", "period_end": "2026-03-17-23-59-59"},
]
text("str_eventname_1", "Winter Festival", "겨울 축제", "ウィンターフェスティバル")
text("str_eventname_2", "Summer Festival", "여름 축제", "サマーフェスティバル")

# After them one festival a month through 2030, each a rerun of the winter (October to March) or
# the summer festival under an event number of its own: the calendar, the stage row, the saved
# record and the pass are all keyed by that number, so a rerun cannot reuse its original's.
# Each opens between the 2nd and the 6th, runs 14 to 21 days and closes at least six days before
# the month ends, which leaves its successor a week of announcement after it.
RERUN_NAMES = {  # month the rerun opens in: its name
    1: ("New Year Festival", "새해 축제", "ニューイヤーフェスティバル"),
    2: ("Snow Festival", "눈 축제", "スノーフェスティバル"),
    3: ("Last Snow Festival", "마지막 눈 축제", "なごり雪フェスティバル"),
    4: ("Cherry Blossom Festival", "벚꽃 축제", "桜フェスティバル"),
    5: ("Picnic Festival", "피크닉 축제", "ピクニックフェスティバル"),
    6: ("Midsummer Festival", "한여름 축제", "ミッドサマーフェスティバル"),
    7: ("Beach Festival", "해변 축제", "ビーチフェスティバル"),
    8: ("Fireworks Festival", "불꽃 축제", "花火フェスティバル"),
    9: ("Late Summer Festival", "늦여름 축제", "晩夏フェスティバル"),
    10: ("Harvest Moon Festival", "수확의 달 축제", "ハーベストムーンフェスティバル"),
    11: ("Maple Festival", "단풍 축제", "もみじフェスティバル"),
    12: ("Winter Lights Festival", "겨울 빛 축제", "ウィンターライトフェスティバル"),
}

def rerun_calendar(first=3, since=(2026, 4), until=(2030, 12)):
    """(event number, original festival, period row) of every rerun."""
    out = []
    n, (y, m) = first, since
    while (y, m) <= until:
        start = 2 + n * 3 % 5
        days = min(14 + n * 5 % 8, calendar.monthrange(y, m)[1] - 6 - start)
        opens = datetime.datetime(y, m, start, 10)
        closes = datetime.datetime(y, m, start + days, 23, 59, 59)
        out.append((n, 1 if m >= 10 or m <= 3 else 2, {
            "game_type": n, "pre_period_start": (opens - datetime.timedelta(days=7)).strftime("%Y-%m-%d"),
            "period_start": opens.strftime("%Y-%m-%d-%H-%M-%S"), "period_end": closes.strftime("%Y-%m-%d-%H-%M-%S")}))
        en, ko, ja = RERUN_NAMES[m]
        text(f"str_eventname_{n}", f"{en} {y}", f"{ko} {y}", f"{ja}{y}")
        n, (y, m) = n + 1, (y + m // 12, m % 12 + 1)
    return out

RERUNS = rerun_calendar()
write("Event_Period", FESTIVAL_PERIODS + [row for n, orig, row in RERUNS])

def with_reruns(rows, key):
    """The rows followed by each rerun's copy of its festival's rows, under the rerun's number."""
    return rows + [dict(r, **{key: n}) for n, orig, _ in RERUNS for r in rows if r[key] == orig]

write("LayerValueAdd", with_reruns(lva, "game_type"))

# The reward pop-ups.
text("str_popup_reward_title", "Rewards", "보상", "報酬")
text("str_popup_reward_ok", "OK", "확인", "OK")
text("str_popup_giftbox_next", "Next Box", "다음 상자", "次の箱")
# The card upgrade pop-up.
text("str_popup_cardupgrade_upgrade", "Upgrade", "강화", "強化")
text("str_popup_cardupgrade_max", "Max Level", "최대 레벨", "最大レベル")
text("str_popup_cardupgrade_collect", "Get Cards", "카드 얻기", "カード入手")
write("Event_Stage", with_reruns([
    {"game_type": 1, "layer_item_group": 11, "layer_obj_group": 11, "reward_group": 1, "bg_start": "bg_start_season_01",
     "bg_layer": "bg_tile_season_01", "start_layer_gold": 10, "rail_speed": "0.4", "bg_color1": "7FC8F8",
     "bg_color2": "1D3B5A", "bg_color3": "2E5E8C", "landmark_idx": 101, "bgm": "bgm_season_01",
     "start_balance_type": 101, "end_balance_type": 102, "start_auto_lv": "(10:1);(30:2);(60:3)",
     "end_auto_lv": "(10:1);(30:3);(60:5)", "special_pack_1": "5;-1", "special_pack_2": "6;7;-1"},
    {"game_type": 2, "layer_item_group": 12, "layer_obj_group": 12, "reward_group": 2, "bg_start": "bg_start_season_02",
     "bg_layer": "bg_tile_season_02", "start_layer_gold": 10, "rail_speed": "0.4", "bg_color1": "FFD27F",
     "bg_color2": "6B3A1F", "bg_color3": "A0592B", "landmark_idx": 201, "bgm": "bgm_season_02",
     "start_balance_type": 201, "end_balance_type": 202, "start_auto_lv": "(20:1);(40:2)",
     "end_auto_lv": "(20:1);(40:2)", "special_pack_1": "-1", "special_pack_2": "-1"},
], "game_type"))
EVENT_QUESTS = {
    1: [(9, 0, 20, R(GOODS, COOKIE, 60)), (34, 2, 1, R(GOODS, GEM_FREE, 10)), (2, 1, 20, R(GOODS, COOKIE, 100)),
        (8, 0, 1, R(CARD_RANDOM, STAGE_NOW_NORMAL, 2)), (34, 3, 1, R(GOODS, GEM_FREE, 15)), (12, -1, 100000, R(BOX, 4001, 1)),
        (5, -1, 1, R(GOODS, TICKET, 3)), (27, 1101, 2, R(GOODS, COOKIE, 200)), (30, -1, 3, R(GOODS, GEM_FREE, 20)),
        (2, 3, 40, R(TIME_WARP, 0, 3600)), (7, -1, 4, R(BOX, 4001, 1)), (24, -1, 200, R(GOODS, TICKET, 3)),
        (19, -1, 5, R(CARD_RANDOM, STAGE_NOW_NORMAL, 2)), (23, -1, 500, R(GOODS, GEM_FREE, 20)),
        (12, -1, 50000000, R(GOODS, GEM_FREE, 50))],
    2: [(9, 0, 20, R(GOODS, COOKIE, 60)), (34, 2, 1, R(GOODS, GEM_FREE, 10)), (2, 1, 20, R(GOODS, COOKIE, 100)),
        (7, -1, 2, R(BOX, 4001, 1)), (12, -1, 1000000, R(GOODS, GEM_FREE, 30)), (26, -1, 3, R(GOODS, COOKIE, 300))],
}
eq_rows = []
for ev, quests in EVENT_QUESTS.items():
    for kind, target, goal, (rt, ri, rv) in quests:
        eq_rows.append({"game_type": ev, "quest_num": kind, "target": target, "value": goal,
                        "reward_type": rt, "reward_idx": ri, "reward_value": rv})
write("Event_Quest", with_reruns(eq_rows, "game_type"))
er_rows = []
PASS_1 = [(500, R(GOODS, COOKIE, 50), R(GOODS, GEM_FREE, 20)), (3000, R(GOODS, GEM_FREE, 10), R(CARD, 1103, 1)),
          (15000, R(GOODS, COOKIE, 100), R(BOX, 4002, 1)), (60000, R(CARD_RANDOM, STAGE_NOW_NORMAL, 2), R(GOODS, GEM_FREE, 50)),
          (250000, R(GOODS, TICKET, 3), R(CARD, 6, 1)), (1000000, R(GOODS, COOKIE, 300), R(BOX, 4002, 1)),
          (4000000, R(GOODS, GEM_FREE, 30), R(CARD, 1203, 1)), (15000000, R(BOX, 4001, 1), R(GOODS, GEM_FREE, 100)),
          (60000000, R(GOODS, COOKIE, 800), R(CARD, 8, 1)), (250000000, R(GOODS, GEM_FREE, 50), R(CARD, 1303, 1))]
PASS_2 = [(500, R(GOODS, COOKIE, 50), R(GOODS, GEM_FREE, 20)), (5000, R(GOODS, GEM_FREE, 10), R(CARD, 2103, 1)),
          (50000, R(GOODS, COOKIE, 150), R(BOX, 4002, 1)), (500000, R(BOX, 4001, 1), R(CARD, 7, 1)),
          (5000000, R(GOODS, GEM_FREE, 40), R(CARD, 2203, 1))]
for ev, steps in ((1, PASS_1), (2, PASS_2)):
    for value, (nt, ni, nv), (pt, pi, pv) in steps:
        er_rows.append({"idx": ev, "value": value, "n_reward_type": nt, "n_reward_idx": ni, "n_reward_value": nv,
                        "p_reward_type": pt, "p_reward_idx": pi, "p_reward_value": pv})
write("Event_Reward", with_reruns(er_rows, "idx"))

# ---------------------------------------------------------------- cards: upgrades, abilities
UPGRADE = {  # grade: (copies per level-up, cookie price, bonus, mascot cookies) for levels 0..10
    1: ([1, 2, 4, 6, 10, 15, 20, 30, 40, 60, 0], [0, 50, 120, 250, 500, 900, 1200, 1500, 1800, 2200, 0],
        [1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8], [0, 10, 15, 20, 30, 40, 50, 65, 80, 100, 120]),
    2: ([1, 2, 3, 5, 8, 12, 16, 22, 30, 40, 0], [0, 150, 350, 700, 1000, 1300, 1600, 2000, 2400, 2800, 0],
        [1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10], [0, 20, 30, 40, 55, 70, 90, 110, 140, 170, 200]),
    3: ([1, 2, 3, 4, 6, 9, 12, 16, 22, 30, 0], [0, 300, 700, 1000, 1300, 1700, 2100, 2500, 3000, 3500, 0],
        [1, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16], [0, 30, 45, 60, 80, 100, 130, 160, 200, 250, 300]),
}
# The cookies of the top levels grow slowly: a level near the top costs about what a late stage's
# clear box pays, not a whole main game's cookies. The levels the floors' cards reach in the main
# game keep their prices.
cu_rows = []
for grade, (cnt, price, bonus, pomble) in UPGRADE.items():
    for level in range(11):
        cu_rows.append({"grade": grade, "level": level, "card_cnt": cnt[level], "price": price[level],
                        "bonus_value": bonus[level], "ad_pomble_value": pomble[level]})
write("Card_Upgrade", cu_rows)

def level_of(grade, copies):  # the level a card reaches with these copies in all
    cnt = UPGRADE[grade][0]
    level = 0
    while level < 10 and sum(cnt[:level + 1]) <= copies:
        level += 1
    return level

def level_cookies(grade, copies):  # the cookies of the levels those copies open
    return sum(UPGRADE[grade][1][:level_of(grade, copies)])

ABILITIES = {
    101: (("Cookie Oven", "쿠키 오븐", "クッキーオーブン"),
          ("Bakes {cookie} now and then.", "가끔 {cookie}를 구워 줍니다.", "ときどき{cookie}を焼いてくれます。"),
          [20, 30, 40, 55, 70, 90, 110, 140, 170, 200], 3600, 1800),
    201: (("Staff Scout", "직원 스카우트", "スタッフスカウト"),
          ("Brings common staff cards now and then.", "가끔 일반 직원 카드를 데려옵니다.", "ときどきノーマルのスタッフカードを連れてきます。"),
          [1, 1, 2, 2, 3, 3, 4, 4, 5, 6], 7200, 3600),
    301: (("Rare Scout", "레어 스카우트", "レアスカウト"),
          ("Brings rare staff cards now and then.", "가끔 레어 직원 카드를 데려옵니다.", "ときどきレアのスタッフカードを連れてきます。"),
          [1, 1, 1, 2, 2, 2, 3, 3, 3, 4], 14400, 7200),
    401: (("Epic Scout", "에픽 스카우트", "エピックスカウト"),
          ("Brings epic staff cards now and then.", "가끔 에픽 직원 카드를 데려옵니다.", "ときどきエピックのスタッフカードを連れてきます。"),
          [1, 1, 1, 1, 2, 2, 2, 2, 3, 3], 28800, 14400),
    501: (("Gem Polisher", "보석 세공", "ジェム磨き"),
          ("Polishes free gems now and then.", "가끔 무료 보석을 다듬어 줍니다.", "ときどき無料ジェムを磨いてくれます。"),
          [5, 6, 8, 10, 12, 15, 18, 22, 26, 30], 14400, 7200),
}
ab_rows, al_rows = [], []
for idx, (name, desc, values, cool_first, cool_last) in ABILITIES.items():
    ab_rows.append({"idx": idx, "name": text(f"str_ability_name_{idx}", *name), "desc": text(f"str_ability_desc_{idx}", *desc)})
    for level in range(1, 11):
        cool = int(cool_first - (cool_first - cool_last) * (level - 1) / 9)
        al_rows.append({"ability_idx": idx, "level": level, "value": values[level - 1], "cooltime": cool})
write("Ability", ab_rows)
write("Ability_Level", al_rows)

# ---------------------------------------------------------------- landmarks, fortune, roulette
LANDMARKS = [(0, ("Our Restaurant", "우리 식당", "わたしたちのレストラン"), "00_base_landmark", "FFFFFF"),
             (101, ("Snow Castle", "눈의 성", "雪のお城"), "img-doggypass_101", "8FD3FF"),
             (201, ("Beach Lighthouse", "해변 등대", "ビーチの灯台"), "img-doggypass_201", "FFC86B"),
             (301, ("Harvest Windmill", "수확 풍차", "収穫の風車"), "img-doggypass_301", "E8884A"),
             (401, ("Blossom Tower", "벚꽃 탑", "桜の塔"), "img-doggypass_401", "FFB6D9")]
write("Landmark", [{"idx": i, "str_name": text(f"str_landmark_{i}", *n), "img": img, "color": c} for i, n, img, c in LANDMARKS])
write("Landmark_Fortune", [{"order": o, "medal_cnt": m, "fortune_cnt": c, "fortune_cooltime": t} for o, m, c, t in
                           [(1, 1, 1, 3600), (2, 3, 2, 3300), (3, 6, 3, 3000), (4, 10, 4, 2700), (5, 15, 5, 2400),
                            (6, 25, 6, 2100)]])
# A board of cookies is drawn several at a time; long time warps there would skip whole stages.
FORTUNE = [(0, R(TIME_WARP, 0, 120), 20), (1, R(GOODS, COOKIE, 50), 18), (2, R(GOODS, COOKIE, 150), 12),
           (3, R(GOODS, GEM_FREE, 5), 12), (4, R(GOODS, GEM_FREE, 20), 5), (5, R(CARD_RANDOM, STAGE_NOW_NORMAL, 1), 12),
           (6, R(CARD_RANDOM, ALL_RARE, 1), 5), (7, R(TIME_WARP, 0, 300), 8), (8, R(GOODS, TICKET, 2), 5),
           (9, R(BOX, 102, 1), 3)]
assert sum(f[2] for f in FORTUNE) == 100
write("Fortune", [{"idx": i, "reward_type": t, "reward_idx": ri, "reward_value": v, "ratio": r} for i, (t, ri, v), r in FORTUNE])
write("Roulette", [{"idx": i, "percent": p} for i, p in zip(range(1, 9), [20, 20, 15, 15, 10, 10, 5, 5])])

# ---------------------------------------------------------------- reward boxes
BOX_NAMES = {
    "str_box_free": ("Free Box", "무료 상자", "無料ボックス"),
    "str_box_basic": ("Basic Box", "기본 상자", "ベーシックボックス"),
    "str_box_special": ("Special Box", "스페셜 상자", "スペシャルボックス"),
    "str_box_legendary": ("Legendary Box", "전설 상자", "レジェンドボックス"),
    "str_box_stage": ("Stage Clear Box", "스테이지 클리어 상자", "ステージクリアボックス"),
    "str_box_milestone": ("Level Jump Box", "레벨 점프 상자", "レベルジャンプボックス"),
    "str_box_quest": ("Quest Box", "퀘스트 상자", "クエストボックス"),
    "str_box_event": ("Festival Box", "축제 상자", "フェスティバルボックス"),
    "str_box_welcome": ("Welcome Box", "환영 상자", "ウェルカムボックス"),
}
for k, v in BOX_NAMES.items():
    text(k, *v)
STAGE6_STAFF = [(card_idx(4, 1), 13), (card_idx(5, 1), 23)]  # grade-1 cards, copies
BOXES = {  # idx: (name, img, lines of (type, idx, amount text))
    3: ("str_box_welcome", "shopbasic", [(CARD_RANDOM, STAGE_NOW_NORMAL, "2"), (GOODS, COOKIE, "100")]),
    4: ("str_box_welcome", "normal", [(GOODS, COOKIE, "(50:60);(100:30);(200:10)"), (CARD_RANDOM, STAGE_NOW_NORMAL, "1")]),
    101: ("str_box_free", "normal", [(GOODS, COOKIE, "(30:50);(60:35);(120:15)"), (CARD_RANDOM, STAGE_NOW_NORMAL, "1"),
                                     (TIME_WARP, 0, "600"), (CARD, 7, "1")]),
    102: ("str_box_basic", "shopbasic", [(CARD_RANDOM, ALL_NORMAL, "3"), (GOODS, COOKIE, "(100:60);(200:30);(400:10)"),
                                         (CARD, 2, "1"), (CARD, 6, "1")]),
    103: ("str_box_special", "shopspecial", [(CARD_RANDOM, ALL_NORMAL_RARE, "5"), (GOODS, COOKIE, "(300:50);(600:35);(1200:15)"),
                                             (GOODS, GEM_FREE, "20"), (CARD, 3, "2"), (CARD, 8, "1")]),
    104: ("str_box_legendary", "shoplegendary", [(CARD_RANDOM, ALL_RARE_EPIC, "5"), (CARD_RANDOM, ALL_EPIC, "1"),
                                                 (GOODS, COOKIE, "(1000:60);(2000:30);(5000:10)"), (GOODS, TICKET, "5"),
                                                 (CARD, 4, "2"), (CARD, 5, "1"), (CARD, 1, "2")]),
    1001: ("str_box_stage", "stage", [(CARD, card_idx(1000, 1), "1"), (CARD, card_idx(1, 1), "1"), (GOODS, COOKIE, "50")]),
    1002: ("str_box_stage", "stage", [(CARD, card_idx(9999, 1), "1"), (CARD_RANDOM, STAGE_NEXT_NORMAL, "3"),
                                      (GOODS, COOKIE, "100"), (GOODS, GEM_FREE, "20")]),
    # enough of stage 4's first quest card for an upgrade there, whatever was spent before
    1003: ("str_box_stage", "stage", [(CARD, card_idx(2, 1), "7"), (GOODS, COOKIE, "150"), (GOODS, GEM_FREE, "30")]),
    1004: ("str_box_stage", "stage", [(CARD_RANDOM, STAGE_NEXT_NORMAR_RARE, "5"), (GOODS, COOKIE, "(200:50);(400:50)"),
                                      (GOODS, TICKET, "3")]),
    # the staff that automate the two floors stage 6 opens, with the cookies of their levels
    1005: ("str_box_stage", "stage", [(GOODS, COOKIE, str(500 + sum(level_cookies(1, n) for _, n in STAGE6_STAFF)))] +
                                     [(CARD, card, str(n)) for card, n in STAGE6_STAFF]),
    1006: ("str_box_stage", "stage", [(CARD_RANDOM, STAGE_NEXT_NORMAR_RARE, "8"), (GOODS, COOKIE, "1000"),
                                      (GOODS, GEM_FREE, "50")]),
    1007: ("str_box_stage", "stage", [(CARD_RANDOM, ALL_RARE, "5"), (GOODS, COOKIE, "2000")]),
    1008: ("str_box_stage", "stage", [(CARD_RANDOM, ALL_RARE_EPIC, "6"), (CARD, 4, "1"), (GOODS, COOKIE, "5000"),
                                      (GOODS, GEM_FREE, "100")]),
    2001: ("str_box_milestone", "normal", [(GOODS, COOKIE, "(100:50);(200:30);(500:20)"), (CARD_RANDOM, STAGE_NOW_NORMAL, "2")]),
    2002: ("str_box_milestone", "shopspecial", [(CARD_RANDOM, ALL_NORMAL_RARE_EPIC, "3"), (CARD, 3, "1"), (CARD, 4, "1"),
                                                (GOODS, GEM_FREE, "50")]),
    3001: ("str_box_quest", "normal", [(GOODS, COOKIE, "80"), (CARD_RANDOM, STAGE_NOW_NORMAL, "1")]),
    3002: ("str_box_quest", "shopbasic", [(CARD_RANDOM, ALL_NORMAL_RARE, "3"), (GOODS, COOKIE, "(200:70);(400:30)")]),
    4001: ("str_box_event", "event", [(CARD_RANDOM, STAGE_NOW_NORMAL, "3"), (GOODS, COOKIE, "(100:60);(300:30);(800:10)")]),
    4002: ("str_box_event", "event", [(CARD_RANDOM, STAGE_NEXT_NORMAR_RARE, "3"), (GOODS, COOKIE, "(200:50);(500:50)"),
                                      (GOODS, GEM_FREE, "10")]),
}
# Random draws never give a special guest, so the stage-clear boxes carry them: by the end of the
# main game every guest has the copies its top level needs. The last stage has no next one to
# clear into, so its box never opens and the guests ride on the boxes before it. Eight lines at
# most keep a box's reveal to two rows.
GUEST_CLEAR = {  # stage: (guest, copies)
    2: [(7, 20)],
    3: [(7, 30), (1, 20)],
    4: [(7, 40), (1, 40), (2, 20), (3, 15)],
    5: [(7, 98), (2, 50), (6, 20), (8, 20), (5, 15)],
    6: [(1, 128), (3, 40), (6, 40), (8, 40), (4, 25)],
    7: [(2, 118), (3, 84), (6, 79), (8, 79), (4, 80), (5, 90)],
}
# Each box also pays the cookies of the levels its copies open, on its cookie line.
def add_cookies(lines, n):
    for k, (t, i, v) in enumerate(lines):
        if (t, i) == (GOODS, COOKIE):
            if v.startswith("("):  # weighted "(amount:weight);..."
                v = ";".join(f"({int(a) + n}:{w})" for a, w in (p.strip("()").split(":") for p in v.split(";")))
            else:
                v = str(int(v) + n)
            lines[k] = (t, i, v)
            return
    raise AssertionError("a clear box without cookies")

GRADE_OF = {idx: grade for idx, grade, _, _ in SPECIALS}
assert max(GUEST_CLEAR) < len(STAGES)
copies_so_far = {idx: 0 for idx in GRADE_OF}
guest_cookies = 0
for stage, guests in sorted(GUEST_CLEAR.items()):
    lines = BOXES[1000 + stage][2]
    lines.extend((CARD, g, str(n)) for g, n in guests)
    assert len(lines) <= 8, stage
    cookies = 0
    for g, n in guests:
        grade = GRADE_OF[g]
        before = level_of(grade, copies_so_far[g])
        copies_so_far[g] += n
        cookies += sum(UPGRADE[grade][1][before:level_of(grade, copies_so_far[g])])
    add_cookies(lines, cookies)
    guest_cookies += cookies
for idx, grade in GRADE_OF.items():
    assert copies_so_far[idx] == sum(UPGRADE[grade][0]), idx
assert guest_cookies == sum(sum(UPGRADE[grade][1]) for grade in GRADE_OF.values())

rb_rows = []
for idx, (name, img, lines) in BOXES.items():
    for t, i, v in lines:
        rb_rows.append({"idx": idx, "reward_type": t, "reward_idx": i, "str_name": name, "img": img, "reward_value": v})
write("RewardBox", rb_rows)

# ---------------------------------------------------------------- shop, packages, offers
SHOP_NAMES = {
    "str_shop_item_30001": ("Free Box", "무료 상자", "無料ボックス"),
    "str_shop_item_30002": ("Basic Box", "기본 상자", "ベーシックボックス"),
    "str_shop_item_30003": ("Special Box", "스페셜 상자", "スペシャルボックス"),
    "str_shop_item_30004": ("Legendary Box", "전설 상자", "レジェンドボックス"),
    "str_shop_item_cookie": ("{cookie}", "{cookie}", "{cookie}"),
    "str_shop_item_timewarp_1": ("1 Hour Time Warp", "1시간 타임워프", "1時間タイムワープ"),
    "str_shop_item_timewarp_2": ("2 Hour Time Warp", "2시간 타임워프", "2時間タイムワープ"),
    "str_shop_item_timewarp_4": ("4 Hour Time Warp", "4시간 타임워프", "4時間タイムワープ"),
    "str_shop_item_gem": ("Gems", "보석", "ジェム"),
    "str_shop_item_vip": ("VIP Membership", "VIP 멤버십", "VIPメンバーシップ"),
}
for k, v in SHOP_NAMES.items():
    text(k, *v)
SHOP = [  # type, idx, reward, name, img, price type, price value, purchase key
    (3, 30001, R(BOX, 101, 1), "str_shop_item_30001", "normal", 99, 14400, ""),
    (3, 30002, R(BOX, 102, 1), "str_shop_item_30002", "shopbasic", 0, 100, ""),
    (3, 30003, R(BOX, 103, 1), "str_shop_item_30003", "shopspecial", 0, 300, ""),
    (3, 30004, R(BOX, 104, 1), "str_shop_item_30004", "shoplegendary", 0, 800, ""),
    (6, 60001, R(GOODS, COOKIE, 100), "str_shop_item_cookie", "cookie100", 99, 0, ""),
    (6, 60002, R(GOODS, COOKIE, 600), "str_shop_item_cookie", "cookie600", 0, 50, ""),
    (6, 60003, R(GOODS, COOKIE, 2500), "str_shop_item_cookie", "cookie2500", 0, 180, ""),
    (7, 70001, R(TIME_WARP, 0, 3600), "str_shop_item_timewarp_1", "timewarp1", 0, 30, ""),
    (7, 70002, R(TIME_WARP, 0, 7200), "str_shop_item_timewarp_2", "timewarp2", 0, 55, ""),
    (7, 70003, R(TIME_WARP, 0, 14400), "str_shop_item_timewarp_4", "timewarp3", 0, 100, ""),
    (5, 50001, R(GOODS, GEM, 100), "str_shop_item_gem", "gem1", -1, 0, "gem_pack_1"),
    (5, 50002, R(GOODS, GEM, 550), "str_shop_item_gem", "gem2", -1, 0, "gem_pack_2"),
    (5, 50003, R(GOODS, GEM, 1200), "str_shop_item_gem", "gem3", -1, 0, "gem_pack_3"),
    (5, 50004, R(GOODS, GEM, 2500), "str_shop_item_gem", "gem4", -1, 0, "gem_pack_4"),
    (5, 50005, R(GOODS, GEM, 6500), "str_shop_item_gem", "gem5", -1, 0, "gem_pack_5"),
    (5, 50006, R(GOODS, GEM, 14000), "str_shop_item_gem", "gem6", -1, 0, "gem_pack_6"),
    (2, 20001, R(GOODS, GEM, 50), "str_shop_item_vip", "vip", -1, 0, "vip_membership"),
]
write("Shop", [{"idx": i, "type": t, "reward_type": rt, "reward_idx": ri, "reward_value": rv, "str_name": n, "img": img,
                "price_type": pt, "price_value": pv, "purchase_key": key} for t, i, (rt, ri, rv), n, img, pt, pv, key in SHOP])

PACKAGE_NAMES = {
    4: ("Mega Cookie Pack", "메가 쿠키 팩", "メガクッキーパック"), 5: ("Mega Gem Pack", "메가 보석 팩", "メガジェムパック"),
    6: ("Fortune Pack", "행운 팩", "フォーチュンパック"), 7: ("Big Fortune Pack", "대박 행운 팩", "ビッグフォーチュンパック"),
    13: ("Daily Gems", "일일 보석", "デイリージェム"), 14: ("Daily Cookies", "일일 쿠키", "デイリークッキー"),
    15: ("Daily Treats", "일일 간식", "デイリーおやつ"), 16: ("Daily Feast", "일일 만찬", "デイリーごちそう"),
    17: ("Daily Bundle", "일일 묶음", "デイリーまとめ"),
}
PACKAGES = {  # idx: rows of (image, reward); the name and key on the first row only
    4: [("icon_shop_cookie1200", R(GOODS, COOKIE, 1200)), ("icon_shop_cookie250", R(GOODS, COOKIE, 250))],
    5: [("icon_shop_gem500", R(GOODS, GEM, 500))],
    6: [("icon_shop_fortune10", R(GOODS, TICKET, 10))],
    7: [("icon_shop_fortune30", R(GOODS, TICKET, 30)), ("", R(GOODS, GEM, 100))],
    13: [("icon_gem_popup", R(GOODS, GEM_FREE, 10)), ("icon_cookie_popup", R(GOODS, COOKIE, 20))],
    14: [("icon_cookie_popup", R(GOODS, COOKIE, 100)), ("icon_timewarp", R(TIME_WARP, 0, 1800))],
    15: [("icon_shop_cookie15", R(GOODS, COOKIE, 300)), ("icon_fortuneticket_popup", R(GOODS, TICKET, 3))],
    16: [("icon_shop_cookie250", R(GOODS, COOKIE, 600)), ("icon_box_shopbasic", R(BOX, 102, 1))],
    17: [("icon_gem_popup", R(GOODS, GEM_FREE, 10)), ("", R(GOODS, COOKIE, 1020)), ("", R(TIME_WARP, 0, 1800)),
         ("", R(GOODS, TICKET, 3)), ("", R(BOX, 102, 1))],
}
pk_rows = []
for idx, rows in PACKAGES.items():
    for n, (img, (rt, ri, rv)) in enumerate(rows):
        first = n == 0
        pk_rows.append({"idx": idx, "image": img,
                        "str_name": text(f"str_package_{idx}", *PACKAGE_NAMES[idx]) if first else "-1",
                        "purchase_key": f"package_{idx}" if first else "", "reward_type": rt, "reward_idx": ri,
                        "reward_value": rv})
write("Package", pk_rows)

OFFER_NAMES = {
    1: ("Kitchen Starter Pack", "주방 스타터 팩", "キッチンスターターパック"), 2: ("Chef's Pack", "셰프 팩", "シェフパック"),
    3: ("Rush Hour Pack", "러시아워 팩", "ラッシュアワーパック"), 4: ("Grand Opening Pack", "그랜드 오픈 팩", "グランドオープンパック"),
    5: ("Snow Day Pack", "눈 오는 날 팩", "雪の日パック"), 6: ("Festival Eve Pack", "축제 전야 팩", "お祭り前夜パック"),
    7: ("Secret Pack", "비밀 팩", "ひみつのパック"),
}
OFFERS = {  # idx: rows of (appear type, value, time or None for an empty cell, sticker, template, reward)
    1: [(2, 3, 3600, "bdg_hit", "Popup_Package_Starter", R(GOODS, COOKIE, 300)),
        (None, None, None, "", "", R(GOODS, GEM_FREE, 50)), (None, None, None, "", "", R(BOX, 103, 1))],
    2: [(1, 3, 7200, "-1", "Popup_Package_Chef", R(CARD_RANDOM, ALL_RARE, 3)), (None, None, None, "", "", R(GOODS, COOKIE, 500))],
    3: [(2, 4, 3600, "bdg_mega-value", "Popup_Package_Rush", R(GOODS, GEM_FREE, 100)), (None, None, None, "", "", R(TIME_WARP, 0, 7200))],
    4: [(1, 5, 10800, "bdg_hit", "Popup_Package_Grand", R(BOX, 104, 1)), (None, None, None, "", "", R(CARD, card_idx(1000, 3), 2))],
    5: [(1, 2, 7200, "bdg_hit", "Popup_Package_Snow", R(GOODS, COOKIE, 400)), (None, None, None, "", "", R(BOX, 4002, 1))],
    6: [(2, 1, 3600, "-1", "Popup_Package_Eve", R(GOODS, GEM_FREE, 60)), (None, None, None, "", "", R(CARD, 1102, 2))],
    7: [(None, None, None, "-1", "Popup_Package_Secret", R(GOODS, GEM, 999))],
}
pig_rows = []
for idx, rows in OFFERS.items():
    for n, (at, av, atime, sticker, template, (rt, ri, rv)) in enumerate(rows):
        first = n == 0
        pig_rows.append({"idx": idx, "appear_type": "" if at is None else at, "appear_value": "" if av is None else av,
                         "appear_time": "" if atime is None else atime,
                         "str_name": text(f"str_package_ingame_{idx}", *OFFER_NAMES[idx]) if first else "",
                         "purchase_key": f"ingame_{idx}" if first else "", "img_sticker": sticker, "template": template,
                         "reward_type": rt, "reward_idx": ri, "reward_value": rv})
write("PackageInGame", pig_rows)

# ---------------------------------------------------------------- tutorials
FT, FO, FX, PP, TX, AC, DL, SC = 1, 2, 3, 4, 5, 6, 7, 8
HUDTOP, QUEST_UI, BOTTOM_UI, LAYER, LAYER_SLOT, LAYER_UI, LAYER_OPEN_BTN, INGAME_SIDE, SHOP_ITEM, CUSTOM = \
    0, 1, 2, 3, 4, 5, 6, 7, 8, 99
TUTORIALS = {  # tutorial: steps of (type, text en/ko/ja or action key or None, target type, idx, value)
    1: [(TX, ("Welcome to your own restaurant! Let's get the kitchen going.", "나만의 식당에 오신 걸 환영해요! 주방을 움직여 볼까요?",
              "あなたのレストランへようこそ！キッチンを動かしてみましょう。"), -1, 0, 0),
        (AC, "action_complete", -1, 0, 0),
        (FT, None, LAYER_SLOT, 0, 0),
        (AC, "action_stop", -1, 0, 0),
        (TX, ("Clean plates go down the line from the dish washing.", "설거지를 마친 접시가 라인을 따라 내려가요.",
              "皿洗いを終えたお皿がラインを下りていきます。"), -1, 0, 0),
        (AC, "action_restart", -1, 0, 0),
        (DL, None, -1, 0, 2.5),
        (FX, ("At the counter the dishes turn into gold.", "계산대에서 요리가 골드로 바뀌어요.", "レジで料理がゴールドに変わります。"),
         LAYER, 99, 0),
        (TX, ("Each kitchen floor adds gold to every dish. Let's open the first one!",
              "주방 층마다 요리에 골드가 더해져요. 첫 번째 층을 열어 볼까요?", "キッチンのフロアごとに料理のゴールドが増えます。最初のフロアを開けましょう！"),
         -1, 0, 0),
        (FX, ("The first floor is free.", "첫 번째 층은 무료예요.", "最初のフロアは無料です。"), LAYER, 1, 0),
        (FT, None, LAYER_OPEN_BTN, 0, 0),
        (TX, ("Great! Dishes now stop at the Prep Table on their way down.", "좋아요! 이제 요리가 내려가는 길에 손질대에 들러요.",
              "いいですね！料理は下りる途中で下ごしらえ台に寄ります。"), -1, 0, 0),
        (SC, None, LAYER, 0, 0),
        (TX, ("Tap the dish washing whenever a plate is ready.", "접시가 준비되면 설거지를 탭하세요.", "お皿の準備ができたら皿洗いをタップしましょう。"),
         -1, 0, 0)],
    2: [(TX, ("A cook has finished a dish! Tap the cook to send it on.", "요리사가 요리를 마쳤어요! 탭해서 다음으로 보내세요.",
              "コックが料理を仕上げました！タップして先へ送りましょう。"), -1, 0, 0),
        (FT, None, LAYER_SLOT, 1, 1),
        (TX, ("The dish now carries more gold to the counter.", "이제 요리가 더 많은 골드를 계산대로 가져가요.",
              "料理がより多くのゴールドをレジへ運びます。"), -1, 0, 0)],
    3: [(TX, ("The counter is ready! Tap it to collect the gold.", "계산대가 준비됐어요! 탭해서 골드를 받으세요.",
              "レジの準備ができました！タップしてゴールドを受け取りましょう。"), -1, 0, 0),
        (FT, None, LAYER_SLOT, 99, 0),
        (FX, ("Your gold is shown here.", "가진 골드는 여기에 표시돼요.", "持っているゴールドはここに表示されます。"), HUDTOP, 1, 0)],
    4: [(SC, None, CUSTOM, 0, 0),
        (FX, ("Happy guests pay at the counter. The more dishes, the more guests!",
              "즐거운 손님들이 계산대에서 돈을 내요. 요리가 많을수록 손님도 많아져요!", "ごきげんなお客さんがレジで支払います。料理が多いほどお客さんも増えます！"),
         CUSTOM, 0, 0),
        (SC, None, LAYER, 0, 0)],
    18: [(TX, ("Spend gold to level up floors: higher levels earn more and work faster.",
               "골드로 층의 레벨을 올리세요. 레벨이 높을수록 더 벌고 더 빨리 일해요.", "ゴールドでフロアをレベルアップ。レベルが高いほど稼ぎも速さもアップします。"),
          -1, 0, 0),
         (AC, None, -1, 0, 0),
         (TX, ("Well done! Claim your quest reward.", "잘했어요! 퀘스트 보상을 받으세요.", "よくできました！クエストの報酬を受け取りましょう。"), -1, 0, 0),
         (FT, None, QUEST_UI, 0, 0),
         (FT, None, QUEST_UI, 2, 0)],
    5: [(FT, None, QUEST_UI, 1, 0),
        (FT, None, QUEST_UI, 3, 0),
        (TX, ("A reward box for clearing the stage!", "스테이지 클리어 보상 상자예요!", "ステージクリアの報酬ボックスです！"), -1, 0, 0),
        (FT, None, CUSTOM, 0, 0),
        (TX, ("New staff have joined your team!", "새 직원이 합류했어요!", "新しいスタッフが仲間になりました！"), -1, 0, 0),
        (FT, None, CUSTOM, 0, 0),
        (TX, ("And one more!", "한 명 더!", "もう一人！"), -1, 0, 0),
        (FT, None, CUSTOM, 0, 0),
        (TX, ("Staff cards multiply the gold of the floor they work on.", "직원 카드는 일하는 층의 골드를 몇 배로 늘려요.",
              "スタッフカードは働くフロアのゴールドを何倍にもします。"), -1, 0, 0)],
    6: [(FT, None, CUSTOM, 0, 0)],
    8: [(TX, ("Every 10 levels a floor jumps ahead and gives a reward!", "10레벨마다 층이 점프하며 보상을 줘요!",
              "10レベルごとにフロアがジャンプして報酬がもらえます！"), -1, 0, 0),
        (TX, ("Switch on MAX to buy as many levels as your gold allows.", "최대를 켜면 골드가 허락하는 만큼 레벨을 한 번에 올려요.",
              "最大をオンにすると、ゴールドの許す限りまとめてレベルアップします。"), -1, 0, 0),
        (FT, None, INGAME_SIDE, 0, 0),
        (TX, ("Now one tap buys levels up to the next jump.", "이제 한 번의 탭으로 다음 점프까지 레벨을 올려요.",
              "これで1回のタップで次のジャンプまでレベルアップします。"), -1, 0, 0),
        (FT, None, LAYER_UI, 1, 1),
        (TX, ("Nice jump!", "멋진 점프예요!", "ナイスジャンプ！"), -1, 0, 0)],
    14: [(TX, ("Watch a short video to double your income for a while!", "짧은 광고를 보면 잠시 동안 수입이 두 배!",
               "短い動画を見るとしばらく収入が2倍に！"), -1, 0, 0),
         (FT, None, BOTTOM_UI, 0, -1),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("Income doubled! You can extend it any time from the booster menu.", "수입이 두 배가 됐어요! 부스터 메뉴에서 언제든 연장할 수 있어요.",
               "収入が2倍になりました！ブースターメニューからいつでも延長できます。"), -1, 0, 0)],
    9: [(TX, ("Staff with enough card levels can run a floor by themselves.", "카드 레벨이 충분한 직원은 스스로 층을 운영해요.",
              "カードレベルが十分なスタッフはフロアを自分で回せます。"), -1, 0, 0),
        (FT, None, LAYER_UI, 0, 3),
        (FT, None, CUSTOM, 0, 0),
        (TX, ("The dish washing now works by itself!", "이제 설거지가 저절로 돌아가요!", "皿洗いが自動で動くようになりました！"), -1, 0, 0)],
    10: [(TX, ("The shop is open! Let's pick up a gift box.", "상점이 열렸어요! 선물 상자를 받아 볼까요?", "ショップがオープン！ギフトボックスをもらいましょう。"),
          -1, 0, 0),
         (FT, None, BOTTOM_UI, 1, -1),
         (SC, None, CUSTOM, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("Boxes hold cards, {cookie} and more!", "상자에는 카드와 {cookie} 등이 들어 있어요!", "ボックスにはカードや{cookie}などが入っています！"),
          -1, 0, 0)],
    19: [(TX, ("A festival is on! Join the event for special rewards.", "축제가 열렸어요! 이벤트에 참여해 특별한 보상을 받으세요.",
               "フェスティバル開催中！イベントに参加して特別な報酬をもらいましょう。"), -1, 0, 0),
         (FT, None, CUSTOM, 0, 0)],
    11: [(AC, None, -1, 0, 0),
         (TX, ("The shop gives away a free box every few hours.", "상점에서 몇 시간마다 무료 상자를 줘요.", "ショップでは数時間ごとに無料ボックスがもらえます。"),
          -1, 0, 0),
         (FT, None, BOTTOM_UI, 1, -1),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("Let's see what's inside!", "무엇이 들어 있을까요?", "中身は何かな？"), -1, 0, 0),
         (DL, None, -1, 0, 1.5),
         (FO, None, CUSTOM, 0, 0),
         (TX, ("A new free box comes when the timer runs out.", "타이머가 끝나면 새 무료 상자가 와요.", "タイマーが終わると新しい無料ボックスが届きます。"),
          -1, 0, 0)],
    13: [(AC, None, -1, 0, 0),
         (TX, ("The Grill could run by itself with better staff.", "직원이 더 성장하면 그릴이 스스로 돌아갈 수 있어요.",
               "スタッフが育てばグリルは自動で動かせます。"), -1, 0, 0),
         (FT, None, LAYER_UI, 2, 3),
         (FX, ("This is the staff level the floor needs.", "이 층에 필요한 직원 레벨이에요.", "これがフロアに必要なスタッフレベルです。"), CUSTOM, 0, 0),
         (FO, None, CUSTOM, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("Level up! The card's gold bonus grows too.", "레벨 업! 카드의 골드 보너스도 커져요.", "レベルアップ！カードのゴールドボーナスも増えます。"),
          -1, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (FX, ("Now the staff level is enough.", "이제 직원 레벨이 충분해요.", "これでスタッフレベルは十分です。"), CUSTOM, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("The Grill is now automated!", "이제 그릴이 자동으로 돌아가요!", "グリルが自動化されました！"), -1, 0, 0)],
    17: [(AC, None, -1, 0, 0),
         (TX, ("You can also upgrade staff from the floor information.", "층 정보에서도 직원을 업그레이드할 수 있어요.",
               "フロア情報からもスタッフを強化できます。"), -1, 0, 0),
         (FT, None, LAYER_UI, 2, 2),
         (DL, None, -1, 0, 0.5),
         (FX, ("These are the staff cards of this floor.", "이 층의 직원 카드예요.", "このフロアのスタッフカードです。"), CUSTOM, 0, 0),
         (TX, ("Upgrade a card with {cookie} and card copies.", "{cookie}와 카드를 모아 업그레이드하세요.", "{cookie}とカードを使って強化しましょう。"),
          -1, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("Good job!", "잘했어요!", "よくできました！"), -1, 0, 0)],
    15: [(AC, None, -1, 0, 0),
         (TX, ("A time warp gives you hours of gold at once.", "타임워프는 몇 시간 분량의 골드를 한 번에 줘요.",
               "タイムワープは何時間分ものゴールドを一度にくれます。"), -1, 0, 0),
         (FT, None, BOTTOM_UI, 1, -1),
         (SC, None, CUSTOM, 0, 0),
         (FT, None, SHOP_ITEM, 0, 70001),
         (DL, None, -1, 0, 0.5),
         (FT, None, CUSTOM, 0, 0),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("More time warps are sold for gems in the shop.", "상점에서 보석으로 타임워프를 더 살 수 있어요.",
               "ショップではジェムでタイムワープを買えます。"), -1, 0, 0)],
    16: [(AC, None, -1, 0, 0),
         (TX, ("You can now hire more cooks on a floor!", "이제 층마다 요리사를 더 고용할 수 있어요!", "フロアにコックを追加で雇えるようになりました！"),
          -1, 0, 0),
         (FT, None, LAYER_UI, 1, 4),
         (FT, None, CUSTOM, 0, 0),
         (TX, ("With more cooks no dish has to skip the floor.", "요리사가 많으면 어떤 요리도 층을 건너뛰지 않아요.",
               "コックが多ければ、料理がフロアを素通りしません。"), -1, 0, 0)],
}
tu_rows = []
for tuto, steps in TUTORIALS.items():
    for n, (typ, txt, tt, ti, tv) in enumerate(steps, start=1):
        if isinstance(txt, tuple):
            cell = text(f"str_tutorial_{tuto}_{n}", *txt)
        elif isinstance(txt, str):
            cell = txt
        else:
            cell = ""
        tu_rows.append({"idx": tuto, "type": typ, "text": cell, "target_type": tt, "target_idx": ti, "target_value": tv})
write("Tutorial", tu_rows)

# ---------------------------------------------------------------- local notifications
PUSH = [
    (1, 86400, 1, 0, ("Your kitchen misses you!", "주방이 당신을 기다려요!", "キッチンがあなたを待っています！"),
     ("The staff have been busy. Come and collect your gold.", "직원들이 열심히 일했어요. 골드를 받으러 오세요.", "スタッフががんばりました。ゴールドを受け取りに来てね。")),
    (2, 0, 1, 0, ("A free box is ready", "무료 상자가 준비됐어요", "無料ボックスの準備ができました"),
     ("Open your free gift box in the shop.", "상점에서 무료 선물 상자를 열어 보세요.", "ショップで無料ギフトボックスを開けましょう。")),
    (3, 0, 1, 1, ("The festival starts soon!", "곧 축제가 시작돼요!", "まもなくフェスティバル開始！"),
     ("A new event opens in a minute.", "1분 뒤 새 이벤트가 열려요.", "1分後に新しいイベントが始まります。")),
    (4, 0, 1, 1, ("One day left", "하루 남았어요", "残り1日"),
     ("The festival ends tomorrow. Claim your pass rewards!", "축제가 내일 끝나요. 패스 보상을 받으세요!", "フェスティバルは明日終了。パス報酬を受け取りましょう！")),
    (5, 0, 1, 1, ("Last call!", "마지막 기회!", "ラストチャンス！"),
     ("The festival ends in 20 minutes.", "20분 뒤 축제가 끝나요.", "あと20分でフェスティバルが終わります。")),
    (6, 0, 1, 0, ("A special guest is waiting", "스페셜 손님이 기다려요", "スペシャルゲストが待っています"),
     ("A special guest's gift is ready at the counter.", "계산대에 스페셜 손님의 선물이 준비됐어요.", "レジでスペシャルゲストの贈り物が待っています。")),
    (7, 0, 1, 0, ("Fortune tickets are ready", "행운 티켓이 준비됐어요", "フォーチュンチケットの準備完了"),
     ("Your landmark has new fortune tickets.", "랜드마크에 새 행운 티켓이 있어요.", "ランドマークに新しいフォーチュンチケットがあります。")),
    (8, 0, 1, 0, ("New fortune cookies", "새 포춘 쿠키", "新しいフォーチュンクッキー"),
     ("The fortune board has been refilled.", "포춘 보드가 새로 채워졌어요.", "フォーチュンボードが新しくなりました。")),
    (9, 7200, 1, 0, ("The festival kitchen is waiting", "축제 주방이 기다려요", "お祭りのキッチンが待っています"),
     ("Collect your festival points before the event ends.", "이벤트가 끝나기 전에 축제 포인트를 모으세요.", "イベントが終わる前にお祭りポイントを集めましょう。")),
    (10, 21600, 1, 1, ("Don't miss the festival", "축제를 놓치지 마세요", "フェスティバルをお見逃しなく"),
     ("Your pass rewards are waiting for you.", "패스 보상이 기다리고 있어요.", "パス報酬があなたを待っています。")),
]
write("LocalPush", [{"idx": i, "time": t, "active": a, "type": ty, "title": text(f"str_push_title_{i}", *ti),
                     "desc": text(f"str_push_desc_{i}", *de)} for i, t, a, ty, ti, de in PUSH])

# ---------------------------------------------------------------- colours and texts
COLORS = [
    ("Green_Btn_Out", (0.118, 0.471, 0.235)), ("Grey_Btn_Out", (0.427, 0.427, 0.427)),
    ("Brown_Dark", (0.353, 0.208, 0.098)), ("Deactivate", (0.859, 0.859, 0.859)),
    ("Deactivate_Out", (0.502, 0.502, 0.502)), ("Common_Tile", (0.957, 0.827, 0.600)),
    ("Common_Base", (0.918, 0.702, 0.373)), ("Rare_Tile", (0.651, 0.914, 0.937)), ("Rare_Base", (0.349, 0.847, 0.902)),
    ("Epic_Tile", (0.980, 0.714, 0.878)), ("Epic_Base", (0.949, 0.502, 0.800)), ("White", (1, 1, 1)),
    ("Black", (0, 0, 0)), ("Red_Text", (0.890, 0.220, 0.220)), ("Yellow_Text", (1, 0.894, 0.341)),
    ("Gold_Text", (1, 0.808, 0.251)), ("Brown_Text", (0.455, 0.282, 0.149)), ("Mint_Btn_Out", (0.098, 0.545, 0.490)),
]
os.makedirs(os.path.join(ROOT, "ColorData"), exist_ok=True)
with open(os.path.join(ROOT, "ColorData", "ColorData.json"), "w", encoding="utf-8") as f:
    json.dump({"Colors": [{"key": k, "color": [*c, 1]} for k, c in COLORS]}, f, indent=1)
    f.write("\n")

# quest panel
text("str_quest_next_stage", "Next Stage", "다음 스테이지", "次のステージ")
text("str_quest_all_clear", "All quests cleared!", "모든 퀘스트 완료!", "すべてのクエストをクリア！")
text("str_quest_pass_btn", "Pass", "패스", "パス")

# quest rows and the quest detail
text("str_quest_complete", "Done!", "완료!", "完了！")
text("str_popup_quest_inter", "An ad plays after this claim", "받은 후 광고가 재생됩니다", "受け取り後に広告が流れます")

# offline earnings
text("str_popup_offline_get_btn", "Collect", "받기", "受け取る")
text("str_popup_offline_ads_btn", "Collect x2", "2배 받기", "2倍受け取る")

# settings and rate pop-ups
text("str_popup_setting_title", "Settings", "설정", "設定")
text("str_popup_setting_bgm", "Music", "배경음", "音楽")
text("str_popup_setting_sfx", "Sound Effects", "효과음", "効果音")
text("str_popup_setting_lang", "Language", "언어", "言語")
text("str_popup_setting_terms", "Terms of Service", "이용약관", "利用規約")
text("str_popup_setting_policy", "Privacy Policy", "개인정보 처리방침", "プライバシーポリシー")
text("str_popup_setting_saveload_desc1", "Last cloud save", "마지막 클라우드 저장", "最後のクラウドセーブ")
text("str_popup_rate_title", "Enjoying the game?", "게임이 즐거우신가요?", "ゲームを楽しんでいますか？")
text("str_popup_rate_desc", "Please take a moment to leave us a review!", "잠시 시간을 내어 리뷰를 남겨 주세요!",
     "よろしければレビューをお願いします！")
text("str_popup_rate_btn", "Rate now", "평가하기", "評価する")
text("str_main_menu_store", "Store", "상점", "ショップ")
text("str_main_menu_home", "Home", "홈", "ホーム")
text("str_main_menu_card", "Cards", "카드", "カード")

# fortune board, roulette and landmark pop-ups
text("str_popup_fortune_title", "Fortune Cookies", "포춘 쿠키", "フォーチュンクッキー")
text("str_popup_fortune_refresh", "New cookies in", "새 쿠키까지", "新しいクッキーまで")
text("str_popup_fortune_prob_title", "Odds", "확률 정보", "確率")
text("str_popup_fortune_shop_btn", "Get tickets", "티켓 구매", "チケット購入")
text("str_popup_roulette_title", "Roulette", "룰렛", "ルーレット")
text("str_popup_roulette_skip", "Skip", "건너뛰기", "スキップ")
text("str_popup_roulette_spin", "Watch ad", "광고 Play", "広告を見る")
text("str_popup_landmark_title", "Landmarks", "랜드마크", "ランドマーク")
text("str_popup_landmark_production", "Fortune tickets", "행운 티켓 생산", "フォーチュンチケット")
text("str_popup_landmark_list_text", "More landmarks come with the season pass.",
     "시즌 패스로 더 많은 랜드마크를 얻을 수 있어요.", "シーズンパスでさらにランドマークが手に入ります。")
text("str_popup_landmark_change_btn", "Show", "배치하기", "配置する")
text("str_popup_landmark_info_title", "Medal rewards", "메달 보상", "メダル報酬")
text("str_popup_landmark_info_medal", "Medals", "메달", "メダル")
text("str_popup_landmark_info_ticket", "Tickets", "티켓", "チケット")
text("str_popup_landmark_info_cooltime", "Time", "시간", "時間")
text("str_popup_landmark_info_desc", "Every landmark you own adds medals. More medals make your landmark produce more fortune tickets, faster.",
     "보유한 랜드마크마다 메달이 늘어나요. 메달이 많을수록 랜드마크가 행운 티켓을 더 많이, 더 빨리 만들어요.",
     "ランドマークを持つほどメダルが増えます。メダルが多いほど、ランドマークがフォーチュンチケットをより多く、より早く作ります。")

# event pop-ups and the season pass
text("str_popup_event_enter_btn", "Enter", "입장", "入場")
text("str_popup_event_exit_desc", "Leave the event and go back to the main game?", "이벤트를 나가 메인 게임으로 돌아갈까요?",
     "イベントを出てメインゲームに戻りますか？")
text("str_popup_event_exit_btn", "Leave", "나가기", "出る")
text("str_popup_pass_watch", "Watch", "시청", "視聴")

write("Localization", [{"key": k, "ko": ko, "en": en, "ja": ja} for k, (en, ko, ja) in sorted(LOC.items())])
print("texts", len(LOC))
