#pragma once

// Each measurement prints its rows of the table, or throws.

namespace kestrine::bench {

/// What the bare SDL program takes, here and now.
struct Floor {
  static Floor Measure();

  double windowMegabytes = 0;
  double frameMilliseconds = 0;
};

void MeasureFrameWork();
void MeasureDrawnFrame();
void MeasureLaunch();
void MeasureStartUp();
void MeasureOpenings();
void MeasureDeadEnd();
void MeasureLongPlay();
void MeasurePause();

}  // namespace kestrine::bench
