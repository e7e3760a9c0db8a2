/*
 * Baked sprites are decoded on workers into bitmaps sized beforehand, while other sprites are
 * loaded at once within `Start`. A count under the mutex tells when the last worker is through.
 * `Finish` waits for that, hands over the pictures in the order in which they were started and
 * leaves the queue empty.
 */
#include "engine/sdl/PictureReader.h"

#include "engine/core/Dispatcher.h"
#include "engine/draw/BakedPicture.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/sdl/Surface.h"

namespace kestrine::sdl {

PictureReader::~PictureReader() { Wait(); }

void PictureReader::Start(Sprite sprite) {
  Read& read = reads_.emplace_back(Read{sprite, {}});
  if (!IsBaked(*sprite)) {
    read.pixels = LoadBitmap(*sprite);
    return;
  }
  const auto size = BakedPictureSize(sprite->file);
  // The entry stays without pixels and undecoded, so `Finish` reports it as missing.
  if (!size) return;
  read.pixels = Bitmap::ToBeFilled(*size);
  {
    // Counted before the task is handed over, since a worker may be done before `RunAsync`
    // returns.
    const std::lock_guard lock(mutex_);
    ++outstanding_;
  }
  try {
    Dispatcher::Instance().RunAsync([this, &read] {
      // However the reading ends, it is over.
      const struct Over {
        PictureReader& reader;
        ~Over() { reader.Done(); }
      } over{*this};
      // The loader keeps the sprite for the whole run.
      read.decoded = DecodeBakedPicture(read.sprite->file, read.pixels);
    });
  } catch (...) {
    // No task will count itself off, and `Wait` would never return.
    Done();
    throw;
  }
}

std::vector<std::pair<Sprite, Bitmap>> PictureReader::Finish() {
  Wait();
  std::vector<std::pair<Sprite, Bitmap>> pictures;
  pictures.reserve(reads_.size());
  for (Read& read : reads_) {
    if (IsBaked(*read.sprite) && !read.decoded) {
      read.pixels = {};
      ResourceLoader::ReportMissing("sprite", read.sprite->name);
    }
    pictures.emplace_back(read.sprite, std::move(read.pixels));
  }
  reads_.clear();
  return pictures;
}

void PictureReader::Wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return outstanding_ == 0; });
}

void PictureReader::Done() {
  const std::lock_guard lock(mutex_);
  // Notified under the lock, so that a waiting destructor cannot take the condition away during
  // the call.
  if (--outstanding_ == 0) finished_.notify_all();
}

}  // namespace kestrine::sdl
