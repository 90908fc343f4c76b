// piezalst.cpp - the listing label of a column piece (piezas.h).
#define MODULO_FUENTE "piezalst.c (DESCPIEZ)"

#include "descpiez.h"
#include "pzmetlst.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Builds the label by piece kind, then shortens it when ancho is not 0. The caller owns the
// returned text and must release it.
char *piezalst_nombre(const descpiez_t *pieza, const array_t *series_perfiles, uint16_t ancho)
{
    descpiez_integridad(pieza, NULL);
    char *texto = NULL;
    switch (descpiez_tipo(pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        texto = cad_formato("HR(%fx%f)", descpiez_hdim_x(pieza), descpiez_hdim_y(pieza));
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        texto = cad_formato("HC(%f)", descpiez_hdiam(pieza));
        break;
    case DESCPIEZ_METALICA:
        // Returns directly because pzmetlst_nombre applies ancho itself.
        return pzmetlst_nombre(descpiez_piezamet(pieza), series_perfiles, ancho);
    case DESCPIEZ_GENERICA:
        texto = descperf_nombre(descpiez_perfil_generico(pieza), series_perfiles);
        break;
    default:
        ERROR_INTERNO();
        texto = cad_duplica("");
        break;
    }
    if (ancho == 0) return texto;
    // The limit passed is one above the characters kept: ancho 20 passes 21. The full text is
    // released once the short one exists.
    char *corto = cad_abrevia(texto, (unsigned short)(ancho + 1), FALSO);
    mem_free(texto);
    return corto;
}
