/*
 * Turns the events queued on the board into sounds, new instances, timers and saved statistics.
 * The batch is taken off the board first and then walked in order; statistics and achievements
 * wait until the walk is over and are applied together.
 */
#include "board/board_statistics.h"
#include "board/entities/blood.h"
#include "board/entities/board_owner.h"
#include "board/entities/brick_break.h"
#include "board/entities/level_screen.h"
#include "runtime/world.h"
#include "shell/achievements.h"
#include "shell/save_info.h"

namespace board::entities {

namespace {

void playBoardSound(rt::Audio& audio, BoardSound s) {
    const rt::SoundId id = audio.sound(soundName(s));
    if (id != rt::kNoSound) audio.play(id, soundPriority(s));
}

void burst(rt::World& w, const BoardEvent& e) {
    rt::Random& r = w.random();
    const int n = r.irandomRange(e.minCount, e.maxCount);
    for (int i = 0; i < n; ++i) {
        // The count is drawn once, then each splat gets its own offset of up to 8 either way on
        // both axes.
        const double x = e.x + r.irandomRange(-8, 8);
        const double y = e.y + r.irandomRange(-8, 8);
        w.create<Blood>(x, y);
    }
}

}  // namespace

void BoardOwner::applyBoardEvents() {
    if (board_.events.empty()) return;
    const BoardEvents events = std::move(board_.events);
    // A moved-from list has no guaranteed content, so it is cleared before new events can join it.
    // Whatever is queued during the walk waits for the next call.
    board_.events.clear();
    rt::World& w = world();
    for (const BoardEvent& e : events) {
        switch (e.kind) {
        case BoardEventKind::Sound: playBoardSound(w.audio(), e.sound); break;
        case BoardEventKind::BloodBurst: burst(w, e); break;
        case BoardEventKind::BrickBreak: w.create<BrickBreak>(e.x, e.y); break;
        case BoardEventKind::ShakeStart:
            // A shake that starts while one runs keeps the view it will return to; taking the
            // jolted one would leave the picture off centre for good.
            if (!running(BoardTimer::ShakeEnd)) {
                oldXview = w.display().viewX();
                oldYview = w.display().viewY();
            }
            // Must follow the check above, which would otherwise find the timer it has just armed
            // and skip saving the view.
            arm(BoardTimer::ShakeEnd, e.frames);
            break;
        case BoardEventKind::ArmRestart:
            if (LevelScreen* screen = w.first<LevelScreen>()) screen->armRestart(e.frames);
            break;
        case BoardEventKind::StatAdd:
        case BoardEventKind::StatSet:
        case BoardEventKind::Achievement: break;
        }
    }
    // Takes the whole batch and picks out the kinds the switch passed over; each number it returns
    // is announced as an achievement.
    for (int n : applyStatistics(events, game::saveInfo())) game::achAlert(n);
}

}  // namespace board::entities
