#include "panels/PropertiesBridge.h"
