// oplistad.cpp - the listings row of the floor mode (see oplistad.h).
#define MODULO_FUENTE "oplistad (TRABEX)"
#include "oplistad.h"

#include <cstdio>

#include "acciones.h"
#include "dlginfo.h"
#include "listchor.h"
#include "lstdatos.h"
#include "lstpil.h"
#include "mvg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vigfich.h"

#define OPL_CATALOGO_U "/usr/VELK/BRALDEN/UNIDIR"
#define OPL_CATALOGO_E "/usr/VELK/Q8W/ENTPIL2"
#define OPL_TITULO 291

static int s_opl_estado;   // 0: the next call shows the box

/* ---------------------------------------------------------------- the rows */

BOOL oplistad_hay_listados_pilares(obra_t *obra)
{
    if (!obra->calculada || !obra->con_resultados) return FALSO;
    if (lstpil_hay_pilares_o_pantallas(obra)) return CIERTO;
    array_t *m = obra_muros(obra);
    return m != NULL && arr_GetNumElementos(m) > 0;
}

BOOL oplistad_hay_viento(const obra_t *obra) { return obra->viento.viento != VNT_NINGUNO; }

static void anyade(opl_filas_t *f, const char *catalogo, uint16_t texto, int16_t codigo)
{
    if (f->numFilas >= OPL_MAX_FILAS) return;
    snprintf(f->texto[f->numFilas], sizeof f->texto[0], "%s", msg_texto(catalogo, texto));
    f->codigo[f->numFilas++] = codigo;
}

void opl_filas_listados(obra_t *obra, opl_filas_t *filas)
{
    *filas = opl_filas_t{};
    anyade(filas, OPL_CATALOGO_U, 289, 8);
    if (vig_hay_porticos_obra(obra)) anyade(filas, OPL_CATALOGO_U, 308, 11);
    if (oplistad_hay_listados_pilares(obra)) anyade(filas, OPL_CATALOGO_E, 462, 10);
    if (oplistad_hay_viento(obra)) anyade(filas, OPL_CATALOGO_E, 1250, 14);
}

/* ---------------------------------------------------------------- the box */

int opl_elige_listado(void *)
{
    opl_filas_t f;
    opl_filas_listados(&vdefObra, &f);
    const char *textos[OPL_MAX_FILAS];
    for (int16_t i = 0; i < f.numFilas; i++) textos[i] = f.texto[i];
    char titulo[100];
    snprintf(titulo, sizeof titulo, "%s", msg_texto(OPL_CATALOGO_U, OPL_TITULO));
    const int16_t r = di_DlogOpciones(titulo, f.numFilas, textos);
    if (r < 1 || r > f.numFilas) return -1;
    return f.codigo[r - 1];
}

void opl_ejecuta_listado(int codigo, obra_t *obra)
{
    switch (codigo) {
    case 8: lstdatos_listado(obra); break;
    case 10: lstpil_listados(obra); break;
    case 11: mvg_ListadoMedicionVigas(obra); break;
    case 14: listchor_listado_viento(obra, &obra->viento, obra->planta); break;
    default:   // a code the box does not offer
        ERROR_INTERNO();
        break;
    }
}

void opl_fin_operacion(void) { s_opl_estado = 0; }

int opl_operacion_listados(char, int fila, void *planta)
{
    if (fila == -1) {   // the user leaves the option
        opl_fin_operacion();
        return -1;
    }
    const int codigo = opl_elige_listado(planta);
    if (codigo < 0) {
        opl_fin_operacion();
        return -1;
    }
    opl_ejecuta_listado(codigo, &vdefObra);
    return 0;   // the box again on the next turn
}
