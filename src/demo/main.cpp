/*
 * Opens a window and runs the card demo: the engine is made first, then the table and its
 * PokerHandDemo, and the engine's loop drives them.
 */
#include "demo/card_table.h"
#include "engine/command_line.h"
#include "engine/engine.h"

int main(int argc, char** argv) {
    using namespace Morva::Poker;
    WindowOptions window{.title = "Card peek", .width = 1280, .height = 600};
    CommandLine flags{"Tap the middle card to look closer, then tap any card to lift it and turn it over."};
    flags.WindowSize(window);
    return flags.Run(argc, argv, [&] {
        Engine engine{window};
        Object::Create("Hand").Add<PokerHandDemo>(BuildCardTable());
        engine.Run();
    });
}
