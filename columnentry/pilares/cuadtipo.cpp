// cuadtipo.cpp - the column schedule (see cuadtipo.h).
#define MODULO_FUENTE "cuadpil (VU2DAV)"

#include "cuadtipo.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "cuadpil.h"
#include "descperf.h"
#include "obtramo.h"
#include "piezas.h"
#include "pzmetstr.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"

// The check and the redesign are the column design's; without the forces
// files there is nothing to check against, so the column does not comply
// and is left as it is.
static BOOL comprueba_con_disenyo(obra_t *obra, const cuadtipo_calculo_t *calculo, pilar_t *pilar)
{
    if (calculo == NULL) return FALSO;
    // Only the two files of the record are handed on; its combination coefficients are not read
    // here.
    return cuadpil_comprueba_pilar(obra, calculo->fEsf, calculo->fEnv, pilar);
}

static BOOL redimensiona_con_disenyo(obra_t *obra, const cuadtipo_calculo_t *calculo, pilar_t *pilar)
{
    if (calculo == NULL) return FALSO;
    return cuadpil_redimensiona_pilar(obra, calculo->fEsf, calculo->fEnv, pilar);
}

// Value initialisation leaves the base-plate slots NULL, and mismas_placas depends on that to know
// that no comparison is available.
static cuadtipo_servicios_t servicios_propios(void)
{
    cuadtipo_servicios_t s{};
    s.comprueba_pilar = comprueba_con_disenyo;
    s.redimensiona_pilar = redimensiona_con_disenyo;
    return s;
}

// One table serves every schedule. It is read at the moment of each comparison or check, so a new
// registration acts from the next call on, while flags already worked out keep their value.
static cuadtipo_servicios_t s_servicios = servicios_propios();

void cuadtipo_registra_servicios(const cuadtipo_servicios_t *servicios)
{
    // A registered table replaces the whole of the current one: a slot left NULL in it stays NULL
    // and is not filled from the design's. Without comprueba_pilar, for example, cuadpil_crea
    // marks every column FALSO at once.
    if (servicios == NULL)
        s_servicios = servicios_propios();
    else
        s_servicios = *servicios;
}

const cuadtipo_servicios_t *cuadtipo_servicios(void) { return &s_servicios; }

// ---------------------------------------------------------------- equality

static BOOL mismas_barras(const grupo_barras_t *a, const grupo_barras_t *b)
{
    // With no bars on either side the group is equal whatever diameter and lap remain in the
    // record. With bars, laps match within 0.01: 30 and 30.005 are the same, 30 and 30.02 are not.
    if (a->numBarras != b->numBarras) return FALSO;
    if (a->numBarras == 0) return CIERTO;
    return a->indDiam == b->indDiam && std::fabs(a->solape - b->solape) < 0.01 ? CIERTO : FALSO;
}

// Unlike bars, ties have no shortcut for a zero count: diameter and spacing must agree even then.
// mezcla_tramo can therefore hash the tie diameter unconditionally.
static BOOL mismos_estribos(const grupo_estribos_t *a, const grupo_estribos_t *b)
{
    return a->numEstribos == b->numEstribos && a->indDiam == b->indDiam && std::fabs(a->separacion - b->separacion) < 1e-6
               ? CIERTO
               : FALSO;
}

static BOOL mismos_cercos(const disp_cercos_t *a, const disp_cercos_t *b)
{
    // A missing arrangement counts as one with no ties, so NULL equals a record whose numCercos is
    // 0.
    const uint8_t na = a != NULL ? a->numCercos : 0;
    const uint8_t nb = b != NULL ? b->numCercos : 0;
    if (na != nb) return FALSO;
    for (uint8_t c = 0; c < na; c++) {
        const tab_cerco_t *ca = &a->cerco[c], *cb = &b->cerco[c];
        if (ca->numBarras != cb->numBarras) return FALSO;
        // Only the first numBarras bytes are compared, so what lies beyond them does not matter.
        // The order does: a tie listed as 1, 3 differs from one listed as 3, 1.
        if (ca->numBarras > 0 && std::memcmp(ca->barra, cb->barra, ca->numBarras) != 0) return FALSO;
    }
    return CIERTO;
}

static BOOL misma_transicion(const transicion_cara_t *a, const transicion_cara_t *b)
{
    return a->numBarrasPasan == b->numBarrasPasan && a->numBarrasAdic == b->numBarrasAdic ? CIERTO : FALSO;
}

BOOL cuadtipo_mismo_armado_tramo(const tramo_result_t *a, const tramo_result_t *b)
{
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    // Two insufficient records are equal whatever reinforcement they hold, so this must come
    // before any field is compared. mezcla_tramo follows the same rule, and the two have to change
    // together.
    if (a->insuficiente && b->insuficiente) return CIERTO;
    // Comparing against FALSO first reduces each flag to 0 or 1, so two different nonzero values
    // still count as the same answer.
    if ((a->insuficiente != FALSO) != (b->insuficiente != FALSO)) return FALSO;
    if (a->tipoPil != b->tipoPil || (a->continua != FALSO) != (b->continua != FALSO)) return FALSO;
    switch (a->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        const armado_rect_t *ra = &a->rr, *rb = &b->rr;
        if (!mismas_barras(&ra->esq, &rb->esq) || !mismas_barras(&ra->caraX, &rb->caraX) ||
            !mismas_barras(&ra->caraY, &rb->caraY))
            return FALSO;
        if (!mismos_estribos(&ra->estrR, &rb->estrR) || !mismos_cercos(ra->disp_cercos, rb->disp_cercos)) return FALSO;
        if ((ra->armadura_transicion != FALSO) != (rb->armadura_transicion != FALSO)) return FALSO;
        // The flags are known to be equal here, so testing one is enough. The bar counts of the
        // four faces matter only when there is transition reinforcement; otherwise they are
        // ignored.
        if (ra->armadura_transicion &&
            (!misma_transicion(&ra->transCaraYDer, &rb->transCaraYDer) ||
             !misma_transicion(&ra->transCaraYIzq, &rb->transCaraYIzq) ||
             !misma_transicion(&ra->transCaraXSup, &rb->transCaraXSup) ||
             !misma_transicion(&ra->transCaraXInf, &rb->transCaraXInf)))
            return FALSO;
        return CIERTO;
    }
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        const armado_circ_t *ca = &a->rc, *cb = &b->rc;
        return mismas_barras(&ca->barras, &cb->barras) && mismos_estribos(&ca->estrC, &cb->estrC) &&
                       mismos_cercos(ca->disp_cercos, cb->disp_cercos) && ca->numCercosTodaSeccion == cb->numCercosTodaSeccion
                   ? CIERTO
                   : FALSO;
    }
    case DESCPIEZ_METALICA:
        // The steel record holds the profile of the member.
        if (a->rm.perfil == NULL || b->rm.perfil == NULL) return a->rm.perfil == b->rm.perfil ? CIERTO : FALSO;
        return descperf_iguales(a->rm.perfil, b->rm.perfil);
    default:
        ERROR_INTERNO();
        return CIERTO;
    }
}

// Two pieces compared without changing them; a steel profile's turn does
// not count.
static BOOL mismas_piezas(const descpiez_t *p1, const descpiez_t *p2)
{
    if (p1 == NULL || p2 == NULL) return p1 == p2 ? CIERTO : FALSO;
    const int t = descpiez_tipo(p1);
    // The kinds must agree before the steel branch, because descpiez_piezamet is asked of both
    // pieces after testing the kind of one.
    if (t != descpiez_tipo(p2)) return FALSO;
    if (t == DESCPIEZ_METALICA) return pzmetstr_piezamet_iguales(descpiez_piezamet(p1), descpiez_piezamet(p2));
    return descpiez_iguales(p1, p2);
}

BOOL cuadpil_misma_geometria(const pilar_t *pilar1, const pilar_t *pilar2)
{
    // The first floor counts as well as the number of floors: the same three pieces starting at
    // floor 1 and at floor 2 are different geometry. Equal counts also keep the loop within both
    // planta arrays.
    if (pilar1->primeraPlanta != pilar2->primeraPlanta || pilar1->numPlantas != pilar2->numPlantas) return FALSO;
    for (uint16_t i = 0; i < pilar1->numPlantas; i++)
        if (!mismas_piezas(pilar1->planta[i].pieza, pilar2->planta[i].pieza)) return FALSO;
    return CIERTO;
}

static BOOL mismas_placas(const pilar_t *p1, const pilar_t *p2)
{
    const resancl_t *r1 = p1->result != NULL ? p1->result->res_placa_anclaje : NULL;
    const resancl_t *r2 = p2->result != NULL ? p2->result->res_placa_anclaje : NULL;
    const datancl_t *d1 = p1->dat_placa_anclaje, *d2 = p2->dat_placa_anclaje;
    BOOL datos, resultados;
    // Two absent records are equal and one absent record differs. When both exist and no
    // comparison is registered they count as different, even if it is the same record, so steel
    // columns with plate data are then never grouped together.
    if (d1 == NULL || d2 == NULL)
        datos = d1 == d2 ? CIERTO : FALSO;
    else
        datos = s_servicios.datancl_iguales != NULL ? s_servicios.datancl_iguales(d1, d2) : FALSO;
    if (r1 == NULL || r2 == NULL)
        resultados = r1 == r2 ? CIERTO : FALSO;
    else
        resultados = s_servicios.resancl_iguales != NULL ? s_servicios.resancl_iguales(r1, r2) : FALSO;
    return datos && resultados ? CIERTO : FALSO;
}

// Compares span by span, then the start: the starting record for concrete, the base plate for
// steel. It expects the geometry to have been compared already, as iguales does, because the kind
// is taken from the first piece of pilar1 alone.
BOOL cuadpil_mismo_armado(const pilar_t *pilar1, const pilar_t *pilar2)
{
    const uint16_t n = obtramo_num_tramos(pilar1);
    if (n != obtramo_num_tramos(pilar2)) return FALSO;
    for (uint16_t t = 0; t < n; t++)
        if (!cuadtipo_mismo_armado_tramo(obtramo_resultado(pilar1, t), obtramo_resultado(pilar2, t))) return FALSO;
    // A column without floors has no first piece to give the kind, so this return must stay ahead
    // of the switch.
    if (pilar1->numPlantas == 0) return CIERTO;
    switch (descpiez_tipo(pilar1->planta[0].pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (pilar1->result == NULL || pilar2->result == NULL) return pilar1->result == pilar2->result ? CIERTO : FALSO;
        return cuadtipo_mismo_armado_tramo(&pilar1->result->arranque, &pilar2->result->arranque);
    case DESCPIEZ_METALICA:
        return mismas_placas(pilar1, pilar2);
    default:
        ERROR_INTERNO();
        return CIERTO;
    }
}

BOOL cuadtipo_pilar_insuficiente(const pilar_t *pilar)
{
    const uint16_t n = obtramo_num_tramos(pilar);
    for (uint16_t t = 0; t < n; t++) {
        const tramo_result_t *r = obtramo_resultado(pilar, t);
        // A span without a record is passed over; it does not make the column insufficient.
        if (r != NULL && r->insuficiente) return CIERTO;
    }
    return FALSO;
}

// Geometry goes first and the && stops there when it differs, so cuadpil_mismo_armado only sees
// columns with the same floors and piece kinds.
static BOOL iguales(const obra_t *obra, uint16_t p1, uint16_t p2)
{
    return cuadpil_misma_geometria(&obra->pilar[p1], &obra->pilar[p2]) &&
                   cuadpil_mismo_armado(&obra->pilar[p1], &obra->pilar[p2])
               ? CIERTO
               : FALSO;
}

// ---------------------------------------------------------------- arrays

static void reserva_pilares(tipo_pilar_t *tipo, uint16_t n)
{
    // Makes room for n columns in both parallel arrays, doubling from 4 (4, 8, 16...). The sum is
    // done in 32 bits because doubling 40000 would not fit in 16; the resulting 80000 is then cut
    // to 65535.
    if (n <= tipo->capPilaresTipo) return;
    uint32_t cap = tipo->capPilaresTipo < 4 ? 4 : 2u * tipo->capPilaresTipo;
    if (cap < n) cap = n;
    if (cap > USHRT_MAX) cap = USHRT_MAX;
    tipo->indPilar = (uint16_t *)mem_realloc(tipo->indPilar, cap * sizeof(uint16_t));
    tipo->cumpleArmado = (int16_t *)mem_realloc(tipo->cumpleArmado, cap * sizeof(int16_t));
    tipo->capPilaresTipo = (uint16_t)cap;
}

// Frees the two arrays the type owns and zeroes the record, so no pointer to them is left behind.
static void libera_tipo(tipo_pilar_t *tipo)
{
    mem_free(tipo->indPilar);
    mem_free(tipo->cumpleArmado);
    *tipo = tipo_pilar_t{};
}

// Removes type t and closes the gap. With 5 types and t = 2, two records move down, so indices
// above t drop by one and pointers taken earlier to those types no longer match them. The moved
// records keep their own arrays, which are not copied.
static void quita_tipo(cuadro_pilares_t *cuadro, uint16_t t)
{
    libera_tipo(&cuadro->tipoPilar[t]);
    std::memmove(&cuadro->tipoPilar[t], &cuadro->tipoPilar[t + 1],
                 (size_t)(cuadro->numTiposPilares - t - 1) * sizeof(tipo_pilar_t));
    cuadro->numTiposPilares--;
    // cuadpil_libera asserts that an empty schedule has a NULL array, so the block is released
    // with the last type. Zeroing the capacity makes nuevo_tipo allocate again.
    if (cuadro->numTiposPilares == 0) {
        mem_free(cuadro->tipoPilar);
        cuadro->tipoPilar = NULL;
        cuadro->capTiposPilares = 0;
    }
}

// Takes one position out of both arrays, keeping column and flag paired and the others in order.
// The capacity stays, and indPilarTipo is not touched: cuadpil_quita_pilar sets the model again
// afterwards.
static void quita_posicion(tipo_pilar_t *tipo, uint16_t pos)
{
    const size_t resto = (size_t)(tipo->numPilaresTipo - pos - 1);
    std::memmove(&tipo->indPilar[pos], &tipo->indPilar[pos + 1], resto * sizeof(uint16_t));
    std::memmove(&tipo->cumpleArmado[pos], &tipo->cumpleArmado[pos + 1], resto * sizeof(int16_t));
    tipo->numPilaresTipo--;
}

// A flag as kept: CIERTO, FALSO or still to work out.
static int16_t marca(BOOL cumple)
{
    // The pending value is nonzero, so it has to be recognised before the plain truth test, which
    // would otherwise store it as CIERTO.
    return cumple == CUADTIPO_SIN_COMPROBAR ? CUADTIPO_SIN_COMPROBAR : cumple ? CIERTO : FALSO;
}

// Appends at the end without looking for the column first; keeping each column in a single type is
// up to the callers.
static void anyade_posicion(tipo_pilar_t *tipo, uint16_t idPilar, BOOL cumple)
{
    reserva_pilares(tipo, (uint16_t)(tipo->numPilaresTipo + 1));
    tipo->indPilar[tipo->numPilaresTipo] = idPilar;
    tipo->cumpleArmado[tipo->numPilaresTipo] = marca(cumple);
    tipo->numPilaresTipo++;
}

// ---------------------------------------------------------------- operations

void cuadpil_libera(cuadro_pilares_t *cuadro)
{
    // The counts are read before anything else, so the record must have been built by cuadpil_crea
    // or be all zeros. It is left zeroed, and freeing it a second time finds an empty schedule.
    if (cuadro->numTiposPilares == 0) {
        ASERTO(cuadro->tipoPilar == NULL);
    } else {
        ASERTO(cuadro->tipoPilar != NULL);
        if (cuadro->tipoPilar != NULL)
            for (uint16_t c = 0; c < cuadro->numTiposPilares; c++) {
                ASERTO(cuadro->tipoPilar[c].numPilaresTipo > 0);
                ASERTO(cuadro->tipoPilar[c].indPilar != NULL);
                libera_tipo(&cuadro->tipoPilar[c]);
            }
    }
    mem_free(cuadro->tipoPilar);
    *cuadro = cuadro_pilares_t{};
}

// The fields that two columns of one type hold exactly alike (floors,
// piece kinds, bar and tie counts and diameters, continuity; an
// insuficiente record only as such), hashed: columns of one type have the
// same key, so a column need only be compared with the models of its key.
static void mezcla(uint64_t *h, uint64_t v)
{
    *h ^= v + 0x9E3779B97F4A7C15ull + (*h << 6) + (*h >> 2);
}

// Follows mismas_barras: the diameter enters only when there are bars, or two equal empty groups
// with different leftover diameters would get different keys. The lap is left out because it is
// matched with a tolerance, which a hash cannot reproduce.
static void mezcla_barras(uint64_t *h, const grupo_barras_t *b)
{
    mezcla(h, b->numBarras);
    if (b->numBarras > 0) mezcla(h, b->indDiam);
}

static void mezcla_tramo(uint64_t *h, const tramo_result_t *r)
{
    if (r == NULL) {
        // Absent and insufficient records each get a marker and nothing else, since the comparison
        // ignores the rest of their fields.
        mezcla(h, 0xFFFF);
        return;
    }
    if (r->insuficiente) {
        mezcla(h, 0xFFFE);
        return;
    }
    // Doubling the kind leaves the lowest bit free for continuity, so one value carries both.
    mezcla(h, (uint64_t)r->tipoPil * 2 + (r->continua ? 1 : 0));
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        mezcla_barras(h, &r->rr.esq);
        mezcla_barras(h, &r->rr.caraX);
        mezcla_barras(h, &r->rr.caraY);
        // Count and diameter share one value: 2 ties of diameter index 3 give 2 * 256 + 3 = 515. A
        // clash between two pairs would cost an extra comparison, not a wrong grouping. The
        // spacing is compared with a tolerance and is left out.
        mezcla(h, r->rr.estrR.numEstribos * 256u + r->rr.estrR.indDiam);
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        mezcla_barras(h, &r->rc.barras);
        mezcla(h, r->rc.estrC.numEstribos * 256u + r->rc.estrC.indDiam);
        mezcla(h, r->rc.numCercosTodaSeccion);
    }
}

// Equal columns must give equal keys, but equal keys do not prove equality, and iguales still
// decides. A field may be added here only if the comparison requires it to match exactly;
// otherwise equal columns would end up in separate types.
static uint64_t clave(const pilar_t *p)
{
    uint64_t h = 1469598103934665603ull;
    mezcla(&h, p->primeraPlanta);
    mezcla(&h, p->numPlantas);
    for (uint16_t k = 0; k < p->numPlantas; k++) mezcla(&h, (uint64_t)descpiez_tipo(p->planta[k].pieza));
    const uint16_t n = obtramo_num_tramos(p);
    mezcla(&h, n);
    for (uint16_t t = 0; t < n; t++) mezcla_tramo(&h, obtramo_resultado(p, t));
    // The starting record enters only for concrete, as in cuadpil_mismo_armado. For steel the
    // comparison looks at the base plate, which is not hashed.
    if (p->numPlantas > 0 && descpiez_tipo(p->planta[0].pieza) != DESCPIEZ_METALICA)
        mezcla_tramo(&h, p->result != NULL ? &p->result->arranque : NULL);
    return h;
}

static void nuevo_tipo(cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple);

// Goes through the columns in index order, putting each in the first type whose model equals it or
// opening a new type. If columns 0 and 2 are alike and 1 and 3 are not, the types are {0, 2}, {1}
// and {3}. The schedule is overwritten without being freed, so an earlier one must go through
// cuadpil_libera first.
void cuadpil_crea(obra_t *obra, const cuadtipo_calculo_t *calculo, cuadro_pilares_t *cuadro)
{
    *cuadro = cuadro_pilares_t{};
    cuadro->obra = obra;
    if (calculo != NULL) {
        cuadro->calculo = *calculo;
        cuadro->conCalculo = CIERTO;
    }
    // Types under each key, in creation order: the first equal one found
    // is the one a scan of every type would find.
    std::unordered_map<uint64_t, std::vector<uint16_t>> indice;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        // checked when first read; an insuficiente column never complies
        BOOL cumple = FALSO;
        // An insufficient column, or any column when no check is registered, is settled as FALSO
        // now; the rest wait for their first reading.
        if (!cuadtipo_pilar_insuficiente(&obra->pilar[p]) && s_servicios.comprueba_pilar != NULL)
            cumple = CUADTIPO_SIN_COMPROBAR;
        // Looking up an unseen key creates an empty list, so the loop finds nothing and the column
        // starts a type.
        std::vector<uint16_t> &tipos = indice[clave(&obra->pilar[p])];
        BOOL colocado = FALSO;
        for (uint16_t t : tipos)
            if (iguales(obra, cuadro->tipoPilar[t].indPilarTipo, p)) {
                anyade_posicion(&cuadro->tipoPilar[t], p, cumple);
                colocado = CIERTO;
                break;
            }
        if (!colocado) {
            // The count before the addition is the index the new type will have, so it must be
            // stored before nuevo_tipo raises it.
            tipos.push_back(cuadro->numTiposPilares);
            nuevo_tipo(cuadro, p, cumple);
        }
    }
}

uint16_t cuadpil_tipo_de_pilar(const cuadro_pilares_t *cuadro, uint16_t idPilar)
{
    for (uint16_t t = 0; t < cuadro->numTiposPilares; t++)
        for (uint16_t i = 0; i < cuadro->tipoPilar[t].numPilaresTipo; i++)
            if (cuadro->tipoPilar[t].indPilar[i] == idPilar) return t;
    return USHRT_MAX;
}

// The pointer goes into the array of types: adding a type may move the array and removing one
// shifts its records, so it should not be kept across those operations.
tipo_pilar_t *cuadpil_tipo(cuadro_pilares_t *cuadro, uint16_t idTipoPilar)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return NULL;
    return &cuadro->tipoPilar[idTipoPilar];
}

BOOL cuadpil_es_pilar_tipo(const cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return FALSO;
    return cuadro->tipoPilar[idTipoPilar].indPilarTipo == idPilar ? CIERTO : FALSO;
}

static uint16_t posicion(const tipo_pilar_t *tipo, uint16_t idPilar)
{
    for (uint16_t i = 0; i < tipo->numPilaresTipo; i++)
        if (tipo->indPilar[i] == idPilar) return i;
    return USHRT_MAX;
}

// Any nonzero value is stored as CIERTO, the pending mark included, so a flag cannot be put back
// to pending through this function.
void cuadpil_pon_cumple(cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple)
{
    const uint16_t t = cuadpil_tipo_de_pilar(cuadro, idPilar);
    ASERTO(t != USHRT_MAX);
    if (t == USHRT_MAX) return;
    tipo_pilar_t *tipo = &cuadro->tipoPilar[t];
    tipo->cumpleArmado[posicion(tipo, idPilar)] = cumple ? CIERTO : FALSO;
}

// The check of the column at position pos, run when its flag is still to
// work out, with the job and forces files the schedule was built with.
static int16_t resuelve(cuadro_pilares_t *cuadro, tipo_pilar_t *tipo, uint16_t pos)
{
    // A reference into the array, so the verdict written below is remembered and the check runs
    // once per pending flag.
    int16_t &f = tipo->cumpleArmado[pos];
    if (f != CUADTIPO_SIN_COMPROBAR) return f;
    obra_t *obra = cuadro->obra;
    const uint16_t id = tipo->indPilar[pos];
    BOOL cumple = FALSO;
    ASERTO(obra != NULL && id < obra->numPilares);
    // When the check cannot be run the flag still becomes FALSO, and later readings do not try
    // again.
    if (obra != NULL && id < obra->numPilares && s_servicios.comprueba_pilar != NULL)
        cumple = s_servicios.comprueba_pilar(obra, cuadro->conCalculo ? &cuadro->calculo : NULL, &obra->pilar[id]);
    f = cumple ? CIERTO : FALSO;
    return f;
}

// The schedule is not const because reading a pending flag runs the check and stores its result.
// An index or position out of range reads as FALSO.
BOOL cuadtipo_cumple(cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t pos)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return FALSO;
    tipo_pilar_t *tipo = &cuadro->tipoPilar[idTipoPilar];
    ASERTO(pos < tipo->numPilaresTipo);
    if (pos >= tipo->numPilaresTipo) return FALSO;
    return resuelve(cuadro, tipo, pos) ? CIERTO : FALSO;
}

BOOL cuadpil_cumple_pilar(cuadro_pilares_t *cuadro, uint16_t idPilar)
{
    const uint16_t t = cuadpil_tipo_de_pilar(cuadro, idPilar);
    if (t == USHRT_MAX) return FALSO;
    return cuadtipo_cumple(cuadro, t, posicion(&cuadro->tipoPilar[t], idPilar));
}

void cuadtipo_resuelve_tipo(cuadro_pilares_t *cuadro, uint16_t idTipoPilar)
{
    if (idTipoPilar >= cuadro->numTiposPilares) return;
    tipo_pilar_t *tipo = &cuadro->tipoPilar[idTipoPilar];
    // Flags already worked out return at once from resuelve, so repeating the call does not repeat
    // any check.
    for (uint16_t i = 0; i < tipo->numPilaresTipo; i++) resuelve(cuadro, tipo, i);
}

void cuadtipo_anyade_a_tipo(cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar, BOOL cumple)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return;
    anyade_posicion(&cuadro->tipoPilar[idTipoPilar], idPilar, cumple);
}

// Compares with the model of each type in order, without keys, because the index of keys exists
// only while cuadpil_crea runs. The column must already be out of the schedule, or it would be
// listed twice.
void cuadpil_anyade_pilar(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple)
{
    ASERTO(idPilar < obra->numPilares);
    if (idPilar >= obra->numPilares) return;
    for (uint16_t t = 0; t < cuadro->numTiposPilares; t++)
        if (iguales(obra, cuadro->tipoPilar[t].indPilarTipo, idPilar)) {
            anyade_posicion(&cuadro->tipoPilar[t], idPilar, cumple);
            return;
        }
    nuevo_tipo(cuadro, idPilar, cumple);
}

// A new type at the end holding only the column.
static void nuevo_tipo(cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple)
{
    // Room for types starts at 8 and doubles, up to 65535. The new record is addressed only after
    // this step, since mem_realloc may move the array.
    if (cuadro->numTiposPilares == cuadro->capTiposPilares) {
        uint32_t cap = cuadro->capTiposPilares < 8 ? 8 : 2u * cuadro->capTiposPilares;
        if (cap > USHRT_MAX) cap = USHRT_MAX;
        cuadro->tipoPilar = (tipo_pilar_t *)mem_realloc(cuadro->tipoPilar, cap * sizeof(tipo_pilar_t));
        cuadro->capTiposPilares = (uint16_t)cap;
    }
    tipo_pilar_t *nuevo = &cuadro->tipoPilar[cuadro->numTiposPilares++];
    *nuevo = tipo_pilar_t{};
    // The column is both the model and the first one added, which gives the rule that the model
    // sits at position 0.
    nuevo->indPilarTipo = idPilar;
    anyade_posicion(nuevo, idPilar, cumple);
}

void cuadpil_quita_pilar(cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return;
    tipo_pilar_t *tipo = &cuadro->tipoPilar[idTipoPilar];
    // The last column takes its type with it, so no type is left empty; every later type then
    // drops one index.
    if (tipo->numPilaresTipo == 1 && tipo->indPilar[0] == idPilar) {
        quita_tipo(cuadro, idTipoPilar);
        return;
    }
    const uint16_t pos = posicion(tipo, idPilar);
    ASERTO(pos != USHRT_MAX);
    if (pos == USHRT_MAX) return;
    quita_posicion(tipo, pos);
    // When the model itself has left, the next column in order takes its place; otherwise this
    // changes nothing.
    tipo->indPilarTipo = tipo->indPilar[0];
}

// Moves a column whose records have changed to the type it now belongs to. If it stays where it
// is, the function returns early and the flag passed in is not stored.
void cuadpil_recoloca_pilar(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar, BOOL cumple)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return;
    const tipo_pilar_t *tipo = &cuadro->tipoPilar[idTipoPilar];
    // A column alone in its type is its own model, and comparing it with itself would say nothing.
    // It is taken out and tried against the other types, so if none matches it comes back as the
    // last type: alone in type 1 of 4, it becomes type 3.
    const BOOL solo = tipo->numPilaresTipo == 1 ? CIERTO : FALSO;
    if (!solo && iguales(obra, tipo->indPilarTipo, idPilar)) return;
    // Removal comes first so that the column is never in two types. It may delete the type, so
    // neither tipo nor idTipoPilar can be used after this call.
    cuadpil_quita_pilar(cuadro, idTipoPilar, idPilar);
    cuadpil_anyade_pilar(obra, cuadro, idPilar, cumple);
}

// Swaps the chosen column with the model, flags included, so that each verdict stays with its
// column: 5, 8, 9 with position 2 becomes 9, 8, 5. Position 0 is already the model and needs
// nothing.
void cuadpil_pon_pilar_tipo(tipo_pilar_t *tipoPilar, uint16_t posNewPilar)
{
    ASERTO(posNewPilar < tipoPilar->numPilaresTipo);
    if (posNewPilar >= tipoPilar->numPilaresTipo || posNewPilar == 0) return;
    ASERTO(tipoPilar->indPilarTipo == tipoPilar->indPilar[0]);
    const uint16_t p = tipoPilar->indPilar[0];
    const int16_t c = tipoPilar->cumpleArmado[0];
    tipoPilar->indPilar[0] = tipoPilar->indPilar[posNewPilar];
    tipoPilar->cumpleArmado[0] = tipoPilar->cumpleArmado[posNewPilar];
    tipoPilar->indPilar[posNewPilar] = p;
    tipoPilar->cumpleArmado[posNewPilar] = c;
    tipoPilar->indPilarTipo = tipoPilar->indPilar[0];
}

// Joins the type to the first other type whose model equals its own, and returns the index where
// its columns are now, or the same index if there is none.
uint16_t cuadpil_une_tipo(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar)
{
    ASERTO(idTipoPilar < cuadro->numTiposPilares);
    if (idTipoPilar >= cuadro->numTiposPilares) return idTipoPilar;
    const uint16_t modelo = cuadro->tipoPilar[idTipoPilar].indPilarTipo;
    for (uint16_t t = 0; t < cuadro->numTiposPilares; t++) {
        if (t == idTipoPilar || !iguales(obra, cuadro->tipoPilar[t].indPilarTipo, modelo)) continue;
        tipo_pilar_t *origen = &cuadro->tipoPilar[idTipoPilar];
        tipo_pilar_t *destino = &cuadro->tipoPilar[t];
        // Appending may move the arrays inside destino but not the array of types, so both
        // pointers hold during the loop. Pending flags travel as pending, and the model of destino
        // stays.
        for (uint16_t i = 0; i < origen->numPilaresTipo; i++)
            anyade_posicion(destino, origen->indPilar[i], origen->cumpleArmado[i]);
        quita_tipo(cuadro, idTipoPilar);
        // Deleting the emptied type shifts the ones after it: joining type 1 to type 4 returns 3,
        // joining it to type 0 returns 0.
        return t > idTipoPilar ? (uint16_t)(t - 1) : t;
    }
    return idTipoPilar;
}
