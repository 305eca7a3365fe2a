#include "program/opcje.h"
