#include "core/common/GameConfig.h"
