// opclosas.cpp - the slab options of a job and of its design code (opclosas.h).
#include "opclosas.h"

#include "acercade.h"
#include "fisurac.h"

void opclosas_comprobacion_fisuracion(void)
{
    BOOL comprobar = CIERTO;
    double apertura = FISURAC_APERTURA_DEFECTO;
    fisurac_lee(&comprobar, &apertura);
    if (dgfisura_LimiteFisuracion(&comprobar, &apertura) == 1) fisurac_graba(comprobar, apertura);
}
