// cgpunzo.cpp - the punching reinforcement plan (cgpunzo.h).
#define MODULO_FUENTE "cgpunzo (PLANOS)"
#include "cgpunzo.h"

#include "cgfamilia.h"
#include "mermas.h"
#include "tplopc.h"
#include "veassert.h"

// Describes the punching plan in one cgfam_desc_t (names, text numbers, flags and callbacks) and
// returns what cgfam_plano_con_barras makes of it. A null list file or null plan data ends with
// FALSO and nothing written, while a missing slot table or plan slot still writes an empty family.
// The callbacks capture the parameters by reference, so the descriptor must not be kept beyond
// this call.
BOOL cgpunzo_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   pl_punzo_t *datosPlano, int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista,
                   int32_t numTabla, const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                   const fncPunzo_t *fncPunzo)
{
    if (fichero == NULL || datosPlano == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (fncPunzo == NULL || fncPunzo->punzo_plano_punzo == NULL)
        return cgfam_familia_vacia(fichero, cajetin, lista, "de punzonamiento", numPlano);
    cgfam_desc_t d = {};
    d.dirBase = dirBase;
    d.nombreObra = nombreObra;
    d.numPlano = numPlano;
    d.fichero = fichero;
    d.formatoPlano = "PUNZO%02d";
    d.textoTitulo = 2035;
    d.textoReferencia = 2035;
    d.conTabla = datosPlano->con_tabla_medi;
    d.conResumen = datosPlano->con_resumen_medi;
    // Only the eighth output of mermas_lee is asked for. Since m starts at 0, a call that leaves
    // it untouched means no waste.
    d.merma = [] {
        double m = 0.;
        mermas_lee(NULL, NULL, NULL, NULL, NULL, NULL, NULL, &m);
        return m;
    };
    d.formatoResumen = "RMPZ%02d";
    d.textoResumen = 2036;
    d.textoTituloResumen = 2112;
    d.formatoCuadro = "CPZ%s%02d";
    d.textoCuadro = 2110;
    d.valorCuadro = 555;
    const BOOL detalle = datosPlano->con_detalle_armadura != 0;
    // The kind numbers do not follow the listing order: LBP is kind 5 but stands third. With plan
    // 7 its name is CPZLBP07.
    d.cuadros = {{0, "LEY", con_cuadro != 0}, {1, "DAE", detalle}, {5, "LBP", detalle}, {2, "DAC", detalle},
                 {3, "DAV", detalle}, {4, "CUA", datosPlano->con_cuadro_de_armaduras != 0}};
    d.plano = [&](vplan_salida_t *s, int16_t *n, void **b) {
        fncPunzo->punzo_plano_punzo(s, datosPlano, n, b, datosPlano->con_tabla_medi);
    };
    // Both table slots are tested, so a table that could not be drawn is not offered. The cuadro
    // callback below calls its slot without a test and depends on this answer.
    d.hay = [&](int16_t t) {
        return (BOOL)(fncPunzo->punzo_hay_cuadro_punzo != NULL && fncPunzo->punzo_cuadro_punzo != NULL &&
                      fncPunzo->punzo_hay_cuadro_punzo(t) != 0);
    };
    d.cuadro = [&](int16_t t, const char *, const char *ruta) { fncPunzo->punzo_cuadro_punzo(t, datosPlano, ruta); };
    d.tablas = tablas;
    d.lista = lista;
    d.numTabla = numTabla;
    d.cajetin = cajetin;
    d.detalles = detalles;
    return cgfam_plano_con_barras(d);
}
