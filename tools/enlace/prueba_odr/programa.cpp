#include "uno.h"
double dos_valor(void);
int main()
{
    registro_t r = {3};
    return uno_valor(&r) + (int)dos_valor() == 6 ? 0 : 1;
}
