/*
 * Reads QOI pictures by mapping the file and letting the decoder write straight into the caller's
 * bitmap. The size comes from the header first, because the bitmap must exist before decoding
 * starts. The bitmap's address and byte count reach the decoder's allocation hook through
 * thread-local variables, so decodes on different threads do not meet.
 */
#include "engine/draw/BakedPicture.h"

#include <cstdlib>
#include <fstream>
#include <limits>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrine {
namespace {

// The magic, width and height take four bytes each; channels and colour space take one each.
constexpr size_t kHeaderBytes = 14;

/// Where the decoder is to write the picture that it reads on this thread.
thread_local void* tDestination = nullptr;
thread_local size_t tDestinationBytes = 0;

/// The decoder asks for memory once, for the pixels; they go straight into the bitmap, which spares a large
/// allocation and a copy of every pixel.
void* DecoderMemory(size_t bytes) { return bytes == tDestinationBytes ? tDestination : std::malloc(bytes); }

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

/// A file's bytes, seen in place.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    // An empty file cannot be mapped, so it is left without bytes.
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
      void* bytes = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (bytes != MAP_FAILED) {
        bytes_ = bytes;
        size_ = size_t(status.st_size);
      }
    }
    // The mapping outlives its descriptor.
    close(descriptor);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (bytes_) munmap(bytes_, size_);
  }

  const void* Bytes() const { return bytes_; }
  size_t Size() const { return size_; }

 private:
  void* bytes_ = nullptr;
  size_t size_ = 0;
};

}  // namespace
}  // namespace kestrine

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
// The library takes its allocator from these macros, so they must come before the include.
#define QOI_MALLOC(bytes) kestrine::DecoderMemory(bytes)
#define QOI_FREE(memory) std::free(memory)
#include <qoi.h>

namespace kestrine {

std::optional<glm::ivec2> BakedPictureSize(const std::filesystem::path& file) {
  unsigned char header[kHeaderBytes] = {};
  if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), kHeaderBytes)) return std::nullopt;
  const std::uint32_t width = BigEndian(header + 4);
  const std::uint32_t height = BigEndian(header + 8);
  // Dividing avoids the overflow that width times height could cause; the test for a height of 0
  // must come before it.
  if (BigEndian(header) != QOI_MAGIC || width == 0 || height == 0 || width > QOI_PIXELS_MAX / height) {
    return std::nullopt;
  }
  return glm::ivec2(width, height);
}

bool DecodeBakedPicture(const std::filesystem::path& file, Bitmap& bitmap) {
  const MappedFile bytes(file);
  // The decoder takes the length as an int, so a longer file is refused before the cast.
  if (!bytes.Bytes() || bytes.Size() > size_t(std::numeric_limits<int>::max()) || bitmap.Empty()) return false;
  tDestination = bitmap.Row(0);
  tDestinationBytes = size_t(bitmap.Size().x) * bitmap.Size().y * sizeof(Pixel);
  qoi_desc description{};
  constexpr int kChannels = 4;
  void* decoded = qoi_decode(bytes.Bytes(), int(bytes.Size()), &description, kChannels);
  // Cleared at once, so that no later request on this thread is given this bitmap.
  tDestination = nullptr;
  tDestinationBytes = 0;
  // The bitmap's own address coming back means that the decoder wrote in place. Otherwise the
  // result is null or a block from malloc, which is freed here.
  if (decoded == bitmap.Row(0)) return true;
  std::free(decoded);  // another size than the bitmap's
  return false;
}

Bitmap ReadBakedPicture(const std::filesystem::path& file) {
  const auto size = BakedPictureSize(file);
  if (!size) return {};
  Bitmap bitmap = Bitmap::ToBeFilled(*size);
  // Without the move, the conditional would copy all the pixels.
  return DecodeBakedPicture(file, bitmap) ? std::move(bitmap) : Bitmap();
}

}  // namespace kestrine
