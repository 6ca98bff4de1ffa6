#pragma once
// FontCache: DejaVu Sans (regular and bold) opened once per pixel size through SDL2_ttf.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

class FontCache {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font at `pixelSize` (clamped to 4..400), or nullptr when the font file cannot be opened
  /// (logged once per file).
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool warned_[2] = {false, false};
  bool ttfReady_ = false;
};
