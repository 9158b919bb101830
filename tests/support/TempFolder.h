#pragma once
#include "engine/services/TempFolder.h"

namespace testing_support {

using engine::TempFolder;

}  // namespace testing_support
