// dgcalc.cpp - the calculated state of a job in the column-entry mode (dgcalc.h).
#include "dgcalc.h"

#include "dlginfo.h"
#include "entpil.h"
#include "geoobra.h"
#include "obra.h"
#include "obrapath.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

#define MODULO_FUENTE "dgcalc.cpp (ENTPIL2)"

// CIERTO means the caller may go on: either neither flag is 1 and no box appears, or the user
// pressed the first button. Nothing is erased here.
BOOL dgcalc_confirma_cambio(obra_t *obra)
{
    if (obra->calculada != 1 && obra->con_resultados != 1) return CIERTO;
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoContinuar(idioma), di_TextoCancelar(idioma)};
    char *titulo = msg_expande("#217#");
    char *texto = msg_expande("#218#");
    // the box answers the button from 0
    const int16_t res = di_DlogBotones(titulo, 1, texto, 2, botones, FALSO);
    cad_libera(titulo);
    cad_libera(texto);
    if (res == 0) return CIERTO;
    // Button 1 is cancel; -1 is also accepted as an answer, and both refuse the change.
    ASERTO_TEXTO(res == 1 || res == -1, "res == 1");
    return FALSO;
}

// Each flag is tested on its own, so a job with results but no calculation still loses them. The
// files are found by job name, so an unnamed job skips that step.
void dgcalc_borra_calculo(obra_t *obra)
{
    if (obra->calculada) obra_libera_calculo(obra);
    if (obra->con_resultados) {
        obra_libera_resultados(obra);
        if (obra->nombre != NULL) obra_borra_ficheros_calculo(obra->nombre);
    }
}

BOOL dgcalc_confirma_y_borra(obra_t *obra)
{
    const BOOL sigue = dgcalc_confirma_cambio(obra);
    if (sigue) dgcalc_borra_calculo(obra);
    return sigue;
}

void dgcalc_aviso_calculada(obra_t *obra)
{
    if (obra->calculada != 1) return;
    char *t = msg_expande("#219#");
    di_DlogInfo("%s", t);
    cad_libera(t);
}

// Both files of the pair must exist; an unnamed job gives FALSO before any lookup.
static BOOL existen(const obra_t *obra, const char *a, const char *b)
{
    return obra->nombre != NULL && opath_existe_fichero_obra_tmp(obra->nombre, a) &&
           opath_existe_fichero_obra_tmp(obra->nombre, b);
}

BOOL obra_comprueba_resultados(obra_t *obra, BOOL avisar)
{
    ASERTO_TEXTO(obra->calculada, "obra->calculada");
    const BOOL pilares = obra->numPilares > 0;
    const BOOL pantallas = obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0;
    // Each kind of element present needs its own pair: with columns and no walls, .EHP and .EPP
    // suffice and .DEP and .EPG are not looked for. With neither kind the answer is FALSO.
    if ((pilares || pantallas) && (!pilares || existen(obra, ".EHP", ".EPP")) &&
        (!pantallas || existen(obra, ".DEP", ".EPG")))
        return CIERTO;
    if (avisar) {
        char *t = msg_expande("#817#");
        di_DlogError("%s", 0, t);
        cad_libera(t);
    }
    // A job without columns or walls keeps its calculation despite the FALSO.
    if ((pilares || pantallas) && obra->calculada) obra_libera_calculo(obra);
    return FALSO;
}
