// plcond.cpp - the 3D duct sheets (see plcond.h).
#define MODULO_FUENTE "plcond"
#include "plcond.h"

#include <cstring>

#include "arbobra.h"
#include "arbsup3d.h"
#include "condarb.h"
#include "dibcp.h"
#include "odib.h"
#include "obra.h"
#include "plplanta.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_contorno.h"

// The network's 3D view into the channel at the plan's scale; FALSO when
// the job has no network to draw.
static BOOL dibuja_red(vplan_salida_t *s, obra_t *obra, uint16_t divisor)
{
    if (!obra->con_conductos) return FALSO;
    cond_instalacion_t inst;
    if (!arbobra_construye_instalacion(obra, &inst)) return FALSO;   // a refused one has said why
    // An installation without trees counts as no network, but it was built, so it is released
    // here; the refusal above leaves without a release.
    if (inst.numArboles == 0) {
        cond_libera_instalacion(&inst);
        return FALSO;
    }
    arbobra_construye_superficies(obra, &inst);
    cond_superficies_t sup;
    // When the call answers false, whatever it left in sup is released before the same variable is
    // filled again with the surfaces gathered from inst.
    if (!arbsup3d_superficies_visibles(&inst, &sup)) {   // no hidden-line pass: every surface
        cond_libera_superficies(&sup);
        arbsup3d_reune_superficies(&inst, &sup);
    }
    odib_dibuja_ocultas_3d(s, &sup, ODIB_ZONA_MAPA, divisor);
    cond_libera_superficies(&sup);
    cond_libera_instalacion(&inst);
    return CIERTO;
}

// After the pointer test, each way out writes one family to lista: count 0 when the plot file
// cannot be opened or has no usable outline, count 1 otherwise.
int16_t cc_PlanoCond3D(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano, FILE *lista,
                       int32_t, void *datosPlano, const void *cajetin, const void *datosDetalles, int16_t, int16_t)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || lista == NULL) return 0;
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    const pl_conductos_t *pl = static_cast<const pl_conductos_t *>(datosPlano);
    // Out of range, or without plan data, the divisor is 1: 50 stays 50, while 0 and 12000 both
    // give 1. The range is tested before the cast, so the cast cannot cut the value.
    const uint16_t divisor = pl != NULL && pl->divEscala >= 1 && pl->divEscala <= 9999 ? (uint16_t)pl->divEscala : 1;
    char nombre[DIBCP_MAX_NOMBRE], ruta[VELK_MAX_PATH] = "";
    const int32_t n[1] = {numPlano};
    // If no name can be formed ruta stays empty, which skips the opening below and makes the
    // warning show nombre instead.
    if (dibcp_nombre_dibujo(nombre, sizeof nombre, PLCOND_NOMBRE, NULL, n, 1))
        pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
    vplan_salida_t *s = NULL;
    if (ruta[0] != '\0') {
        vdir_crea_directorios_de_fichero(ruta);
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sistema);
        FILE *f = fopen(sistema, "wb");   // the plot writer ends the program on a file it cannot open
        if (f != NULL) {
            fclose(f);
            s = vplan_crea_salida_fpl(ruta);
        }
    }
    if (s == NULL) {
        aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : nombre);
        tpl_graba_familia(lista, 0, caj, NULL, NULL);
        return 0;
    }
    vplan_define_capa(s, 1, PLCOND_CAPA, 2, 7, 0, 0);
    vplan_pon_capa(s, 1);
    // The answer is not needed: without a network the plot file gets no surfaces, and the outline
    // read back below decides whether there is a drawing.
    dibuja_red(s, obra, divisor);
    // Closed before pln_contorno_dibujo reads the same file back by its path.
    vplan_cierra_salida(s);
    vplan_contorno_t contorno;
    if (!pln_contorno_dibujo(ruta, &contorno)) {   // fewer than 3 vertices: no data
        vplan_libera_contorno(&contorno);
        aviso_interno("#441#", CIERTO);
        tpl_graba_familia(lista, 0, caj, NULL, NULL);
        return 0;
    }
    char titulo[TPL_MAX_NOMBRE_DIBUJO + 1];
    snprintf(titulo, sizeof titulo, PLCOND_TITULO, (int)numPlano);
    BOOL primero = CIERTO;
    tpl_graba_familia(lista, 1, caj, NULL, NULL);
    // The part count goes ahead of the parts, so the details are counted now: with 3 details it is
    // 4, the duct drawing and the three that det_graba_detalles writes at the end.
    tpl_graba_dibujo(lista, 0, 1 + (detalles != NULL ? det_num_detalles(detalles, CIERTO) : 0), titulo, FALSO);
    fputs("1\r\n", lista);
    tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
    tpl_graba_contorno(lista, &contorno, FALSO);
    tpl_graba_linea(lista, titulo, TPL_MAX_NOMBRE_PARTE);
    tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
    fputs("0\r\n", lista);
    if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
    vplan_libera_contorno(&contorno);
    return 1;
}

int16_t cc_PlanoCondPlanta(const char *, const char *, obra_t *, int16_t, int16_t, const int16_t *, int16_t, FILE *,
                           int32_t, void *, char *const *, const void *, const void *, int16_t, int16_t)
{
    return 0;
}
