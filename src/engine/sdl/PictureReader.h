#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/draw/Atlas.h"

namespace kestrine::sdl {

/// Reads baked pictures on the dispatcher's workers, side by side and while the main thread goes on drawing, so that
/// a screen that opens with several large ones waits for the longest and not for all of them in turn. Other sprites
/// are read on the main thread, which alone may use SDL and the fonts.
class PictureReader : public SpriteReader {
 public:
  PictureReader() = default;
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;
  /// Waits for the workers, which write to it.
  ~PictureReader() override;

  void Start(Sprite sprite) override;
  std::vector<std::pair<Sprite, Bitmap>> Finish() override;

 private:
  struct Read {
    Sprite sprite;
    Bitmap pixels;
    bool decoded = false;
  };

  void Wait();
  void Done();

  /// Each worker writes the pixels of its own, into memory that the main thread has taken, so that it is given back
  /// to the same place; the queue keeps them in place as it grows.
  std::deque<Read> reads_;
  std::mutex mutex_;
  std::condition_variable finished_;
  int outstanding_ = 0;
};

}  // namespace kestrine::sdl
