// Entry point: the game wired into an application, then run.
#include <iostream>

#include "app/game.h"

int main(int argc, char** argv) {
    int status = 0;
    auto game = quillop::Game::create(argc, argv, std::cout, std::cerr, &status);
    return game ? game->run() : status;
}
