/*
 * Checks the two kinds of web page the game shows itself, the wall and the full-screen page: when
 * they are fetched, shown, given up and dropped. Most tests put a reply on a loopback server, open
 * the page through the manager and run a few frames so that the reply gets in. They then look at
 * the web view's place, the pixels drawn or the calls that went outside. Tests without a server
 * get the offline responder's answer instead.
 */
#include "ads/AdFixture.h"

namespace sorabi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int second = AdFixture::second;
const std::string wallPath = "/prof/index_ver3.php";
const std::string fullScreenPath = "/app_cm/300x250_disp_ver2.php";
const std::string webView = "WebView";

// The body has no margin, so positions in the page can be reckoned straight from the top left
// corner of the web view.
LoopbackServer::Reply page(std::string_view title, std::string_view body = {})
{
    return {.body = fmt::format("<title>{}</title><body style='margin:0'>{}</body>", title, body)};
}

// At the default height the link fills the wall's 1000 units, so a press in the middle of the view
// is sure to hit it.
std::string linkTo(std::string_view target, int height = 1000)
{
    return fmt::format("<a href='{}' style='display:block; height:{}px'>あそぶ</a>", target, height);
}

// Draws first, because stepping frames alone does not promise an up-to-date picture. The position
// is in screen pixels.
Argb pixelAt(AdFixture& game, int x, int y)
{
    game.runtime.draw();
    return game.runtime.screen().colorAt(x, y);
}

TEST(Wall, ShowsOfflineFillsItsAreaAndIsNotFetchedAgainUntilDropped)
{
    AdFixture game{Phone::none, nullptr, {.width = 1000, .height = 700}};
    game.startSdk();
    game.ads->showFooter();
    game.ads->showJishaWall();
    game.run();
    // In stage units whatever the window: 10 are left at each side of the 640, and the area ends
    // at 1110, 10 above the bottom.
    EXPECT_EQ(game.boundsOf(webView), (Rect{10, 110, 620, 1000}));
    EXPECT_FALSE(game.shows("Max_AdLayer.Max_320x50"));

    // The close button only hides the wall and lets the footer's banner return; the page stays
    // loaded for the next opening.
    game.press("game.Appjisha.button_close");
    EXPECT_FALSE(game.ads->isShownJishaWall() || game.shows(webView));
    EXPECT_TRUE(game.shows("Max_AdLayer.Max_320x50"));

    game.ads->showJishaWall();
    EXPECT_TRUE(game.shows(webView));
    // Two openings, one request. The count covers both, since calls was not asked before.
    EXPECT_THAT(game.calls(wallPath), SizeIs(1));

    game.ads->closeAllAdsAndJisha();
    EXPECT_EQ(game.runtime.root().find(webView), nullptr);
    EXPECT_EQ(game.root.find("Appjisha"), nullptr);
}

TEST(Wall, SpreadsOverATallPhone)
{
    AdFixture game{Phone::ios, nullptr, {.width = 1170, .height = 2532}};
    game.ads->showJishaWall();
    game.run();
    EXPECT_THAT(game.calls(wallPath),
                ElementsAre(HasSubstr("&width=620&height=1160&runtimeVer=1&platform=native&xram=")));
    // Compared with the area from y 110 to 1110 on a plain screen, the extra 160 units are shared
    // out evenly: 80 above and 80 below.
    const Rect area = game.boundsOf(webView);
    EXPECT_NEAR(area.x, 10, 1);
    EXPECT_NEAR(area.y, 30, 1);
    EXPECT_NEAR(area.height, 1160, 1);
}

TEST(Wall, KnowsAnErrorPageByItsTitleAndTriesAgainAtTheNextOpening)
{
    // The good page has to come last. A page that loaded is kept, so any case after it would be
    // answered without a request and the count at the end would fall short of five.
    const std::pair<LoopbackServer::Reply, bool> cases[] = {
        {page(""), false},        {page("Error 404"), false}, {page("そのページがありません"), false},
        {{.status = 500}, false}, {page("Notices"), true},
    };
    LoopbackServer server;
    AdFixture game{Phone::none, &server};
    for (const auto& [reply, shown] : cases) {
        SCOPED_TRACE(reply.body);
        server.reply(wallPath, reply);
        game.ads->showJishaWall();
        game.run(2);
        EXPECT_EQ(game.shows(webView), shown);
        EXPECT_EQ(game.shows("game.Appjisha.anim_loading"), !shown);
        game.press("game.Appjisha.button_close");
    }
    EXPECT_THAT(server.requests(wallPath), SizeIs(std::size(cases)));
}

TEST(Wall, OnlyWebLinksOpenAndOnlyTheClickHostStaysInside)
{
    LoopbackServer server;
    const std::string counter = Url::https(server.host(), "/count");
    // An empty list of calls means that the press must have no effect outside. The click host has
    // to match the link's whole host: the same words in the query, or at the end of a longer name,
    // still open the link outside.
    const struct {
        std::string clickHost;
        std::string href;
        std::vector<std::string> calls;
    } cases[] = {
        {"", "https://store.example/app", {"link https://store.example/app"}},
        {"", "../count", {"link " + counter}},
        {"127.0.0.1", counter, {"http GET " + counter}},
        {"ads.example", "https://evil.example/?ads.example", {"link https://evil.example/?ads.example"}},
        {"ads.example", "https://badads.example/", {"link https://badads.example/"}},
        {"ads.example", "file://ads.example/etc/passwd", {}},
        {"", "javascript:alert(1)", {}},
    };
    AdFixture game{Phone::none, &server};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.href);
        game.app.settings.clickHost = each.clickHost;
        server.reply(wallPath, page("Games", linkTo(each.href)));
        game.ads->showJishaWall();
        game.run(2);
        // Throws away the calls made by loading the page, so that what is compared below comes
        // from the press alone.
        game.world.takeCalls();
        game.press(webView);
        EXPECT_EQ(game.calls(""), each.calls);
        EXPECT_TRUE(game.ads->isShownJishaWall());
        // Drops the page instead of hiding it; otherwise the next case would still show this one's
        // link.
        game.ads->closeJishaWall();
    }
}

TEST(Wall, DrawsFetchedStylesAndPicturesAndScrollsWithoutTapping)
{
    LoopbackServer server;
    AdFixture game{Phone::none, &server};
    // The style sheet imports itself, so the page also proves that such a circle comes to an end
    // and the colour is still applied.
    server.reply("/prof/look.css", {.body = "@import 'look.css'; a { background: #00ff00 }"});
    server.reply("/red.png", {.body = game.graphics.encode(Image{4, 4, 0xffff0000}, ImageFormat::png)});
    server.reply(wallPath,
                 page("Games", "<link rel='stylesheet' href='look.css'>" + linkTo("https://a.example/") +
                                   "<img src='/red.png' width='620' height='400'>"));
    game.ads->showJishaWall();
    // More frames than elsewhere, because the style sheet and picture can be asked for only after
    // the page has been read.
    game.run(6);
    // The wall starts at 110, so this pixel lies 890 down the page, inside the link that covers
    // the first 1000.
    EXPECT_EQ(pixelAt(game, 320, 1000), 0xff00ff00);

    // Dragging up by 300 moves the page from 890 to 1190 under the same pixel, which is inside the
    // picture from 1000 to 1400. The press began on the link, yet it must count as a scroll and
    // open nothing.
    game.runtime.pointerDown({320, 900});
    game.runtime.pointerMove({320, 600});
    game.runtime.pointerUp();
    game.run(2);
    EXPECT_EQ(pixelAt(game, 320, 1000), 0xffff0000);
    EXPECT_THAT(game.calls("link "), IsEmpty());
}

TEST(FullScreenPage, StaysOnceLoadedUntilThePlayerClosesIt)
{
    LoopbackServer server;
    server.reply(fullScreenPath, page("New game"));
    AdFixture game{Phone::none, &server};
    game.ads->showJishaZengamen();
    // Runs well past the three seconds after which a page that has not loaded is given up.
    game.run(5 * second);
    EXPECT_EQ(game.boundsOf(webView), (Rect{80, 360, 480, 400}));
    game.press("game.Zengamen.mc_adFrame.button_close");
    EXPECT_FALSE(game.ads->isShownJishaZengamen() || game.shows(webView));
    EXPECT_EQ(game.ads->zengamenCnt, 1);
    game.ads->reset();
    EXPECT_EQ(game.ads->zengamenCnt, 0);
}

TEST(FullScreenPage, VanishesAtOnceWithoutAServer)
{
    AdFixture game;
    game.ads->showJishaZengamen();
    game.run();
    EXPECT_FALSE(game.ads->isShownJishaZengamen());
    // With the page gone a touch in the middle reaches the root, so no unseen layer is left to
    // swallow taps.
    EXPECT_EQ(&game.runtime.tapTargetAt({320, 560}), &game.runtime.root());
}

// tick() alone delivers no replies, which is how a slow server looks to the game.
TEST(FullScreenPage, GivesUpAfterThreeSecondsAndIgnoresALateReply)
{
    LoopbackServer server;
    server.reply(fullScreenPath, page("New game"));
    AdFixture game{Phone::none, &server};
    game.ads->showJishaZengamen();
    // That is 71 frames, one short of the limit; the single tick below is the 72nd. Only then does
    // run let the reply in, too late to bring the page back.
    game.tick(3 * second - 1);
    EXPECT_TRUE(game.ads->isShownJishaZengamen());
    game.tick();
    game.run(second);
    EXPECT_FALSE(game.ads->isShownJishaZengamen() || game.shows(webView));
}

TEST(FullScreenPage, OnceDroppedNeitherItsTimerNorItsReplyIsHeardOf)
{
    AdFixture game;
    game.startSdk();
    game.ads->showFooter();
    game.ads->showJishaZengamen();
    const WeakRef<DisplayObject> dropped{game.root.child("Zengamen")};
    game.ads->closeJishaZengamen();
    // The weak reference has emptied, so nothing, a pending timer or request included, keeps the
    // page alive.
    EXPECT_FALSE(dropped);
    // Hides the footer so that it can bear witness: a leftover timer or reply that closed the page
    // once more could bring the banner back within the five seconds.
    game.ads->hideAllAds();
    game.run(5 * second);
    EXPECT_FALSE(game.shows("Max_AdLayer.Max_320x50"));
}

} // namespace
} // namespace sorabi::test
