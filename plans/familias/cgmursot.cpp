// cgmursot.cpp - the basement walls' plan (cgmursot.h).
#define MODULO_FUENTE "cgmursot (PLANOS)"
#include "cgmursot.h"

#include "cgfamilia.h"
#include "mermas.h"
#include "tplopc.h"
#include "veassert.h"

// Describes the basement walls' plan in a cgfam_desc_t and leaves the order of drawing to
// cgfam_plano_con_barras. The lambdas forward to the application's slots and borrow this
// function's parameters by reference, so the descriptor must not outlive the call. A table appears
// when its option asks for it and the application offers it.
BOOL cgmursot_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                    pl_familia_t *datosPlano, int16_t con_cuadro, const columnas_tabla_t *tablas, lista_tablas_t *lista,
                    int32_t numTabla, const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                    const fncMuros_t *fnc)
{
    if (fichero == NULL || datosPlano == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (fnc == NULL || fnc->ms_plano_muros_sotano == NULL)
        return cgfam_familia_vacia(fichero, cajetin, lista, "de muros de s\xA2tano", numPlano);
    cgfam_desc_t d = {};
    d.dirBase = dirBase;
    d.nombreObra = nombreObra;
    d.numPlano = numPlano;
    d.fichero = fichero;
    d.formatoPlano = "MURSOT%02d";
    d.textoTitulo = 1923;
    d.textoReferencia = 1749;
    d.conTabla = datosPlano->con_tabla_medi;
    d.conResumen = datosPlano->con_resumen_medi;
    // The fifth value of mermas_lee is the one used here; m stays 0 if it is not set.
    d.merma = [] {
        double m = 0.;
        mermas_lee(NULL, NULL, NULL, NULL, &m, NULL, NULL, NULL);
        return m;
    };
    d.formatoResumen = "RMMS%02d";
    d.textoResumen = 1731;
    d.textoTituloResumen = 1924;
    d.formatoCuadro = "CMS%s%02d";
    d.textoCuadro = 1922;
    d.valorCuadro = 555;
    const pl_familia_t *o = datosPlano;
    // The kind numbers are what the application's slots receive, so they must agree with its own
    // numbering. The order here is the order drawn, with the summary placed after LEY.
    d.cuadros = {{0, "LEY", con_cuadro != 0},
                 {1, "CAR", o->con_cuadro_de_cargas != 0},
                 {2, "ARM", o->con_cuadro_de_armaduras != 0},
                 {3, "TRR", o->con_caracteristicas_del_terreno != 0},
                 {4, "VIG", o->con_detalle_de_la_viga != 0},
                 {5, "COR", o->incluir_detalle_coronacion != 0},
                 {6, "JUN", o->incluir_detalle_junta_base != 0}};
    d.plano = [&](vplan_salida_t *s, int16_t *n, void **b) {
        fnc->ms_plano_muros_sotano(s, datosPlano, n, b, datosPlano->con_tabla_medi);
    };
    // Both table slots are required, so d.cuadro is never reached with a null
    // ms_cuadro_muros_sotano.
    d.hay = [&](int16_t t) {
        return (BOOL)(fnc->ms_hay_cuadro_muros_sotano != NULL && fnc->ms_cuadro_muros_sotano != NULL &&
                      fnc->ms_hay_cuadro_muros_sotano(t) != 0);
    };
    // The base name is ignored: the application writes the file at ruta itself, so no channel is
    // opened.
    d.cuadro = [&](int16_t t, const char *, const char *ruta) {
        double x = 0., y = 0.;   // the table's size: not used, the contour is read back
        fnc->ms_cuadro_muros_sotano(t, datosPlano, nombreObra, ruta, &x, &y);
    };
    d.tablas = tablas;
    d.lista = lista;
    d.numTabla = numTabla;
    d.cajetin = cajetin;
    d.detalles = detalles;
    return cgfam_plano_con_barras(d);
}
