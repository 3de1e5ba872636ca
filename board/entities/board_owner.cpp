/*
 * Keeps a board's look up to date: it swaps snake, wall and corner sprites, steps the animation
 * counters by timer and moves the view during a shake. Each animation timer arms itself again,
 * while the shake's end timer runs out once and puts the view back.
 */
#include "board/entities/board_owner.h"

#include "board/board_style.h"
#include "board/snake_skin.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "shell/save_info.h"

namespace board::entities {

void BoardOwner::spriteSetupSnake() {
    const int s = snakeSkinFor(game::saveInfo().num(save::kSnakeSkin), look.skin);
    // The skin in use needs no new lookups, and a saved value that names no skin ends here too.
    if (s == look.skin) return;
    const SkinSprites names = skinSprites(s);
    const rt::Graphics& g = world().graphics();
    look.head = g.sprite(names.head);
    look.body1 = g.sprite(names.body1);
    look.body2 = g.sprite(names.body2);
    look.curved1 = g.sprite(names.curved1);
    look.curved2 = g.sprite(names.curved2);
    look.tail1 = g.sprite(names.tail1);
    look.tail2 = g.sprite(names.tail2);
    look.skin = s;
}

void BoardOwner::setWallStyle(int style) {
    if (style < 0 || style >= styleCount) return;
    look.wall = world().graphics().sprite(styleSprites(style).wall);
}

void BoardOwner::setCornerStyle(int style) {
    if (style < 0 || style >= styleCount) return;
    look.corner = world().graphics().sprite(styleSprites(style).corner);
}

void BoardOwner::shakeJolt() {
    rt::Display& d = world().display();
    rt::Random& r = world().random();
    const double dx = r.irandomRange(1, 7);
    const double dy = r.irandomRange(1, 7);
    // Jolts add up, since each starts from the current view: three of 5 leave it 15 away. endShake
    // therefore restores the position saved when the shake began.
    d.setViewPosition(d.viewX() + dx, d.viewY() + dy);
}

void BoardOwner::endShake() {
    board_.shake = 0;
    world().display().setViewPosition(oldXview, oldYview);
}

void BoardOwner::onTimer(int index) {
    switch (static_cast<BoardTimer>(index)) {
    case BoardTimer::EggsAndBeams:
        // Eight pictures at 2 frames each repeat after 16 frames; the reversers below take 12
        // times 15, or 180.
        look.imageNum = (look.imageNum + 1) % 8;
        arm(BoardTimer::EggsAndBeams, 2);
        break;
    case BoardTimer::ShakeEnd: endShake(); break;
    case BoardTimer::Reversers:
        look.imageNum2 = (look.imageNum2 + 1) % 12;
        arm(BoardTimer::Reversers, 15);
        break;
    case BoardTimer::Food:
        look.imageNum3 = (look.imageNum3 + 1) % 12;
        arm(BoardTimer::Food, 2);
        break;
    // Indexes that belong to a derived owner, such as PauseLockEnd, do nothing here.
    default: break;
    }
}

BoardOwner* findOwner(const rt::World& world, rt::InstanceId id) { return world.find<BoardOwner>(id); }

}  // namespace board::entities
