// vigopc.cpp - the detailing options record and its stream (vigopc.h).
#include "vigopc.h"

#include <cstring>
#include <initializer_list>

#include "datmater.h"
#include "idxdatos.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"

// Writes the options record to a byte stream and reads it back, accepting older versions of the
// stream. The writer checks the narrowed fields before it appends anything. The reader works
// through a local cursor, lector_t, that remembers its first failure, so lee can read straight
// through and test for errors once. Only after the lengths, ranges and concretes are accepted does
// vig_lee_datos_opciones advance the caller's offset and hand over the record. The field order in
// the writer and in lee must stay the same.
#define MODULO_FUENTE "vigopc.cpp (PORTICO)"

#define VIG_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define VIG_TEXTO_VERSION_ANTIGUA 102

static void rehusa(const char *motivo)
{
    aviso_interno("DIBVIGAS: las opciones \"OPCVIGAS\" no se pueden leer (%s)", FALSO, motivo);
}

BOOL vig_graba_datos_opciones(const struct opciones *o, struct idx_datos_t *d)
{
    ASERTO(o != NULL && d != NULL);
    if (o == NULL || d == NULL) return FALSO;
    // All four values are tested before the first write, so a refusal leaves the stream as it was
    // and no half record is appended.
    for (int32_t v : {o->ajuste[0], o->ajuste[1], o->crit_numeracion_vigas, o->modo_union_barras})
        if (v < 0 || v > 0xFFFF) {
            aviso_interno("Opciones de vigas no grabadas: el valor %d no cabe en el registro", FALSO, (int)v);
            return FALSO;
        }
    // The version goes first because the reader needs it to decide which later fields are present.
    // A new field therefore needs a higher version and a matching condition in lee.
    idx_graba_ushort(VIG_VERSION_OPCIONES, d);
    idx_graba_ushort((uint16_t)o->ajuste[0], d);
    idx_graba_ushort((uint16_t)o->ajuste[1], d);
    for (double v : {o->DiamMaxVib, o->recLat, o->recSup, o->recInf, o->recLat_cim, o->recSup_cim, o->recInf_cim,
                     o->recMecSup, o->recMecInf, o->recMecSup_cim, o->recMecInf_cim, o->sepHorMin, o->sepVerMin,
                     o->LongMaxBarras})
        idx_graba_double(v, d);
    idx_graba_bool(o->acciones_dinamicas, d);
    idx_graba_ushort(o->indHormigon, d);
    idx_graba_double(o->fck, d);
    idx_graba_double(o->Ec, d);
    idx_graba_ushort(o->indHormigon_cim, d);
    idx_graba_double(o->fck_cim, d);
    idx_graba_double(o->Ec_cim, d);
    idx_graba_ushort((uint16_t)o->crit_numeracion_vigas, d);
    for (double v : {o->dist_grampos, o->dist_grampos_cim, o->CoefFluePP, o->CoefFlueSCU, o->secEqCelosia,
                     o->constructor[0], o->constructor[1]})
        idx_graba_double(v, d);
    idx_graba_ushort((uint16_t)o->modo_union_barras, d);
    idx_graba_double(o->ultimos[0], d);
    idx_graba_double(o->ultimos[1], d);
    return CIERTO;
}

namespace {

// Reads in place, never past the end; the first failure is kept.
struct lector_t {
    const BYTE *bytes;
    uint32_t fin, pos;
    const char *error;

    BOOL hay(uint32_t n)
    {
        // After a failure every further read returns 0 without moving, so the first error is the
        // one reported.
        if (error != NULL) return FALSO;
        // pos never exceeds fin, so the subtraction cannot wrap; comparing pos + n with fin could
        // overflow for large positions.
        if (n > fin - pos) {
            error = "faltan datos";
            return FALSO;
        }
        return CIERTO;
    }
    uint16_t u16()
    {
        if (!hay(2)) return 0;
        // The low byte comes first: bytes 0x34, 0x12 give 0x1234 whatever the byte order of the
        // machine.
        const uint16_t v = (uint16_t)(bytes[pos] | bytes[pos + 1] << 8);
        pos += 2;
        return v;
    }
    double real()
    {
        if (!hay(8)) return 0;
        uint64_t v = 0;
        // Goes from the last byte to the first, so the byte at pos ends up lowest. The bits are
        // then copied into the double unchanged, with no numeric conversion.
        for (int i = 7; i >= 0; i--) v = v << 8 | bytes[pos + i];
        pos += 8;
        double r;
        std::memcpy(&r, &v, sizeof r);
        return r;
    }
    BOOL booleano()
    {
        if (!hay(1)) return FALSO;
        const BYTE b = bytes[pos++];
        // The byte has been consumed, but the error set here stops the reads that follow and
        // refuses the record.
        if (b > 1) error = "booleano que no es 0 ni 1";
        return b == 1 ? CIERTO : FALSO;
    }
};

// The upper bound is excluded, and a NaN fails both comparisons, so it counts as out of range.
BOOL en(double v, double min, double max) { return v >= min && v < max; }

}  // namespace

// fck and Ec of concrete ind (kp/cm2); FALSO when the materials lack it.
static BOOL hormigon(uint16_t ind, double *fck, double *Ec)
{
    // On failure the outputs are left untouched, so a caller that needs a value must set it
    // itself.
    if (ind >= DatMater.numHorms || DatMater.hormigon == NULL) return FALSO;
    *fck = DatMater.hormigon[ind].fck;
    *Ec = DatMater.hormigon[ind].Ec;
    return CIERTO;
}

static const char *lee(lector_t &l, struct opciones *o)
{
    // Reads are not checked one by one. A field skipped for an older version keeps the 0 that the
    // record was allocated with, unless a branch below gives it a value.
    const uint16_t v = l.u16();
    o->ajuste[0] = l.u16();
    o->ajuste[1] = l.u16();
    for (double *x : {&o->DiamMaxVib, &o->recLat, &o->recSup, &o->recInf, &o->recLat_cim, &o->recSup_cim,
                      &o->recInf_cim})
        *x = l.real();
    if (v >= 4)
        for (double *x : {&o->recMecSup, &o->recMecInf, &o->recMecSup_cim, &o->recMecInf_cim}) *x = l.real();
    o->sepHorMin = l.real();
    o->sepVerMin = l.real();
    o->LongMaxBarras = l.real();
    o->acciones_dinamicas = l.booleano();
    o->indHormigon = l.u16();
    if (v >= 4) {
        o->fck = l.real();
        o->Ec = l.real();
    }
    o->indHormigon_cim = l.u16();
    if (v >= 4) {
        o->fck_cim = l.real();
        o->Ec_cim = l.real();
    }
    if (v >= 2) o->crit_numeracion_vigas = l.u16();
    if (v >= 3) {
        o->dist_grampos = l.real();
        o->dist_grampos_cim = l.real();
    } else {
        // Derived from the covers, which have to be read by this point; covers of 0.03 m above and
        // below give 0.06 m.
        o->dist_grampos = o->recSup + o->recInf;
        o->dist_grampos_cim = o->recSup_cim + o->recInf_cim;
    }
    if (v >= 4) {
        for (double *x : {&o->CoefFluePP, &o->CoefFlueSCU, &o->secEqCelosia, &o->constructor[0], &o->constructor[1]})
            *x = l.real();
    } else {
        o->CoefFluePP = VIG_COEF_FLUE_PP;
        o->CoefFlueSCU = VIG_COEF_FLUE_SCU;
    }
    if (v >= 5) o->modo_union_barras = l.u16();
    if (v >= 6) {
        o->ultimos[0] = l.real();
        o->ultimos[1] = l.real();
    } else {
        o->ultimos[0] = 0.05;
        o->ultimos[1] = 0.2;
    }
    // Has to come before the checks below: after a short read the remaining fields are 0, and they
    // would be reported as a wrong concrete or range instead of missing data.
    if (l.error != NULL) return l.error;
    // Older streams carry only the concrete indices, so the strengths are looked up in the
    // materials, which must be loaded before such a record is read.
    if (v < 4 && (!hormigon(o->indHormigon, &o->fck, &o->Ec) || !hormigon(o->indHormigon_cim, &o->fck_cim, &o->Ec_cim)))
        return "hormig\xa2n desconocido";
    // Zero is allowed, which the mechanical covers of older records rely on.
    for (double x : {o->DiamMaxVib, o->recLat, o->recSup, o->recInf, o->recLat_cim, o->recSup_cim, o->recInf_cim,
                     o->recMecSup, o->recMecInf, o->recMecSup_cim, o->recMecInf_cim, o->sepHorMin, o->sepVerMin})
        if (!en(x, 0.0, 10.0)) return "recubrimiento o separaci\xa2n fuera de rango";
    // Written as a negated condition so that a NaN is refused as well; unlike the covers, 0 is not
    // accepted here.
    if (!(o->LongMaxBarras > 0.0 && o->LongMaxBarras < 100.0)) return "longitud m\xa0xima de barra fuera de rango";
    if (!en(o->CoefFluePP, 0.0, 5.0) || !en(o->CoefFlueSCU, 0.0, 5.0)) return "coeficientes de fluencia fuera de rango";
    // The notice comes after the last check, so a refused old record gives only the refusal
    // report.
    if (v < 4) {
        const char *t = msg_texto(VIG_CATALOGO, VIG_TEXTO_VERSION_ANTIGUA);
        if (t == NULL || *t == '\0') t = "Opciones de vigas de una versi\xa2n antigua del programa";
        aviso_interno("%s", FALSO, t);
    }
    return NULL;
}

struct opciones *vig_lee_datos_opciones(struct idx_datos_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return NULL;
    struct opciones *o = (struct opciones *)mem_calloc(1, sizeof *o);
    // The cursor is a copy: d keeps its offset and access type when the record is refused.
    lector_t l = {d->datos, d->ocupado, (uint32_t)d->offset, NULL};
    // Tested before any read, because the cursor's bounds check relies on starting at or before
    // the end.
    if (d->datos == NULL || d->offset < 0 || (uint32_t)d->offset > d->ocupado) l.error = "sin datos";
    const char *e = l.error != NULL ? l.error : lee(l, o);
    if (e != NULL) {
        rehusa(e);
        mem_free(o);
        return NULL;
    }
    d->offset = (int32_t)l.pos;
    d->tipo_acceso = IDX_ACC_LECT;
    return o;
}

struct opciones *vig_opciones_defecto(uint16_t indHormigon, uint16_t indHormigon_cim)
{
    // Fields not set below stay 0, among them the four mechanical covers, ajuste, secEqCelosia and
    // constructor.
    struct opciones *o = (struct opciones *)mem_calloc(1, sizeof *o);
    o->recLat = o->recSup = o->recInf = o->recLat_cim = o->recSup_cim = o->recInf_cim = VIG_RECUBRIMIENTO_DEFECTO;
    o->sepHorMin = o->sepVerMin = 0.02;
    o->LongMaxBarras = 12.0;
    o->DiamMaxVib = 0.05;
    o->indHormigon = indHormigon;
    o->indHormigon_cim = indHormigon_cim;
    // The lookup writes nothing when it fails, so both values are set to 0 explicitly, and each
    // concrete is handled separately.
    if (!hormigon(indHormigon, &o->fck, &o->Ec)) o->fck = o->Ec = 0.0;
    if (!hormigon(indHormigon_cim, &o->fck_cim, &o->Ec_cim)) o->fck_cim = o->Ec_cim = 0.0;
    // Follows the same rule as for records without these fields, so it must come after the covers
    // are set.
    o->dist_grampos = o->recSup + o->recInf;
    o->dist_grampos_cim = o->recSup_cim + o->recInf_cim;
    o->CoefFluePP = VIG_COEF_FLUE_PP;
    o->CoefFlueSCU = VIG_COEF_FLUE_SCU;
    o->modo_union_barras = 1;
    o->ultimos[0] = 0.05;
    o->ultimos[1] = 0.2;
    return o;
}

void vig_libera_datos_opciones(struct opciones *o)
{
    ASERTO_PUNTERO(o);
    // The record holds all its fields by value, so a single release is enough.
    if (o != NULL) mem_free(o);
}
