#pragma once
// The interface casts the observers use are the toolkit's.

#include "plugins/modelingplugin/bizlogic/toolkit/interfacecasts.h"
