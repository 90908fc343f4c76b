// tabarmlo.cpp - the slab reinforcement options of a design code, in the
// text file /usr/VELK/BRALDEN/OPCLOSAS.N<code>.
//
// The file: a field count, then one line per field (values "%lf" separated
// by ", ", then ';', tabs and a comment in the Windows ANSI code page),
// every line ended by a single line feed.  Files with fewer fields (17, 18,
// 22, 25, 27, 30 to 33, 37, 38) are read and the missing ones take their
// defaults; the writer always writes all 39.  Bar lengths are rounded up to
// the step of the code's options, never beyond the longest bar.
//
// Departures:
// - The file is written whole into a temporary file that then replaces the
//   old one, where it was written in place.
// - A rounding step or a longest bar of 0 or less read from the file would
//   divide by zero or round every bar to nothing: the file is reported,
//   naming it, and the defaults 0.05 m and 12.0 m are taken.
// - A flag other than 0 or 1 was kept as read after its report; it is taken
//   as 1, so that every reader sees a flag.
// - A field count outside the list was read by rules meant for the listed
//   counts only; after its report the fields of the next smaller count of
//   the list (17 below it) are read.
// - The cover of a slab kind other than 'L' or 'R' was an internal error
//   after which the 'L' rows applied; it answers -1 for the caller to refuse.
#define MODULO_FUENTE "tabarmlo (ENTPIL2)"

#include "tabarmlo.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "tabrec.h"
#include "veassert.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"
#include "velktxt.h"

static void nombre(char *buffer, size_t tam, int32_t norma)
{
    snprintf(buffer, tam, "/usr/VELK/BRALDEN/OPCLOSAS.N%02d", (int)(norma % 100));
}

// ---------------------------------------------------------------- reading

static void reales(FILE *f, double *v, int n)
{
    for (int i = 0; i < n; i++) v[i] = i + 1 < n ? txt_lee_double(f) : txt_lee_double_ln(f);
}
static int bandera(FILE *f)
{
    int v = txt_lee_int_ln(f);
    ASERTO(v == 0 || v == 1);
    return v != 0 ? 1 : 0;   // anything but 0 is taken as set
}

// The counts files were ever written with, lowest first.
static const int s_cuentas[] = {17, 18, 22, 25, 27, 30, 31, 32, 33, 37, 38, 39};

// The count whose fields are read: n itself when listed, else the next
// smaller listed one (17 below the list).
static int cuenta_leida(int n)
{
    int r = s_cuentas[0];
    for (int c : s_cuentas)
        if (c <= n) r = c;
    return r;
}

// A length of the options that must be positive: the default after a
// report naming the file and the field.
static double positivo(double v, double defecto, const char *ruta, const char *campo)
{
    if (v > 0.) return v;
    aviso_interno("Valor incorrecto en el fichero %s: %s %lf; se toma %lf", FALSO, ruta, campo, v, defecto);
    return defecto;
}
static void punzonamiento(FILE *f, punzonamiento_losas_t *p)
{
    double a[2], b[3], c[3], d[3], e[1];
    reales(f, a, 2);
    reales(f, b, 3);
    reales(f, c, 3);
    reales(f, d, 3);
    reales(f, e, 1);
    p->distancia = a[0], p->separacion = a[1];
    p->dim_constante = b[0], p->dim_canto = b[1], p->dim_limite = b[2];
    p->reductor_fcv = c[0], p->termino_cuantia = c[1], p->limite_cuantia = c[2];
    p->tmax_constante = d[0], p->tmax_canto = d[1], p->tmax_limite = d[2];
    p->factor_fcv_tmax = e[0];
}

void tabarmlo_lee_opciones(tablaArm_t *t, int32_t norma)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    char ruta[64];
    nombre(ruta, sizeof ruta, norma);
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    const int leida = txt_lee_int_ln(f);
    ASERTO(leida == 17 || leida == 18 || leida == 22 || leida == 25 || leida == 27 || leida == 30 || leida == 31 ||
           leida == 32 || leida == 33 || leida == 37 || leida == 38 || leida == 39);
    const int n = cuenta_leida(leida);
    reales(f, &t->porcentaje_otra_direccion, 1);
    reales(f, &t->porcentaje_sin_necesidad, 1);
    reales(f, &t->cuantia_geom_min_inf, 1);
    reales(f, &t->cuantia_geom_min_sup, 1);
    reales(f, &t->cuantia_geom_min_total, 1);
    reales(f, &t->cuantia_mec_min_traccionada, 1);
    reales(f, &t->decalaje, 1);
    punzonamiento(f, &t->punz_primera);
    punzonamiento(f, &t->punz_restantes);
    t->considerar_torsion = n != 17 ? bandera(f) : 1;
    if (n > 18) {
        reales(f, t->neg_min_extremo, 2);
        reales(f, t->neg_min_centro, 2);
        reales(f, t->pos_min, 2);
        reales(f, &t->luz_libre_neg_min, 1);
    } else {
        t->neg_min_extremo[0] = t->neg_min_extremo[1] = 0.15;
        t->neg_min_centro[0] = t->neg_min_centro[1] = 0.25;
        t->pos_min[0] = 0.75, t->pos_min[1] = 0.6;
        t->luz_libre_neg_min = 0.2;
    }
    if (n > 22) {
        t->reducir_cuantia_mecanica_minima_losas = bandera(f);
        t->reducir_cuantia_mecanica_minima_abacos = bandera(f);
        t->reducir_cuantia_mecanica_minima_nervios = bandera(f);
    } else {
        t->reducir_cuantia_mecanica_minima_losas = t->reducir_cuantia_mecanica_minima_abacos =
            t->reducir_cuantia_mecanica_minima_nervios = 1;
    }
    if (n > 25) {
        reales(f, t->recub_losas, 2);
        reales(f, t->recub_reti, 2);
    } else {
        const bool finos = norma == 3 || norma == 5 || norma == 6 || norma == 7;
        t->recub_losas[0] = t->recub_losas[1] = finos ? 1.5 : 2.5;
        t->recub_reti[0] = t->recub_reti[1] = 2.5;
    }
    if (n > 27) {
        t->detallar_montaje_losas = bandera(f);
        t->detallar_montaje_reti = bandera(f);
        t->detallar_montaje_abacos = bandera(f);
    } else {
        t->detallar_montaje_losas = t->detallar_montaje_reti = t->detallar_montaje_abacos = 0;
    }
    if (n > 30) {
        reales(f, &t->longitud_maxima, 1);
        t->longitud_maxima = positivo(t->longitud_maxima, 12.0, ruta, "longitud maxima de una barra");
    } else {
        t->longitud_maxima = 12.0;
    }
    if (n > 31) reales(f, &t->cuantia_geom_min_traccion, 1);
    else t->cuantia_geom_min_traccion = 0.0;
    if (n > 32) {
        reales(f, &t->redondeo_longitud, 1);
        t->redondeo_longitud = positivo(t->redondeo_longitud, 0.05, ruta, "redondeo de la longitud de las barras");
    } else {
        t->redondeo_longitud = 0.05;
    }
    if (n > 33) {
        reales(f, &t->cuantia_geom_min_inf_cim, 1);
        reales(f, &t->cuantia_geom_min_sup_cim, 1);
        reales(f, &t->cuantia_geom_min_traccion_cim, 1);
        reales(f, &t->cuantia_geom_min_total_cim, 1);
    } else {
        // the top face takes the bottom-face value of normal slabs
        t->cuantia_geom_min_inf_cim = t->cuantia_geom_min_inf;
        t->cuantia_geom_min_sup_cim = t->cuantia_geom_min_inf;
        t->cuantia_geom_min_traccion_cim = t->cuantia_geom_min_traccion;
        t->cuantia_geom_min_total_cim = t->cuantia_geom_min_total;
    }
    if (n > 37) reales(f, t->recub_losas_cim, 2);
    else t->recub_losas_cim[0] = t->recub_losas_cim[1] = norma == 5 ? 3.0 : 5.0;
    if (n > 38) t->disponer_patillas_constructivas = bandera(f);
    else t->disponer_patillas_constructivas = norma == 5 ? 1 : 0;
    lc_fclose(f);
}

void tabarmlo_inicializa(tablaArm_t *tablaArm, int32_t norma)
{
    ASERTO_PUNTERO(tablaArm);
    if (tablaArm == NULL) return;
    tablaArm->losasSup = tablaArm->losasSupCim = tablaArm->retiSup = NULL;
    tablaArm->losasInf = tablaArm->losasInfCim = tablaArm->retiInf = NULL;
    tablaArm->punz = tablaArm->punzCim = NULL;
    tabarmlo_lee_opciones(tablaArm, norma);
}

// ---------------------------------------------------------------- bar lengths

double tabarmlo_longitud_maxima(int32_t norma)
{
    tablaArm_t t;
    tabarmlo_inicializa(&t, norma);
    const double l = t.longitud_maxima;
    tabarmlo_libera_tablas(&t);
    return l;
}

void tabarmlo_redondea_longitud(double *longitud, const tablaArm_t *tablaArm)
{
    ASERTO_PUNTERO(longitud);
    ASERTO_PUNTERO(tablaArm);
    if (longitud == NULL || tablaArm == NULL) return;
    const double maxima = tablaArm->longitud_maxima;
    ASERTO(*longitud <= maxima + 0.001);
    // A record filled elsewhere than from the file may hold no step.
    const double paso = tablaArm->redondeo_longitud > 0. ? tablaArm->redondeo_longitud : 0.05;
    const double r = ceil((*longitud - 0.001) / paso) * paso;   // within 1 mm above a step stays on it
    *longitud = r < maxima ? r : maxima;
}

// ---------------------------------------------------------------- writing

static void flag(FILE *f, int v, const char *si, const char *no) { fprintf(f, "%d;\t\t\t%s\n", v ? 1 : 0, v ? si : no); }
static void punz(FILE *f, const punzonamiento_losas_t *p, bool primera)
{
    if (primera) {
        fprintf(f, "%lf, %lf;\t\tDistancia de la primera superficie y Separaci\xf3n entre barras (punzonamiento).\n",
                p->distancia, p->separacion);
        fprintf(f, "%lf, %lf, %lf;\tT\xe9rmino constante, t\xe9rmino de canto y t\xe9rmino l\xedmite para dimensionado en primera superficie\n",
                p->dim_constante, p->dim_canto, p->dim_limite);
        fprintf(f, "%lf, %lf, %lf;\tReductor de fcv en 1\xaa superficie, t\xe9rmino de cuant\xed" "a y l\xedmite de cuant\xed" "a\n",
                p->reductor_fcv, p->termino_cuantia, p->limite_cuantia);
        fprintf(f, "%lf, %lf, %lf;\tT\xe9rmino constante, t\xe9rmino de canto y t\xe9rmino l\xedmite para tensi\xf3n m\xe1xima en primera superficie\n",
                p->tmax_constante, p->tmax_canto, p->tmax_limite);
        fprintf(f, "%lf;\t\t\tFactor de fcv para tensi\xf3n m\xe1xima en primera superficie\n", p->factor_fcv_tmax);
        return;
    }
    fprintf(f, "%lf, %lf;\t\tDistancia entre superficies consecutivas y separaci\xf3n entre barras.\n", p->distancia,
            p->separacion);
    fprintf(f, "%lf, %lf, %lf;\tT\xe9rmino constante, t\xe9rmino de canto y t\xe9rmino l\xedmite para dimensionado en restantes superficies\n",
            p->dim_constante, p->dim_canto, p->dim_limite);
    fprintf(f, "%lf, %lf, %lf;\tReductor de fcv en restantes superficies, t\xe9rmino de cuant\xed" "a y l\xedmite de cuant\xed" "a.\n",
            p->reductor_fcv, p->termino_cuantia, p->limite_cuantia);
    fprintf(f, "%lf, %lf, %lf;\tT\xe9rmino constante, t\xe9rmino de canto y t\xe9rmino l\xedmite para tensi\xf3n m\xe1xima en restantes superficies\n",
            p->tmax_constante, p->tmax_canto, p->tmax_limite);
    fprintf(f, "%lf;\t\t\tFactor de fcv para tensi\xf3n m\xe1xima en restantes superficies\n", p->factor_fcv_tmax);
}

void tabarmlo_graba_opciones(const tablaArm_t *t, int32_t norma)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    char ruta[64];
    nombre(ruta, sizeof ruta, norma);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    fprintf(f, "%d;\t\t\tNumero de campos\n", 39);
    fprintf(f, "%lf;\t\t\tPorcentaje de armadura en una direccion respecto a la necesaria en la otra\n",
            t->porcentaje_otra_direccion);
    fprintf(f, "%lf;\t\t\tPorcentaje en una direcci\xf3n respecto a la otra cuando no se necesita en esta\n",
            t->porcentaje_sin_necesidad);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima en la cara inferior (losas normales)\n", t->cuantia_geom_min_inf);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima en la cara superior (losas normales)\n", t->cuantia_geom_min_sup);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima total en una direcci\xf3n (losas normales)\n",
            t->cuantia_geom_min_total);
    fprintf(f, "%lf;\t\t\tCuantia mec\xe1nica m\xednima en la cara traccionada\n", t->cuantia_mec_min_traccionada);
    fprintf(f, "%lf;\t\t\tDecalaje de la ley de momentos (veces el canto \xfatil).\n", t->decalaje);
    punz(f, &t->punz_primera, true);
    punz(f, &t->punz_restantes, false);
    flag(f, t->considerar_torsion, "Considerar la torsi\xf3n en el dimensionado de la losa",
         "No considerar la torsi\xf3n en el dimensionado de la losa");
    fprintf(f, "%lf, %lf;\t\tPorcentaje m\xednimo de negativos en extremo\n", t->neg_min_extremo[0], t->neg_min_extremo[1]);
    fprintf(f, "%lf, %lf;\t\tPorcentaje m\xednimo de negativos en vano central\n", t->neg_min_centro[0],
            t->neg_min_centro[1]);
    fprintf(f, "%lf, %lf;\t\tPorcentaje m\xednimo de positivos\n", t->pos_min[0], t->pos_min[1]);
    fprintf(f, "%lf;\t\t\tPorcentaje m\xednimo de luz libre en negativos\n", t->luz_libre_neg_min);
    flag(f, t->reducir_cuantia_mecanica_minima_losas, "Reducir cuantia mecanica minima en losas",
         "No reducir cuantia mecanica minima en losas");
    flag(f, t->reducir_cuantia_mecanica_minima_abacos, "Reducir cuantia mecanica minima en abacos",
         "No reducir cuantia mecanica minima en abacos");
    flag(f, t->reducir_cuantia_mecanica_minima_nervios, "Reducir cuantia mecanica minima en nervios",
         "No reducir cuantia mecanica minima en nervios");
    fprintf(f, "%lf, %lf;\t\tRecubrimiento superior e inferior en losas normales\n", t->recub_losas[0], t->recub_losas[1]);
    fprintf(f, "%lf, %lf;\t\tRecubrimiento superior e inferior en reticular\n", t->recub_reti[0], t->recub_reti[1]);
    flag(f, t->detallar_montaje_losas, "Detallar montaje en losas", "No detallar montaje en losas");
    flag(f, t->detallar_montaje_reti, "Detallar montaje en reticular", "No detallar montaje en reticular");
    flag(f, t->detallar_montaje_abacos, "Detallar montaje en abacos", "No detallar montaje en abacos");
    fprintf(f, "%lf;\t\t\tLongitud maxima de una barra\n", t->longitud_maxima);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima de tracci\xf3n (losas normales)\n", t->cuantia_geom_min_traccion);
    fprintf(f, "%lf;\t\t\tRedondeo longitud barras (metros)\n", t->redondeo_longitud);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima en la cara inferior (losas cimentacion)\n",
            t->cuantia_geom_min_inf_cim);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima en la cara superior (losas cimentacion)\n",
            t->cuantia_geom_min_sup_cim);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima de tracci\xf3n (losas cimentacion)\n",
            t->cuantia_geom_min_traccion_cim);
    fprintf(f, "%lf;\t\t\tCuantia geom\xe9trica m\xednima total en una direcci\xf3n (losas cimentacion)\n",
            t->cuantia_geom_min_total_cim);
    fprintf(f, "%lf, %lf;\t\tRecubrimiento superior e inferior en losas de cimentaci\xf3n\n", t->recub_losas_cim[0],
            t->recub_losas_cim[1]);
    flag(f, t->disponer_patillas_constructivas, "Disponer patillas constructivas", "No disponer patillas constructivas");
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
}

void tabarmlo_libera_tablas(tablaArm_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    for (tabla_armado_t **s : {&t->losasSup, &t->losasSupCim, &t->losasInf, &t->losasInfCim}) {
        tablosas_libera_losas(*s);
        *s = NULL;
    }
    for (tabla_armado_t **s : {&t->retiSup, &t->retiInf}) {
        tablosas_libera_reti(*s);
        *s = NULL;
    }
    for (tabla_armado_t **s : {&t->punz, &t->punzCim}) {
        tablosas_libera_diam(*s);
        *s = NULL;
    }
}

/* ---------------------------------------------------------------- covers of a slab kind */

// The pair of a slab kind, top then bottom; NULL for an unknown kind.
static const double *par_recubrimientos(const tablaArm_t *t, char Reti_o_Losa, BOOL cimentacion)
{
    if (Reti_o_Losa == 'R') return t->recub_reti;
    if (Reti_o_Losa == 'L') return cimentacion ? t->recub_losas_cim : t->recub_losas;
    return NULL;
}

double tabarmlo_recubrimiento_inferior(const tablaArm_t *tablaArm, char Reti_o_Losa, BOOL cimentacion)
{
    const double *par = par_recubrimientos(tablaArm, Reti_o_Losa, cimentacion);
    return par ? par[1] : -1.0;
}

double tabarmlo_recubrimiento_superior(const tablaArm_t *tablaArm, char Reti_o_Losa, BOOL cimentacion)
{
    const double *par = par_recubrimientos(tablaArm, Reti_o_Losa, cimentacion);
    return par ? par[0] : -1.0;
}
