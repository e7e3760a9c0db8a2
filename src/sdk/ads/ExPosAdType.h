#pragma once

#include <glm/vec4.hpp>

#include "sdk/ads/AdData.h"

namespace kestrine::Tarn_ADS {

/// A kind of ad with the rectangle to show it in: x, y, width and height. All zero leaves the place to the SDK.
class ExPosAdType {
 public:
  explicit ExPosAdType(const AdType& adType) : _adType(&adType) {}

  const AdType& GetAdType() const { return *_adType; }
  glm::vec4 GetVector4() const { return _vector4; }
  void SetVector4(glm::vec4 rectangle) { _vector4 = rectangle; }

 private:
  const AdType* _adType;
  glm::vec4 _vector4{0};
};

/// A unit's record with the rectangle to show it in, as one show of it is handed on.
class ExPosAdData {
 public:
  explicit ExPosAdData(const AdData& adData) : _adData(&adData) {}

  const AdData& getAdData() const { return *_adData; }
  glm::vec4 getVector4() const { return _vector4; }
  void setVector4(glm::vec4 rectangle) { _vector4 = rectangle; }

 private:
  const AdData* _adData;
  glm::vec4 _vector4{0};
};

/// Makes an `ExPosAdType` in one expression.
class AdTypeBuilder {
 public:
  explicit AdTypeBuilder(const AdType& adType) : built_(adType) {}

  AdTypeBuilder& addPosition(glm::vec4 rectangle) {
    built_.SetVector4(rectangle);
    return *this;
  }
  ExPosAdType build() const { return built_; }

 private:
  ExPosAdType built_;
};

}  // namespace kestrine::Tarn_ADS
