// kondra.cpp - the envelope of one force point (see kondra.h).
#define MODULO_FUENTE "kondra (KONDRA)"

#include "kondra.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "array.h"
#include "velkbin.h"
#include "pilares.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "obcmbtab.h"
#include "pilpesim.h"
#include "veassert.h"

// The worst-force selector of each record obcmb_esf6_combinacion gives for a
// combination with dynamic hypotheses, in its order.
static const int s_selector_de_fila[6] = {1, 4, 5, 2, 3, 6};

// With the row order in s_selector_de_fila, rows 0 to 2 of a combination go to the axial set and
// rows 3 to 5 to the shear set.
static BOOL selector_axil(int selector) { return selector == 1 || selector == 4 || selector == 5; }

// Components 4 and 5 lose their sign, so -30 and 30 give the same point, while component 0 keeps
// its sign as z.
static void punto_axil(array_t *a, const double f[6]) { arr_AnyadirPunto3D(a, fabs(f[4]), fabs(f[5]), f[0]); }
// Here all three components are taken in absolute value. kondra_envolvente_punto builds its points
// with the same component order, so a change to either mapping has to be made in both places.
static void punto_cortante(array_t *a, const double f[6]) { arr_AnyadirPunto3D(a, fabs(f[1]), fabs(f[3]), fabs(f[2])); }

// The points of every combination handed to axil(f) and cortante(f), each
// combined record by its selector; FALSO after the warning on a
// combination the routine refuses.
template <class A, class C>
static BOOL combina_puntos(const double *esfuerzos6, const datosCalc_t *datosCalc, const datsismo_t *sismo,
                           const CoefsComb *coefs, A axil, C cortante)
{
    for (uint16_t c = 0; c < coefs->numero; c++) {
        double r[6][6];
        const uint16_t n = obcmb_esf6_combinacion(r, NULL, datosCalc, sismo, coefs, c, esfuerzos6);
        // A combination that gives a single record has no selector, so that record counts in both
        // sets.
        if (n == 1) {
            axil(r[0]);
            cortante(r[0]);
        } else if (n == 6) {
            for (int k = 0; k < 6; k++) {
                if (selector_axil(s_selector_de_fila[k])) axil(r[k]);
                else cortante(r[k]);
            }
        } else {
            // Any count other than 1 or 6 stops the walk. The points of the earlier combinations
            // have already been handed over by then.
            aviso_interno("La combinaci\xa2n %u no da esfuerzos combinados", FALSO, (unsigned)c + 1);
            return FALSO;
        }
    }
    return CIERTO;
}

// Only appends points to the caller's arrays; ordering them and feeding the envelopes is left to
// kondra_anyade_puntos.
BOOL kondra_puntos_combinados(const double *esfuerzos6, const datosCalc_t *datosCalc, const datsismo_t *sismo,
                              const CoefsComb *coefs, array_t *axil, array_t *cortante)
{
    ASERTO_PUNTERO(esfuerzos6);
    ASERTO_PUNTERO(coefs);
    ASERTO_PUNTERO(axil);
    ASERTO_PUNTERO(cortante);
    if (esfuerzos6 == NULL || coefs == NULL || axil == NULL || cortante == NULL) return FALSO;
    return combina_puntos(esfuerzos6, datosCalc, sismo, coefs, [&](const double *f) { punto_axil(axil, f); },
                          [&](const double *f) { punto_cortante(cortante, f); });
}

// Larger z first, then larger x, then larger y.
static int compara(double x1, double y1, double z1, double x2, double y2, double z2)
{
    // A negative answer puts the first point ahead: (3, 1, 10) goes before (9, 9, 8) because z
    // decides first, and x and y only break ties.
    if (z1 != z2) return z1 > z2 ? -1 : 1;
    if (x1 != x2) return x1 > x2 ? -1 : 1;
    if (y1 != y2) return y1 > y2 ? -1 : 1;
    return 0;
}

// Sorts the caller's arrays in place, then feeds each set to its envelope from the largest z down.
// It stops at the first point refused, when the points ahead of it have already been handed over.
BOOL kondra_anyade_puntos(array_t *axil, array_t *cortante, pesimos_t *env_axil, pesimos_t *env_cortante)
{
    ASERTO_PUNTERO(axil);
    ASERTO_PUNTERO(cortante);
    if (axil == NULL || cortante == NULL) return FALSO;
    arr_OrdenarPunto3D(axil, compara);
    arr_OrdenarPunto3D(cortante, compara);
    for (uint32_t i = 0; i < arr_GetNumElementos(axil); i++) {
        double x, y, z;
        arr_GetPunto3D(axil, i, &x, &y, &z);
        if (!pesimos_anyade_punto_axil(&x, &y, &z, env_axil)) return FALSO;
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(cortante); i++) {
        double x, y, z;
        arr_GetPunto3D(cortante, i, &x, &y, &z);
        if (!pesimos_anyade_punto(&x, &y, &z, env_cortante)) return FALSO;
    }
    return CIERTO;
}

// The sets of one point held in plain vectors, not in the suite's arrays:
// the arrays keep a reserve of row blocks shared by the whole process and
// unguarded, and the envelopes of a point run on the column step's worker
// threads.  The same points in the same order as kondra_anyade_puntos
// (points that compare equal are equal in all three values).
typedef std::array<double, 3> punto_t;

static void ordena(std::vector<punto_t> *p)
{
    // a value that is not finite has no order: the set goes as it is, and
    // the envelope refuses that point when it comes
    for (const punto_t &q : *p)
        if (!std::isfinite(q[0]) || !std::isfinite(q[1]) || !std::isfinite(q[2])) return;
    // std::sort requires a consistent strict order. With a NaN, compara would answer 1 whichever
    // way round the two points came, which is why the set is checked first.
    std::sort(p->begin(), p->end(),
              [](const punto_t &a, const punto_t &b) { return compara(a[0], a[1], a[2], b[0], b[1], b[2]) < 0; });
}

// Collects every combined point before touching an envelope, so a refused combination leaves both
// envelopes as they were. Called once for each point of a stretch, it keeps adding to the same two
// envelopes.
BOOL kondra_envolvente_punto(const double *esfuerzos6, const datosCalc_t *datosCalc, const datsismo_t *sismo,
                             const CoefsComb *coefs, pesimos_t *env_axil, pesimos_t *env_cortante)
{
    ASERTO_PUNTERO(esfuerzos6);
    ASERTO_PUNTERO(coefs);
    if (esfuerzos6 == NULL || coefs == NULL) return FALSO;
    std::vector<punto_t> axil, cortante;
    if (!combina_puntos(
            esfuerzos6, datosCalc, sismo, coefs,
            [&](const double *f) { axil.push_back({fabs(f[4]), fabs(f[5]), f[0]}); },
            [&](const double *f) { cortante.push_back({fabs(f[1]), fabs(f[3]), fabs(f[2])}); }))
        return FALSO;
    ordena(&axil);
    ordena(&cortante);
    for (punto_t &q : axil)
        if (!pesimos_anyade_punto_axil(&q[0], &q[1], &q[2], env_axil)) return FALSO;
    for (punto_t &q : cortante)
        if (!pesimos_anyade_punto(&q[0], &q[1], &q[2], env_cortante)) return FALSO;
    return CIERTO;
}

// Turns the two nodes' values into three displacements for each hypothesis, lets the combinations
// give the minimum and maximum of each, and keeps one signed extreme apiece. Both p and a hold
// three values a hypothesis.
BOOL kondra_extremos_desplazamiento(const double *p, const double *a, double X, double Y, double x0, double y0,
                                    double ductilidad, const datosCalc_t *datosCalc, const datsismo_t *sismo,
                                    const CoefsComb *coefs, double extremos[3])
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(datosCalc);
    if (p == NULL || a == NULL || datosCalc == NULL) return FALSO;
    const uint16_t numHip = obcmb_numHipFrontTotal(datosCalc), F = datosCalc->numHipotesisFrontEstaticas;
    std::vector<double> u((size_t)numHip * 3);
    for (uint16_t h = 0; h < numHip; h++) {
        const double *ph = p + 3 * (size_t)h, *ah = a + 3 * (size_t)h;
        // Hypotheses from F on are the ones after the static ones, and only those are multiplied
        // by the ductility.
        const double f = h >= F ? ductilidad : 1.;
        // The diaphragm moves as a rigid body, so its rotation adds to its translations in
        // proportion to the distance from the origin. With p = (2, 1, 0.01) at X = 300, Y = 200,
        // the results are 2 - 2 = 0 and 1 + 3 = 4.
        u[3 * (size_t)h] = f * (ph[0] - ph[2] * Y);
        u[3 * (size_t)h + 1] = f * (ph[1] + ph[2] * X);
        u[3 * (size_t)h + 2] = f * (ah[0] + (Y - y0) * ah[1] - (X - x0) * ah[2]);
    }
    for (uint16_t k = 0; k < 3; k++) {
        double mn = 0., mx = 0.;
        if (!obcmb_min_max_esfuerzo(datosCalc, sismo, 3, u.data(), coefs, k, &mn, &mx)) {
            aviso_interno("Las combinaciones de desplazamientos no dan valor", FALSO);
            return FALSO;
        }
        // Keeps the value of larger magnitude with its sign: -7 and 5 give -7, and a tie gives the
        // maximum.
        extremos[k] = fabs(mx) >= fabs(mn) ? mx : mn;
    }
    return CIERTO;
}

// ---- the envelopes of a stretch

// The current EPP position, refused past what a 32-bit position holds.
static BOOL posicion_epp(FILE *epp, const char *nombre, uint16_t nivel, uint16_t num_tramo, int32_t *pos)
{
    // A failed ftell answers -1 and is refused with the same warning. When the stream is a
    // worker's memory block, the position is relative to that block and coloca_bloque shifts it
    // later.
    const long p = ftell(epp);
    if (p < 0 || p > INT32_MAX) {
        aviso_interno("%s, nivel %u, tramo %u: el fichero de envolventes pasa de 2 GiB", FALSO, nombre,
                      (unsigned)nivel, (unsigned)num_tramo);
        return FALSO;
    }
    *pos = (int32_t)p;
    return CIERTO;
}

// Reads the stretch's points in order and feeds them all to one pair of envelopes. The axial
// envelope saved after the first point therefore covers that point alone, while the pair saved
// after the last covers the whole stretch.
BOOL kondra_envolventes_tramo(const kondra_pasada_t *pasada, const char *nombre, uint16_t nivel, uint16_t num_tramo,
                              calc_tramo_t *tramo, int32_t *arranque)
{
    ASERTO_PUNTERO(pasada);
    ASERTO_PUNTERO(tramo);
    if (pasada == NULL || tramo == NULL) return FALSO;
    // The first and the last point have different roles, so a stretch needs at least two.
    if (tramo->numPuntosEsf < 2) {
        aviso_interno("%s, nivel %u, tramo %u: %u puntos de esfuerzos (al menos 2)", FALSO, nombre, (unsigned)nivel,
                      (unsigned)num_tramo, (unsigned)tramo->numPuntosEsf);
        return FALSO;
    }
    pesimos_t axil, cortante;
    pesimos_crea(&axil);
    pesimos_crea(&cortante);
    BOOL bien = CIERTO;
    for (uint16_t e = 0; e < tramo->numPuntosEsf && bien; e++) {
        if (!fr_lee_valores_punto(pasada->numHip, e, 6, tramo->numPuntosEsf, tramo->posEsfuerzos, pasada->esfuerzos,
                                  pasada->ehp)) {
            aviso_interno("%s, nivel %u, tramo %u, punto %u: sus esfuerzos no est\xa0n en %s", FALSO, nombre,
                          (unsigned)nivel, (unsigned)num_tramo, (unsigned)e + 1,
                          vio_nombre_fichero(pasada->ehp, NULL));
            bien = FALSO;
            // Leaving with break skips the warning at the foot of the loop, which is meant for
            // failures to save.
            break;
        }
        if (!kondra_envolvente_punto(pasada->esfuerzos, pasada->datosCalc, pasada->sismo, pasada->hormigon, &axil,
                                     &cortante)) {
            aviso_interno("%s, nivel %u, tramo %u, punto %u: la envolvente no admite sus esfuerzos", FALSO, nombre,
                          (unsigned)nivel, (unsigned)num_tramo, (unsigned)e + 1);
            bien = FALSO;
            break;
        }
        // Only the stretch that opens the column gets a pointer here; the others pass NULL and
        // save nothing at their first point.
        if (e == 0 && arranque != NULL) {
            bien = posicion_epp(pasada->epp, nombre, nivel, num_tramo, arranque) &&
                   pesimos_graba(&axil, pasada->epp, 1);
        }
        if (bien && e == tramo->numPuntosEsf - 1) {
            // The position is taken before the axial envelope is written, and the shear envelope
            // follows directly after it, so one position serves both.
            bien = posicion_epp(pasada->epp, nombre, nivel, num_tramo, &tramo->posEnvolventes) &&
                   pesimos_graba(&axil, pasada->epp, 1) && pesimos_graba(&cortante, pasada->epp, 0);
        }
        if (!bien)
            aviso_interno("%s, nivel %u, tramo %u, punto %u: la envolvente no se pudo grabar", FALSO, nombre,
                          (unsigned)nivel, (unsigned)num_tramo, (unsigned)e + 1);
    }
    // Both envelopes are released on success and on failure alike; the early returns above come
    // before they are created.
    pilpesim_libera(&axil);
    pilpesim_libera(&cortante);
    return bien;
}

// ---- a column's block

static void reinicia_calc(calc_pilar_t *calc)
{
    if (calc == NULL) return;
    for (uint16_t k = 0; k < calc->numTramos; k++) calc->tramo[k].posEnvolventes = -1;
}

// Sets every stored position to -1, meaning no envelope, so that a position left from an earlier
// pass is not taken for one of this pass. Columns and floors without calculation data are passed
// over.
void kondra_reinicia_posiciones(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        if (p->calc != NULL) p->calc->posArranques = -1;
        reinicia_calc(p->calc);
        if (p->planta != NULL)
            for (uint16_t j = 0; j < p->numPlantas; j++) reinicia_calc(p->planta[j].calc);
    }
}

// Writes a column's stretches level by level as one continuous block. Level 0 is the column's own
// data and level j is floor j - 1 of the array, so a column of 3 floors goes through levels 0 to
// 3.
BOOL kondra_envolventes_pilar(const kondra_pasada_t *pasada, pilar_t *pilar)
{
    ASERTO_PUNTERO(pasada);
    ASERTO_PUNTERO(pilar);
    if (pasada == NULL || pilar == NULL) return FALSO;
    const char *nombre = pilar->ref != NULL ? pilar->ref : "";
    if (pilar->calc == NULL || (pilar->numPlantas > 0 && pilar->planta == NULL)) {
        aviso_interno("%s: el pilar no tiene los datos de c\xa0lculo", FALSO, nombre);
        return FALSO;
    }
    BOOL con_arranque = FALSO;
    for (uint16_t j = 0; j <= pilar->numPlantas; j++) {
        calc_pilar_t *calc = j == 0 ? pilar->calc : pilar->planta[j - 1].calc;
        if (calc == NULL) {
            aviso_interno("%s, nivel %u: la planta no tiene los datos de c\xa0lculo", FALSO, nombre, (unsigned)j);
            return FALSO;
        }
        for (uint16_t k = 0; k < calc->numTramos; k++) {
            int32_t *arranque = NULL;
            // The start belongs to the first stretch of level 0 or, when that level has none, to
            // the first stretch of level 1. Either way its position is kept in the column's own
            // data.
            if (!con_arranque && k == 0 && j <= 1) {
                arranque = &pilar->calc->posArranques;
                con_arranque = CIERTO;
            }
            if (!kondra_envolventes_tramo(pasada, nombre, j, (uint16_t)(k + 1), &calc->tramo[k], arranque))
                return FALSO;
        }
    }
    // Reached when neither level 0 nor level 1 had a stretch, even if higher levels did and have
    // already been written.
    if (!con_arranque || pilar->calc->posArranques == -1) {
        aviso_interno("%s: el pilar no tiene tramos con los que empezar", FALSO, nombre);
        return FALSO;
    }
    pesimos_fin_pilar(pasada->epp);
    return CIERTO;
}

// ---- a node pair's displacements in DPP

BOOL kondra_desplazamientos_par(FILE *des, uint32_t numVar, uint32_t nudo, uint32_t parte, double X, double Y,
                                double x0, double y0, double ductilidad, const datosCalc_t *datosCalc,
                                const datsismo_t *sismo, const CoefsComb *desplazamientos, FILE *dpp,
                                const char *nombre, uint16_t nivel)
{
    ASERTO_PUNTERO(des);
    ASERTO_PUNTERO(dpp);
    ASERTO_PUNTERO(datosCalc);
    if (des == NULL || dpp == NULL || datosCalc == NULL) return FALSO;
    // Both numbers are 1-based with three variables each; the 64-bit product keeps a huge number
    // from wrapping round and passing the test.
    if (nudo == 0 || 3ull * nudo > numVar || parte == 0 || 3ull * parte > numVar) {
        aviso_interno("%s, nivel %u: nudo %u y diafragma %u fuera de las %u variables del c\xa0lculo", FALSO, nombre,
                      (unsigned)nivel, (unsigned)nudo, (unsigned)parte, (unsigned)numVar);
        return FALSO;
    }
    const uint16_t numHip = obcmb_numHipFrontTotal(datosCalc);
    struct stat st;
    const int64_t necesarios = 8ll * numVar * numHip;
    // The seeks below take 32-bit byte offsets, so the whole matrix must end within that range.
    // Checking the file size here also matters because the reads in the loop are not checked one
    // by one.
    if (necesarios > INT32_MAX || fstat(fileno(des), &st) != 0 || (int64_t)st.st_size < necesarios) {
        aviso_interno("%s, nivel %u: el fichero de desplazamientos %s no tiene %u hip\xa2tesis de %u variables",
                      FALSO, nombre, (unsigned)nivel, vio_nombre_fichero(des, NULL), (unsigned)numHip,
                      (unsigned)numVar);
        return FALSO;
    }
    std::vector<double> p((size_t)numHip * 3), a((size_t)numHip * 3);
    for (uint16_t h = 0; h < numHip; h++) {
        // With 12 variables, hypothesis 2 and diaphragm 3, the offset is 8 * (12 * 2 + 3 * 2) =
        // 240 bytes.
        lc_fseek(des, (int32_t)(8ll * ((int64_t)numVar * h + 3ll * (parte - 1))), SEEK_SET);
        for (int k = 0; k < 3; k++) p[3 * (size_t)h + k] = bin_lee_double(des);
        lc_fseek(des, (int32_t)(8ll * ((int64_t)numVar * h + 3ll * (nudo - 1))), SEEK_SET);
        for (int k = 0; k < 3; k++) a[3 * (size_t)h + k] = bin_lee_double(des);
    }
    double e[3];
    if (!kondra_extremos_desplazamiento(p.data(), a.data(), X, Y, x0, y0, ductilidad, datosCalc, sismo,
                                        desplazamientos, e))
        return FALSO;
    // The three extremes are written only after all of them have been found, so a refused
    // combination adds nothing to the file.
    for (double v : e) bin_graba_double(v, dpp);
    return CIERTO;
}

// ---- every column over the cores

namespace {

// What a worker leaves for the writing thread. The buffer comes from open_memstream and must be
// released with free, and its pointer and size are final only once that stream is closed.
struct columna_t {
    char *bytes = NULL;             // its block, as it would have been written
    size_t tam = 0;
    BOOL bien = FALSO;
    error_retenidos_t *retenidos = NULL;
};

// The column's positions, relative to its block, moved to where the block
// lands; FALSO after the stretch's warning when one passes a 32-bit position.
BOOL coloca_bloque(pilar_t *pilar, int64_t base)
{
    const char *nombre = pilar->ref != NULL ? pilar->ref : "";
    // Picks the stretch that carries the start by the same test as kondra_envolventes_pilar. The
    // two must agree, or the start would stay relative to the block or be moved twice.
    BOOL con_arranque = FALSO;
    for (uint16_t j = 0; j <= pilar->numPlantas; j++) {
        // The data pointers are used unchecked because the caller comes here only for a column
        // whose envelopes succeeded, and that already required them.
        calc_pilar_t *calc = j == 0 ? pilar->calc : pilar->planta[j - 1].calc;
        for (uint16_t k = 0; k < calc->numTramos; k++) {
            int32_t *posiciones[2] = {NULL, &calc->tramo[k].posEnvolventes};
            if (!con_arranque && k == 0 && j <= 1) {
                posiciones[0] = &pilar->calc->posArranques;
                con_arranque = CIERTO;
            }
            for (int32_t *p : posiciones) {
                if (p == NULL || *p < 0) continue;
                // The sum is made in 64 bits, so it can be compared before it is narrowed: a block
                // landing at 1000 moves position 240 to 1240.
                if (base + *p > INT32_MAX) {
                    aviso_interno("%s, nivel %u, tramo %u: el fichero de envolventes pasa de 2 GiB", FALSO, nombre,
                                  (unsigned)j, (unsigned)k + 1);
                    return FALSO;
                }
                *p = (int32_t)(base + *p);
            }
        }
    }
    return CIERTO;
}

}   // namespace

// Workers build each column's block in memory, while the calling thread takes the blocks in column
// order, shows their warnings, shifts their positions and appends them. The file therefore follows
// column order whichever worker finishes first. Without several threads or enough handles, the
// columns are written one after another straight to the file.
BOOL kondra_envolventes_pilares(const kondra_pasada_t *pasada, const char *ruta_ehp, obra_t *obra, unsigned hilos,
                                uint16_t *fallido)
{
    ASERTO_PUNTERO(pasada);
    ASERTO_PUNTERO(obra);
    if (pasada == NULL || obra == NULL) return FALSO;
    const uint16_t n = obra->numPilares;
    if (hilos > n) hilos = n;
    // each worker reads EHP through its own handle, opened here
    std::vector<FILE *> ehp;
    for (unsigned h = 0; h < hilos && hilos > 1 && ruta_ehp != NULL; h++) {
        FILE *f = lc_fopen_si_existe(ruta_ehp, "rb");
        if (f == NULL) break;
        ehp.push_back(f);
    }
    // A single handle that failed to open is enough to fall back to the serial path, after closing
    // those that did open.
    if (hilos <= 1 || ehp.size() < hilos) {
        for (FILE *f : ehp) lc_fclose(f);
        for (uint16_t i = 0; i < n; i++)
            if (!kondra_envolventes_pilar(pasada, &obra->pilar[i])) {
                if (fallido != NULL) *fallido = i;
                return FALSO;
            }
        return CIERTO;
    }
    std::vector<columna_t> col(n);
    for (columna_t &c : col) c.retenidos = error_retenidos_crea();
    // fr_lee_valores_punto fills this buffer for every point, so each worker needs its own, with
    // six values a hypothesis.
    std::vector<std::vector<double>> trabajo(hilos, std::vector<double>((size_t)6 * pasada->numHip));
    std::vector<char> hecho(n, 0);
    // Limits how many finished blocks wait in memory. With 8 workers the window is 32: once 10
    // columns are delivered, index 41 may start and index 42 waits.
    const unsigned ventana = 4 * hilos;   // columns a worker may run ahead of the writing
    unsigned entregados = 0;
    BOOL parar = FALSO;
    std::mutex cerrojo;
    // listo tells the writer that a column is finished; avanza tells the workers that the window
    // has moved or that they must stop. The data behind both conditions is guarded by cerrojo.
    std::condition_variable listo, avanza;
    std::atomic<unsigned> siguiente{0};
    auto trabaja = [&](unsigned h) {
        for (;;) {
            // The atomic step gives each index to one worker only, and in increasing order. The
            // column the writer is waiting for is always inside the window, so the two sides
            // cannot block each other.
            const unsigned i = siguiente.fetch_add(1);
            if (i >= n) break;
            {
                std::unique_lock<std::mutex> g(cerrojo);
                avanza.wait(g, [&] { return parar || i < entregados + ventana; });
                if (parar) break;
            }
            columna_t &c = col[i];
            // From here the thread's warnings go to the column's own store, and the writer shows
            // them when that column's turn comes.
            error_retiene_en_hilo(c.retenidos);
            FILE *m = open_memstream(&c.bytes, &c.tam);
            if (m == NULL) {
                aviso_interno("%s: sin memoria para sus envolventes", FALSO, obra->pilar[i].ref != NULL ? obra->pilar[i].ref : "");
            } else {
                // A private copy of the pass lets the worker put in its own input handle, output
                // stream and work buffer without changing the caller's.
                kondra_pasada_t p = *pasada;
                p.ehp = ehp[h], p.epp = m, p.esfuerzos = trabajo[h].data();
                c.bien = kondra_envolventes_pilar(&p, &obra->pilar[i]);
                // Closing the stream flushes it and settles the buffer and its size, so a failed
                // close counts as a failed column.
                if (fclose(m) != 0) c.bien = FALSO;
            }
            error_retiene_en_hilo(NULL);
            {
                std::lock_guard<std::mutex> g(cerrojo);
                // Set under the lock once the block is complete; the writer reads the column only
                // after seeing it.
                hecho[i] = 1;
            }
            listo.notify_all();
        }
    };
    std::vector<std::thread> ts;
    for (unsigned h = 0; h < hilos; h++) ts.emplace_back(trabaja, h);
    BOOL bien = CIERTO;
    for (uint16_t i = 0; i < n && bien; i++) {
        {
            std::unique_lock<std::mutex> g(cerrojo);
            listo.wait(g, [&] { return hecho[i] != 0; });
        }
        columna_t &c = col[i];
        error_bloquea_mensajes();
        // Shown before the result is looked at, so a failed column's warnings come out too, after
        // those of the columns before it.
        error_muestra_retenidos(c.retenidos);
        error_desbloquea_mensajes();
        const long base = ftell(pasada->epp);
        // The end of the file so far is where this block lands. The order of the tests matters:
        // positions are moved only for a column that succeeded and a base that could be read.
        bien = c.bien && base >= 0 && coloca_bloque(&obra->pilar[i], base);
        if (bien && c.tam > 0) bien = fwrite(c.bytes, 1, c.tam, pasada->epp) == c.tam;
        if (!bien && fallido != NULL) *fallido = i;
        free(c.bytes);
        // Cleared because the final loop frees every column's buffer again, which does nothing on
        // NULL.
        c.bytes = NULL;
        {
            std::lock_guard<std::mutex> g(cerrojo);
            entregados = i + 1u;
            // Makes the workers held at the window leave; one already computing a column finishes
            // it first.
            if (!bien) parar = CIERTO;
        }
        avanza.notify_all();
    }
    // The workers use the column data, the handles and the lock, so all of them must have ended
    // before anything is released.
    for (std::thread &t : ts) t.join();
    for (columna_t &c : col) {
        // Frees the blocks finished ahead of a failure that were never written.
        free(c.bytes);
        error_retenidos_libera(c.retenidos);
    }
    for (FILE *f : ehp) lc_fclose(f);
    return bien;
}
