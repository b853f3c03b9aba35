/*
 * Answers the agents' calls on a desktop from the settings record and the world's preferences, and
 * shows adverts as cards. MakeDesktopAgent picks the class for a kind, and each class compares the
 * method name as text. Results that come later go through Agents::SendCallback to a fixed node
 * name, so a caller must not expect them before Call returns. The login flag and the advertising
 * id are kept in the preferences, not in the agents.
 */
#include "platform/agents/DesktopAgents.h"

#include <random>

#include "platform/agents/DesktopOverlay.h"
#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/io/Preferences.h"
#include "platform/scene/World.h"

namespace {

using Agents::FlagText;
using Arguments = std::span<const std::string>;

DesktopAgentSettings& Settings() { return DesktopAgentSettings::Current(); }
Preferences& Flags() { return World::Current().GetPreferences(); }

// Being noreturn, it can end a Call that has a result type without a return after it.
[[noreturn]] void ThrowUnknown(std::string_view method) {
  throw std::invalid_argument(fmt::format("The agent has no method {}", method));
}

// Gives back an empty text, so that a method with nothing to answer can log and return in one
// statement.
std::string LogCall(std::string_view agent, std::string_view method, Arguments arguments) {
  Log::Info("[{}] {}({})", agent, method, fmt::join(arguments, "; "));
  return "";
}

class UtilityAgent : public Agent {
 public:
  // Agents are made on first use, so this event goes out only once something has asked for the
  // utility agent.
  UtilityAgent() {
    World::Current().onBackKey.Add(this, &UtilityAgent::OnBackKey);
    Agents::SendCallback(kNode, "OnInitializedEvent");
  }

  std::string Call(std::string_view method, Arguments arguments) override {
    // With any other number of arguments the name falls through to ThrowUnknown.
    if (method == "getOnlineParameters" && arguments.size() == 1) return OnlineParameter(arguments[0]);
    if (method == "getGeo") return Settings().country;
    if (method == "isEu") return FlagText(Settings().isEu);
    if (method == "getGAID") return AdvertisingId();
    if (method == "getPlayerSourceNetwork") return Settings().sourceNetwork;
    if (method == "getPlayerSourceCampaign") return Settings().sourceCampaign;
    if (method == "setPolicyResult" || method == "rateUs") return LogCall("utility", method, arguments);
    ThrowUnknown(method);
  }

 private:
  static constexpr char kNode[] = "SdkUtils";
  static constexpr char kIdKey[] = "[Desktop]AdvertisingId";

  static std::string OnlineParameter(const std::string& key) {
    const auto found = Settings().onlineParameters.find(key);
    // An unknown key is no error and reads as an empty text.
    return found != Settings().onlineParameters.end() ? found->second : "";
  }

  // It names the device to the backend, so it must not follow from the world's seed.
  static std::string AdvertisingId() {
    // Drawn once and then stored, so later calls give the same id.
    if (!Flags().Has(kIdKey)) {
      std::random_device random;
      // The 4 and the a are not replaced, which gives the id the form of a random UUID of version
      // 4.
      std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
      for (char& digit : id) {
        // Sixteen divides the generator's range of powers of two evenly, so each digit is equally
        // likely.
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
      }
      Flags().SetString(kIdKey, id);
    }
    return Flags().GetString(kIdKey);
  }

  void OnBackKey() {
    // An open overlay takes the key for itself, and the game hears of it only when there was none
    // to close.
    if (!DesktopOverlay::DismissTopmost()) Agents::SendCallback(kNode, "OnBackButtonClickCallBack");
  }
};

class LoginAgent : public Agent {
 public:
  std::string Call(std::string_view method, Arguments) override {
    if (method == "isLogin") return FlagText(IsLoggedIn());
    if (method == "getProfileJson") return IsLoggedIn() ? ToJson(Settings().profile) : "";
    if (method == "login") {
      // Set before the event is sent, so a listener that asks isLogin already gets "true". Only
      // the presence of the key counts, not its number.
      Flags().SetInt(kLoggedInKey, 1);
      Agents::SendCallback(kNode, "OnLoginCompletedEvent", ToJson(Settings().profile));
    } else if (method == "logout") {
      Flags().Remove(kLoggedInKey);
    } else if (method == "fetchFriendsData") {
      Agents::SendCallback(kNode, "OnFetchFriendsDataCompletedEvent", FriendsJson());
    } else {
      ThrowUnknown(method);
    }
    return "";
  }

 private:
  static constexpr char kNode[] = "FacebookLogin";
  static constexpr char kLoggedInKey[] = "[Desktop]LoggedIn";

  static bool IsLoggedIn() { return Flags().Has(kLoggedInKey); }

  // For the ids 7 and 8 this gives {"data":[{"id":"7"},{"id":"8"}]}.
  static std::string FriendsJson() {
    return JsonOut::Write([](JsonOut out) {
      out.MakeObject();
      JsonOut friends = out.Member("data");
      friends.MakeArray();
      for (const std::string& id : Settings().friendIds)
        WriteValue(friends.Append(), std::map<std::string, std::string>{{"id", id}});
    });
  }
};

class AdvertAgent : public Agent {
 public:
  // Start-up is reported before the two loads, and each kind of advert gets its own first load
  // event.
  AdvertAgent() {
    Agents::SendCallback(kNode, "OnSdkInitSuccess");
    Load(kVideo);
    Load(kInterstitial);
  }

  std::string Call(std::string_view method, Arguments arguments) override {
    // Readiness depends on the fill setting alone, not on whether a card is open at the moment.
    if (method == "IsRewardedAdReady" || method == "IsInterstitialAdReady")
      return FlagText(!Settings().advertsHaveNoFill);
    if (method == "showMediationDebugger") return LogCall("adverts", method, arguments);
    if (method != "ShowRewardedAd" && method != "ShowInterstitialAd") ThrowUnknown(method);
    Show(method == "ShowRewardedAd" ? kVideo : kInterstitial);
    return "";
  }

 private:
  // Counting from 1 leaves the zero of a fresh Report outside the named values.
  enum class Happening { Loaded = 1, NoFill, Error, Clicked, Rewarded, Closed, Shown };

  // The agent is never told the placement, so `page` stays empty.
  struct Report {
    std::string adId = "placeholder", name = "placeholder", type, page;
    double score = 0;
    Happening eventType{};
    FIELDS(adId, name, type, page, score, eventType)
  };

  static constexpr char kNode[] = "AdSdk";
  // Constants with static storage, so the callbacks in Show can keep a view of them for as long as
  // a card lives.
  static constexpr std::string_view kVideo = "video", kInterstitial = "interstitial";

  static void Raise(std::string_view type, Happening happening) {
    Agents::SendCallback(kNode, "OnAdEvent", ToJson(Report{.type = std::string(type), .eventType = happening}));
  }

  // Nothing is fetched: the outcome follows from the settings and is reported at once.
  static void Load(std::string_view type) {
    Raise(type, Settings().advertsHaveNoFill ? Happening::NoFill : Happening::Loaded);
  }

  void Show(std::string_view type) {
    if (Settings().advertsHaveNoFill) return Raise(type, Happening::NoFill);
    // One card serves both kinds, so an interstitial asked for during a video ends in Error and
    // leaves the video alone.
    if (card_ && !card_->IsDestroyed()) return Raise(type, Happening::Error);
    const bool isVideo = type == kVideo;
    card_ = Assets::Instantiate(isVideo ? "agents/rewardedAdvert" : "agents/advert")->Require<AdvertCard>();
    Raise(type, Happening::Shown);
    card_->onTapped.Add(this, [type] { Raise(type, Happening::Clicked); });
    // Rewarded goes out before Closed, so a listener knows of the reward when it learns of the
    // end. The load that follows announces the next advert. An interstitial never earns a reward,
    // even when watched to the end.
    card_->onClosed.Add(this, [type, isVideo](bool wasWatched) {
      if (wasWatched && isVideo) Raise(type, Happening::Rewarded);
      Raise(type, Happening::Closed);
      Load(type);
    });
    // Comes last, when both handlers are in place, so that no tap or close goes unreported.
    card_->CountDown(isVideo ? Settings().videoSeconds : Settings().interstitialSeconds);
  }

  Ref<AdvertCard> card_;
};

class TrackerAgent : public Agent {
 public:
  // The name is kept as a view, so its text must outlive the agent, as the literals in
  // MakeDesktopAgent do.
  explicit TrackerAgent(std::string_view name) : name_(name) {}
  // Every method is accepted and logged, with no unknown names here.
  std::string Call(std::string_view method, Arguments arguments) override { return LogCall(name_, method, arguments); }

 private:
  std::string_view name_;
};

}  // namespace

DesktopAgentSettings& DesktopAgentSettings::Current() {
  struct Loaded {
    // The record is read while Loaded is being constructed, and later calls return that same copy
    // with any changes made to it.
    DesktopAgentSettings settings = Assets::LoadRecord<DesktopAgentSettings>("settings/DesktopAgents");
  };
  return PerWorld<Loaded>().settings;
}

std::unique_ptr<Agent> MakeDesktopAgent(AgentKind kind) {
  switch (kind) {
    case AgentKind::Utility: return std::make_unique<UtilityAgent>();
    case AgentKind::Login: return std::make_unique<LoginAgent>();
    case AgentKind::Adverts: return std::make_unique<AdvertAgent>();
    case AgentKind::Attribution: return std::make_unique<TrackerAgent>("attribution");
    case AgentKind::Analytics: return std::make_unique<TrackerAgent>("analytics");
  }
  // Reached only by a value outside the enumeration, such as one made by a cast.
  throw std::invalid_argument("There is no such agent");
}
