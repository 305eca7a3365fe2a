#include "zrodla/zrodlo.h"
