#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/LevelRoutes.h"

namespace kestrine {

void BindLevelScreens() {}

}  // namespace kestrine
