/*
 * Connects the editor's rules to the running game. Input events and the frame step go to functions
 * that change `board_`, `globals_` and `state_`, while this class looks after what surrounds them:
 * device entities, effects, the view, the font and the Escape key. A press passes through
 * `leftPress` or `rightPress`, the held button is followed in `onStep`, and a release finishes the
 * gesture. While `editing()` is false, steps, presses and keys are ignored, but releases and
 * prompt answers still arrive.
 */
#include "editor/entities/creator.h"

#include "board/entities/blood.h"
#include "board/entities/brick_break.h"
#include "board/entities/controller_blood.h"
#include "board/entities/device.h"
#include "editor/editor_board.h"
#include "editor/editor_step.h"
#include "editor/entities/editor_command_keys.h"
#include "editor/entities/editor_drawing.h"
#include "editor/entities/editor_file_keys.h"
#include "editor/entities/editor_floor.h"
#include "editor/entities/palette_entry.h"
#include "editor/pointer_editing.h"
#include "platform/dialogs.h"
#include "runtime/world.h"
#include "shell/display_scaling.h"
#include "shell/globals.h"
#include "shell/screen_factory.h"
#include "shell/services.h"

namespace editor::entities {

namespace {

// The editor's font: loaded large and drawn at half size, so it stays sharp in a big window.
constexpr int fontPixelSize = 26;

PressKeys pressKeys(const rt::PointerEvent& e) { return {e.mods.ctrl, e.mods.shift, e.mods.alt}; }

}  // namespace

bool Creator::editing() const {
    // Without a dialog service nothing can be open, so the editor counts as editing.
    const platform::Dialogs* d = game::services().dialogs;
    return !(d && d->modalOpen());
}

void Creator::onCreate() {
    depth = 100;   // over the floor and the devices, under the effects
    game::globals().creator = 1;
    newEditorBoard(board_, globals_, state_);
    look.rotate = 0;
    spriteSetupSnake();
    setWallStyle(0);
    setCornerStyle(0);
    rt::World& w = world();
    game::edgeds_set_height(w.display(), 0, 0, viewWidth, viewHeight, 1);
    w.create<BgCreator>(id());
    rt::Graphics& gr = w.graphics();
    gr.loadFont(fontSlot, "DejaVu Sans", fontPixelSize);
    gr.setFont(fontSlot);
    gr.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    // Escape is the editor's own key (it clears the exports), not the way back
    w.input().setEscapeIsBack(false);
    look.imageNum = look.imageNum2 = look.imageNum3 = 0;
    arm(board::entities::BoardTimer::Food, 4);
    arm(board::entities::BoardTimer::Reversers, 30);
    arm(board::entities::BoardTimer::EggsAndBeams, 2);
    for (const PaletteEntry& e : palette()) w.create<ItemCreator>(e, id());
}

// Gives back the two settings `onCreate` took over, the font and the meaning of Escape; the next
// screen would otherwise inherit the editor's.
void Creator::onDestroy() {
    rt::World& w = world();
    w.graphics().setFont(game::globals().fontBig);
    w.input().setEscapeIsBack(true);
}

void Creator::onStep() {
    if (!editing()) return;
    // 18 degrees a step makes a full turn in 20 steps: 342 + 18 reaches 360 and starts again at 0.
    look.rotate += 18;
    if (look.rotate >= 360) look.rotate = 0;
    if (board_.shake == 1) shakeJolt();
    const rt::Input& in = world().input();
    editorStep(board_, globals_, state_, {in.buttonPressed(0), in.buttonDown(0), in.pointerX(), in.pointerY()});
    applyBoardEvents();
}

void Creator::onGlobalPointerPressed(const rt::PointerEvent& e) {
    if (!editing()) return;
    if (e.button == 0)
        leftPress(board_, globals_, state_, e.x, e.y, pressKeys(e));
    else if (e.button == 1)
        rightPress(board_, state_, e.x, e.y, pressKeys(e));
}

// There is no `editing()` test here, unlike in the press handler: a button let go while a prompt
// is open must still be noticed.
void Creator::onGlobalPointerReleased(const rt::PointerEvent& e) {
    if (e.button == 0) {
        const board::DeviceRef placed = leftRelease(board_, globals_, state_, e.x, e.y);
        board::entities::createDeviceEntity(*this, placed);
    } else if (e.button == 1) {
        rightRelease(state_);
    }
}

void Creator::onKeyPressed(rt::Key key) {
    if (!editing()) return;
    // The file keys get the first try, and a key goes on to `commandKey` only when `fileKey` did
    // not take it.
    if (key == rt::Key::Back) leave();
    else if (!fileKey(*this, key)) commandKey(*this, key);
}

// This must not wait for `editing()`, which can be false because of the very prompt being
// answered.
void Creator::onAsync(const rt::AsyncEvent& e) { prompts_.deliver(e); }

void Creator::onDraw() { drawEditor(*this); }

// The first call clears the device records, so the entities that show them have to go as well. A
// caller that then loads devices creates new entities from the new records, as `gameLevelKey`
// does.
void Creator::resetBoard() {
    resetBoardState(board_, globals_, state_);
    rt::World& w = world();
    w.forEach<board::entities::Blood>([&w](board::entities::Blood& i) { w.destroy(&i); });
    w.forEach<board::entities::BrickBreak>([&w](board::entities::BrickBreak& i) { w.destroy(&i); });
    w.forEach<board::entities::ControllerBlood>([&w](board::entities::ControllerBlood& i) { w.destroy(&i); });
    w.forEach<board::entities::Device>([&w](board::entities::Device& i) { w.destroy(&i); });
    setWallStyle(0);
    setCornerStyle(0);
}

void Creator::leave() {
    rt::World& w = world();
    w.destroyGroup(rt::kGroupLevelPiece);
    game::fitGameView(w.display());
    game::screenFactory().createMenu(w);
    // The controller asks for its own end last, once the view is fitted and the menu exists; the
    // font and Escape follow in `onDestroy`.
    w.destroy(this);
}

void Creator::refreshPalette() {
    world().forEach<ItemCreator>([](ItemCreator& i) { i.refresh(); });
}

}  // namespace editor::entities
