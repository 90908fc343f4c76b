// entraba.cpp - the module state of the drop-panel entry (see entraba.h).
#include "entraba.h"

uint8_t m_regenerando_abacos = 0;

BOOL eab_rehaciendo_reticulares(void) { return m_regenerando_abacos != 0 ? CIERTO : FALSO; }
