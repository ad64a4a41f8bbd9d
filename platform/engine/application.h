// The application around the game: platform, screen, frame-rate cap, quitting, links, the
// system's activity indicator, and the scene's fog, ambient light and sky.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android };
enum class IndicatorStyle { Small, Large };

struct FogSettings {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1.0f};
  float density = 0.01f;  // exponential-squared fog, per world unit
};

// Where the sun and the moon stand and how cloudy the sky is. Azimuths are degrees clockwise
// from +Z (the scenes' forward) seen from above, so 90 is +X; elevations are degrees above the
// horizon. A night scene is lit by the moon, a day scene by the sun.
struct SkySettings {
  Vec2 sun{225.0f, 35.0f};   // azimuth, elevation
  Vec2 moon{150.0f, 40.0f};  // azimuth, elevation
  float clouds = 0.4f;       // 0 clear .. 1 overcast
  bool night = false;
};

struct ActivityIndicator {
  IndicatorStyle style = IndicatorStyle::Small;
  bool started = false;
  // How many times it was started: the game never stops it, so the desktop tells a new load's
  // start from the last one by this count.
  int starts = 0;
};

// Sleep timeouts as the phone understands them.
inline constexpr int kSleepNever = -1;
inline constexpr int kSleepSystemSetting = -2;

class Application {
 public:
  Platform platform() const { return m_platform; }
  void setPlatform(Platform p) { m_platform = p; }

  Vec2 screenSize() const { return m_screen; }
  int screenWidth() const { return static_cast<int>(m_screen.x); }
  int screenHeight() const { return static_cast<int>(m_screen.y); }
  void setScreenSize(Vec2 size) { m_screen = size; }
  int sleepTimeout() const { return m_sleepTimeout; }
  void setSleepTimeout(int t) { m_sleepTimeout = t; }

  // Frames per second the loop is capped at; -1 = uncapped. The headless loop ignores it.
  int targetFrameRate() const { return m_targetFrameRate; }
  void setTargetFrameRate(int fps) { m_targetFrameRate = fps; }

  void quit() { m_quitRequested = true; }
  bool quitRequested() const { return m_quitRequested; }

  // Opens an http or https link in the system browser; anything else is refused and logged.
  // Returns whether the link was handed on. The opener is the platform's (none headless).
  bool openUrl(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
  void setUrlOpener(std::function<void(const std::string&)> opener) {
    m_opener = std::move(opener);
  }

  ActivityIndicator& indicator() { return m_indicator; }
  const ActivityIndicator& indicator() const { return m_indicator; }
  void setIndicatorStyle(IndicatorStyle s) { m_indicator.style = s; }
  void startIndicator() {
    m_indicator.started = true;
    ++m_indicator.starts;
  }
  void stopIndicator() { m_indicator.started = false; }

  FogSettings& fog() { return m_fog; }
  const FogSettings& fog() const { return m_fog; }
  Color& ambientLight() { return m_ambient; }
  const Color& ambientLight() const { return m_ambient; }
  SkySettings& sky() { return m_sky; }
  const SkySettings& sky() const { return m_sky; }

 private:
  Platform m_platform = Platform::Desktop;
  Vec2 m_screen{1024.0f, 768.0f};
  int m_sleepTimeout = kSleepSystemSetting;
  int m_targetFrameRate = -1;
  bool m_quitRequested = false;
  std::vector<std::string> m_openedUrls;
  std::function<void(const std::string&)> m_opener;
  ActivityIndicator m_indicator;
  FogSettings m_fog;
  Color m_ambient{0.4f, 0.4f, 0.4f, 1.0f};
  SkySettings m_sky;
};

// Whether `url` is an http(s) link with a host and no control characters or spaces.
bool isOpenableUrl(const std::string& url);

}  // namespace engine
