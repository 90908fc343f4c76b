// dgtabmed.cpp - the options of the quantities tables (see dgtabmed.h).
#define MODULO_FUENTE "dgtabmed (TRABEX)"
#include "dgtabmed.h"

#include "dlginfo.h"
#include "veassert.h"
#include "velkmsg.h"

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
    const int16_t grupos = (int16_t)obra->numGrupos;
    if (*ultimo > grupos || *ultimo < 0) *ultimo = grupos;
    if (*primero > *ultimo) *primero = *ultimo;
    if (*primero < 0) *primero = 0;
    if (*eleccion == DGTABMED_TODOS || grupos == 0) return CIERTO;   // no range to ask
    // the range: the first group, then the last one, not before the first
    double primerGrupo = *primero, ultimoGrupo = *ultimo;
    if (!di_DlogEditValor(titulo, "%s", &primerGrupo, 0.0, grupos, 1.0, NULL,
                          msg_texto(DGTABMED_CATALOGO, DGTABMED_TEXTO_PRIMERO)))
        return FALSO;
    if (ultimoGrupo < primerGrupo) ultimoGrupo = primerGrupo;
    if (!di_DlogEditValor(titulo, "%s", &ultimoGrupo, primerGrupo, grupos, 1.0, NULL,
                          msg_texto(DGTABMED_CATALOGO, DGTABMED_TEXTO_ULTIMO)))
        return FALSO;
    *primero = (int16_t)primerGrupo;
    *ultimo = (int16_t)ultimoGrupo;
    return CIERTO;
}
