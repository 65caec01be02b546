/*
 * Sends requests to the resource manager, for paths on the loopback server and for files put into
 * memory, and compares what the callbacks and listeners hear. An answer that is not yet cached
 * comes in a later frame, so the tests ask first, run `frames`, and only then look. The rules for
 * caching, releasing and completing paths are checked on the same object.
 */
#include "shell_test.h"

namespace shell {
namespace {

using testing::ElementsAre;
using Resources = ShellTest;

TEST_F(Resources, AQueueKeepsToItsSlotsTriesThreeTimesAndCompletesOnce) {
  boot();
  server.reply("/a", "A");
  server.reply("/b", "B");
  std::vector<std::string> heard;
  ResManager& resources = services().resources;
  ResLoader& queue = resources.getInstance("test");
  // The listener is added before the first request, or it would miss the first start. It keeps
  // only the end of the path, as the server's port differs from run to run.
  queue.listeners.emplace_back([&](ResEvent event, const Res* res) {
    if (event == ResEvent::START)
      heard.push_back("start " + res->path.substr(res->path.rfind('/')));
    if (event == ResEvent::IO_ERROR) heard.emplace_back("given up");
    if (event == ResEvent::COMPLETE) heard.emplace_back("complete");
  });
  const auto keep = [&](Res& res) { heard.push_back(res.data); };
  for (const auto path : {"/a", "/gone", "/a", "/b"}) {
    resources.getResAsync(server.url(path), keep, {.loaderName = "test", .numThreads = 1});
  }
  frames(3);
  // The single slot takes up its next path before the callback of the finished one runs: `start
  // /gone` precedes `A`, and `complete` precedes `B`. The second `/a` gets its data without a
  // start of its own.
  EXPECT_THAT(heard, ElementsAre("start /a", "start /gone", "A", "start /gone", "start /gone",
                                 "given up", "start /b", "A", "complete", "B"));
  EXPECT_EQ(queue.state, ResLoaderState::Idle);

  // Ten entries are there already. No frame runs in between, so the eleventh must come from within
  // the call.
  resources.getResAsync(server.url("/b"), keep);
  EXPECT_EQ(heard.size(), 11) << "a cached path answers at once";
}

TEST_F(Resources, TheCacheIsReleasedBackToItsMark) {
  boot();
  ResManager& resources = services().resources;
  // Set after `boot`, so what start-up loaded lies below the mark and survives, as `strings.txt`
  // shows.
  resources.mark();
  resources.addFile("a/b/", "");
  resources.addFile("a/b/c.txt", "C");
  resources.getResAsync("a/b/c.txt", [](Res&) {});
  frames(1);
  EXPECT_EQ(resources.getRes("a/b/c.txt")->data, "C");
  // A listing gives direct children only: the root shows `a/`, though no entry of that name was
  // added.
  EXPECT_THAT(resources.files().list("/"), ElementsAre("a/"));
  EXPECT_THAT(resources.files().list("a/b/"), ElementsAre("a/b/c.txt"));
  resources.removeToLastMark();
  EXPECT_FALSE(resources.getRes("a/b/c.txt"));
  EXPECT_TRUE(resources.getRes("strings.txt"));
}

TEST_F(Resources, AFileInMemoryReachesEveryCallerAndIsCachedOnlyWhenSound) {
  boot();
  ResManager& resources = services().resources;
  resources.addFile("a.txt", "A");
  resources.addFile("bad.png", "x");
  std::string heard;
  for (const auto path : {"a.txt", "a.txt", "bad.png"}) {
    resources.getResAsync(path, [&](Res& res) { heard += res.data; },
                          {.onFailure = [&](Res&) { heard += '!'; }});
  }
  // Even a file in memory is not delivered during the call itself.
  EXPECT_EQ(heard, "");
  frames(1);
  EXPECT_EQ(heard, "AA!");
  EXPECT_FALSE(resources.getRes("bad.png"));
}

TEST_F(Resources, OnlyPathsWithoutASchemeGetTheRootAndNoModuleComesFromAServer) {
  boot();
  ResManager& resources = services().resources;
  server.reply("/module.swf", "classes=frame02");
  bool refused = false;
  resources.getResAsync(server.url("/module.swf"), [](Res&) {},
                        {.onFailure = [&](Res&) { refused = true; }});
  frames(1);
  EXPECT_TRUE(refused);

  resources.rootPath = "root/";
  // A path is left alone when a scheme and colon are followed by one to three slashes and
  // something more. No slash, four slashes or nothing after them gets the root.
  for (const std::string kept : {"http://x", "c:/x", "a-b:///x"})
    EXPECT_EQ(resources.getAbsoluteURL(kept), kept);
  for (const std::string path : {"res.txt", "//x", "a:x", "a:////x", "a://"}) {
    EXPECT_EQ(resources.getAbsoluteURL(path), "root/" + path);
  }
}

}  // namespace
}  // namespace shell
