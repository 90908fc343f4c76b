// cuadcopi.cpp - copying a column type's pieces and reinforcement (see
// cuadcopi.h).
#define MODULO_FUENTE "cuadpil (VU2DAV)"

#include "cuadcopi.h"

#include <cfloat>

#include "dgedarm.h"
#include "descperf.h"
#include "descpiez.h"
#include "dlginfo.h"
#include "hedpilar.h"
#include "obranom.h"
#include "obtramo.h"
#include "piezas.h"
#include "placas.h"
#include "pzmetstr.h"
#include "tablas.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Stands for "no lap to change" in a slot of sol. It is assigned and compared as the same
// constant, so the exact comparison holds.
#define SIN_VALOR DBL_MAX

// ---------------------------------------------------------------- records

// The record d given a copy of o, what d owned freed first.
static void reemplaza(obra_t *obra, tramo_result_t *d, const tramo_result_t *o)
{
    // d and o must be different records: what d owns is freed before o is read, so copying a
    // record onto itself would read freed data.
    dgedarm_libera_armado_tramo(obra, d);
    dgedarm_copia_armado_tramo(obra, d, o);
}

// Copies the model's plate data and results to the column, whose own must
// be gone.
static void copia_placa(pilar_t *pilar, const pilar_t *modelo)
{
    // The old pointer is overwritten without being freed, which is why both callers run
    // dgedarm_libera_placa first.
    pilar->dat_placa_anclaje = modelo->dat_placa_anclaje != NULL ? datancl_copia(modelo->dat_placa_anclaje) : NULL;
    // The plate's results need a result record on both sides. The plate data above is copied even
    // without one.
    if (pilar->result != NULL && modelo->result != NULL)
        pilar->result->res_placa_anclaje =
            dgedarm_copia_resultados_placa(modelo->dat_placa_anclaje, modelo->result->res_placa_anclaje);
}

// The tie layout of a concrete record freed; its bars stay.
static void libera_cercos(tramo_result_t *r)
{
    // A record flagged insuficiente is left untouched.
    if (r->insuficiente) return;
    // A pointer to the field, not its value, so that the field itself can be set to null after the
    // release. The kind of piece selects which member is valid, and a steel record gives null and
    // has nothing to free.
    disp_cercos_t **d = r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR ? &r->rr.disp_cercos
                        : r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR  ? &r->rc.disp_cercos
                                                          : NULL;
    if (d == NULL || *d == NULL) return;
    tabla_libera_disp_cercos(*d);
    *d = NULL;
}

// Only the local copy of the pointer is passed by address, so the caller's own variable is not
// cleared and must not be used afterwards.
static void libera_guarda(obra_t *obra, dgedarm_guarda_t *g) { dgedarm_libera_guarda(obra, &g); }

static BOOL restaura_pilar(obra_t *obra, pilar_t *pilar, const dgedarm_guarda_t *g)
{
    return dgedarm_restaura_pilar(obra, pilar, g);
}

// ---------------------------------------------------------------- checks

static BOOL comprueba(obra_t *obra, const cuadtipo_calculo_t *calculo, pilar_t *pilar)
{
    // Without a registered check the column is reported as not compliant, so the copy functions
    // then offer to undo.
    const cuadtipo_servicios_t *s = cuadtipo_servicios();
    return s->comprueba_pilar != NULL ? s->comprueba_pilar(obra, calculo, pilar) : FALSO;
}

static BOOL redimensiona(obra_t *obra, const cuadtipo_calculo_t *calculo, pilar_t *pilar)
{
    // As with the check, a missing service answers FALSO and leaves the column as it is.
    const cuadtipo_servicios_t *s = cuadtipo_servicios();
    return s->redimensiona_pilar != NULL ? s->redimensiona_pilar(obra, calculo, pilar) : FALSO;
}

static BOOL en_planta(const pilar_t *p, uint16_t pl)
{
    // The range is half open: first story 2 with 3 floors covers 2, 3 and 4.
    return pl >= p->primeraPlanta && pl < p->primeraPlanta + p->numPlantas ? CIERTO : FALSO;
}

// ind counts from the column's own first floor; it is not a story number.
static uint16_t tramos_planta(const pilar_t *p, uint16_t ind) { return p->planta[ind].tramos.numTramos; }

// The span records of story pl of a column, as a list: the floor's own and,
// when `con_inferiores`, those below the first floor before them.
static uint16_t registros(pilar_t *p, uint16_t pl, BOOL con_inferiores, tramo_result_t **lista, uint16_t max)
{
    // The pointers lead into the column's results and hold until those are replaced. pl must be a
    // story of the column, or the subtraction below gives a wrong index. With 2 lower spans and 3
    // of the floor, positions 0 and 1 are the lower ones and 2 to 4 the floor's.
    uint16_t n = 0;
    const uint16_t ind = (uint16_t)(pl - p->primeraPlanta);
    if (con_inferiores && ind == 0 && p->result != NULL)
        for (uint16_t t = 0; t < p->result->numTramos && n < max; t++) lista[n++] = &p->result->tramo[t];
    // A floor without results adds nothing, and records beyond max are left out.
    result_pilar_t *r = p->planta[ind].result;
    for (uint16_t t = 0; r != NULL && t < r->numTramos && n < max; t++) lista[n++] = &r->tramo[t];
    return n;
}

static BOOL mismas_inferiores(const pilar_t *a, const pilar_t *b, uint16_t pl)
{
    // The lower spans take part only when the story is the first of both columns and both have
    // equally many. Otherwise position k would mean different spans in the two lists.
    return pl == a->primeraPlanta && pl == b->primeraPlanta && a->tramos_gpi.numTramos == b->tramos_gpi.numTramos ? CIERTO
                                                                                                                  : FALSO;
}

// Size of the local lists of record pointers; registros stops there.
#define MAX_REGISTROS 512

// ---------------------------------------------------------------- floor copy

void cuadpil_copia_planta(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar,
                          uint16_t pl, BOOL asignaGeometria, BOOL asignaArmado)
{
    ASERTO(idPilar < obra->numPilares);
    tipo_pilar_t *tipo = cuadpil_tipo(cuadro, idTipoPilar);
    if (tipo == NULL || idPilar >= obra->numPilares) return;
    ASERTO(tipo->indPilarTipo < obra->numPilares);
    cuadpil_cumple_pilar(cuadro, idPilar);   // its pending flag worked out on the records before the copy
    pilar_t *pilar = &obra->pilar[idPilar];
    pilar_t *modelo = &obra->pilar[tipo->indPilarTipo];
    ASERTO_TEXTO(en_planta(pilar, pl) && en_planta(modelo, pl),
                 "pl >= pilar->primeraPlanta && pl < pilar->primeraPlanta + pilar->numPlantas && pl >= "
                 "pilCuadro->primeraPlanta && pl < pilCuadro->primeraPlanta + pilCuadro->numPlantas");
    if (!en_planta(pilar, pl) || !en_planta(modelo, pl)) return;
    // One story can have different indices in the two columns: story 3 is floor 2 of a column that
    // starts at 1 and floor 1 of one that starts at 2.
    const uint16_t i1 = (uint16_t)(pl - pilar->primeraPlanta), i2 = (uint16_t)(pl - modelo->primeraPlanta);
    array_t *series = obra->datosRes.series_perfiles;
    // Refers to the receiving column. The start record and the base plate hang from its first
    // floor, so they are handled just for that floor.
    const BOOL primera = i1 == 0 ? CIERTO : FALSO;
    if (primera && descpiez_tipo(pilar->planta[0].pieza) == DESCPIEZ_METALICA && asignaArmado) ASERTO(asignaGeometria == CIERTO);
    if (asignaGeometria) {
        if (primera) {
            // Looks at the piece the column still has, before it is replaced: a concrete start
            // loses its ties, a steel one its plate.
            if (descpiez_tipo(pilar->planta[0].pieza) != DESCPIEZ_METALICA) {
                if (pilar->result != NULL) libera_cercos(&pilar->result->arranque);
            } else
                dgedarm_libera_placa(pilar);
        }
        // Points at the piece freed further down, so what is needed from it is read before that.
        const descpiez_t *vieja = pilar->planta[i1].pieza;
        const descpiez_t *origen = modelo->planta[i2].pieza;
        descpiez_t *nueva;
        if (descpiez_tipo(origen) == DESCPIEZ_METALICA) {
            // The column keeps its own turn of the profile.
            const BOOL traspuesta = descpiez_tipo(vieja) == DESCPIEZ_METALICA && descpiez_traspuesta(vieja) ? CIERTO : FALSO;
            // The profile comes from the model and the turn from the column: a column placed
            // turned stays turned even if the model is not. A column that was concrete starts
            // unturned.
            nueva = descpiez_crea_metalica(pzmetstr_copia(descpiez_piezamet(origen), series), traspuesta);
        } else
            nueva = descpiez_copia(origen, series);
        // Freed only after the new piece has been built, because the turn was read from it.
        descpiez_libera(pilar->planta[i1].pieza, series);
        pilar->planta[i1].pieza = nueva;
        // With geometry alone the plate's data comes along but no plate results. The model's plate
        // belongs to its own first floor, hence the test on i2. When the reinforcement is copied
        // too, copia_placa does this later.
        if (!asignaArmado && primera && i2 == 0 && descpiez_tipo(origen) == DESCPIEZ_METALICA) {
            dgedarm_libera_placa(pilar);
            if (modelo->dat_placa_anclaje != NULL) pilar->dat_placa_anclaje = datancl_copia(modelo->dat_placa_anclaje);
        }
    }
    if (asignaArmado) {
        ASERTO_TEXTO(tramos_planta(pilar, i1) == tramos_planta(modelo, i2),
                     "pilar->planta[indPlanta1].tramos.numTramos == pilCuadro->planta[indPlanta2].tramos.numTramos");
        if (tramos_planta(pilar, i1) != tramos_planta(modelo, i2)) return;
        // One value serves both lists, so position k is the same span in each.
        const BOOL inferiores = mismas_inferiores(pilar, modelo, pl);
        tramo_result_t *d[MAX_REGISTROS], *o[MAX_REGISTROS];
        const uint16_t n = registros(pilar, pl, inferiores, d, MAX_REGISTROS);
        const uint16_t m = registros(modelo, pl, inferiores, o, MAX_REGISTROS);
        // Bounded by the shorter list, in case one column lacks results for the floor.
        for (uint16_t k = 0; k < n && k < m; k++) {
            reemplaza(obra, d[k], o[k]);
        }
        // The start record belongs to the column and not to a floor, so it is copied along with
        // the first floor.
        if (primera && pilar->result != NULL && modelo->result != NULL) {
            // By now this is the new piece when the geometry was copied, so the branch follows the
            // kind the column has after the copy.
            if (descpiez_tipo(pilar->planta[0].pieza) != DESCPIEZ_METALICA) {
                reemplaza(obra, &pilar->result->arranque, &modelo->result->arranque);
            } else {
                ASERTO(asignaGeometria == CIERTO);
                ASERTO(pilar->dat_placa_anclaje == NULL);
                ASERTO(pilar->result->res_placa_anclaje == NULL);
                // Clears data and results of the plate, as copia_placa overwrites both pointers.
                dgedarm_libera_placa(pilar);
                reemplaza(obra, &pilar->result->arranque, &modelo->result->arranque);
                copia_placa(pilar, modelo);
            }
        }
    }
}

// ---------------------------------------------------------------- spreading the model

static void copia_todas_las_plantas(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar,
                                    BOOL asignaGeometria, BOOL asignaArmado)
{
    // Goes from the column's first story up, which handles the start and the plate first. Each
    // story must also exist in the model; copia_planta leaves out one that does not.
    const pilar_t *p = &obra->pilar[idPilar];
    for (uint16_t k = 0; k < p->numPlantas; k++)
        cuadpil_copia_planta(obra, cuadro, idTipoPilar, idPilar, (uint16_t)(p->primeraPlanta + k), asignaGeometria,
                             asignaArmado);
}

// Brings the other columns of a type to the state of its model, idPilar, after that one has
// changed. Pieces and reinforcement are both copied.
void cuadpil_iguala_tipo(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                         uint16_t idTipoPilar, uint16_t idPilar, BOOL comprobar)
{
    tipo_pilar_t *tipo = cuadpil_tipo(cuadro, idTipoPilar);
    if (tipo == NULL) return;
    ASERTO(tipo->indPilarTipo == idPilar);
    if (tipo->indPilarTipo != idPilar) return;
    cuadtipo_resuelve_tipo(cuadro, idTipoPilar);   // pending flags, on the records before the copy
    // Position 0 is neither written nor checked. The model must not stand at a later position,
    // since its records would be copied onto themselves.
    for (uint16_t i = 1; i < tipo->numPilaresTipo; i++) {
        ASERTO(tipo->indPilar[i] < obra->numPilares);
        copia_todas_las_plantas(obra, cuadro, idTipoPilar, tipo->indPilar[i], CIERTO, CIERTO);
        // cumpleArmado runs parallel to indPilar, so the answer goes to the same position. Without
        // comprobar the copy loop stores no new flag.
        if (comprobar) tipo->cumpleArmado[i] = comprueba(obra, calculo, &obra->pilar[tipo->indPilar[i]]) ? CIERTO : FALSO;
    }
}

// Passes one span record to the other columns of the type. tramo is the span's number in the
// column, or USHRT_MAX for the start record. piRes is read again for each column, so it must not
// belong to one that is being written.
void cuadpil_copia_tramo_a_tipo(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                                uint16_t idTipoPilar, uint16_t tramo, const tramo_result_t *piRes, uint16_t idPilar,
                                BOOL comprobar)
{
    tipo_pilar_t *tipo = cuadpil_tipo(cuadro, idTipoPilar);
    if (tipo == NULL) return;
    ASERTO(tipo->indPilarTipo == idPilar);
    const pilar_t *modelo = &obra->pilar[idPilar];
    ASERTO_TEXTO(modelo->result != NULL, "(pilarTipo->result) != NULL");
    if (tipo->indPilarTipo != idPilar || modelo->result == NULL) return;
    cuadtipo_resuelve_tipo(cuadro, idTipoPilar);   // pending flags, on the records before the copy
    for (uint16_t i = 1; i < tipo->numPilaresTipo; i++) {
        ASERTO(tipo->indPilar[i] < obra->numPilares);
        pilar_t *p = &obra->pilar[tipo->indPilar[i]];
        tramo_result_t *destino = tramo == USHRT_MAX ? (p->result != NULL ? &p->result->arranque : NULL) : obtramo_resultado(p, tramo);
        ASERTO_PUNTERO(destino);
        // A column without that record is passed over: nothing is copied and its flag stays.
        if (destino == NULL) continue;
        reemplaza(obra, destino, piRes);
        // The plate sits under the start and span 0, so a change to either in a steel column
        // renews it from the model. Spans higher up leave it alone.
        if ((tramo == USHRT_MAX || tramo == 0) && p->numPlantas > 0 &&
            descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA) {
            dgedarm_libera_placa(p);
            copia_placa(p, modelo);
        }
        if (comprobar) tipo->cumpleArmado[i] = comprueba(obra, calculo, p) ? CIERTO : FALSO;
    }
}

void cuadpil_comprueba_tipo(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                            uint16_t idTipoPilar)
{
    tipo_pilar_t *tipo = cuadpil_tipo(cuadro, idTipoPilar);
    if (tipo == NULL) return;
    cuadtipo_resuelve_tipo(cuadro, idTipoPilar);   // a pending flag is first the check of the records as built
    // Starts at 0, so unlike the copying loops it checks the column at the first position too.
    for (uint16_t i = 0; i < tipo->numPilaresTipo; i++) {
        ASERTO_TEXTO(tipo->indPilar[i] < obra->numPilares, "tipoPilar->indPilar[i] < obra->numPilares");
        tipo->cumpleArmado[i] = comprueba(obra, calculo, &obra->pilar[tipo->indPilar[i]]) ? CIERTO : FALSO;
    }
}

// ---------------------------------------------------------------- equal laps

// The record of a column at story pl in position k of registros(), or its
// start record (k = USHRT_MAX).
static tramo_result_t *registro_en(pilar_t *p, uint16_t pl, BOOL inferiores, uint16_t k)
{
    ASERTO(en_planta(p, pl));
    if (!en_planta(p, pl)) return NULL;
    // The start record has no place in the list, so USHRT_MAX stands for it here and in
    // cuadpil_iguala_solapes_planta.
    if (k == USHRT_MAX) return p->result != NULL ? &p->result->arranque : NULL;
    tramo_result_t *lista[MAX_REGISTROS];
    // The list is built again for this column, with the same inferiores the caller used to obtain
    // k; another value would shift the positions.
    const uint16_t n = registros(p, pl, inferiores, lista, MAX_REGISTROS);
    ASERTO(k < n);
    return k < n ? lista[k] : NULL;
}

// The laps of record a longer than the model's record b (SIN_VALOR where
// not); CIERTO when any is.
static BOOL solapes_mayores(const tramo_result_t *a, const tramo_result_t *b, double sol[3])
{
    // All three slots are set before the first return, so sol is defined even when the answer is
    // FALSO.
    sol[0] = sol[1] = sol[2] = SIN_VALOR;
    ASERTO_TEXTO(a->tipoPil == b->tipoPil, "armPil->tipoPil == armCuad->tipoPil");
    if (a->tipoPil != b->tipoPil) return FALSO;
    switch (a->tipoPil) {
    // Slot 0 is the corner bars, 1 the X face and 2 the Y face. Corner laps of 40 against the
    // model's 35, with equal laps on the faces, give 40 in slot 0 and SIN_VALOR in the others.
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (a->rr.esq.numBarras > 0 && a->rr.esq.solape > b->rr.esq.solape) sol[0] = a->rr.esq.solape;
        if (a->rr.caraX.numBarras > 0 && a->rr.caraX.solape > b->rr.caraX.solape) sol[1] = a->rr.caraX.solape;
        if (a->rr.caraY.solape > 0 && a->rr.caraY.solape > b->rr.caraY.solape) sol[2] = a->rr.caraY.solape;
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        // A circular record has one set of bars, and it uses slot 0.
        if (a->rc.barras.numBarras > 0 && a->rc.barras.solape > b->rc.barras.solape) sol[0] = a->rc.barras.solape;
        break;
    // Steel has no laps, so the three slots stay empty and the answer is FALSO.
    case DESCPIEZ_METALICA:
        break;
    default:
        ERROR_INTERNO();
    }
    return sol[0] != SIN_VALOR || sol[1] != SIN_VALOR || sol[2] != SIN_VALOR ? CIERTO : FALSO;
}

// Writes the given laps without comparing them with those of the record; the choice of the longer
// one was made in solapes_mayores. The record's own kind decides which slots are read.
static void pon_solapes(tramo_result_t *r, const double sol[3])
{
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        if (sol[0] != SIN_VALOR) r->rr.esq.solape = sol[0];
        if (sol[1] != SIN_VALOR) r->rr.caraX.solape = sol[1];
        if (sol[2] != SIN_VALOR) r->rr.caraY.solape = sol[2];
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        if (sol[0] != SIN_VALOR && sol[0] > 0) r->rc.barras.solape = sol[0];
    }
}

// Where a lap of pilar is longer than the model's, the whole type is raised to it and pilar itself
// is not shortened. The column need not be a member yet: the assigning functions call this before
// moving it into the type.
void cuadpil_iguala_solapes_planta(obra_t *obra, const tipo_pilar_t *tipoPilar, pilar_t *pilar, uint16_t pl)
{
    ASERTO_TEXTO(tipoPilar->indPilarTipo < obra->numPilares, "tipoPilar->indPilarTipo < obra->numPilares");
    pilar_t *modelo = &obra->pilar[tipoPilar->indPilarTipo];
    if (!en_planta(pilar, pl) || !en_planta(modelo, pl)) {
        ASERTO(en_planta(pilar, pl) && en_planta(modelo, pl));
        return;
    }
    const uint16_t i1 = (uint16_t)(pl - pilar->primeraPlanta), i2 = (uint16_t)(pl - modelo->primeraPlanta);
    ASERTO(tramos_planta(pilar, i1) == tramos_planta(modelo, i2));
    if (tramos_planta(pilar, i1) != tramos_planta(modelo, i2)) return;
    const BOOL inferiores = mismas_inferiores(pilar, modelo, pl);
    tramo_result_t *a[MAX_REGISTROS], *b[MAX_REGISTROS];
    const uint16_t n = registros(pilar, pl, inferiores, a, MAX_REGISTROS);
    const uint16_t m = registros(modelo, pl, inferiores, b, MAX_REGISTROS);
    // k tells which record to look up in the other columns, while ra and rb supply the comparison.
    // The laps are held in sol by value, so writing to the model, which may be among the columns,
    // does not alter what the rest receive.
    auto extiende = [&](uint16_t k, const tramo_result_t *ra, const tramo_result_t *rb) {
        double sol[3];
        if (!solapes_mayores(ra, rb, sol)) return;
        for (uint16_t i = 0; i < tipoPilar->numPilaresTipo; i++) {
            pilar_t *p = &obra->pilar[tipoPilar->indPilar[i]];
            ASERTO_TEXTO(en_planta(p, pl), "pl >= pilar->primeraPlanta && pl < pilar->primeraPlanta + pilar->numPlantas");
            tramo_result_t *r = registro_en(p, pl, inferiores, k);
            if (r != NULL) pon_solapes(r, sol);
        }
    };
    // Compares the spans pair by pair, up to the shorter list.
    for (uint16_t k = 0; k < n && k < m; k++) extiende(k, a[k], b[k]);
    // The start record is compared once, with the column's first floor, and only when both columns
    // have results.
    if (i1 == 0 && pilar->result != NULL && modelo->result != NULL)
        extiende(USHRT_MAX, &pilar->result->arranque, &modelo->result->arranque);
}

// ---------------------------------------------------------------- assigning a type

// Every span of the story of the same kind in both columns and none steel.
static BOOL mismas_clases(pilar_t *pilar, pilar_t *modelo, uint16_t pl)
{
    tramo_result_t *a[MAX_REGISTROS], *b[MAX_REGISTROS];
    const BOOL inferiores = mismas_inferiores(pilar, modelo, pl);
    const uint16_t n = registros(pilar, pl, inferiores, a, MAX_REGISTROS);
    const uint16_t m = registros(modelo, pl, inferiores, b, MAX_REGISTROS);
    // Different counts cannot be paired. Two empty lists count as the same, since the loop below
    // then finds no difference.
    if (n != m) return FALSO;
    for (uint16_t k = 0; k < n; k++)
        if (a[k]->tipoPil != b[k]->tipoPil || a[k]->tipoPil == DESCPIEZ_METALICA) return FALSO;
    return CIERTO;
}

static void aviso_planta_distinta(const obra_t *obra, uint16_t pl)
{
    // The floor shown for story pl.
    char *nombre = obra_nombre_planta(obra, (uint16_t)(pl + 1));
    // The lookup may give no name; an empty text is then shown, and just a real name is freed.
    di_DlogError("#1562#", 0, nombre != NULL ? nombre : "");
    if (nombre != NULL) cad_libera(nombre);
}

// After a copy that left the column not compliant: CIERTO when the user
// had it undone (the column restored).
static BOOL deshace_si_se_pide(obra_t *obra, pilar_t *pilar, const dgedarm_guarda_t *g)
{
    // Any answer other than 1 keeps the copy although the column does not comply. CIERTO tells the
    // caller to stop, but the saved state still has to be released there.
    if (di_DlogSiNo("#1591#", pilar->ref) != 1) return FALSO;
    const BOOL restaurado = restaura_pilar(obra, pilar, g);
    ASERTO(restaurado);
    return CIERTO;
}

// Taken out of its type before it is added again, so the column is not listed in two types. cumple
// is stored with its new entry.
static void recoloca(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple)
{
    const uint16_t t = cuadpil_tipo_de_pilar(cuadro, idPilar);
    if (t != USHRT_MAX) cuadpil_quita_pilar(cuadro, t, idPilar);
    cuadpil_anyade_pilar(obra, cuadro, idPilar, cumple);
}

// Gives one story of a column the model's pieces, reinforcement or both. The refusals come first,
// then the state is saved, the copy made and checked, and the table changes last, so a refusal or
// an undo leaves the column in its old type.
void cuadpil_asigna_tipo_planta(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                                uint16_t idTipoPilar, uint16_t idPilar, uint16_t pl, BOOL asignaGeometria,
                                BOOL asignaArmado)
{
    tipo_pilar_t *tipo = cuadpil_tipo(cuadro, idTipoPilar);
    ASERTO_TEXTO(idPilar < obra->numPilares, "idPilar < obra->numPilares");
    if (tipo == NULL || idPilar >= obra->numPilares) return;
    // A column that already belongs to the type is left alone.
    if (cuadpil_tipo_de_pilar(cuadro, idPilar) == idTipoPilar) return;
    pilar_t *pilar = &obra->pilar[idPilar];
    pilar_t *modelo = &obra->pilar[tipo->indPilarTipo];
    ASERTO(en_planta(pilar, pl) && en_planta(modelo, pl));
    if (!en_planta(pilar, pl) || !en_planta(modelo, pl)) return;
    const uint16_t i1 = (uint16_t)(pl - pilar->primeraPlanta), i2 = (uint16_t)(pl - modelo->primeraPlanta);
    // Refused before anything is saved or changed, so there is nothing to undo on this path.
    if (tramos_planta(pilar, i1) != tramos_planta(modelo, i2)) {
        aviso_planta_distinta(obra, pl);
        return;
    }
    // Reinforcement without pieces fits only if the column already has concrete spans of the same
    // kinds. When the geometry is copied too, the pieces come along and this test is not needed.
    if (asignaArmado && !asignaGeometria && !mismas_clases(pilar, modelo, pl)) {
        di_DlogError("#1653#", 0);
        return;
    }
    // pending flags worked out before the column and its new type's laps change
    cuadpil_cumple_pilar(cuadro, idPilar);
    // The whole type is involved only when reinforcement is copied, because that is when its laps
    // may be raised.
    if (asignaArmado) cuadtipo_resuelve_tipo(cuadro, idTipoPilar);
    // Saved before the first change; from here on each way out has to release g.
    dgedarm_guarda_t *g = dgedarm_guarda_pilar(obra, pilar);
    // Without a saved state no copy is made, since it could not be undone.
    if (g == NULL) return;
    cuadpil_copia_planta(obra, cuadro, idTipoPilar, idPilar, pl, asignaGeometria, asignaArmado);
    BOOL disenyado = FALSO, cumple = FALSO;
    if (asignaGeometria) {
        uint16_t n = 0;
        // Changing one floor's piece can force changes in the neighbouring floors. Just their
        // number matters here, so the list is freed at once.
        uint16_t *cambiadas = hedpilar_ajusta_piezas_contiguas(obra, pilar, i1, &n);
        if (cambiadas != NULL) mem_free(cambiadas);
        if (n > 0) {
            // With neighbouring pieces changed the column is redesigned, and then the model's
            // floor is copied again so that it ends with the model's reinforcement.
            cumple = redimensiona(obra, calculo, pilar);
            disenyado = CIERTO;
            if (asignaArmado) cuadpil_copia_planta(obra, cuadro, idTipoPilar, idPilar, pl, asignaGeometria, asignaArmado);
        }
    }
    // New pieces without the model's reinforcement need a redesign. In the other cases the
    // reinforcement is given, and the column is only checked.
    if (!disenyado) cumple = asignaGeometria && !asignaArmado ? redimensiona(obra, calculo, pilar) : comprueba(obra, calculo, pilar);
    // Asked before the laps of the type are made equal, so that an undo
    // leaves every column of the type as it was.
    if (!cumple && deshace_si_se_pide(obra, pilar, g)) {
        libera_guarda(obra, g);
        return;
    }
    if (asignaArmado) cuadpil_iguala_solapes_planta(obra, tipo, pilar, pl);
    // The column is placed by its new content, so after a copy of a single floor it does not
    // necessarily end in idTipoPilar.
    recoloca(obra, cuadro, idPilar, cumple);
    libera_guarda(obra, g);
}

// The whole-column form of cuadpil_asigna_tipo_planta: the same refusals, saved state and undo,
// but over all floors, and with a direct entry into the type when pieces and reinforcement are
// both taken.
void cuadpil_asigna_tipo_pilar(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                               uint16_t idTipoPilar, uint16_t idPilar, BOOL asignaGeometria, BOOL asignaArmado)
{
    tipo_pilar_t *tipo = cuadpil_tipo(cuadro, idTipoPilar);
    ASERTO_TEXTO(idPilar < obra->numPilares, "idPilar < obra->numPilares");
    if (tipo == NULL || idPilar >= obra->numPilares) return;
    if (cuadpil_tipo_de_pilar(cuadro, idPilar) == idTipoPilar) return;
    pilar_t *pilar = &obra->pilar[idPilar];
    // Kept by value because the table is changed before the model is needed again at the end.
    const uint16_t idModelo = tipo->indPilarTipo;
    pilar_t *modelo = &obra->pilar[idModelo];
    // With the same first story and number of floors, each story copied below exists in both
    // columns.
    if (pilar->primeraPlanta != modelo->primeraPlanta || pilar->numPlantas != modelo->numPlantas) {
        di_DlogError("#1560#", 0);
        return;
    }
    if (asignaArmado) {
        if (obtramo_num_tramos(pilar) != obtramo_num_tramos(modelo)) {
            di_DlogError("#1561#", 0);
            return;
        }
        // Equal totals are not enough: floors of 3 and 2 spans and floors of 2 and 3 both add up
        // to 5, but cannot be paired floor by floor.
        for (uint16_t k = 0; k < pilar->numPlantas; k++)
            if (tramos_planta(pilar, k) != tramos_planta(modelo, k)) {
                aviso_planta_distinta(obra, (uint16_t)(pilar->primeraPlanta + k));
                return;
            }
        // The same rule as for a single floor, tested on every floor before the first one is
        // changed.
        if (!asignaGeometria)
            for (uint16_t k = 0; k < pilar->numPlantas; k++)
                if (!mismas_clases(pilar, modelo, (uint16_t)(pilar->primeraPlanta + k))) {
                    di_DlogError("#1653#", 0);
                    return;
                }
    }
    // pending flags worked out before the column and its new type's laps change
    cuadpil_cumple_pilar(cuadro, idPilar);
    if (asignaArmado) cuadtipo_resuelve_tipo(cuadro, idTipoPilar);
    dgedarm_guarda_t *g = dgedarm_guarda_pilar(obra, pilar);
    if (g == NULL) return;
    // No adjustment of neighbouring floors follows here, unlike the single-floor form, as every
    // floor takes its piece from the model.
    copia_todas_las_plantas(obra, cuadro, idTipoPilar, idPilar, asignaGeometria, asignaArmado);
    const BOOL cumple = asignaGeometria && !asignaArmado ? redimensiona(obra, calculo, pilar) : comprueba(obra, calculo, pilar);
    // Taking both things has to leave the column equal to the model, because it is then entered in
    // the type directly. If it is not, the column is restored without asking and the user is told.
    if (asignaGeometria && asignaArmado &&
        !(cuadpil_misma_geometria(pilar, modelo) && cuadpil_mismo_armado(pilar, modelo))) {
        const BOOL restaurado = restaura_pilar(obra, pilar, g);
        ASERTO(restaurado);
        libera_guarda(obra, g);
        di_DlogError("#1621#", 0);
        return;
    }
    // Asked while the type's laps and the table are still untouched, so restoring this one column
    // undoes everything.
    if (!cumple && deshace_si_se_pide(obra, pilar, g)) {
        libera_guarda(obra, g);
        return;
    }
    // Done before the column changes type; the loop in cuadpil_iguala_solapes_planta then raises
    // the type's present members to the longer laps of this column.
    if (asignaArmado)
        for (uint16_t k = 0; k < pilar->numPlantas; k++)
            cuadpil_iguala_solapes_planta(obra, tipo, pilar, (uint16_t)(pilar->primeraPlanta + k));
    const uint16_t t = cuadpil_tipo_de_pilar(cuadro, idPilar);
    if (t != USHRT_MAX) cuadpil_quita_pilar(cuadro, t, idPilar);
    if (asignaGeometria && asignaArmado) {
        // The type is found again through its model, so this step does not depend on idTipoPilar
        // still being right after the removal above.
        const uint16_t destino = cuadpil_tipo_de_pilar(cuadro, idModelo);
        cuadtipo_anyade_a_tipo(cuadro, destino, idPilar, cumple);
    } else
        cuadpil_anyade_pilar(obra, cuadro, idPilar, cumple);
    // The saved state is no longer needed once the column has its place; the earlier exits release
    // it themselves.
    libera_guarda(obra, g);
}
