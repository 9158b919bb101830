#include "engine/backend/headless/HeadlessBackend.h"
