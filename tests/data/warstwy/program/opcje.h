#include "wspolne/liczby.h"
