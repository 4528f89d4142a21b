#pragma once
#include "voicings/Voicings.h"
