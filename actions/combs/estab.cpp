// estab.cpp - the global-stability record, its block of the job file and
// the solver's ESTABGLB.DAT (see estab.h).
#define MODULO_FUENTE "estab (COMBS)"
#include "estab.h"

#include <cstring>
#include <string>
#include <vector>

#include "leecalc.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"

// Keeps the record of hypotheses, modes and factors used for global stability, with its optional
// results, and moves it between memory, the job file and ESTABGLB.DAT. Both readers gather and
// check the data in vectors first, and then construye copies them into a record that estab_libera
// frees. The two formats share one order: gravitational hypotheses, modes, wind hypotheses with
// factors, dynamic factors, and then the results by rows. The counts in the record are the only
// sizes of its arrays, so both must change together.
#define VERSION_MINIMA_ESTAB 3
#define VERSION_ESTAB_MODOS 12        // M, Y and the dynamic factors
#define VERSION_ESTAB_NUM_MODOS 22    // the mode numbers themselves

// An empty vector is NULL, never a block of zero elements. estab_libera asserts this pairing of
// pointer and count.
template <typename T> static T *nuevo_vector(uint32_t n)
{
    return n > 0 ? (T *)mem_calloc(n, sizeof(T)) : NULL;
}

// Takes the pointer by reference so that the owner's field becomes NULL and a second call does
// nothing.
template <typename T> static void libera_vector(T *&p)
{
    if (p != NULL) mem_free(p);
    p = NULL;
}

// The record has to start cleared: NULL arrays with zero counts are the valid empty state that the
// adding functions extend.
estab_global_t *estab_crea(void)
{
    return (estab_global_t *)mem_calloc(1, sizeof(estab_global_t));
}

// Needs numHipotesisGravitatoria to be the count with which the results were created, since it
// walks the inner arrays with it. A record without results passes through, because its pointers
// are NULL.
static void libera_resultados(estab_global_t *e)
{
    if (e->relacionMomentos.gravitatoria != NULL) {
        for (uint16_t g = 0; g < e->numHipotesisGravitatoria; g++) {
            libera_vector(e->relacionMomentos.gravitatoria[g].viento);
            libera_vector(e->relacionMomentos.gravitatoria[g].modoAmpl);
        }
        libera_vector(e->relacionMomentos.gravitatoria);
    }
    libera_vector(e->momentos.viento);
    libera_vector(e->momentos.modoAmpl);
}

void estab_libera(estab_global_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    // Each array must exist exactly when its count is positive; a mismatch means that someone
    // changed one without the other.
    ASERTO((e->hipGravitatoria != NULL) == (e->numHipotesisGravitatoria > 0));
    ASERTO((e->hipViento != NULL) == (e->numHipotesisViento > 0));
    ASERTO((e->modo != NULL) == (e->numModosAmplificar > 0));
    ASERTO((e->factorDesplazamientosDinamicas != NULL) == (e->numHipotesisDinamicas > 0));
    libera_resultados(e);
    libera_vector(e->hipGravitatoria);
    libera_vector(e->hipViento);
    libera_vector(e->modo);
    libera_vector(e->factorDesplazamientosViento);
    libera_vector(e->factorDesplazamientosDinamicas);
    mem_free(e);
}

// The number of modes need not be looked at: both readers demand modes and dynamic hypotheses
// together or neither. Gravitational hypotheses alone amplify nothing.
BOOL estab_hay_ampliacion(const estab_global_t *e)
{
    return e != NULL && (e->numHipotesisViento > 0 || e->numHipotesisDinamicas > 0) ? CIERTO : FALSO;
}

// Compares hypotheses and factors only; modes and results do not count. The order matters, so {1,
// 2} and {2, 1} differ, and factors must match exactly. Two NULL records are equal.
BOOL estab_iguales(const estab_global_t *a, const estab_global_t *b)
{
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    if (a->numHipotesisGravitatoria != b->numHipotesisGravitatoria || a->numHipotesisViento != b->numHipotesisViento ||
        a->numHipotesisDinamicas != b->numHipotesisDinamicas)
        return FALSO;
    for (uint16_t i = 0; i < a->numHipotesisGravitatoria; i++)
        if (a->hipGravitatoria[i] != b->hipGravitatoria[i]) return FALSO;
    for (uint16_t i = 0; i < a->numHipotesisViento; i++)
        if (a->hipViento[i] != b->hipViento[i] || a->factorDesplazamientosViento[i] != b->factorDesplazamientosViento[i])
            return FALSO;
    for (uint16_t i = 0; i < a->numHipotesisDinamicas; i++)
        if (a->factorDesplazamientosDinamicas[i] != b->factorDesplazamientosDinamicas[i]) return FALSO;
    return CIERTO;
}

// For a record still without results, because the ratio arrays are sized and later freed by this
// count. The first call grows the array from NULL.
void estab_anyade_gravitatoria(estab_global_t *e, uint16_t hipFront)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    e->hipGravitatoria =
        (uint16_t *)mem_realloc(e->hipGravitatoria, (e->numHipotesisGravitatoria + 1u) * sizeof(uint16_t));
    e->hipGravitatoria[e->numHipotesisGravitatoria++] = hipFront;
}

// The factor must be positive, as estab_lee refuses any other when the block is read back. Like
// the gravitational ones, wind hypotheses are added before there are results, whose arrays have
// one element for each.
void estab_anyade_viento(estab_global_t *e, uint16_t hipFront, double factor)
{
    ASERTO_PUNTERO(e);
    ASERTO(factor > 0.);
    if (e == NULL) return;
    const uint32_t n = e->numHipotesisViento + 1u;
    e->hipViento = (uint16_t *)mem_realloc(e->hipViento, n * sizeof(uint16_t));
    e->factorDesplazamientosViento = (double *)mem_realloc(e->factorDesplazamientosViento, n * sizeof(double));
    e->hipViento[n - 1] = hipFront;
    e->factorDesplazamientosViento[n - 1] = factor;
    // The count goes up last, once both parallel arrays have their new element.
    e->numHipotesisViento = (uint16_t)n;
}

// One pair of result arrays a gravitational hypothesis, and the moments.
static void crea_resultados(estab_global_t *e)
{
    // Expects a record without results, since the old pointers are overwritten and not freed. With
    // G = 2, H = 3 and M = 1 there are two pairs of 3 and 1 ratios plus 3 and 1 moments, 12
    // doubles in all.
    const uint16_t G = e->numHipotesisGravitatoria, H = e->numHipotesisViento, M = e->numModosAmplificar;
    e->relacionMomentos.gravitatoria = nuevo_vector<estab_relacion_t>(G);
    for (uint16_t g = 0; g < G; g++) {
        e->relacionMomentos.gravitatoria[g].viento = nuevo_vector<double>(H);
        e->relacionMomentos.gravitatoria[g].modoAmpl = nuevo_vector<double>(M);
    }
    e->momentos.viento = nuevo_vector<double>(H);
    e->momentos.modoAmpl = nuevo_vector<double>(M);
}

// A new record of the given hypotheses, modes and factors, without results.
static estab_global_t *construye(const std::vector<uint16_t> &grav, const std::vector<uint16_t> &modos,
                                 const std::vector<uint16_t> &hv, const std::vector<double> &fv,
                                 const std::vector<double> &fd)
{
    // hv and fv must have the same length: the factor array is allocated by the size of hv and
    // filled by that of fv.
    estab_global_t *e = estab_crea();
    e->numHipotesisGravitatoria = (uint16_t)grav.size();
    e->numModosAmplificar = (uint16_t)modos.size();
    e->numHipotesisViento = (uint16_t)hv.size();
    e->numHipotesisDinamicas = (uint16_t)fd.size();
    e->hipGravitatoria = nuevo_vector<uint16_t>((uint32_t)grav.size());
    e->hipViento = nuevo_vector<uint16_t>((uint32_t)hv.size());
    e->modo = nuevo_vector<uint16_t>((uint32_t)modos.size());
    e->factorDesplazamientosViento = nuevo_vector<double>((uint32_t)hv.size());
    e->factorDesplazamientosDinamicas = nuevo_vector<double>((uint32_t)fd.size());
    // An empty vector has a NULL destination here, so memcpy is skipped and not called with a
    // length of 0.
    if (!grav.empty()) memcpy(e->hipGravitatoria, grav.data(), grav.size() * sizeof(uint16_t));
    if (!hv.empty()) memcpy(e->hipViento, hv.data(), hv.size() * sizeof(uint16_t));
    if (!fv.empty()) memcpy(e->factorDesplazamientosViento, fv.data(), fv.size() * sizeof(double));
    if (!modos.empty()) memcpy(e->modo, modos.data(), modos.size() * sizeof(uint16_t));
    if (!fd.empty()) memcpy(e->factorDesplazamientosDinamicas, fd.data(), fd.size() * sizeof(double));
    return e;
}

/* ---------------------------------------------------------------- the job file */

estab_global_t *estab_lee(uint16_t numModos, FILE *f, const uint16_t *version)
{
    lecalc_bloque_t b = {f, "estab_global"};
    // Its own version word since 55; before, the calculation data's.
    uint16_t v = version == NULL || *version >= VERSION_ACTUAL_ESTAB ? bin_lee_ushort(f) : *version;
    // A version above the current one has a layout unknown to this reader, and one below 3 is not
    // supported.
    if (v > VERSION_ACTUAL_ESTAB) lecalc_rechaza(&b, "version %u", v);
    if (v < VERSION_MINIMA_ESTAB) lecalc_rechaza(&b, "version %u", v);

    const uint16_t G = bin_lee_ushort(f);
    // The size is asked for before the vector is allocated, so that a corrupt count is caught
    // first. The same is done below for the other counts, except M, which numModos bounds.
    lecalc_exige(&b, 2ull * G);
    std::vector<uint16_t> grav(G);
    for (uint16_t &g : grav) g = bin_lee_ushort(f);
    // Blocks older than version 12 have no modes, and no word is read for them; reading one would
    // shift everything that follows.
    uint16_t M = v >= VERSION_ESTAB_MODOS ? bin_lee_ushort(f) : 0;
    if (M > numModos) lecalc_rechaza(&b, "%u modos de %u", M, numModos);
    std::vector<uint16_t> modos(M);
    for (uint16_t i = 0; i < M; i++) {
        // Between versions 12 and 21 only the count was stored, and the modes are the first M: M =
        // 3 gives 0, 1 and 2.
        modos[i] = v >= VERSION_ESTAB_NUM_MODOS ? bin_lee_ushort(f) : i;
        if (modos[i] >= numModos) lecalc_rechaza(&b, "modo %u", modos[i]);
    }
    const uint16_t H = bin_lee_ushort(f);
    // Each wind hypothesis takes 10 bytes, 2 for the index and 8 for the factor.
    lecalc_exige(&b, 10ull * H);
    std::vector<uint16_t> hv(H);
    std::vector<double> fv(H);
    for (uint16_t i = 0; i < H; i++) {
        hv[i] = bin_lee_ushort(f);
        fv[i] = bin_lee_double(f);
        // Written as a negation so that a NaN, which fails every comparison, is refused too.
        if (!(fv[i] > 0.)) lecalc_rechaza(&b, "factor de desplazamientos");
    }
    const uint16_t Y = v >= VERSION_ESTAB_MODOS ? bin_lee_ushort(f) : 0;
    lecalc_exige(&b, 8ull * Y);
    // Modes are amplified for dynamic hypotheses, so one without the other is refused. In blocks
    // older than version 12 both are 0 and pass.
    if ((M > 0) != (Y > 0)) lecalc_rechaza(&b, "%u modos y %u hipotesis dinamicas", M, Y);
    std::vector<double> fd(Y);
    for (double &x : fd) {
        x = bin_lee_double(f);
        if (!(x > 0.)) lecalc_rechaza(&b, "factor de desplazamientos");
    }
    // Distinct indices; horizontal ones never gravitational.
    for (uint16_t i = 0; i < G; i++)
        for (uint16_t j = 0; j < i; j++)
            if (grav[i] == grav[j]) lecalc_rechaza(&b, "hipotesis %u repetida", grav[i]);
    // A wind hypothesis is compared with the earlier wind ones and with all the gravitational
    // ones.
    for (uint16_t i = 0; i < H; i++) {
        for (uint16_t j = 0; j < i; j++)
            if (hv[i] == hv[j]) lecalc_rechaza(&b, "hipotesis %u repetida", hv[i]);
        for (uint16_t g : grav)
            if (hv[i] == g) lecalc_rechaza(&b, "hipotesis %u repetida", hv[i]);
    }
    const BOOL resultados = bin_lee_bool(f);
    // Each wind hypothesis or mode has one moment and G ratios: H = 2, M = 3 and G = 2 need 8 x 5
    // x 3 = 120 bytes. The 64-bit product matters, because the largest counts exceed 32 bits.
    if (resultados) lecalc_exige(&b, 8ull * (uint64_t)(H + M) * (1ull + G));

    estab_global_t *e = construye(grav, modos, hv, fv, fd);
    e->hay_resultados = resultados ? CIERTO : FALSO;
    // Without results the arrays stay NULL, unlike in estab_lee_fichero, which creates them in
    // both cases.
    if (resultados) {
        crea_resultados(e);
        // The file goes by horizontal hypothesis, a moment and then its G ratios, while memory
        // goes by gravitational hypothesis; hence the index g is outside and i inside.
        for (uint16_t i = 0; i < H; i++) {
            e->momentos.viento[i] = bin_lee_double(f);
            for (uint16_t g = 0; g < G; g++) e->relacionMomentos.gravitatoria[g].viento[i] = bin_lee_double(f);
        }
        for (uint16_t i = 0; i < M; i++) {
            e->momentos.modoAmpl[i] = bin_lee_double(f);
            for (uint16_t g = 0; g < G; g++) e->relacionMomentos.gravitatoria[g].modoAmpl[i] = bin_lee_double(f);
        }
    }
    return e;
}

// Writes the current layout only, with its own version word first. The order and widths must match
// what estab_lee reads, so a change here needs a new version and a branch there.
void estab_graba(const estab_global_t *e, FILE *f)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    const uint16_t G = e->numHipotesisGravitatoria, H = e->numHipotesisViento, M = e->numModosAmplificar,
                   Y = e->numHipotesisDinamicas;
    bin_graba_ushort(VERSION_ACTUAL_ESTAB, f);
    bin_graba_ushort(G, f);
    for (uint16_t i = 0; i < G; i++) bin_graba_ushort(e->hipGravitatoria[i], f);
    bin_graba_ushort(M, f);
    for (uint16_t i = 0; i < M; i++) bin_graba_ushort(e->modo[i], f);
    bin_graba_ushort(H, f);
    for (uint16_t i = 0; i < H; i++) {
        bin_graba_ushort(e->hipViento[i], f);
        bin_graba_double(e->factorDesplazamientosViento[i], f);
    }
    bin_graba_ushort(Y, f);
    for (uint16_t i = 0; i < Y; i++) bin_graba_double(e->factorDesplazamientosDinamicas[i], f);
    // Results are declared only if their arrays exist. With G = 0 the ratio array is NULL, so the
    // block is written as having no results even if the flag is set.
    const bool con = e->hay_resultados && e->relacionMomentos.gravitatoria != NULL;
    bin_graba_bool(con ? CIERTO : FALSO, f);
    if (!con) return;
    for (uint16_t i = 0; i < H; i++) {
        bin_graba_double(e->momentos.viento[i], f);
        for (uint16_t g = 0; g < G; g++) bin_graba_double(e->relacionMomentos.gravitatoria[g].viento[i], f);
    }
    for (uint16_t i = 0; i < M; i++) {
        bin_graba_double(e->momentos.modoAmpl[i], f);
        for (uint16_t g = 0; g < G; g++) bin_graba_double(e->relacionMomentos.gravitatoria[g].modoAmpl[i], f);
    }
}

/* ---------------------------------------------------------------- ESTABGLB.DAT */

estab_global_t *estab_lee_fichero(uint16_t numHipotesisFront, uint16_t numModosFront)
{
    lecalc_texto_t t;
    if (!lecalc_abre_texto(&t, ESTAB_FICHERO)) return NULL;
    uint16_t G = 0, M = 0, H = 0, Y = 0;
    std::vector<uint16_t> grav, modos, hv;
    std::vector<double> fv, fd, mv, mm;
    std::vector<std::vector<double>> rv, rm;
    bool con = false;
    // ok chains the whole reading: after the first failure the && operators and loop conditions
    // skip the remaining reads. Unlike the job file, this one must have at least one gravitational
    // hypothesis.
    bool ok = lecalc_ushort(&t, &G) && lecalc_exige_texto(&t, G > 0, "G > 0") && lecalc_fin_linea(&t);
    for (uint16_t i = 0; ok && i < G; i++) {
        uint16_t h = 0;
        ok = lecalc_ushort(&t, &h) && lecalc_exige_texto(&t, h < numHipotesisFront, "indice < numHipotesisFront");
        for (uint16_t g : grav) ok = ok && lecalc_exige_texto(&t, g != h, "indices distintos");
        // Stored even when the check has just failed; that does no harm, since the vectors are
        // then discarded.
        grav.push_back(h);
    }
    // The indices share one line, which ends here, and the count of modes begins the next one
    // together with its modes.
    ok = ok && lecalc_fin_linea(&t) && lecalc_ushort(&t, &M);
    for (uint16_t i = 0; ok && i < M; i++) {
        uint16_t m = 0;
        ok = lecalc_ushort(&t, &m) && lecalc_exige_texto(&t, m < numModosFront, "modo < numModos");
        modos.push_back(m);
    }
    ok = ok && lecalc_fin_linea(&t) && lecalc_ushort(&t, &H) && lecalc_fin_linea(&t);
    for (uint16_t i = 0; ok && i < H; i++) {
        uint16_t h = 0;
        double x = 0;
        ok = lecalc_ushort(&t, &h) && lecalc_double(&t, &x) &&
             lecalc_exige_texto(&t, h < numHipotesisFront, "indice < numHipotesisFront") &&
             lecalc_exige_texto(&t, x > 0., "factor > 0");
        for (uint16_t g : grav) ok = ok && lecalc_exige_texto(&t, g != h, "indices distintos");
        for (uint16_t g : hv) ok = ok && lecalc_exige_texto(&t, g != h, "indices distintos");
        ok = ok && lecalc_fin_linea(&t);
        hv.push_back(h);
        fv.push_back(x);
    }
    // Dynamic hypotheses need between 1 and numModosFront modes, and without them M must be 0. At
    // least one wind or dynamic hypothesis is also required, so G = 2 with H = 0 and Y = 0 is
    // refused.
    ok = ok && lecalc_ushort(&t, &Y) &&
         lecalc_exige_texto(&t, Y > 0 ? M > 0 && M <= numModosFront : M == 0, "M y Y") &&
         lecalc_exige_texto(&t, H + Y > 0, "H + Y > 0") && lecalc_fin_linea(&t);
    for (uint16_t i = 0; ok && i < Y; i++) {
        double x = 0;
        ok = lecalc_double(&t, &x) && lecalc_exige_texto(&t, x > 0., "factor > 0") && lecalc_fin_linea(&t);
        fd.push_back(x);
    }
    ok = ok && lecalc_palabra_bool(&t, "con_resultados", "sin_resultados", &con) && lecalc_fin_linea(&t);
    // Wind rows and mode rows have the same form, a moment and G ratios, so one loop reads both: k
    // = 0 fills mv and rv with H rows, k = 1 fills mm and rm with M rows.
    const uint16_t filas[2] = {H, M};
    std::vector<double> *momentos[2] = {&mv, &mm};
    std::vector<std::vector<double>> *ratios[2] = {&rv, &rm};
    for (int k = 0; ok && con && k < 2; k++)
        for (uint16_t i = 0; ok && i < filas[k]; i++) {
            double x = 0;
            ok = lecalc_double(&t, &x);
            momentos[k]->push_back(x);
            std::vector<double> r(G);
            for (uint16_t g = 0; ok && g < G; g++)
                ok = lecalc_double(&t, &r[g]) && lecalc_exige_texto(&t, r[g] >= 0., "relacion >= 0");
            ratios[k]->push_back(r);
            ok = ok && lecalc_fin_linea(&t);
        }
    // Closed before looking at ok, so that a failed reading also releases the file.
    lecalc_cierra_texto(&t);
    if (!ok) return NULL;

    estab_global_t *e = construye(grav, modos, hv, fv, fd);
    // The arrays are created even without results, so hay_resultados, and not the pointers, tells
    // whether their values mean anything.
    crea_resultados(e);
    e->hay_resultados = con ? CIERTO : FALSO;
    if (con) {
        for (uint16_t i = 0; i < H; i++) {
            e->momentos.viento[i] = mv[i];
            // rv and rm are held by rows as read, and are transposed here into the record's order.
            for (uint16_t g = 0; g < G; g++) e->relacionMomentos.gravitatoria[g].viento[i] = rv[i][g];
        }
        for (uint16_t i = 0; i < M; i++) {
            e->momentos.modoAmpl[i] = mm[i];
            for (uint16_t g = 0; g < G; g++) e->relacionMomentos.gravitatoria[g].modoAmpl[i] = rm[i][g];
        }
    }
    return e;
}
