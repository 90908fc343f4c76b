// barra.cpp - the working bar, clip and error records (barra.h).
#include "barra.h"

#include <algorithm>
#include <climits>

#include "convers.h"
#include "defmath.h"
#include "portdef.h"
#include "veassert.h"
#include "velkspy.h"

// Creates and frees the bar, clip and error records used while a frame is detailed, and filters,
// compares and merges lists of them. The filters append pointers to the same records and never
// copy them, so a filtered list must not outlive or free what the source list owns. Merging is the
// one operation here that frees records held in a list, and it should therefore run before other
// lists are filled from that one. Comparisons use the project's tolerant macros, except for the
// wider length margins written out in the functions.
#define MODULO_FUENTE "barra.cpp (PORTICO)"

static double redondea(double v) { return prec_redondea(v, PORT_PREC); }

static struct barra_t *bar_de(const array_t *lista, uint32_t i) { return (struct barra_t *)arr_GetPuntero(lista, i); }

/* ---------------------------------------------------------------- bars */

struct barra_t *bar_crea(int16_t orden, int32_t tipo, uint16_t tramo_barra, uint16_t tramo_org, uint16_t tramo_ext,
                         uint16_t numero, double xizq, double xder, double diametro, int16_t ind_diam,
                         int16_t ind_acero, int16_t posicion, double sep_max, double pata_izq, double pata_der,
                         double long_min_seg_pata, int16_t fija)
{
    ASERTO(numero > 0);
    ASERTO(tramo_org <= tramo_barra && tramo_barra <= tramo_ext);
    struct barra_t *b = (struct barra_t *)mem_calloc(1, sizeof *b);
    b->orden = orden;
    b->tipo = tipo;
    b->tramo_barra = tramo_barra;
    b->tramo_org = tramo_org;
    b->tramo_ext = tramo_ext;
    b->numero = numero;
    b->xizq = redondea(xizq);
    b->xder = redondea(xder);
    b->diametro = redondea(diametro);
    b->ind_diam = ind_diam;
    b->ind_acero = ind_acero;
    b->posicion = posicion;
    // An unlimited spacing is stored as exactly PORT_INFINITO, without rounding, so it can still
    // be recognised by comparison.
    b->sep_max = sep_max >= PORT_INFINITO ? PORT_INFINITO : redondea(sep_max);
    b->fija = fija;
    b->pat_izq = redondea(pata_izq);
    b->pat_der = redondea(pata_der);
    b->long_min_seg_pata = redondea(long_min_seg_pata);
    // The checks run on the rounded values, since two ends that differ by less than the rounding
    // step would become equal.
    ASERTO(b->xizq < b->xder);
    ASERTO(b->diametro > 0);
    ASERTO(b->sep_max > 0);
    ASERTO(b->pat_izq >= 0 && b->pat_der >= 0);
    ASERTO(b->long_min_seg_pata > 0);
    ASERTO(b->pat_izq == 0 || ES_MAYOR_IGUAL(b->pat_izq, b->long_min_seg_pata));
    ASERTO(b->pat_der == 0 || ES_MAYOR_IGUAL(b->pat_der, b->long_min_seg_pata));
    return b;
}

void bar_libera(void *barra) { mem_free(barra); }

// Matches by the span range, both ends included, so one bar can be returned for several spans.
void bar_barras_en_tramo(const array_t *lista, uint16_t tramo, array_t *salida)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct barra_t *b = bar_de(lista, i);
        if (b->tramo_org <= tramo && tramo <= b->tramo_ext) arr_AnyadirPuntero(salida, b);
    }
}

void bar_barras_de_tramo(const array_t *lista, uint16_t tramo, array_t *salida)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct barra_t *b = bar_de(lista, i);
        if (b->tramo_barra == tramo) arr_AnyadirPuntero(salida, b);
    }
}

// A bar of another kind is reported and skipped. Matches are appended, so whatever salida already
// holds stays.
void bar_montaje_de_posicion(array_t *salida, const array_t *lista, int16_t posicion)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct barra_t *b = bar_de(lista, i);
        ASERTO(b->tipo == BARRA_MONTAJE);
        if (b->tipo == BARRA_MONTAJE && b->posicion == posicion) arr_AnyadirPuntero(salida, b);
    }
}

// The only bar of span tramo among those of the given kind and position
// (posicion 0: any); a bar of another kind is skipped, a second match
// reported and the first kept.
static struct barra_t *unica_de_tramo(const array_t *lista, uint16_t tramo, int32_t tipo, int16_t posicion)
{
    struct barra_t *hallada = NULL;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct barra_t *b = bar_de(lista, i);
        BOOL de_la_lista = b->tipo == tipo && (posicion == 0 || b->posicion == posicion);
        // Checked for every bar of the list and not just those of the span asked for, so a
        // misplaced bar is reported on any query.
        ASERTO(de_la_lista);
        if (!de_la_lista || b->tramo_barra != tramo) continue;
        ASERTO(hallada == NULL);
        if (hallada == NULL) hallada = b;
    }
    return hallada;
}

struct barra_t *bar_piel_de_tramo(const array_t *piel, uint16_t tramo)
{
    return unica_de_tramo(piel, tramo, BARRA_ALMA, 0);
}

struct barra_t *bar_montaje_alas_de_tramo(const array_t *montaje_alas, uint16_t tramo)
{
    return unica_de_tramo(montaje_alas, tramo, BARRA_MONTAJE, vig_MONTAJE_ALAS);
}

// Starts from PORT_INFINITO and turns an untouched result into 0, which callers read as "no bars".
double bar_diametro_minimo(const array_t *lista)
{
    double d = PORT_INFINITO;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) d = std::min(d, bar_de(lista, i)->diametro);
    return d == PORT_INFINITO ? 0.0 : d;
}

double bar_diametro_maximo(const array_t *lista)
{
    double d = 0.0;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) d = std::max(d, bar_de(lista, i)->diametro);
    return d;
}

const char *bar_nombre_tipo(int32_t tipo)
{
    switch (tipo) {
    case BARRA_POS: return "positivos";
    case BARRA_NEG: return "negativos";
    case BARRA_MONTAJE: return "montaje";
    case BARRA_ALMA: return "piel";
    default: ERROR_INTERNO(); return NULL;
    }
}

// n bars need n diameters and n - 1 spacings, so n * d + (n - 1) * s <= L gives n <= (L + s) / (d
// + s). For L = 0.24, d = 0.02 and s = 0.03 this is 0.27 / 0.05 = 5.4, so 5 bars, which take up
// 0.22; a sixth would need 0.27.
int bar_num_barras_caben(double longitud, double diametro, double separacion)
{
    ASERTO(diametro > 0);
    ASERTO(separacion >= 0);
    if (longitud <= 0 || diametro <= 0) return 0;
    return std::max(0, redondea_abajo_int((longitud + separacion) / (diametro + separacion)));
}

// One bar plus one more for each full 0.3 of height: 0.70 gives 2 + 1 = 3. A height within
// tolerance of zero gives none.
int bar_num_barras_piel(double altura)
{
    if (altura <= PORT_TOL) return 0;
    return redondea_abajo_int(altura / 0.3) + 1;
}

BOOL bar_es_longitudinal(const struct barra_t *barra)
{
    return barra->tipo == BARRA_POS || barra->tipo == BARRA_NEG || barra->tipo == BARRA_MONTAJE;
}

int16_t bar_capa(const struct barra_t *barra)
{
    switch (barra->tipo) {
    case BARRA_POS:
    case BARRA_NEG: return 0;
    case BARRA_ALMA: return 1;
    case BARRA_MONTAJE:
        // The position is the layer just for 1 to 3; any other value is reported and falls back to
        // layer 1.
        if (barra->posicion >= 1 && barra->posicion <= 3) return barra->posicion;
        ERROR_INTERNO();
        return 1;
    default: ERROR_INTERNO(); return 0;
    }
}

// A negative result puts b1 first. A bar 5.00 long comes before one 4.00 long whatever their
// diameters; each later criterion counts when the earlier ones tie. The span index is the one
// criterion where the lower value goes first.
int bar_compara_orden(const struct barra_t *b1, const struct barra_t *b2)
{
    ASERTO(b1->tipo == b2->tipo);
    double l1 = b1->xder - b1->xizq, l2 = b2->xder - b2->xizq;
    if (ES_MENOR(l1, l2)) return 1;
    if (ES_MAYOR(l1, l2)) return -1;
    if (ES_MENOR(b1->diametro, b2->diametro)) return 1;
    if (ES_MAYOR(b1->diametro, b2->diametro)) return -1;
    if (b1->numero != b2->numero) return b1->numero > b2->numero ? -1 : 1;
    if (b1->tramo_barra != b2->tramo_barra) return b1->tramo_barra < b2->tramo_barra ? -1 : 1;
    return 0;
}

// Both bars must be distinct records. Ends may differ by up to 0.05, far more than the usual
// tolerance, while diameters and hooks must agree within the normal one. A bar marked fija equals
// nothing.
BOOL bar_son_iguales(const struct barra_t *b1, const struct barra_t *b2)
{
    ASERTO(b1 != b2);
    if (b1->tipo != b2->tipo || b1->fija || b2->fija) return FALSO;
    if (std::fabs(b1->xizq - b2->xizq) > 0.05 || std::fabs(b1->xder - b2->xder) > 0.05) return FALSO;
    if (b1->tramo_barra != b2->tramo_barra || b1->tramo_org != b2->tramo_org || b1->tramo_ext != b2->tramo_ext)
        return FALSO;
    if (!SON_IGUALES(b1->diametro, b2->diametro) || b1->ind_acero != b2->ind_acero || b1->posicion != b2->posicion)
        return FALSO;
    if (!SON_IGUALES(b1->pat_izq, b2->pat_izq) || !SON_IGUALES(b1->pat_der, b2->pat_der)) return FALSO;
    // The maximum spacing matters to skin bars alone; for other kinds a difference in it does not
    // prevent a match.
    if (b1->tipo == BARRA_ALMA && !SON_IGUALES(b1->sep_max, b2->sep_max)) return FALSO;
    ASERTO(b1->ind_diam == b2->ind_diam);
    ASERTO(SON_IGUALES(b1->long_min_seg_pata, b2->long_min_seg_pata));
    return CIERTO;
}

void bar_agrupa_iguales(array_t *lista)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct barra_t *b = bar_de(lista, i);
        // j stays put after a removal, because the next bar has moved into that position; the list
        // length is read again on every pass for the same reason.
        for (uint32_t j = i + 1; j < arr_GetNumElementos(lista);) {
            struct barra_t *o = bar_de(lista, j);
            if (!bar_son_iguales(b, o)) {
                j++;
                continue;
            }
            // Keeps the part common to both, so the merged bar never reaches beyond either. Bars
            // 1.00..5.00 and 1.04..4.97 become 1.04..4.97, and later candidates are compared with
            // that: one starting at 0.98 no longer matches, being 0.06 away.
            b->xizq = std::max(b->xizq, o->xizq);
            b->xder = std::min(b->xder, o->xder);
            ASERTO((uint32_t)b->numero + o->numero < USHRT_MAX);
            // The sum is made in 32 bits and capped at USHRT_MAX - 1, so it cannot wrap round to a
            // small count.
            b->numero = (uint16_t)std::min<uint32_t>((uint32_t)b->numero + o->numero, USHRT_MAX - 1);
            // Everything needed from o has been read by now; the slot is then taken out so that no
            // dangling pointer stays in the list.
            bar_libera(o);
            arr_BorrarPuntero(lista, j);
        }
    }
}

int bar_num_barras_solapadas(const array_t *lista, const struct barra_t *barra)
{
    int n = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        const struct barra_t *b = bar_de(lista, i);
        // Leaves out bars that overlap too little at either end. For a bar 2.00..6.00, one
        // starting at 5.90 is skipped because 5.85 < 5.90, while one starting at 5.80 counts. If
        // barra is itself in the list, it is counted too.
        if (ES_MENOR(barra->xder - 0.15, b->xizq) || ES_MAYOR(barra->xizq + 0.15, b->xder)) continue;
        n += b->numero;
    }
    return n;
}

/* ---------------------------------------------------------------- clips */

struct grampo *gra_crea(int16_t orden, int16_t tramo, int16_t en_origen, uint16_t numero, double separacion,
                        double long_pata, double longitud, double diametro, double cota, int16_t ind_diam,
                        int16_t ind_acero)
{
    ASERTO(numero > 0);
    // The values are stored as given, without the rounding bar_crea applies, and the braced list
    // follows the order of the fields in the struct.
    struct grampo *g = (struct grampo *)mem_calloc(1, sizeof *g);
    *g = {orden, tramo, en_origen, numero, separacion, long_pata, longitud, diametro, cota, ind_diam, ind_acero};
    return g;
}

void gra_libera(void *grampo) { mem_free(grampo); }

void gra_grampos_de_tramo(const array_t *lista, int16_t tramo, struct grampo **grampoOrg,
                          struct grampo **grampoExt)
{
    *grampoOrg = *grampoExt = NULL;
    // With several clips for the same end, the last in the list wins, unlike the skin bars, where
    // the first is kept. An end without a clip stays NULL.
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct grampo *g = (struct grampo *)arr_GetPuntero(lista, i);
        if (g->tramo != tramo) continue;
        if (g->en_origen)
            *grampoOrg = g;
        else
            *grampoExt = g;
    }
}

/* ---------------------------------------------------------------- errors */

struct err_portico_t *err_crea(uint8_t codigo, int32_t indice, double valor, uint8_t valor_cm, int16_t dato)
{
    struct err_portico_t *e = (struct err_portico_t *)mem_calloc(1, sizeof *e);
    *e = {codigo, indice, valor, valor_cm, dato};
    return e;
}

void err_libera(void *error) { mem_free(error); }
