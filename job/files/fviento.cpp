// fviento.cpp - wind record and frame label displacements of the job file.
#define MODULO_FUENTE "fviento (ENTPIL2)"

#include "fviento.h"

#include "array.h"
#include "arrayfich.h"
#include "fobrain.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- wind

static void graba_bloque(FILE *f, const viento_codigo_t *c)
{
    bin_graba_double(c->valor, f);
    fobr_graba_codigo(c->entero_1, f);
    fobr_graba_codigo(c->entero_2, f);
    bin_graba_double(c->factor, f);
    bin_graba_double(c->factor_topografico_mas_x, f);
    bin_graba_double(c->factor_topografico_menos_x, f);
    bin_graba_double(c->factor_topografico_mas_y, f);
    bin_graba_double(c->factor_topografico_menos_y, f);
}

static void lee_bloque(FILE *f, viento_codigo_t *c)
{
    c->valor = bin_lee_double(f);
    c->entero_1 = fobr_lee_codigo(f);
    c->entero_2 = fobr_lee_codigo(f);
    c->factor = bin_lee_double(f);
    c->factor_topografico_mas_x = bin_lee_double(f);
    c->factor_topografico_menos_x = bin_lee_double(f);
    c->factor_topografico_mas_y = bin_lee_double(f);
    c->factor_topografico_menos_y = bin_lee_double(f);
}

void fvnt_graba_viento(FILE *f, const viento_t *v)
{
    fobr_graba_codigo(v->viento, f);
    bin_graba_bool(v->viento_x ? CIERTO : FALSO, f);
    bin_graba_double(v->coef_mas_x, f);
    bin_graba_double(v->coef_menos_x, f);
    bin_graba_bool(v->viento_y ? CIERTO : FALSO, f);
    bin_graba_double(v->coef_mas_y, f);
    bin_graba_double(v->coef_menos_y, f);
    for (double d : v->dobles_1) bin_graba_double(d, f);
    bin_graba_bool(v->aplicar_estab_global ? CIERTO : FALSO, f);
    bin_graba_double(v->factor_desplazamientos, f);
    for (int32_t e : v->enteros_1) fobr_graba_codigo(e, f);
    for (double d : v->dobles_2) bin_graba_double(d, f);
    fobr_graba_codigo(v->entero_2, f);
    graba_bloque(f, &v->viento_BRASIL);
    for (double d : v->dobles_3) bin_graba_double(d, f);
    fobr_graba_codigo(v->entero_3, f);
    for (double d : v->dobles_4) bin_graba_double(d, f);
    graba_bloque(f, &v->viento_PARAGUAY);
    const viento_general_t *g = &v->viento_GENERAL;
    BOOL curva = g->nombre_curva_presiones != NULL ? CIERTO : FALSO;
    bin_graba_bool(curva, f);
    if (curva) {
        bin_graba_cadena(g->nombre_curva_presiones, f);
        ASERTO_PUNTERO(g->puntos_curva_presiones);
        if (g->puntos_curva_presiones != NULL) {
            arr_GrabarPunto2D(const_cast<array_t *>(g->puntos_curva_presiones), f);
        } else {
            bin_graba_ulong(0, f);
        }
    }
    for (double d : g->valores) bin_graba_double(d, f);
    bin_graba_double(v->cierre_doble_1, f);
    fobr_graba_codigo(v->cierre_entero, f);
    bin_graba_double(v->cierre_doble_2, f);
}

static void libera_curva(viento_general_t *g)
{
    if (g->nombre_curva_presiones != NULL) cad_libera(g->nombre_curva_presiones);
    if (g->puntos_curva_presiones != NULL) arr_Destruir(g->puntos_curva_presiones);
    g->nombre_curva_presiones = NULL;
    g->puntos_curva_presiones = NULL;
}

static bool coeficientes_validos(double mas, double menos)
{
    return mas >= 0 && menos >= 0 && (mas > 0 || menos > 0);
}

void fvnt_lee_viento(FILE *f, uint16_t version, viento_t *v)
{
    v->viento = fobr_lee_codigo(f);
    v->viento_x = bin_lee_bool(f);
    v->coef_mas_x = bin_lee_double(f);
    v->coef_menos_x = bin_lee_double(f);
    v->viento_y = bin_lee_bool(f);
    v->coef_mas_y = bin_lee_double(f);
    v->coef_menos_y = bin_lee_double(f);
    // The wind hypotheses are made from these: a kind of its values, and
    // for each direction applied coefficients not negative nor both zero.
    if (v->viento > VNT_MAX) fobr_rechaza(f);
    if (v->viento != VNT_NINGUNO) {
        if (v->viento_x && !coeficientes_validos(v->coef_mas_x, v->coef_menos_x)) fobr_rechaza(f);
        if (v->viento_y && !coeficientes_validos(v->coef_mas_y, v->coef_menos_y)) fobr_rechaza(f);
    }
    for (double &d : v->dobles_1) d = bin_lee_double(f);
    if (version >= 4) {
        v->aplicar_estab_global = bin_lee_bool(f);
        v->factor_desplazamientos = bin_lee_double(f);
    } else {
        v->aplicar_estab_global = FALSO;
        v->factor_desplazamientos = 1.0;
    }
    for (int32_t &e : v->enteros_1) e = fobr_lee_codigo(f);
    for (double &d : v->dobles_2) d = bin_lee_double(f);
    v->entero_2 = fobr_lee_codigo(f);
    lee_bloque(f, &v->viento_BRASIL);
    for (double &d : v->dobles_3) d = bin_lee_double(f);
    v->entero_3 = fobr_lee_codigo(f);
    for (double &d : v->dobles_4) d = bin_lee_double(f);
    lee_bloque(f, &v->viento_PARAGUAY);
    viento_general_t *g = &v->viento_GENERAL;
    libera_curva(g);
    if (version >= 48) {
        if (bin_lee_bool(f)) {
            g->nombre_curva_presiones = bin_lee_cadena(f);
            g->puntos_curva_presiones = arr_Crear(0, elem_PUNTO2D, 0);
            arr_LeerPunto2D(g->puntos_curva_presiones, f);
        }
        if (version >= 49) {
            for (double &d : g->valores) d = bin_lee_double(f);
        } else {
            g->valores[0] = g->valores[1] = bin_lee_double(f);
            g->valores[2] = g->valores[3] = bin_lee_double(f);
        }
    } else {
        g->valores[0] = g->valores[1] = 1.2;
        g->valores[2] = g->valores[3] = 1.0;
    }
    if (version >= 51) {
        v->cierre_doble_1 = bin_lee_double(f);
        v->cierre_entero = fobr_lee_codigo(f);
        v->cierre_doble_2 = bin_lee_double(f);
    } else {
        v->cierre_doble_1 = 30.0;
        v->cierre_entero = 1;
        v->cierre_doble_2 = 1.3;
    }
}

// ---------------------------------------------------------------- label displacements

void fvnt_graba_desrot(FILE *f, const desrot_t *d, uint16_t numPlanos)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) {
        bin_graba_ushort(0, f);
        return;
    }
    ASERTO((d->portico != NULL) == (d->numPorticos != 0));
    uint16_t n = d->portico != NULL ? d->numPorticos : 0;
    bin_graba_ushort(n, f);
    for (uint16_t p = 0; p < n; p++) {
        const desrot_portico_t *po = &d->portico[p];
        ASERTO(po->numTramos >= 1 && po->tramo != NULL);
        uint16_t nt = po->tramo != NULL ? po->numTramos : 0;
        bin_graba_ushort(nt, f);
        for (uint16_t t = 0; t < nt; t++) {
            ASERTO((po->tramo[t].planoRepl != NULL) == (numPlanos > 0));
            for (uint16_t r = 0; r < numPlanos; r++) {
                bin_graba_double(po->tramo[t].planoRepl != NULL ? po->tramo[t].planoRepl[r][0] : 0.0, f);
                bin_graba_double(po->tramo[t].planoRepl != NULL ? po->tramo[t].planoRepl[r][1] : 0.0, f);
            }
        }
    }
}

desrot_t *fvnt_lee_desrot(FILE *f, uint16_t numPlanos)
{
    desrot_t *d = desrot_crea();
    uint16_t n = bin_lee_ushort(f);
    d->portico = (desrot_portico_t *)fobr_lista(f, n, sizeof(desrot_portico_t), 2);
    d->numPorticos = n;
    for (uint16_t p = 0; p < n; p++) {
        desrot_portico_t *po = &d->portico[p];
        uint16_t nt = bin_lee_ushort(f);
        if (nt == 0) fobr_rechaza(f);
        po->tramo = (desrot_tramo_t *)fobr_lista(f, nt, sizeof(desrot_tramo_t), 16u * numPlanos);
        po->numTramos = nt;
        for (uint16_t t = 0; t < nt && numPlanos > 0; t++) {
            po->tramo[t].planoRepl = (double (*)[2])mem_calloc(numPlanos, sizeof(double[2]));
            for (uint16_t r = 0; r < numPlanos; r++) {
                po->tramo[t].planoRepl[r][0] = bin_lee_double(f);
                po->tramo[t].planoRepl[r][1] = bin_lee_double(f);
            }
        }
    }
    return d;
}
