#include "uno.h"
int uno_valor(const registro_t *r) { return r->a; }
