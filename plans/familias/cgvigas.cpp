// cgvigas.cpp - the STELMOX beam plan (cgvigas.h).
#define MODULO_FUENTE "cgvigas (PLANOS)"
#include "cgvigas.h"

#include "cgfamilia.h"
#include "mermas.h"
#include "tplopc.h"
#include "veassert.h"
#include "vplan.h"

// Describes the beam plan in one cgfam_desc_t and returns the result of cgfam_plano_con_barras,
// which calls back for the waste, the plan and the tables. The application's drawing slots take no
// channel argument, so the right one must be open at each call: the plan uses the one it finds
// open, while the table callback opens and closes its own. Null list file or plan data gives
// FALSO, and a missing plan slot an empty family.
BOOL cgvigas_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                   pl_familia_t *datosPlano, int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista,
                   int32_t numTabla, const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                   const fncSTELMOX_t *fnc)
{
    if (fichero == NULL || datosPlano == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (fnc == NULL || fnc->dvg_plano_stelmox == NULL)
        return cgfam_familia_vacia(fichero, cajetin, lista, "de vigas STELMOX", numPlano);
    cgfam_desc_t d = {};
    d.dirBase = dirBase;
    d.nombreObra = nombreObra;
    d.numPlano = numPlano;
    d.fichero = fichero;
    d.formatoPlano = "STLMX%02d";
    d.textoTitulo = 357;
    d.textoReferencia = 2205;
    d.conTabla = datosPlano->con_tabla_medi;
    d.conResumen = datosPlano->con_resumen_medi;
    // The waste is the sixth output of mermas_lee, and stays 0 if the call does not set it.
    d.merma = [] {
        double m = 0.;
        mermas_lee(NULL, NULL, NULL, NULL, NULL, &m, NULL, NULL);
        return m;
    };
    d.formatoResumen = "RMME%02d";
    d.textoResumen = 2206;
    d.textoTituloResumen = 2155;
    d.formatoCuadro = "STX%s%02d";
    d.textoCuadro = 2154;
    d.valorCuadro = 555;
    // Only CAR depends on a parameter; for the others the hay callback decides. MAT of plan 4 is
    // named STXMAT04.
    d.cuadros = {{0, "CAR", con_cuadro != 0}, {1, "ARM", CIERTO}, {2, "MAT", CIERTO}, {3, "LON", CIERTO},
                 {4, "ALM", CIERTO},          {5, "APY", CIERTO}, {6, "INC", CIERTO}, {7, "SUS", CIERTO},
                 {8, "IND", CIERTO},          {9, "VER", CIERTO}, {10, "DET", CIERTO}};
    // the slots draw into the current channel: the one just opened
    d.plano = [&](vplan_salida_t *, int16_t *n, void **b) {
        fnc->dvg_plano_stelmox(datosPlano, n, b, datosPlano->con_tabla_medi);
    };
    d.hay = [&](int16_t t) {
        return (BOOL)(fnc->dvg_hay_cuadro_stelmox != NULL && fnc->dvg_cuadro_stelmox != NULL &&
                      fnc->dvg_hay_cuadro_stelmox(t) != 0);
    };
    d.cuadro = [&](int16_t t, const char *base, const char *) {
        // Opened here by base name because the slot takes neither path nor channel. If opening
        // fails the slot is not called, as it would draw into whatever channel was current.
        vplan_salida_t *s = vplan_crea_plano(dirBase, nombreObra, base);
        if (s == NULL) return;
        fnc->dvg_cuadro_stelmox(t, datosPlano, datosPlano->con_tabla_medi);
        vplan_cierra_salida(s);
    };
    d.tablas = tablas;
    d.lista = lista;
    d.numTabla = numTabla;
    d.cajetin = cajetin;
    d.detalles = detalles;
    return cgfam_plano_con_barras(d);
}
