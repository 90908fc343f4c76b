// dgarmur.cpp - the wall reinforcement dialog's fraction-of-area box.
#define MODULO_FUENTE "dgarmur (ARMADO2D)"

#include "dgarmur.h"

#include <cstdlib>

#include "compasig.h"
#include "control.h"
#include "convers.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "veassert.h"
#include "velkmsg.h"

#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"
#define TEXTO_TITULO_FRACCION 68
#define TEXTO_FRACCION 70
#define CNV_PORCENTAJE 60

static double s_fraccion_editada = 0.;   // the box's value while it is open, in percent

// Each commit of the field: the value into 0..100 (no number reads 0), then
// read with two decimals.
static int16_t valida_fraccion(qdlog d, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    double v = t != NULL ? strtod(t, &fin) : 0.;
    if (t == NULL || fin == t) v = 0.;
    if (v < 0.) v = 0.;
    if (v > 100.) v = 100.;
    ctl_SetValorUnidades(d, it, v, CNV_NO_CONVERSION, 2);
    s_fraccion_editada = v;
    int16_t cambiado = 0;
    int resultado = 0;
    ctl_LeeValorRango(d, it, 0., 100., &s_fraccion_editada, 2, CNV_NO_CONVERSION,
                      msg_texto(CATALOGO_ARMADO2D, TEXTO_TITULO_FRACCION), 0., 100., NULL, &cambiado, &resultado);
    return 1;
}

int16_t dgarmur_edita_fraccion_area(double *fraccion, BOOL *cambiado)
{
    ASERTO_TEXTO(fraccion != NULL, "(fraccion_area_debe_cumplir_armado2d) != NULL");
    if (fraccion == NULL) return 0;
    double v = conv_convierte(1, CNV_PORCENTAJE, *fraccion);
    if (!di_DlogEditValor(msg_texto(CATALOGO_ARMADO2D, TEXTO_TITULO_FRACCION),
                          "%s", &v, -9999., 9999., 0.01, valida_fraccion,
                          msg_texto(CATALOGO_ARMADO2D, TEXTO_FRACCION)))
        return 0;
    if (v < 0.) v = 0.;
    if (v > 100.) v = 100.;
    BOOL c = FALSO;
    casig_double(conv_convierte(0, CNV_PORCENTAJE, v), fraccion, &c);
    if (cambiado != NULL && c) *cambiado = CIERTO;
    return 1;
}
