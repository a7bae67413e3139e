/*
 * Builds the main menu in code: a canvas with a backdrop, then start, pouch, design and promotion
 * panels that share the same screen area, plus the album. The four panels are created hidden and
 * filled by helpers, and taps move between them by switching one off and the next on. Pouch and
 * design taps go to a LevelManager on their own panel, which also lists that panel's buttons in
 * index order. The local Menu carries panel pointers between the helpers, so the panels must exist
 * before they are filled, and the pouch panel must be filled before the start panel.
 */
#include <string>

#include "ads/PrivacyChoices.h"
#include "content/album_panel.h"
#include "content/back_key.h"
#include "content/cards.h"
#include "content/config.h"
#include "content/menu_kit.h"
#include "content/promotion.h"
#include "content/promotion_card.h"
#include "content/scene_builders.h"
#include "game/BackStep.h"
#include "game/Catalogue.h"
#include "game/ChangeMenu.h"
#include "game/DialogueManager.h"
#include "game/FadeInOut.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "game/LevelManager.h"
#include "game/LockedItemCard.h"
#include "game/LoadCp.h"
#include "game/Links.h"
#include "game/MenuOpening.h"
#include "game/Rotate.h"
#include "game/SoundOnOff.h"
#include "game/levelSelection.h"
#include "game/rewardVideoCalling.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

using catalogue::kDesigns;
using catalogue::kPouches;
// Designs the player has from the start; the others unlock through a rewarded ad.
constexpr bool kFreeDesign[kDesigns] = {true, true, true, false, false, true, false, false, false, false, true, false};
constexpr int kDesignLockIds = 100;  // design n locks under ID 100 + n
// Entry i is the name for the art level1/pouch0.svg, pouch1.svg and so on, and for the number
// passed to PouchNumber, so reordering the names alone would mislabel the tiles.
const char* const kPouchNames[kPouches] = {"Zip pouch", "Heart", "Coin purse", "Pencil case"};
// The promotion card: room for the tiles once a picture has arrived, else compact.
constexpr Vec2 kPromotionTilesCard{1100, 700};
constexpr Vec2 kPromotionCompactCard{900, 440};
constexpr engine::Color kPromotionDim{0.2f, 0.1f, 0.25f, 0.55f};

// The parts of the menu that wire into each other.
struct Menu {
  // Borrowed pointers to objects made through the world. They stay null until build_main_menu sets
  // them, and the helpers dereference them without a check. Tap actions outlive this struct, so
  // they hold refs taken from the objects instead.
  GameObject* canvas = nullptr;
  GameObject* start = nullptr;
  GameObject* pouches = nullptr;
  GameObject* designs = nullptr;
  GameObject* promotion = nullptr;
};

// A panel covers the whole canvas and shares its centre, so positions inside it read as screen
// positions. It starts inactive to keep the panels from showing on top of each other while the
// menu is built.
GameObject& panel(World& world, const std::string& name, GameObject& canvas) {
  GameObject& o = menu_kit::element(world, name, canvas, {0, 0}, ui::Canvas::kReference);
  o.set_active(false);
  return o;
}

// These pieces hang from the canvas itself and not from a panel, so they stay in view while the
// panels are switched.
void add_backdrop(World& world, GameObject& canvas) {
  menu_kit::picture(world, "Background", canvas, {0, 0}, ui::Canvas::kReference, "menu/background.svg");
  menu_kit::picture(world, "Title", canvas, {0, 395}, {900, 240}, "menu/title.svg");
  menu_kit::caption(world, "TitleText", canvas, {0, 408}, {800, 120}, config::kTitle, 92, menu_kit::kWhite).bold = true;
  menu_kit::picture(world, "Spool", canvas, {-560, 400}, {150, 150}, "menu/spinner.svg").object().add<Rotate>();
}

// The caption is created empty because its words go to the DialogueManager, which holds a handle
// to the text it has to fill.
void add_welcome(World& world, GameObject& start) {
  ui::Text& line = menu_kit::caption(world, "Welcome", start, {0, 190}, {1500, 80}, "", 48);
  auto& typewriter = line.object().add<DialogueManager>();
  typewriter.DialogueText = line.self<ui::Text>();
  typewriter.sentence = "Wash, cut, glue and decorate a pouch of your own!";
}

// Both pages have the same place and size on one card, so the second is switched off to leave only
// the first in view. The FadeInOut on the card holds both pages, and the Tip button below the card
// calls it.
void add_tips(World& world, GameObject& start) {
  GameObject& card = menu_kit::element(world, "Tips", start, {600, -90}, {520, 300});
  GameObject& first = menu_kit::picture(world, "TipPage1", card, {0, 0}, {520, 300}, "menu/tip_card_1.svg").object();
  menu_kit::caption(world, "Text", first, {95, 0}, {280, 220}, "Pick a pouch, then a fabric design to sew.", 34);
  GameObject& second = menu_kit::picture(world, "TipPage2", card, {0, 0}, {520, 300}, "menu/tip_card_2.svg").object();
  menu_kit::caption(world, "Text", second, {95, 0}, {280, 220}, "A lock opens for good after a short video.", 34);
  second.set_active(false);
  auto& pages = card.add<FadeInOut>();
  pages.Item1 = first.ref();
  pages.Item2 = second.ref();
  ui::Button& turn = menu_kit::button(world, "NextTip", start, {600, -285}, {260, 90}, "menu/button_orange.svg", "Tip");
  turn.add_action("FadeInOut.Fade", [p = pages.self<FadeInOut>()] { p->Fade(); });
}

void add_links_bar(World& world, GameObject& start, Links& links) {
  // The actions below run long after this function has returned, so they copy this handle and do
  // not capture the `links` parameter.
  auto ref = links.self<Links>();
  ui::Button& sound = menu_kit::button(world, "SoundButton", start, {-850, -440}, {130, 130}, "menu/sound_on.svg", "");
  auto& toggle = sound.object().add<SoundOnOff>();
  // The first sprite is the sound-on picture, the same one the button is created with, and the
  // second is sound-off. Keep both at the button's 130 x 130 so that a swap does not change the
  // size.
  toggle.Button = {ui::Sprite{"menu/sound_on.svg", {130, 130}}, ui::Sprite{"menu/sound_off.svg", {130, 130}}};
  toggle.Sound = sound.object().find<ui::Image>();
  sound.add_action("SoundOnOff.Sounds", [t = toggle.self<SoundOnOff>()] { t->Sounds(); });
  menu_kit::button(world, "RateUs", start, {-590, -440}, {300, 110}, "menu/button_pink.svg", "Rate us")
      .add_action("Links.RateUs", [ref] { ref->RateUs(); });
  menu_kit::button(world, "Privacy", start, {460, -440}, {280, 110}, "menu/button_blue.svg", "Privacy")
      .add_action("Links.PrivacyPolicy", [ref] { ref->PrivacyPolicy(); });
  menu_kit::button(world, "MoreGames", start, {780, -440}, {340, 110}, "menu/button_orange.svg", "More games")
      .add_action("Links.MoreGames", [ref] { ref->MoreGames(); });
  // Shown only where the consent form can be opened again.
  ui::Button& choices =
      menu_kit::button(world, "PrivacyChoices", start, {-60, -440}, {420, 110}, "menu/button_blue.svg", "Privacy choices");
  // The component sits on the start panel and only refers to the button, because the button itself
  // is switched off at the end of this function.
  auto& privacy = start.add<PrivacyChoices>();
  privacy.Button = choices.object().ref();
  choices.add_action("PrivacyChoices.OpenForm", [p = privacy.self<PrivacyChoices>()] { p->OpenForm(); });
  choices.object().set_active(false);
}

// Takes the pouch panel's LevelManager for the tap sound and reads Links from the canvas, so both
// components have to be in place before this is called.
void add_start_panel(World& world, Menu& menu, LevelManager& sounds) {
  ui::Button& play = menu_kit::button(world, "Play", *menu.start, {0, -40}, {460, 190}, "menu/button_green.svg", "Play");
  // The sound action is added ahead of the panel change, the same order back_button uses.
  play.add_action("LevelManager.Sound", [s = sounds.self<LevelManager>()] { s->Sound(); });
  play.add_action("show pouches", menu_kit::switch_panel(*menu.start, *menu.pouches));
  add_welcome(world, *menu.start);
  add_tips(world, *menu.start);
  add_links_bar(world, *menu.start, *menu.canvas->get<Links>());
}

// `menu` only supplies the tap sound; the callers pass the LevelManager of the panel being left.
// The panel change itself comes from `from` and `to`.
void back_button(World& world, const std::string& name, GameObject& from, GameObject& to, LevelManager& menu) {
  ui::Button& back = menu_kit::button(world, name, from, {-760, -420}, {260, 110}, "menu/button_blue.svg", "Back");
  back.add_action("LevelManager.Sound", [s = menu.self<LevelManager>()] { s->Sound(); });
  back.add_action("back", menu_kit::switch_panel(from, to));
}

void add_pouch_panel(World& world, Menu& menu) {
  // A GameManager must already exist in the world here, since its SceneSelection is read while the
  // panel is being built.
  GameObject& pouches = *menu.pouches;
  // After Level 1 a pouch choice opens Level 2 at once: the heading says so.
  const bool to_decorate = engine::instance_of<GameManager>(world)->SceneSelection == 1;
  // The heading is chosen once, during the build, while the tap action further down reads
  // SceneSelection again at the moment of the tap.
  menu_kit::caption(world, "Heading", pouches, {0, 230}, {1200, 100}, to_decorate ? "Decorate a pouch" : "Choose your pouch",
               72)
      .bold = true;
  auto& choice = pouches.add<LevelManager>();
  auto ref = choice.self<LevelManager>();
  for (int i = 0; i < kPouches; ++i) {
    // Centres the row of four: x runs -630, -210, 210, 630. The step of 420 with tiles 360 wide
    // leaves a gap of 60.
    const Vec2 at{-630.0f + 420.0f * static_cast<float>(i), -40};
    ui::Button& pouch = menu_kit::button(world, "Pouch" + std::to_string(i), pouches, at, {360, 380}, "menu/pouch_tile.svg", "");
    // The workbench's own pouch (520 x 420 art), so the menu shows what the level brings.
    menu_kit::picture(world, "Shape", pouch.object(), {0, 20}, {312, 252}, "level1/pouch" + std::to_string(i) + ".svg");
    menu_kit::caption(world, "Name", pouch.object(), {0, -225}, {360, 70}, kPouchNames[i], 46);
    // The choice is recorded first, and the action that may open the designs is added after it.
    pouch.add_action("LevelManager.PouchNumber", [ref, i] { ref->PouchNumber(i); });
    // After Level 1 the pouch choice opens Level 2; otherwise the designs come next.
    pouch.add_action("show designs", [&world, show = menu_kit::switch_panel(pouches, *menu.designs)] {
      // `show` was made during the build and holds refs to both panels; `world` is captured by
      // reference, so it has to outlive the button.
      if (engine::instance_of<GameManager>(world)->SceneSelection != 1) show();
    });
    // Pushed in loop order, so Buttons[i] is the tile of pouch i.
    choice.Buttons.push_back(pouch.object().ref());
  }
  back_button(world, "PouchBack", pouches, *menu.start, choice);
}

// The component goes on the design's button and not on the icon: add_locked_card later tells a
// locked design by finding it there. The icon is only the picture it refers to. At {70, -60} the
// 90-unit badge stays inside the lower right of the 240-unit tile.
void add_lock_badge(World& world, GameObject& button, int id) {
  GameObject& icon = menu_kit::picture(world, "Lock", button, {70, -60}, {90, 90}, "menu/lock_badge.svg").object();
  auto& badge = button.add<rewardVideoCalling>();
  badge.rewardIcon = icon.ref();
  badge.ID = id;
}

void add_design_panel(World& world, Menu& menu) {
  GameObject& designs = *menu.designs;
  menu_kit::caption(world, "Heading", designs, {0, 250}, {1200, 100}, "Choose a design", 72).bold = true;
  auto& choice = designs.add<LevelManager>();
  auto ref = choice.self<LevelManager>();
  for (int i = 0; i < kDesigns; ++i) {
    // Two rows of six. Design 7 has column 7 % 6 = 1, so x = -700 + 280 = -420, and y = -190 for
    // the lower row. An index of 12 or more would land on the lower row again, so a longer list
    // needs a new layout.
    const Vec2 at{-700.0f + 280.0f * static_cast<float>(i % 6), i < 6 ? 70.0f : -190.0f};
    ui::Button& design = menu_kit::button(world, "Design" + std::to_string(i), designs, at, {240, 240}, "menu/design_tile.svg", "");
    // The fabric the level cuts for this design, framed like a swatch.
    menu_kit::picture(world, "Fabric", design.object(), {0, 0}, {200, 200}, "level1/fabric" + std::to_string(i) + ".svg");
    menu_kit::picture(world, "Frame", design.object(), {0, 0}, {240, 240}, "menu/design_frame.svg");
    // Design 3 is not free, so it gets the badge with ID 100 + 3 = 103. The ID follows the
    // position in the list, so moving a design changes which ID it locks under.
    if (!kFreeDesign[i]) add_lock_badge(world, design.object(), kDesignLockIds + i);
    // Free and locked designs alike get this action and a place in Buttons; the badge is the only
    // difference made here.
    design.add_action("LevelManager.Level", [ref, i] { ref->Level(i); });
    choice.Buttons.push_back(design.object().ref());
  }
  auto& selection = designs.add<levelSelection>();
  // Only a ref to the promotion panel is needed, so its contents can be added after this panel is
  // built.
  selection.cpPanel = menu.promotion->ref();
  menu_kit::button(world, "MoreFun", designs, {760, -420}, {300, 110}, "menu/button_orange.svg", "More fun")
      .add_action("levelSelection.cpActive", [s = selection.self<levelSelection>()] { s->cpActive(); });
  back_button(world, "DesignBack", designs, *menu.pouches, choice);
}

// A promoted game's tile: hidden and not tappable until its picture has arrived;
// then its frame and name (the first child) show with it.
ui::RawImage& add_promotion_tile(World& world, GameObject& card, int entry) {
  const Vec2 size{300, 200};
  // Entries 0, 1 and 2 sit at x = -340, 0 and 340; tiles 300 wide leave 40 between them.
  const Vec2 at{-340.0f + 340.0f * static_cast<float>(entry), 10};
  GameObject& tile = menu_kit::element(world, "PromotionTile" + std::to_string(entry), card, at, size);
  auto& picture = tile.add<ui::RawImage>();
  picture.set_enabled(false);
  auto& button = tile.add<ui::Button>();
  button.interactable = false;
  GameObject& overlay = menu_kit::picture(world, "Overlay", tile, {0, 0}, size, "menu/promotion_tile_frame.svg").object();
  // The name is a child of the frame, so switching the frame off hides both. Its centre is 130
  // below the tile's, which puts the words just under the tile's lower edge at -100.
  menu_kit::caption(world, "Name", overlay, {0, -130}, {320, 56}, kPromotedGameNames[entry], 38).bold = true;
  overlay.set_active(false);
  auto& load = tile.add<LoadCp>();
  // The entry number also picks the name above, so it has to count the promoted games in the same
  // order as kPromotedGameNames.
  load.CpID = entry;
  load.YourRawImage = picture.self<ui::RawImage>();
  button.add_action("LoadCp.OpenLink", [l = load.self<LoadCp>()] { l->OpenLink(); });
  return picture;
}

// Keeps `o` at `at` from the point `anchor` of its parent's rectangle, so that it
// follows that edge when the parent is resized.
void pin(GameObject& o, Vec2 anchor, Vec2 at) {
  // menu_kit has already placed the element from its parent's centre; the anchor and the offset
  // are both replaced here. The object must have a RectTransform, which every menu_kit element
  // gets.
  auto& rect = *o.get<ui::RectTransform>();
  rect.anchor = anchor;
  rect.set_anchored_position(at);
}

// A dim sheet over the menu that takes every tap beside the card: such a tap
// closes the panel, as the player means it to, and never reaches Back below.
void add_promotion_backdrop(World& world, GameObject& promotion) {
  // Added before the card, so it comes earlier among the panel's children.
  GameObject& sheet = menu_kit::element(world, "Backdrop", promotion, {0, 0}, ui::Canvas::kReference);
  sheet.add<ui::Image>().color = kPromotionDim;
  sheet.add<ui::Button>().add_action("close", [p = promotion.ref()] { p->set_active(false); });
}

void add_promotion_panel(World& world, Menu& menu, Links& links) {
  GameObject& promotion = *menu.promotion;
  add_promotion_backdrop(world, promotion);
  // The card is built at the larger size, and PromotionCard is given both sizes together with the
  // card's rectangle. Whatever must keep its distance from an edge is therefore pinned to that
  // edge.
  GameObject& card = menu_kit::picture(world, "Card", promotion, {0, 0}, kPromotionTilesCard, "menu/panel_frame.svg").object();
  auto& fit = promotion.add<PromotionCard>();
  fit.compact_size = kPromotionCompactCard;
  fit.tiles_size = kPromotionTilesCard;
  fit.card = card.get<ui::RectTransform>()->self<ui::RectTransform>();
  ui::Text& heading = menu_kit::caption(world, "Heading", card, {0, 0}, {900, 100}, "More from our studio", 64);
  heading.bold = true;
  // Hangs 95 below the top edge: 350 - 95 = 255 above the centre of the 700-high card, but 220 -
  // 95 = 125 on the 440-high one.
  pin(heading.object(), {0.5f, 1}, {0, -95});
  GameObject& line =
      menu_kit::caption(world, "Text", card, {0, 10}, {800, 60}, "New craft games are on their way!", 40).object();
  // The message stands at the same height as the row of tiles, y = 10, so the two compete for one
  // place on the card; PromotionCard holds both.
  fit.message = line.ref();
  // Without a promotion server the tile list stays empty. The cpManager record is made under the
  // same condition.
  if (has_promotion_server(world))
    for (int i = 0; i < kPromotedGames; ++i) fit.tiles.push_back(add_promotion_tile(world, card, i).self<ui::RawImage>());
  ui::Button& studio =
      menu_kit::button(world, "StudioGames", card, {0, 0}, {380, 120}, "menu/button_green.svg", "See them");
  studio.add_action("Links.MoreGames", [l = links.self<Links>()] { l->MoreGames(); });
  // Both buttons keep 110 above the bottom edge. They span -380 to 0 and 60 to 360, which fits the
  // compact card's half width of 450.
  pin(studio.object(), {0.5f, 0}, {-190, 110});
  ui::Button& close = menu_kit::button(world, "Close", card, {0, 0}, {300, 110}, "menu/button_pink.svg", "Close");
  close.add_action("close", [p = promotion.ref()] { p->set_active(false); });
  pin(close.object(), {0.5f, 0}, {210, 110});
}

// Esc goes back a panel; on the start panel it asks before the game quits.
void add_back_steps(World& world, Menu& menu) {
  // The question card is made on the canvas and not inside a panel, and the start panel's BackStep
  // only refers to it.
  QuestionCard& quit = cards::question_card(world, *menu.canvas,
                                            {"QuitQuestion", "Quit Pouch Atelier?", "Your unlocks and sound setting stay saved.",
                                             "Quit", "Stay", [&world] { ask_to_quit(world); }});
  menu.start->add<BackStep>().Question = quit.self<QuestionCard>();
  menu.pouches->add<BackStep>().Previous = menu.start->ref();
  menu.designs->add<BackStep>().Previous = menu.pouches->ref();
  // No Previous is named here: this panel's own close actions hide it without showing another one.
  menu.promotion->add<BackStep>();
}

// A tap on a locked design answers at once with the locked-item card.
void add_locked_card(World& world, Menu& menu) {
  // One card serves all the locked designs. The design panel must be complete by now, because the
  // loop reads its button list and looks for the component that add_lock_badge put on a button.
  LockedItemCard& card = cards::locked_item_card(world, *menu.canvas, {0, -410});
  for (const engine::ObjectRef& design : menu.designs->get<LevelManager>()->Buttons)
    if (design->get<rewardVideoCalling>()) cards::answer_when_locked(*design, card);
}

}  // namespace

// The main menu: a start panel with play, links and the sound toggle, the pouch
// choice, the design choice with its locked designs, a promotion panel and the
// album of finished pouches.
void build_main_menu(World& world) {
  Menu menu;
  menu.canvas = &menu_kit::canvas(world, "Canvas");
  GameObject& canvas = *menu.canvas;
  canvas.add<ChangeMenu>();
  canvas.add<GotoScene>();
  // Links has to be on the canvas before add_start_panel asks the canvas for it.
  auto& links = canvas.add<Links>();
  links.PrivacyPolicyLink = config::kPrivacyPolicyLink;
  links.MoreGamesLink = config::kMoreGamesLink;
  add_backdrop(world, canvas);
  // All four panels are made before any is filled, because their buttons point both ways: start to
  // pouches and back, pouches to designs and back.
  menu.start = &panel(world, "StartPanel", canvas);
  menu.pouches = &panel(world, "PouchPanel", canvas);
  menu.designs = &panel(world, "DesignPanel", canvas);
  menu.promotion = &panel(world, "PromotionPanel", canvas);
  // Comes before the start panel, which borrows the LevelManager created in this call.
  add_pouch_panel(world, menu);
  add_start_panel(world, menu, *menu.pouches->get<LevelManager>());
  add_design_panel(world, menu);
  add_promotion_panel(world, menu, links);
  album_panel::add(world, {menu.canvas, menu.start, menu.pouches, menu.pouches->get<LevelManager>()});
  add_back_steps(world, menu);
  add_locked_card(world, menu);
  auto& opening = canvas.add<MenuOpening>();
  // All panels are still hidden at this point; MenuOpening is handed the two that the menu can
  // open on.
  opening.StartPanel = menu.start->ref();
  opening.AfterLevel1Panel = menu.pouches->ref();
}

}  // namespace content
