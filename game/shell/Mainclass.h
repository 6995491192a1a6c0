// The root clip of the game: five frames (preloader, title, mode select, game page, bounce), the
// services made at start-up, the host of the current step screen with the changes of step, the
// sound, and the hooks of the outside services. Every clip of the game reaches it as its root.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/clip.h"
#include "engine/display/display_object.h"
#include "engine/events/event_dispatcher.h"
#include "engine/media/sound/sound_system.h"
#include "engine/time/timers.h"
#include "game/kit/host.h"
#include "game/shell/step_rules.h"

namespace engine::display {
class TextField;
}
namespace engine::assets {
class ClassRegistry;
}
namespace game::localization {
class TranslateClass;
}
namespace game::ads {
class AdMobAsV3;
class Chartboost;
class ChartboostEvent;
class RatePrompt;
}  // namespace game::ads

namespace game::shell {

class LeaveUi;

/// Fills a text field with the text of a text id: field, id, most lines, vertical centring, case
/// mode ("caseUp", "caseUpFirst", ...). The game's string table supplies it.
using LocText = std::function<void(engine::display::TextField& field, std::string_view textId,
                                   int maxLines, bool vertical, std::string_view caseMode)>;

class Mainclass : public engine::display::Clip, public kit::Host {
 public:
  /// What the root is made with. The app passes the real services; tests pass fakes.
  struct Services {
    /// The sound front (not owned); without one the root plays nothing.
    engine::media::SoundSystem* sound = nullptr;
    /// Makes the interstitial wrapper (default: the wrapper of this build).
    std::function<std::shared_ptr<ads::AdMobAsV3>(engine::display::Stage*)> makeAdMob;
    /// Makes the rating prompt with an app id (default: the prompt of this build).
    std::function<std::shared_ptr<ads::RatePrompt>(std::string)> makeRatePrompt;
    /// Makes the second ad network's plugin (default: the plugin of this build).
    std::function<std::shared_ptr<ads::Chartboost>()> makeChartboost;
    /// Whether start-up starts the promotion SDK (tests of the shell alone turn it off).
    bool startPromotion = true;
    /// Fills texts instead of the game's string table (tests); empty: the start-up makes the
    /// string table and uses its locText.
    LocText locText;
    /// Ends the app (the leave dialog's Yes); without one the request is only logged.
    std::function<void()> quit;
  };

  Mainclass();
  explicit Mainclass(Services services);
  ~Mainclass() override;

  /// The services of roots made without arguments (by name, "Mainclass"): the app sets them.
  static void setDefaultServices(Services services);
  /// Registers "Mainclass", the hint animations and the shell's small clips.
  static void registerClasses(engine::assets::ClassRegistry& registry);
  /// The root clip that `object` lives under, or nullptr.
  static Mainclass* of(engine::display::DisplayObject& object);
  /// Forgets the once-per-process state (the promotion start), as a new process would.
  static void resetProcessStateForTests();

  // --- fields other objects use (names as the game has them)
  /// The game's string table, made at start-up.
  std::shared_ptr<localization::TranslateClass> LOC;
  LocText locTx;
  std::shared_ptr<ads::AdMobAsV3> adMob;
  std::shared_ptr<ads::RatePrompt> ratePrompt;
  std::shared_ptr<LeaveUi> leaveui;
  /// The second ad network, set when it reports that it has started.
  std::shared_ptr<ads::Chartboost> chartBoost;
  static int initZenlark;
  bool ZenLarkOutClick = false;
  bool chartboostSoundOff = false;
  bool chartBoostInterstitial = false;
  bool preloaderActive = false;
  bool selectVar1 = false, selectVar2 = false, selectVar3 = false, selectVar4 = false,
       selectVar5 = false, selectVar6 = false;
  int lev = 1;
  int soundgenarr = 1;
  bool mcv = false;
  /// A step screen is in play and may hand over.
  bool sp = false;
  engine::display::GlowFilter glow1{0xFFFFFF, 1, 5, 5, 4, 4, false, false};
  double totalFrameToLoad = 0, frameLoaded = 0, percentage = 0;
  int delaycount = 4;
  engine::time::TimerId intervalWaitLoadGame = 0;

  /// The current step screen (nullptr between a removal and the next build).
  std::shared_ptr<engine::display::DisplayObject> bgClip() const { return bgClip_.lock(); }
  /// The mode whose flag is set (1 to 6), or 0 before the first choice.
  int mode() const;
  /// Quits the application (the leave dialog's Yes).
  void quitApp();

  // --- preloader, title, mode select
  void progressing();
  void doLoadGame();
  void initC();
  void playfun(engine::events::Event& e);
  void playGameEvt(engine::events::Event& e);
  void playGameEvt();
  void mode1fun(engine::events::Event& e) { modefun(1); }
  void mode2fun(engine::events::Event& e) { modefun(2); }
  void mode3fun(engine::events::Event& e) { modefun(3); }
  void mode4fun(engine::events::Event& e) { modefun(4); }
  void mode5fun(engine::events::Event& e) { modefun(5); }
  void mode6fun(engine::events::Event& e) { modefun(6); }
  /// The choice of mode N: the next music loop, the mode's flag, step 1, the game page.
  void modefun(int n);
  void bkkk();
  /// floor(random x (1 + high - low)) + low.
  static int randomNumber(int low, int high);

  // --- step host
  void initFun4();
  /// The step hand-over: 50 ms later `lev` goes up and the mode's change of step runs.
  void removefun4();
  /// Schedules removefun4 after `ms` for `screen`: the call is dropped when `screen` is gone or is
  /// no longer the current step screen by then, so a finished screen never skips a step.
  void handOverAfter(double ms, const engine::display::DisplayObject& screen) override;
  void loadfun();
  void loadCalledMc(engine::events::Event& e);
  void loadfun1();
  void playfun1();
  void nextfun1(engine::events::Event& e);

  // --- sound
  void playSound(std::string_view soundId) override;
  void commonSnd(std::string_view soundId) override;
  void stopCommon() override;
  void activateSound(bool action);
  void soundmix();
  void mutefun2(engine::events::Event& e);
  void mutefun1(engine::events::Event& e);
  bool muteVar() const { return muteVar_; }
  double musicVolume() const { return sou_; }

  // --- services for step screens
  void overFun(engine::events::Event& ev) override;
  void outFun(engine::events::Event& ev) override;

  // --- the rest of what step screens may ask (kit::Host)
  int stepNumber() const override { return lev; }
  void setStepNumber(int n) override { lev = n; }
  std::shared_ptr<engine::display::DisplayObject> currentStep() const override { return bgClip(); }
  std::shared_ptr<engine::display::Clip> hintOverlay(std::string_view name) override;
  void setPageHandCursor(bool on) override { setButtonMode(on); }
  std::shared_ptr<engine::display::DisplayObject> pageButton(std::string_view name) override;
  void fillText(engine::display::TextField& field, std::string_view textId, int maxLines,
                bool vertical, std::string_view caseMode) override;
  void endScreenAdvert() override;
  void moreGames(engine::events::Event* e) override { btnLinkHandler(e); }
  void backToTitle() override;

  // --- outside services
  void initChartboostListeners();
  void ChartBoostDismissed(ads::ChartboostEvent& e);
  void ChartboostClosed(ads::ChartboostEvent& e);
  void ChartboostClicked(ads::ChartboostEvent& e);
  void ChartboostFailed(ads::ChartboostEvent& e);
  void ChartboostOnActivate(engine::events::Event& e);
  void zenlarkMoreAppsClicked(engine::events::Event& e);
  void zenlarkBannerClicked(engine::events::Event& e);
  void zenlarkMoreAppsDismissed(engine::events::Event& e);
  void zenlarkOnActivate(engine::events::Event& e);
  /// The more-games action of every more-games button.
  void btnLinkHandler(engine::events::Event* e = nullptr);

  /// A child of the current frame by instance name, as a kind; nullptr (logged once per name and
  /// frame entry) when the frame has none.
  template <class T>
  std::shared_ptr<T> part(std::string_view name) {
    return std::dynamic_pointer_cast<T>(partObject(name));
  }

 private:
  void preloaderEntry();
  void titleEntry();
  void modeSelectEntry();
  void gamePageEntry();
  void bounceEntry();
  void enteredFrame(std::string_view label);
  std::shared_ptr<engine::display::DisplayObject> partObject(std::string_view name);
  void wireToggles();
  void applyLayout(const PageLayout& layout);
  void stepChange();
  void curtainSwap();
  void irisSwap();
  void showNextButton();
  void removeStepScreen(const char* why);
  bool toggleOnFrame1(std::string_view name);
  void moreBtnDown(engine::events::Event& e) { btnLinkHandler(&e); }
  void chartboostStarted(ads::ChartboostEvent& e);

  Services services_;
  std::weak_ptr<engine::display::DisplayObject> bgClip_;
  std::weak_ptr<engine::display::Container> lastContainer_;
  double sou_ = 0.1;
  bool muteVar_ = false;
  engine::media::SoundVoice subSoundChannel_;
  engine::events::Connection preloaderTick_;
  engine::events::Connection initCTick_;
  engine::events::Connection chartboostActivate_;
  engine::events::Connection zenlarkActivate_;
  /// The second network's plugin from its start until it reports that it has started.
  std::shared_ptr<ads::Chartboost> chartboostPlugin_;
  std::string missingReported_;
};

}  // namespace game::shell
