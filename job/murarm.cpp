// murarm.cpp - the earth-pressure assignment and the reinforcement record
// that every wall owns, with their stored forms.
#define MODULO_FUENTE "murarm (ENTPIL2)"

#include <cstring>

#include "armado2d.h"
#include "empmu.h"
#include "murlee.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"

// ---------------------------------------------------------------- pressures

empujes_muro *empmu_crea(void)
{
    // mem_calloc would leave both indices at 0, and 0 is a valid position in the job's pressure
    // array, so both sides are set to EMPMU_NINGUNO, which means no pressure on that side.
    empujes_muro *e = (empujes_muro *)mem_calloc(1, sizeof *e);
    e->indEmpujeIzq = e->indEmpujeDer = EMPMU_NINGUNO;
    return e;
}

empujes_muro *empmu_copia(const empujes_muro *e)
{
    ASERTO_PUNTERO(e);
    empujes_muro *c = empmu_crea();
    // A null source still yields a new record with both sides unassigned, so mur_copia can store
    // the result directly in the copied wall, where a null empujes would break rule 7 of
    // regla_incumplida.
    if (e != NULL) *c = *e;
    return c;
}

void empmu_libera(empujes_muro *e)
{
    if (e != NULL) mem_free(e);
}

void empmu_invierte(empujes_muro *e)
{
    uint32_t t = e->indEmpujeIzq;
    e->indEmpujeIzq = e->indEmpujeDer;
    e->indEmpujeDer = t;
}

BOOL empmu_comprueba(const empujes_muro *e, const array_t *empujes_terreno)
{
    // Without an array the count is 0 and an index passes just when it is EMPMU_NINGUNO. With
    // three pressures, 0 to 2 pass and 3 fails.
    uint32_t n = empujes_terreno != NULL ? arr_GetNumElementos(empujes_terreno) : 0;
    BOOL ok = (e->indEmpujeIzq == EMPMU_NINGUNO || e->indEmpujeIzq < n) &&
              (e->indEmpujeDer == EMPMU_NINGUNO || e->indEmpujeDer < n);
    ASERTO(ok);
    return ok;
}

// Adjusts one stored index after entry indice has left the pressure array. When entry 2 goes, an
// index of 2 becomes EMPMU_NINGUNO, 3 becomes 2 and 1 stays. The first test keeps EMPMU_NINGUNO
// from being decremented as if it were a large index.
static void renumera_indice(uint32_t *ind, uint32_t indice)
{
    if (*ind == EMPMU_NINGUNO) return;
    if (*ind == indice) *ind = EMPMU_NINGUNO;
    else if (*ind > indice) (*ind)--;
}

void empmu_renumera(empujes_muro *e, uint32_t indice)
{
    renumera_indice(&e->indEmpujeIzq, indice);
    renumera_indice(&e->indEmpujeDer, indice);
}

void empmu_graba(FILE *fichero, const empujes_muro *e)
{
    // The order is version, left index, right index, and empmu_lee reads it back in that order.
    bin_graba_ushort(VERSION_ACTUAL_EMPUJES, fichero);
    bin_graba_ulong(e->indEmpujeIzq, fichero);
    bin_graba_ulong(e->indEmpujeDer, fichero);
}

empujes_muro *empmu_lee(FILE *fichero)
{
    uint16_t version = bin_lee_ushort(fichero);
    ASERTO(version <= VERSION_ACTUAL_EMPUJES);
    if (version > VERSION_ACTUAL_EMPUJES) vio_error_lectura(fichero);
    empujes_muro *e = empmu_crea();
    // Version 0 has no indices after its number, so both sides stay unassigned and nothing more is
    // read.
    if (version != 0) {
        e->indEmpujeIzq = bin_lee_ulong(fichero);
        e->indEmpujeDer = bin_lee_ulong(fichero);
    }
    return e;
}

// ---------------------------------------------------------------- reinforcement

armado2d_t *armado2d_crea(void)
{
    armado2d_t *a = (armado2d_t *)mem_calloc(1, sizeof *a);
    a->factor = 1.0;
    return a;
}

armado2d_t *armado2d_copia(const armado2d_t *a)
{
    armado2d_t *c = armado2d_crea();
    *c = *a;
    // The struct assignment also copied the source's errores pointer. It is cleared before the
    // copy gets its own array, otherwise both records would free the same block.
    c->errores = NULL;
    if (a->numErrores > 0) {
        c->errores = (uint16_t *)mem_calloc(a->numErrores, sizeof(uint16_t));
        memcpy(c->errores, a->errores, a->numErrores * sizeof(uint16_t));
    }
    return c;
}

void armado2d_libera(armado2d_t *a)
{
    // Null is accepted because mur_libera_armados passes the null entries of masonry walls.
    if (a == NULL) return;
    if (a->errores != NULL) mem_free(a->errores);
    mem_free(a);
}

static BOOL caras_iguales(const cara_armado_t *a, const cara_armado_t *b)
{
    return a->separacionH == b->separacionH && a->separacionV == b->separacionV && a->indDiamH == b->indDiamH &&
           a->indDiamV == b->indDiamV;
}

BOOL armado2d_iguales(const armado2d_t *a, const armado2d_t *b)
{
    if (!caras_iguales(&a->caraIzq, &b->caraIzq) || !caras_iguales(&a->caraDer, &b->caraDer)) return FALSO;
    if (a->numRamas != b->numRamas || a->indDiamTrans != b->indDiamTrans || a->sepHTrans != b->sepHTrans ||
        a->sepVTrans != b->sepVTrans || a->error != b->error || a->numErrores != b->numErrores ||
        a->factor != b->factor)
        return FALSO;
    // numErrores was compared above, so the index is valid in both arrays. The numeric fields are
    // compared exactly, without tolerance.
    for (uint32_t i = 0; i < a->numErrores; i++)
        if (a->errores[i] != b->errores[i]) return FALSO;
    return CIERTO;
}

static void par(uint16_t *ind, double *sep, FILE *fichero, BOOL grabar)
{
    bin_ushort(ind, fichero, grabar);
    bin_double(sep, fichero, grabar);
}

// One field order for both directions; a record is written with version 1.
static void cuerpo(armado2d_t *a, uint16_t version, FILE *fichero, BOOL grabar)
{
    // This sequence is the stored layout: for each face the horizontal pair before the vertical
    // one, left face before right. Reordering it makes existing records unreadable.
    par(&a->caraIzq.indDiamH, &a->caraIzq.separacionH, fichero, grabar);
    par(&a->caraIzq.indDiamV, &a->caraIzq.separacionV, fichero, grabar);
    par(&a->caraDer.indDiamH, &a->caraDer.separacionH, fichero, grabar);
    par(&a->caraDer.indDiamV, &a->caraDer.separacionV, fichero, grabar);
    par(&a->indDiamTrans, &a->sepHTrans, fichero, grabar);
    bin_double(&a->sepVTrans, fichero, grabar);
    bin_ushort(&a->numRamas, fichero, grabar);
    bin_ushort(&a->error, fichero, grabar);
    if (!grabar && a->error == 10) a->error = 3;
    if (version != 0) {
        uint32_t n = a->numErrores;
        bin_ulong(&n, fichero, grabar);
        if (!grabar) {
            // Each error takes 2 bytes and the factor 8, so three errors need 14 bytes. The
            // product is made in 64 bits, so a huge count cannot wrap to a small figure and pass
            // the check before the allocation.
            murlee_exige(fichero, (uint64_t)n * 2u + 8u);   // the errors and the factor
            a->numErrores = n;
            if (n > 0) a->errores = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
        }
        for (uint32_t i = 0; i < n; i++) bin_ushort(&a->errores[i], fichero, grabar);
        bin_double(&a->factor, fichero, grabar);
    } else if (!grabar) {
        // Version 0 stores neither the error list nor the factor, so the factor is derived from
        // the error code: 1.0 when it is 0, otherwise 0.0.
        a->factor = a->error == 0 ? 1.0 : 0.0;
    }
}

void armado2d_graba(FILE *fichero, const armado2d_t *a)
{
    bin_graba_ushort(VERSION_ACTUAL_ARMADO2D, fichero);
    // The cast drops const so that one routine serves both directions; the assignments cuerpo
    // itself makes to the record are all under !grabar.
    cuerpo((armado2d_t *)a, VERSION_ACTUAL_ARMADO2D, fichero, CIERTO);
}

armado2d_t *armado2d_lee(FILE *fichero, BOOL conVersion)
{
    // Without a version number in the stream the body is read as version 0, the layout that ends
    // at the error code.
    uint16_t version = 0;
    if (conVersion) {
        version = bin_lee_ushort(fichero);
        if (version > VERSION_ACTUAL_ARMADO2D) vio_error_lectura(fichero);
    }
    armado2d_t *a = armado2d_crea();
    cuerpo(a, version, fichero, FALSO);
    return a;
}
