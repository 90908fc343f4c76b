// dgtabmed.cpp - the options of the quantities tables (see dgtabmed.h).
#define MODULO_FUENTE "dgtabmed (TRABEX)"
#include "dgtabmed.h"

#include "dlginfo.h"
#include "veassert.h"

BOOL dgtabmed_dialogo(obra_t *obra, const char *titulo, const char *const *textos, int16_t n, int16_t radio,
                      int16_t *eleccion, void *reservado1, void *reservado2, int16_t reservado3, int16_t *primero,
                      int16_t *ultimo)
{
    ASERTO(radio == 1 && reservado1 == NULL && reservado2 == NULL && reservado3 == 0);
    ASERTO(eleccion != NULL && primero != NULL && ultimo != NULL && textos != NULL && n > 0);
    if (eleccion == NULL || primero == NULL || ultimo == NULL || textos == NULL || n <= 0) return FALSO;
    int marcada = *eleccion >= 0 && *eleccion < n ? *eleccion : 0;
    if (!di_DlogRadioBotones(titulo, NULL, n, const_cast<const char **>(textos), &marcada)) return FALSO;
    *eleccion = (int16_t)marcada;
    if (*ultimo > (int16_t)obra->numGrupos) *ultimo = (int16_t)obra->numGrupos;
    if (*primero > *ultimo) *primero = *ultimo;
    if (*primero < 0) *primero = 0;
    return CIERTO;
}
