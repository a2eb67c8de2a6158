/*
 * Command-line tool that writes a contact sheet as a PNG or checks the assets. After parsing, it
 * does one of three jobs: a walkthrough comes first, then the check, and symbols are drawn only
 * when neither was asked for. Exceptions thrown by these jobs end in one handler, which prints the
 * message and returns 1.
 */
#include "host/CairoGraphics.h"
#include "playtest/SessionFlags.h"
#include "runtime/Library.h"
#include "sheet/SymbolSheet.h"
#include "sheet/WalkthroughSheet.h"
#include "stage/StageCheck.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace sorabi;

namespace {

/// Each stage class made and started in the game, whose log is kept quiet.
std::vector<std::string> checkStageClasses()
{
    // The session lives only for this call; the problems are returned as strings of their own and
    // outlast it.
    playtest::Session session({.log = [](std::string_view) {}});
    return checkStages(session.main());
}

} // namespace

int main(int argc, char** argv)
{
    SymbolSheetOptions options;
    WalkthroughSheetOptions walkthrough;
    std::string assets = SORABI_ASSET_DIR;
    std::string output = "sheet.png";
    std::vector<double> area;
    int columns = 0;
    bool check = false;

    CLI::App app{"Draws a contact sheet of symbols from the asset library, or of a walkthrough."};
    app.add_option("symbols", options.symbols, "Names; * stands for anything");
    app.add_option("-o,--output", output, "The PNG file to write")->capture_default_str();
    app.add_option("--frames", options.frames, "The frames to show, as 1,12,40-48,end");
    app.add_option("--count", options.count, "How many frames to spread over each clip");
    app.add_option("--length", options.length, "How long to play a symbol whose nested clips outlast it");
    // Without allow_extra_args(false) the list would also swallow the names that follow: in
    // `--over a,b c`, a and b belong to the option and c remains a symbol to draw.
    app.add_option("--over", options.over, "Symbols to draw beneath, as a,b")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--under", options.under, "Symbols to draw on top")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--hide", options.hide, "Children to leave out")->delimiter(',')->allow_extra_args(false);
    // Takes exactly four numbers, so after parsing the vector is either empty or safe to index up
    // to 3.
    app.add_option("--area", area, "What to show, as X,Y,W,H")->delimiter(',')->expected(4);
    app.add_option("--scale", options.scale, "Pixels to the unit; by default the sheet fits a page");
    app.add_option("--columns", columns, "Pictures to a row");
    app.add_flag("--zones", options.zones, "Mark the tap and drop zones");
    app.add_flag("--check", check, "Load every asset and report each mistake");
    app.add_option("--assets", assets, "The asset folder");
    // Applies only to options added from here on, so the ones above stay out of this help group.
    app.option_defaults()->group("Walkthroughs");
    app.add_option("--walkthrough", walkthrough.script, "Play this file and draw the screen")
        ->check(CLI::ExistingFile);
    app.add_option("--every", walkthrough.every, "Ticks between two pictures")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--from", walkthrough.from, "The first tick to draw");
    app.add_option("--to", walkthrough.to, "The last tick to draw");
    playtest::addSessionFlags(app, walkthrough.session);
    // The macro returns from main by itself on a bad argument or --help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    if (!area.empty())
        options.area = Rect{area[0], area[1], area[2], area[3]};

    try {
        // Declared ahead of the library and the sheets that are built on it, so it is destroyed
        // after them.
        CairoGraphics graphics;
        if (!walkthrough.script.empty()) {
            walkthrough.zones = options.zones;
            // The default 0 asks for a fitted page, which only symbol sheets have; a walkthrough
            // then keeps its own 0.3.
            if (options.scale > 0)
                walkthrough.scale = options.scale;
            ContactSheet sheet(graphics, columns);
            const auto failure = drawWalkthrough(sheet, walkthrough);
            // Saved before the failure is thrown, so the pictures leading up to the failing step
            // are still written.
            sheet.save(output);
            if (failure)
                throw *failure;
            return 0;
        }
        Library library(graphics, assets);
        if (check) {
            // The lists are joined before printing, so one run reports the problems of all the
            // checks, and a single problem makes the exit code 1.
            std::vector<std::string> problems = library.check();
            std::ranges::move(checkClipSounds(library), std::back_inserter(problems));
            if (assets == SORABI_ASSET_DIR) // the stages are made from the game's own assets
                std::ranges::move(checkStageClasses(), std::back_inserter(problems));
            for (const std::string& problem : problems)
                std::cerr << problem << '\n';
            return problems.empty() ? 0 : 1;
        }
        // Tested only here because walkthroughs and checks need no symbol.
        if (options.symbols.empty())
            throw std::runtime_error("name a symbol, or see --help");
        ContactSheet sheet(graphics, columns);
        drawSymbols(sheet, library, options);
        sheet.save(output);
    } catch (const std::exception& error) {
        std::cerr << "sheet: " << error.what() << '\n';
        return 1;
    }
}
