// fviento.cpp - wind record and frame label displacements of the job file.
//
// Mended fault: the wind reader checked only the code and the coefficients,
// and took any zone, situation, category, class, terrain type and
// topographic factor, which the hypotheses and the pressures then stop on
// (a factor of 0 is asserted, an index beyond its table an internal
// error).  Each is refused where it is read with the read error naming the
// file: the indices outside the tables of the pressures, a topographic
// factor not above 0, a displacement factor applied and not above 0, a
// general-curve code without its curve, and a curve
// without points, with heights that do not rise or whose last pressure is
// not above 0.
#define MODULO_FUENTE "fviento (ENTPIL2)"

#include "fviento.h"

#include <initializer_list>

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
    bin_graba_double(c->velocidad_basica, f);
    fobr_graba_codigo(c->categoria, f);
    fobr_graba_codigo(c->clase, f);
    bin_graba_double(c->factor_estadistico, f);
    bin_graba_double(c->factor_topografico_mas_x, f);
    bin_graba_double(c->factor_topografico_menos_x, f);
    bin_graba_double(c->factor_topografico_mas_y, f);
    bin_graba_double(c->factor_topografico_menos_y, f);
}

// A code of the file in min..max, else the read error.
static int32_t lee_indice(FILE *f, int32_t min, int32_t max)
{
    const int32_t v = fobr_lee_codigo(f);
    if (v < min || v > max) fobr_rechaza(f);
    return v;
}

// A topographic factor squares a coefficient: it must be above 0.
static double lee_factor(FILE *f)
{
    const double v = bin_lee_double(f);
    if (!(v > 0)) fobr_rechaza(f);
    return v;
}

static void lee_bloque(FILE *f, viento_codigo_t *c)
{
    c->velocidad_basica = bin_lee_double(f);
    c->categoria = lee_indice(f, 0, 4);
    c->clase = lee_indice(f, 0, 2);
    c->factor_estadistico = bin_lee_double(f);
    c->factor_topografico_mas_x = lee_factor(f);
    c->factor_topografico_menos_x = lee_factor(f);
    c->factor_topografico_mas_y = lee_factor(f);
    c->factor_topografico_menos_y = lee_factor(f);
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
    bin_graba_double(v->ancho_x, f);
    bin_graba_double(v->ancho_y, f);
    bin_graba_bool(v->con_factor_desplazamientos ? CIERTO : FALSO, f);
    bin_graba_double(v->factor_desplazamientos, f);
    fobr_graba_codigo(v->viento_NTE.zona, f);
    fobr_graba_codigo(v->viento_NTE.situacion, f);
    fobr_graba_codigo(v->viento_RSA.zona, f);
    fobr_graba_codigo(v->viento_RSA.rugosidad, f);
    bin_graba_double(v->viento_CIRSOC.velocidad, f);
    bin_graba_double(v->viento_CIRSOC.coef_velocidad, f);
    bin_graba_double(v->viento_CIRSOC.rugosidad, f);
    fobr_graba_codigo(v->viento_ITALIA.zona, f);
    graba_bloque(f, &v->viento_BRASIL);
    const viento_URUGUAY_t *u = &v->viento_URUGUAY;
    bin_graba_double(u->velocidad, f);
    bin_graba_double(u->factor_velocidad_1, f);
    fobr_graba_codigo(u->categoria, f);
    bin_graba_double(u->factor_velocidad_2, f);
    bin_graba_double(u->cota_base, f);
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
    for (double d : {g->coef_x, g->coef_y, g->factor_x, g->factor_y}) bin_graba_double(d, f);
    bin_graba_double(v->viento_MEXICO.presion, f);
    fobr_graba_codigo(v->viento_MEXICO.tipo_terreno, f);
    bin_graba_double(v->viento_MEXICO.coef_presion, f);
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
    v->ancho_x = bin_lee_double(f);
    v->ancho_y = bin_lee_double(f);
    if (version >= 4) {
        v->con_factor_desplazamientos = bin_lee_bool(f);
        v->factor_desplazamientos = bin_lee_double(f);
        // the stability record takes the factor of an amplified hypothesis above 0
        if (v->con_factor_desplazamientos && !(v->factor_desplazamientos > 0)) fobr_rechaza(f);
    } else {
        v->con_factor_desplazamientos = FALSO;
        v->factor_desplazamientos = 1.0;
    }
    v->viento_NTE.zona = lee_indice(f, 0, 3);
    v->viento_NTE.situacion = lee_indice(f, 0, 1);
    v->viento_RSA.zona = fobr_lee_codigo(f);
    v->viento_RSA.rugosidad = fobr_lee_codigo(f);
    v->viento_CIRSOC.velocidad = bin_lee_double(f);
    v->viento_CIRSOC.coef_velocidad = bin_lee_double(f);
    v->viento_CIRSOC.rugosidad = bin_lee_double(f);
    v->viento_ITALIA.zona = lee_indice(f, 0, 3);
    lee_bloque(f, &v->viento_BRASIL);
    viento_URUGUAY_t *u = &v->viento_URUGUAY;
    u->velocidad = bin_lee_double(f);
    u->factor_velocidad_1 = bin_lee_double(f);
    u->categoria = lee_indice(f, 0, 3);
    u->factor_velocidad_2 = bin_lee_double(f);
    u->cota_base = bin_lee_double(f);
    lee_bloque(f, &v->viento_PARAGUAY);
    viento_general_t *g = &v->viento_GENERAL;
    libera_curva(g);
    if (version >= 48) {
        if (bin_lee_bool(f)) {
            g->nombre_curva_presiones = bin_lee_cadena(f);
            g->puntos_curva_presiones = arr_Crear(0, elem_PUNTO2D, 0);
            arr_LeerPunto2D(g->puntos_curva_presiones, f);
            // heights rising, as the curve library keeps them (the pressure is
            // interpolated between them), and a last pressure above 0 (the
            // height the code reaches is the last point's)
            const uint32_t n = arr_GetNumElementos(g->puntos_curva_presiones);
            double h = 0, q = 0, antes = 0;
            for (uint32_t i = 0; i < n; i++) {
                arr_GetPunto2D(g->puntos_curva_presiones, i, &h, &q);
                if (!(i == 0 ? h == h : h > antes)) fobr_rechaza(f);
                antes = h;
            }
            if (!(q > 0)) fobr_rechaza(f);
        }
        if (version >= 49) {
            for (double *d : {&g->coef_x, &g->coef_y, &g->factor_x, &g->factor_y}) *d = bin_lee_double(f);
        } else {
            g->coef_x = g->coef_y = bin_lee_double(f);
            g->factor_x = g->factor_y = bin_lee_double(f);
        }
    } else {
        g->coef_x = g->coef_y = 1.2;
        g->factor_x = g->factor_y = 1.0;
    }
    viento_MEXICO_t *m = &v->viento_MEXICO;
    if (version >= 51) {
        m->presion = bin_lee_double(f);
        m->tipo_terreno = lee_indice(f, 0, 2);
        m->coef_presion = bin_lee_double(f);
    } else {
        m->presion = 30.0;
        m->tipo_terreno = 1;
        m->coef_presion = 1.3;
    }
    if (v->viento == VNT_GENERAL && g->puntos_curva_presiones == NULL) fobr_rechaza(f);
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
