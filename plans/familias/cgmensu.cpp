// cgmensu.cpp - the short corbels' plan (cgmensu.h).
#define MODULO_FUENTE "cgmensu (PLANOS)"
#include "cgmensu.h"

#include "cgfamilia.h"
#include "mermas.h"
#include "tplopc.h"
#include "veassert.h"
#include "vplan.h"

// Fills a cgfam_desc_t for the short corbels and hands it to cgfam_plano_con_barras, which calls
// back the lambdas to draw the plan, ask for the tables and draw them. The lambdas hold references
// to this function's parameters, which is sound because the descriptor is used up before the
// function returns. Without the plan slot the result is an empty family.
BOOL cgmensu_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   pl_familia_t *datosPlano, int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista,
                   int32_t numTabla, const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                   const fncMensulas_t *fnc)
{
    if (fichero == NULL || datosPlano == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (fnc == NULL || fnc->mensu_plano_mensulas == NULL)
        return cgfam_familia_vacia(fichero, cajetin, lista, "de m\x82nsulas cortas", numPlano);
    cgfam_desc_t d = {};
    d.dirBase = dirBase;
    d.nombreObra = nombreObra;
    d.numPlano = numPlano;
    d.fichero = fichero;
    d.formatoPlano = "MENSU%02d";
    d.textoTitulo = 1926;
    d.textoReferencia = 1883;
    d.conTabla = datosPlano->con_tabla_medi;
    d.conResumen = datosPlano->con_resumen_medi;
    // Only the sixth value of mermas_lee is asked for; m starts at 0, so an unset value means no
    // waste.
    d.merma = [] {
        double m = 0.;
        mermas_lee(NULL, NULL, NULL, NULL, NULL, &m, NULL, NULL);
        return m;
    };
    d.formatoResumen = "RMME%02d";
    d.textoResumen = 1884;
    d.textoTituloResumen = 1884;
    d.formatoCuadro = "CME%s%02d";
    d.textoCuadro = 1925;
    d.valorCuadro = 555;
    // LEY must stay first, as the shared builder draws everything up to kind 0 before the summary.
    d.cuadros = {{0, "LEY", con_cuadro != 0}, {1, "PRI", CIERTO}, {2, "EST", CIERTO}, {3, "BIE", CIERTO}};
    d.plano = [&](vplan_salida_t *s, int16_t *n, void **b) {
        fnc->mensu_plano_mensulas(s, datosPlano, n, b, datosPlano->con_tabla_medi);
    };
    d.hay = [&](int16_t t) {
        return (BOOL)(fnc->mensu_hay_cuadro_mensulas != NULL && fnc->mensu_cuadro_mensulas != NULL &&
                      fnc->mensu_hay_cuadro_mensulas(t) != 0);
    };
    // The path is ignored because the channel is opened from the base name. If it cannot be
    // opened, the shared builder still records the drawing it has counted.
    d.cuadro = [&](int16_t t, const char *base, const char *) {
        vplan_salida_t *s = vplan_crea_plano(dirBase, nombreObra, base);
        if (s == NULL) return;
        fnc->mensu_cuadro_mensulas(s, t, datosPlano, datosPlano->con_tabla_medi);
        vplan_cierra_salida(s);
    };
    d.tablas = tablas;
    d.lista = lista;
    d.numTabla = numTabla;
    d.cajetin = cajetin;
    d.detalles = detalles;
    return cgfam_plano_con_barras(d);
}
