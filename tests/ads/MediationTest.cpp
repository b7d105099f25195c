#include <gmock/gmock.h>

#include "ads/QuarnEngineAds.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "host/AdNetworks.h"
#include "services/QuarnEngineGeoLocation.h"
#include "services/QuarnEnginePrivacy.h"
#include "support/Platform.h"

namespace vallum {
namespace {

constexpr auto kPosition = AnalyticsAdsPosition::Testing;

/// The stand-in, with a note of when each placement's ad objects were made.
struct WatchedNetworks : AdNetworks {
    std::unique_ptr<AdNetworks> standIn = MakeStandIn();
    // The times are unscaled, so the waits between loads can be measured while the game's time is
    // stopped.
    std::map<std::string, List<double>> loads;
    int starts = 0;

    // Installs a fresh watch and hands it back. The cast holds because the object was installed
    // just before. Call it ahead of the engine's start, or the first loads go unrecorded.
    static WatchedNetworks& Watch() {
        Install(std::make_unique<WatchedNetworks>());
        return static_cast<WatchedNetworks&>(Get());
    }
    void Initialize(AdNetwork network, const AdNetworkSettings& settings, Started done) override {
        ++starts;
        standIn->Initialize(network, settings, done);
    }
    // The consent is dropped and not passed on, so a test that needs to see it stored must do
    // without this watch.
    void SetConsent(const std::string&, const std::string&, bool) override {}
    std::unique_ptr<Ad> CreateAd(AdNetwork network, AdFormat format, const std::string& placement) override {
        loads[placement].push_back(Time::UnscaledNow());
        return standIn->CreateAd(network, format, placement);
    }
};

class Ads : public Platform {
protected:
    // The configuration has to be written before the start, which picks the mediator from it. The
    // ASSERT leaves only this helper when it fails, and the test itself goes on.
    void StartWithX3M(bool x3m) {
        Write("remote-config.json", {{"x3m_enabled", x3m}});
        Start();
        ASSERT_EQ(engine->UserMediator(), x3m ? Mediator::X3M : Mediator::ADMOB);
    }
    /// Returns whether the video counts as completed.
    bool WatchVideo(float seconds) {
        EXPECT_TRUE(engine->ShowMediationVideoReward(kPosition));
        EXPECT_TRUE(engine->IsVideoRewardPlaying());
        Loop::RunFor(seconds);
        Tap("adClose");
        EXPECT_FALSE(engine->IsVideoRewardPlaying());
        return engine->IsVideoRewardCompleted();
    }
};

class BothMediations : public Ads, public testing::WithParamInterface<bool> {};

TEST_P(BothMediations, OnlyAVideoWatchedToItsEndIsCompleted) {
    StartWithX3M(GetParam());
    // Three seconds reach the end of the video and one does not. The third video shows that a
    // skipped one does not spoil the next.
    EXPECT_TRUE(WatchVideo(3));
    EXPECT_FALSE(WatchVideo(1));
    EXPECT_TRUE(WatchVideo(3));
    // The skipped video counts as an impression too.
    EXPECT_EQ(Events("VideoReward_Impression").size(), 3);

    Settings::SetString("faults.adShow", "fail");
    // The request is accepted although the show will fail. Half a second later the video must be
    // neither playing nor completed, even though the one before it was completed.
    EXPECT_TRUE(engine->ShowMediationVideoReward(kPosition));
    Loop::RunFor(0.5f);
    EXPECT_FALSE(engine->IsVideoRewardPlaying() || engine->IsVideoRewardCompleted());
}

TEST_P(BothMediations, TheGameStandsStillBehindTheCardAndTheBackKeyClosesIt) {
    StartWithX3M(GetParam());
    ASSERT_TRUE(engine->ShowMediationInterstitial(kPosition));
    // Gives the card time to come up. From then on the game's clock must not move at all, hence
    // the exact comparison of two doubles.
    Loop::RunFor(0.2f);
    const double gameTime = Time::Now();
    Loop::RunFor(2);
    EXPECT_EQ(Time::Now(), gameTime);

    Input::FeedKey(Key::Back);
    Loop::Frame(0.1f);
    // The card must use up the key, or one press would close the card and also act on the game
    // behind it.
    EXPECT_FALSE(Input::BackPressed());
    Loop::RunFor(1);
    EXPECT_FALSE(IsShown("adClose"));
    EXPECT_GT(Time::Now(), gameTime);
}

TEST_P(BothMediations, TheBannerComesAndGoes) {
    StartWithX3M(GetParam());
    // Shown twice and hidden once: the requests must not add up, so a single hide is enough.
    for (int time = 0; time < 2; ++time) engine->ShowMediationBanner(kPosition);
    Loop::RunFor(0.5f);
    EXPECT_TRUE(IsShown("adBanner"));
    engine->HideMediationBanner();
    Loop::RunFor(0.5f);
    EXPECT_FALSE(IsShown("adBanner"));
}

TEST_P(BothMediations, NoFillBlocksNothingAndMendsItself) {
    Settings::SetString("faults.adLoad", "noFill");
    StartWithX3M(GetParam());
    // The start must not wait for ads that do not come.
    EXPECT_LT(Time::UnscaledNow(), 2);
    EXPECT_FALSE(engine->ShowMediationVideoReward(kPosition) || engine->ShowMediationInterstitial(kPosition));
    EXPECT_FALSE(engine->IsVideoRewardPlaying());
    Settings::SetString("faults.adLoad", "");
    RunUntil([&] { return engine->IsVideoRewardLoaded(); }, 5);
}

TEST_P(BothMediations, ThePlayersConsentReachesTheNetworks) {
    const bool x3m = GetParam();
    // What the stored file should hold for a given answer. X3M keeps two flags that are opposites
    // of each other, AppLovin keeps one.
    const auto consent = [x3m](bool given) {
        return x3m ? Json{{"X3M", {{"doNotSell", !given}, {"hasUserConsent", given}}}}
                   : Json{{"AppLovin", {{"hasUserConsent", given}}}};
    };
    // Picks out the entry of the mediation under test, so that entries of other networks do not
    // disturb the comparison.
    const auto stored = [x3m] {
        const Json choices = Read("ad-consent.json");
        return x3m ? Json{{"X3M", choices["X3M"]}} : Json{{"AppLovin", choices["AppLovin"]}};
    };
    Prefs::SetInt("quarnEnginePrivacyAccept", 0);
    StartWithX3M(x3m);
    EXPECT_EQ(stored(), consent(false));

    // The pause window's privacy switch: X3M takes the change at once, Google's mediation only at its start.
    engine->quarnEnginePrivacy->ChangeAcceptance(true);
    engine->UpdateMediator();
    // The parameter doubles as the expected answer: with X3M the consent now reads as given, while
    // with Google's mediation it still reads as refused.
    EXPECT_EQ(stored(), consent(x3m));
}

INSTANTIATE_TEST_SUITE_P(Ads, BothMediations, testing::Bool(),
                         [](const auto& info) { return info.param ? "X3M" : "Admob"; });

// The price of /282 is high when the first ads load and low afterwards, so the two videos come
// from different placements. The second is broken off after one second and must not be taken for
// completed because the first one was.
TEST_F(Ads, X3MShowsTheBestPayingPlacementAndJudgesOnlyThat) {
    Settings::SetNumber("ads.ecpm.282", 9);
    WatchedNetworks& networks = WatchedNetworks::Watch();
    StartWithX3M(true);
    Settings::SetNumber("ads.ecpm.282", 0.5);
    EXPECT_TRUE(WatchVideo(3));
    EXPECT_EQ(networks.loads["/282"].size(), 2);
    EXPECT_EQ(networks.loads["/180"].size(), 2);

    EXPECT_FALSE(WatchVideo(1)) << "the other placement's completed video must not count";
    // One load more than before: the second video came from /180, and its successor is already
    // being loaded.
    EXPECT_EQ(networks.loads["/180"].size(), 3);
}

TEST_F(Ads, GoogleMediationStartsOnceWhenConsentIsAlreadyStored) {
    Prefs::SetInt("quarnEnginePrivacyAccept", 1);
    WatchedNetworks& networks = WatchedNetworks::Watch();
    StartWithX3M(false);
    // Leaves time for a second start to show itself, should the stored consent set one off.
    Loop::RunFor(2);
    EXPECT_EQ(networks.starts, 1);
    int loads = 0;
    // Summed over all placements, so an ad loaded twice is noticed wherever it happens.
    for (const auto& [placement, times] : networks.loads) loads += times.Count();
    EXPECT_EQ(loads, 2) << "one rewarded video and one interstitial";
}

TEST_F(Ads, X3MDoublesItsWaitAfterEachFailedLoadUntilOneSucceeds) {
    Settings::SetString("faults.adLoad", "fail");
    // Asking for the entry creates it empty, and a std::map keeps references valid as others are
    // added, so this list fills while the test runs.
    const List<double>& loads = WatchedNetworks::Watch().loads["/181"];
    StartWithX3M(true);
    // With the game's time stopped, the retries must still come, so they have to count real time.
    Time::SetScale(0);
    // Failed loads start at about 0, 2, 6, 14, 30, 62 and 126 seconds. The next is due at about
    // 190, after the fault is lifted, and succeeds within the 64 seconds that follow.
    Loop::RunFor(130);
    Settings::SetString("faults.adLoad", "");
    Loop::RunFor(64);
    Settings::SetString("faults.adLoad", "fail");
    // Using up the loaded ad brings on a new load, which fails again. Its retry comes after 2
    // seconds, since the success has reset the wait.
    ASSERT_TRUE(engine->ShowMediationInterstitial(kPosition));
    Tap("adClose");
    Loop::RunFor(3);

    List<int> waits;
    for (int i = 1; i < loads.Count(); ++i) waits.push_back(RoundToInt(loads[i] - loads[i - 1]));
    // The wait doubles up to 64 and stays there. The open element is the time from the successful
    // load to the one after the show, which depends on the test and not on the retries.
    EXPECT_THAT(waits, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64, testing::_, 2));
}

class Hub : public Ads {
protected:
    // Builds a hub that uses the same queue for all three formats, and gives it a second to load
    // its first ads.
    QuarnEngineAds& StartHub(const QuarnEngineAds::Queue& queue) {
        Start();
        auto& settings = engine->Owner().Add<QuarnEngineAdsConfiguration>();
        settings.enableBanners = settings.enableInterstitials = settings.enableVideoRewards = true;
        settings.bannersProviders = settings.interstitialsProviders = settings.videoRewardsProviders = queue;
        settings.interstitialAdmobID = settings.interstitialVunglePlacementID = "interstitial";
        settings.videoVunglePlacementID = "video";
        auto& hub = engine->Owner().Add<QuarnEngineAds>();
        hub.Initialize(engine, &settings);
        Loop::RunFor(1);
        return hub;
    }

    /// `failedShow`: what a video that could not be shown leaves in the hub's status.
    void ExpectEveryFormatFrom(AdsProvider provider, const char* name, VideoRewardStatus failedShow) {
        // The first two have no ad to offer and must be passed over. ADMOB at the end could also
        // serve, so the provider has to win by its earlier place. When the provider is ADMOB
        // itself, it simply stands in the queue twice.
        QuarnEngineAds& hub = StartHub({AdsProvider::OGURY, AdsProvider::FACEBOOK, provider, AdsProvider::ADMOB});
        for (const auto& [seconds, outcome] :
             {std::pair{3.0f, VideoRewardStatus::COMPLETED}, {1.0f, VideoRewardStatus::SKIPPED}}) {
            ASSERT_TRUE(hub.ShowVideoReward(kPosition));
            Loop::RunFor(seconds);
            Tap("adClose");
            EXPECT_EQ(hub.GetVideoRewardStatus(), outcome);
        }
        // Each video's start and end, once each.
        EXPECT_EQ(Events("VideoReward").size(), 4);
        // The last event belongs to the video that was broken off, which is why the name is under
        // Provider_Skip.
        EXPECT_EQ(Events("VideoReward").back()["parameters"]["Provider_Skip"], name);

        hub.ShowInterstitial(kPosition);
        EXPECT_EQ(hub.GetInterstitialStatus(), InterstitialStatus::PLAYING);
        Tap("adClose");
        EXPECT_EQ(hub.GetInterstitialStatus(), InterstitialStatus::IDLE);

        // Shown before the shows begin to fail: a video that fails must leave the banner standing.
        hub.ShowBanner(kPosition, AdsBannerPosition::Top);
        Settings::SetString("faults.adShow", "fail");
        ASSERT_TRUE(hub.ShowVideoReward(kPosition));
        Loop::RunFor(1);
        EXPECT_TRUE(IsShown("adBanner"));
        EXPECT_EQ(hub.GetVideoRewardStatus(), failedShow);
    }
};

TEST_F(Hub, PassesOverNetworksWithoutAnAdForAdmob) {
    ExpectEveryFormatFrom(AdsProvider::ADMOB, "Admob", VideoRewardStatus::FAILED);
}

// Vungle tells of a show that failed as of one that ended early.
TEST_F(Hub, PassesOverNetworksWithoutAnAdForVungle) {
    ExpectEveryFormatFrom(AdsProvider::VUNGLE, "Vungle", VideoRewardStatus::SKIPPED);
}

TEST_F(Hub, ReloadsAtItsRoutineCheckEvenInAPausedGame) {
    Settings::SetString("faults.adLoad", "noFill");
    QuarnEngineAds& hub = StartHub({AdsProvider::ADMOB});
    Settings::SetString("faults.adLoad", "");
    Time::SetScale(0);
    // StartHub has already run for one second, so the reload comes about 90 seconds after the hub
    // was initialized.
    EXPECT_NEAR(RunUntil([&] { return hub.CheckVideoReward() && hub.CheckInterstitial(); }), 89, 0.5);

    QuarnEngineAds::Queue queue;
    QuarnEngineAds::CheckProviders({"5", "", " ", "x", "9", "0"}, queue);
    // Six entries give two providers: an entry that stands for none is left out and does not stop
    // the rest.
    EXPECT_THAT(queue, testing::ElementsAre(AdsProvider::VUNGLE, AdsProvider::ADMOB));
}

TEST_F(Hub, TellsWhomAnEntryOfARemoteListIsFor) {
    QuarnEngineAds& hub = StartHub({});
    engine->quarnEngineGeoLocation->Initialize(engine, false);
    Loop::RunFor(1);
    const std::string country = engine->GetCountryCode();
    // Were the country "DEF" itself, the first two cases below could not be told apart.
    ASSERT_NE(country, "DEF");

    struct Case {
        // Keeps the keys as written. A plain json object would sort them and put ID before TITLE
        // in the first case as well.
        nlohmann::ordered_json entry;
        bool mine, byDefault;
    };
    for (const auto& [entry, mine, byDefault] : {
             Case{{{"TITLE", "DEF"}, {"ID", 1}}, false, true},
             Case{{{"ID", 1}, {"TITLE", country}}, true, false},
             Case{{{"TITLE", "XX"}}, false, false},
             Case{{{"NAME", country}}, false, false},
             Case{{{"TITLE", nullptr}}, false, false},
         }) {
        // Both start as the opposite of what is expected, so the test fails if GetCountry leaves
        // either one unwritten.
        bool isMine = !mine, isDefault = !byDefault;
        hub.GetCountry(entry, isMine, isDefault);
        EXPECT_EQ(isMine, mine) << entry.dump();
        EXPECT_EQ(isDefault, byDefault) << entry.dump();
    }

    // Keys are found by position, so the order matters: "offerwall" is at 0 and "games" at 1, and
    // sorting would swap them. Index 2 lies past the end, and the array under "offerwall" has no
    // keys at all.
    const auto list = nlohmann::ordered_json::parse(R"({"offerwall": [1], "games": {}})");
    EXPECT_EQ(QuarnEngineAds::GetGameKeyFromJson(list, 1), "games");
    EXPECT_EQ(QuarnEngineAds::GetOfferWallKeyFromJson(list, 2), "");
    EXPECT_EQ(QuarnEngineAds::GetKeyFromJson(list["offerwall"], 0), "");
    EXPECT_EQ(*QuarnEngineAds::GetOfferFromJson(list, 0), list["offerwall"]);
    EXPECT_EQ(QuarnEngineAds::GetGameFromJson(list, 2), nullptr);
}

}  // namespace
}  // namespace vallum
