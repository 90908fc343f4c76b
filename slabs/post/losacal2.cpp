// losacal2.cpp - the slab results of one mesh (losacal2.h).
#include "losacal2.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "desexces.h"
#include "frbahinc.h"
#include "frelems.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "losanud.h"
#include "obcmbpre.h"
#include "plat_proceso.h"
#include "velkspy.h"
#include "velkio.h"

// Turns the solver's displacements of one slab mesh into forces at its nodes and writes both, with
// the design envelopes, at fixed positions in the result files. A mesh record is set up first,
// filled with displacements, then passed bar by bar, by grouped cells, loose bars and alignment
// joints; each pass reads the side bits and forces the earlier ones left. Storage is either the
// whole mesh in memory or a node cache backed by the displacement file and a work file. In the
// cached case a node has to be requested before it is indexed, and pointers into the arrays last
// only until a later request reuses the slot.
#define MODULO_FUENTE "losacal2 (SLABS POST)"

/* ---------------------------------------------------------------- the mesh */

// The figures of the caches of a run, for the step's closing line.
static lpos_figuras_cache_t s_figuras;

// The copy is taken before the clearing, so a caller that clears still gets the totals up to now.
// Hits and misses arrive here only when lpos_libera_malla adds a mesh's own counters; a mesh still
// open is not in them.
void lpos_figuras_cache(lpos_figuras_cache_t *f, BOOL borra)
{
    *f = s_figuras;
    if (borra) s_figuras = lpos_figuras_cache_t{};
}

// The result equal to numNudos means the mesh is held whole, and lpos_inicia_malla builds no
// cache. With 1000000 bytes, NP 2 and NH 10 a node takes 1280 bytes, so 781 nodes fit: a mesh of
// 500 is held whole, one of 5000 gets 781 slots.
uint32_t lpos_capacidad_cache(uint64_t bytes, uint16_t NP, uint16_t NH, uint32_t numNudos)
{
    // 64 bytes are the 3 displacement and 5 force doubles of one floor and hypothesis. Counts of 0
    // are taken as 1 so that the division below has a divisor.
    const uint64_t porNudo = (uint64_t)64 * (NP > 0 ? NP : 1) * (NH > 0 ? NH : 1);
    const uint64_t huecos = bytes / porNudo;
    if (huecos >= numNudos) return numNudos;
    // The floor on the slots holds even over the byte budget: lpos_busca_nudos_cache takes up to
    // LPOS_MIN_HUECOS nodes in one request and they have to be in memory together.
    return (uint32_t)(huecos < LPOS_MIN_HUECOS ? (numNudos < LPOS_MIN_HUECOS ? numNudos : LPOS_MIN_HUECOS) : huecos);
}

// The force sets the cache writes back: a work file of doubles, so that a
// set read again is the one let go (LS.esf's floats would round it), in
// TMPDIR when set, else /tmp, deleted as soon as it is made.
static FILE *temporal_esfuerzos(void)
{
    const char *d = getenv("TMPDIR");
    std::string plantilla = std::string(d != NULL && *d != '\0' ? d : "/tmp") + "/velk_marnekXXXXXX";
    const int fd = mkstemp(plantilla.data());
    if (fd < 0) return NULL;
    // The open descriptor keeps the data alive without a name, so the space goes back to the
    // system at the fclose in lpos_libera_malla, or at the program's end when a refusal stops the
    // run first.
    unlink(plantilla.c_str());
    FILE *f = fdopen(fd, "w+b");
    if (f == NULL) close(fd);
    return f;
}

// Finds the mesh's group and node range in the running totals of LS.ali and reserves its arrays,
// all zero. fDes stays the caller's: lpos_libera_malla forgets it without closing it, while the
// work file made here is closed there. The side bits, coordinates and loads begin empty.
void lpos_inicia_malla(lpos_malla_t *m, const lc_datos_losas_t *d, uint16_t malla, double E, double cH, double sH,
                       double cV, double sV, uint64_t bytesCache, FILE *fDes)
{
    memset(m, 0, sizeof *m);
    if (malla >= d->numMallas) lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u no est\xA0 en LS.ali", malla + 1u);
    // numMallasGrupo holds running totals, group g having the meshes from entry g up to the one
    // before entry g + 1. With 0, 2, 5 mesh 3 passes over group 0 (2 <= 3) and stops at group 1 (5
    // > 3).
    uint16_t g = 0;
    while (g < d->numDeGrupos && d->numMallasGrupo[g + 1] <= malla) g++;
    if (g >= d->numDeGrupos) lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u no es de ning\xA3n grupo en LS.ali", malla + 1u);
    // Each mesh takes one entry more than its slabs in numNudosContMalla, the first being its
    // limit nodes, hence the added malla. A mesh 1 after a mesh of 3 slabs begins at entry 4.
    const uint32_t b = d->numLosasMalla[malla] + malla;
    const uint32_t num = d->numLosasMalla[malla + 1] - d->numLosasMalla[malla];
    const int C = lc_num_losas_de_calculo(d->numLosasMalla[malla], num, d->seCalculaLosa);
    if (C <= 0) lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u no tiene losas calculadas en LS.ali", malla + 1u);
    m->datos = d;
    m->malla = malla;
    m->grupo = g;
    m->NP = (uint16_t)(d->numPlantasGrupo[g + 1] - d->numPlantasGrupo[g]);
    m->NHS = d->numHipotesisFrontEstaticas;
    m->NH = (uint16_t)(d->numHipotesisFrontEstaticas + d->numModos);
    // Only the calculated slabs' nodes are counted, numbered from 0 after the limit nodes. If the
    // totals from b are 0, 10, 60, 110 and C is 2, limites is 10 and numNudos is 110 - 10 = 100.
    // Numbers that count the limit nodes have to lose limites before they are used here.
    m->numNudos = d->numNudosContMalla[b + C + 1] - d->numNudosContMalla[b + 1];
    m->limites = d->numNudosContMalla[b + 1] - d->numNudosContMalla[b];
    m->E = E, m->cH = cH, m->sH = sH, m->cV = cV, m->sV = sV;
    m->capacidad = lpos_capacidad_cache(bytesCache, m->NP, m->NH, m->numNudos);
    const size_t n = (size_t)m->capacidad * m->NP * m->NH;
    m->bits = (uint8_t *)mem_calloc((size_t)m->numNudos + 1, 1);
    // A hueco left NULL is what the other functions test to know that the mesh is whole and that
    // slot and node number are the same.
    if (m->capacidad < m->numNudos) {   // the node cache
        if (fDes == NULL)
            lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u no cabe en memoria y no tiene LS.des donde dejar sus nudos",
                       malla + 1u);
        m->fEsf = temporal_esfuerzos();
        if (m->fEsf == NULL)
            lc_rechaza(LC_RECHAZO_FICHERO, "La malla %u no cabe en memoria y no se puede crear su fichero de trabajo",
                       malla + 1u);
        m->fDes = fDes;
        m->hueco = (int32_t *)mem_calloc((size_t)m->numNudos + 1, sizeof(int32_t));
        // Slot 0 is a valid slot, so the zeros of the allocation cannot stand for a node that is
        // not in the cache; -1 does.
        for (uint32_t r = 0; r < m->numNudos; r++) m->hueco[r] = -1;
        m->nudosLeidos = (uint32_t *)mem_calloc((size_t)m->capacidad + 1, sizeof(uint32_t));
        m->orden = (uint32_t *)mem_calloc((size_t)m->capacidad + 1, sizeof(uint32_t));
        m->estado = (uint8_t *)mem_calloc((size_t)m->capacidad + 1, 1);
        m->enDisco = (uint8_t *)mem_calloc((size_t)m->numNudos + 1, 1);
    }
    m->des = (double *)mem_calloc(n * 3 + 1, sizeof(double));
    m->esf = (double *)mem_calloc(n * 5 + 1, sizeof(double));
    // The size figures are those of the largest mesh met so far, not a sum over the meshes.
    if (m->numNudos > s_figuras.mayorMalla) {
        s_figuras.mayorMalla = m->numNudos, s_figuras.capacidad = m->capacidad;
        s_figuras.bytes = (uint64_t)n * 64;
    }
}

// Unwritten slots are dropped here, not saved: lpos_vuelca_malla has to run before if the results
// are wanted. The counters are cleared once added to the run's figures, so that a second call
// would not count them twice.
void lpos_libera_malla(lpos_malla_t *m)
{
    s_figuras.aciertos += m->aciertos, s_figuras.fallos += m->fallos;
    m->aciertos = m->fallos = 0;
    mem_free(m->des), mem_free(m->esf), mem_free(m->bits), mem_free(m->xy), mem_free(m->cargas);
    m->des = m->esf = m->xy = m->cargas = NULL, m->bits = NULL;
    mem_free(m->hueco), mem_free(m->nudosLeidos), mem_free(m->orden), mem_free(m->estado), mem_free(m->enDisco);
    m->hueco = NULL, m->nudosLeidos = m->orden = NULL, m->estado = m->enDisco = NULL;
    if (m->fEsf != NULL) fclose(m->fEsf);
    m->fEsf = m->fDes = NULL;
}

// Callers that only need the node checked pass floor 0. The check has to come before bits, hueco
// or enDisco are indexed by a node number read from a file.
static void comprueba_nudo(const lpos_malla_t *m, uint32_t nudo, uint16_t planta)
{
    if (nudo >= m->numNudos || planta >= m->NP)
        lc_rechaza(LC_RECHAZO_FICHERO, "El nudo %u de la planta %u no es de las losas calculadas de la malla %u",
                   nudo, planta + 1u, m->malla + 1u);
}

// The order is slot, floor, hypothesis, and the caller multiplies by 3 for des or 5 for esf. In a
// whole mesh with NP 2 and NH 10, node 3, floor 1, hypothesis 4 gives (3 * 2 + 1) * 10 + 4 = 74,
// so its displacements begin at des + 222 and its forces at esf + 370. hip is not checked and must
// be below NH.
size_t lpos_indice(const lpos_malla_t *m, uint32_t nudo, uint16_t planta, uint16_t hip)
{
    comprueba_nudo(m, nudo, planta);
    size_t hueco = nudo;
    if (m->hueco != NULL) {
        // Indexing a node that was not requested would reach another node's values, so it ends the
        // run instead of loading the node here: a load could throw out a slot the caller still
        // points into.
        if (m->hueco[nudo] < 0)
            lc_rechaza(LC_RECHAZO_FICHERO, "El nudo %u de la malla %u se usa sin estar en la cach\x82 de nudos", nudo,
                       m->malla + 1u);
        hueco = (size_t)m->hueco[nudo];
    }
    return (hueco * m->NP + planta) * m->NH + hip;
}

/* ---------------------------------------------------------------- the node cache */

// A node's sets in the files: its floors' blocks follow one another in
// LS.des; the work file holds the sets in node order.
static int64_t posicion_des(const lpos_malla_t *m, uint32_t r);
static int64_t posicion_esf(const lpos_malla_t *m, uint32_t r)
{
    // The widening of r comes first, so the whole product is done in 64 bits. With NP 2 and NH 10
    // node 3 begins at 3 * 2 * 10 * 40 = 2400 bytes.
    return (int64_t)r * m->NP * m->NH * 5 * (int64_t)sizeof(double);
}

static void escribe_set(FILE *f, int64_t pos, const double *v, size_t n)
{
    lc_fseek64(f, pos, SEEK_SET);
    lc_fwrite(v, sizeof(double), n, f, MODULO_FUENTE, __LINE__);
}

static void lee_set(const lpos_malla_t *m, FILE *f, int64_t pos, double *v, size_t n, uint32_t r)
{
    lc_fseek64(f, pos, SEEK_SET);
    if (fread(v, sizeof(double), n, f) != n)
        lc_rechaza(LC_RECHAZO_FICHERO, "No se pueden leer de nuevo los valores del nudo %u de la malla %u", r,
                   m->malla + 1u);
}

// The changed sets of slot s written back.
static void devuelve_hueco(lpos_malla_t *m, uint32_t s)
{
    // The slot's old owner is read from nudosLeidos, so a slot has to be written back before it is
    // given to another node.
    const uint32_t r = m->nudosLeidos[s];
    const size_t n = (size_t)m->NP * m->NH;
    if (m->estado[s] & LPOS_HUECO_DES) {
        escribe_set(m->fDes, posicion_des(m, r), m->des + s * n * 3, n * 3);
        m->enDisco[r] |= LPOS_EN_DES;
    }
    if (m->estado[s] & LPOS_HUECO_ESF) {
        escribe_set(m->fEsf, posicion_esf(m, r), m->esf + s * n * 5, n * 5);
        m->enDisco[r] |= LPOS_EN_ESF;
    }
    // Only the changed marks go; the values stay in the slot and the mark that its forces were
    // read is kept, so a flush in the middle of the work costs no second read. enDisco now tells
    // later loads to read the node instead of starting it at zero.
    m->estado[s] &= (uint8_t)~(LPOS_HUECO_DES | LPOS_HUECO_ESF);
}

// true when the set was read back from the work file
static bool lee_esf_hueco(lpos_malla_t *m, uint32_t s, uint32_t r)
{
    const size_t n = (size_t)m->NP * m->NH * 5;
    double *e = m->esf + s * n;
    // A node whose forces were never written back has none in the work file, and its part of it
    // may not even exist, so it starts from zeros.
    const bool enDisco = (m->enDisco[r] & LPOS_EN_ESF) != 0;
    if (enDisco) lee_set(m, m->fEsf, posicion_esf(m, r), e, n, r);
    else memset(e, 0, n * sizeof(double));
    m->estado[s] |= LPOS_HUECO_ESF_LEIDO;
    return enDisco;
}

// Brings the nodes into memory together, displacements at once and forces only when leer is set,
// and gives their slots in pos when that is not NULL. Any pointer got from lpos_indice before the
// call may belong to another node after it, so callers request everything a step needs in one call
// and take their pointers afterwards.
void lpos_busca_nudos_cache(lpos_malla_t *m, const uint32_t *nudos, uint16_t num, uint32_t *pos, BOOL leer)
{
    // This limit also makes the slot search below end: the cache has at least this many slots, and
    // the node being loaded is not in one, so at least one slot holds a node outside the request.
    if (num > LPOS_MIN_HUECOS)
        lc_rechaza(LC_RECHAZO_FICHERO, "Se piden %u nudos a la vez a la cach\x82 de nudos de la malla %u", num,
                   m->malla + 1u);
    // The whole request is checked before a slot is touched, as pedido and hueco rely on valid
    // numbers.
    for (uint16_t i = 0; i < num; i++) comprueba_nudo(m, nudos[i], 0);
    if (m->hueco == NULL) {   // the mesh held whole
        m->aciertos += num;
        if (pos != NULL)
            for (uint16_t i = 0; i < num; i++) pos[i] = nudos[i];
        return;
    }
    auto pedido = [&](uint32_t r) {
        for (uint16_t i = 0; i < num; i++)
            if (nudos[i] == r) return true;
        return false;
    };
    const size_t n = (size_t)m->NP * m->NH;
    const uint32_t cap = m->capacidad;
    for (uint16_t i = 0; i < num; i++) {
        const uint32_t r = nudos[i];
        int32_t s = m->hueco[r];
        bool leido = false;   // a set read back from the files: a miss
        if (s < 0) {
            // Slots are handed out in order until the cache is full; from then on orden is a ring
            // starting at primero, oldest load first. A hit does not move a slot, so the order is
            // that of loading, not of use.
            if (m->numNudosLeidos < cap) {
                s = (int32_t)m->numNudosLeidos++;
                m->orden[s] = (uint32_t)s;
            } else {
                // the first slot whose node is not asked for; the ones
                // before it move up a place and it becomes the last
                uint32_t k = 0;
                while (pedido(m->nudosLeidos[m->orden[(m->primero + k) % cap]])) k++;
                s = (int32_t)m->orden[(m->primero + k) % cap];
                // With 4 slots in order 0, 1, 2, 3 and the nodes of slots 0 and 1 requested, k is
                // 2 and slot 2 is taken; 0 and 1 move up a place, slot 2 goes to the old start and
                // primero advances, which leaves the order 0, 1, 3, 2.
                for (uint32_t j = k; j > 0; j--) m->orden[(m->primero + j) % cap] = m->orden[(m->primero + j - 1) % cap];
                m->orden[m->primero] = (uint32_t)s;
                m->primero = (m->primero + 1) % cap;
                // The order matters: write the old node's changes, forget its slot, and only then
                // clear the state and load the new node. Clearing first would lose the changes.
                devuelve_hueco(m, (uint32_t)s);
                m->hueco[m->nudosLeidos[s]] = -1;
            }
            m->estado[s] = 0;
            double *d = m->des + (size_t)s * n * 3;
            if (m->enDisco[r] & LPOS_EN_DES) lee_set(m, m->fDes, posicion_des(m, r), d, n * 3, r), leido = true;
            else memset(d, 0, n * 3 * sizeof(double));
            m->hueco[r] = s;
            m->nudosLeidos[s] = r;
        }
        // The callers write through bare pointers, which the cache cannot see, so a requested set
        // is taken as changed even if it is only read. The forces follow the same rule below when
        // they are requested.
        m->estado[s] |= LPOS_HUECO_DES;
        if (leer) {
            // The call stands before the or so that it runs even when the displacements were
            // already read from disk; the other way round the forces would be skipped.
            if (!(m->estado[s] & LPOS_HUECO_ESF_LEIDO)) leido = lee_esf_hueco(m, (uint32_t)s, r) || leido;
            m->estado[s] |= LPOS_HUECO_ESF;
        }
        // One hit or miss a requested node, even if both its sets were read. A node used for the
        // first time starts from zeros without touching a file and counts as a hit.
        if (leido) m->fallos++;
        else m->aciertos++;
        if (pos != NULL) pos[i] = (uint32_t)s;
    }
}

void lpos_vuelca_cache(lpos_malla_t *m)
{
    if (m->hueco == NULL) return;
    for (uint32_t s = 0; s < m->numNudosLeidos; s++) devuelve_hueco(m, s);
}

// Gives a node's forces for reading without taking a slot, so a walk over the whole mesh does not
// empty the cache. The result points into the mesh or into buffer, which must hold NP * NH * 5
// doubles for a cached mesh, and is good until the buffer is used again or the slot is reused.
const double *lpos_esf_nudo(lpos_malla_t *m, uint32_t r, double *buffer)
{
    comprueba_nudo(m, r, 0);
    const size_t n = (size_t)m->NP * m->NH * 5;
    if (m->hueco == NULL) return m->esf + (size_t)r * n;
    const int32_t s = m->hueco[r];
    // Being in a slot is not enough: a node requested for its displacements only leaves the force
    // part of the slot with the values of an earlier owner.
    if (s >= 0 && (m->estado[s] & LPOS_HUECO_ESF_LEIDO)) return m->esf + (size_t)s * n;
    if (m->enDisco[r] & LPOS_EN_ESF) lee_set(m, m->fEsf, posicion_esf(m, r), buffer, n, r);
    else memset(buffer, 0, n * sizeof(double));
    return buffer;
}

/* ---------------------------------------------------------------- positional access */

uint64_t lpos_bloque(const lpos_malla_t *m, uint16_t planta, uint32_t nudo)
{
    comprueba_nudo(m, nudo, planta);
    return lc_bloque_nudo_ls(m->datos, m->grupo, m->malla, planta, nudo);
}

void lc_graba_double(FILE *f, double v) { lc_fwrite(&v, sizeof v, 1, f, MODULO_FUENTE, __LINE__); }

static void graba_doubles(FILE *f, const double *v, size_t n)
{
    for (size_t i = 0; i < n; i++) lc_graba_double(f, v[i]);
}

static void graba_floats(FILE *f, const double *v, size_t n)
{
    if (!lc_fwrite_floats(n, v, f))
        lc_rechaza(LC_RECHAZO_FICHERO, "Un esfuerzo de losa no cabe en el fichero %s",
                   vio_nombre_fichero(f, NULL));
}

void lpos_graba_des_nudo(FILE *f, const lpos_malla_t *m, uint16_t planta, uint32_t nudo, uint16_t hip,
                         const double v[3])
{
    // 24 bytes are three doubles; LS.esf uses 20, five floats, with the same block order. For
    // block 6, NH 10 and hypothesis 4 the displacements are at (60 + 4) * 24 = 1536 and the forces
    // at 64 * 20 = 1280.
    lc_fseek64(f, (int64_t)((lpos_bloque(m, planta, nudo) * m->NH + hip) * 24), SEEK_SET);
    graba_doubles(f, v, 3);
}

void lpos_graba_esf_nudo(FILE *f, const lpos_malla_t *m, uint16_t planta, uint32_t nudo, uint16_t hip,
                         const double v[5])
{
    lc_fseek64(f, (int64_t)((lpos_bloque(m, planta, nudo) * m->NH + hip) * 20), SEEK_SET);
    graba_floats(f, v, 5);
}

// A node's floors lie in consecutive blocks: one seek, then the whole set.
void lpos_graba_des_nudos(FILE *f, const lpos_malla_t *m, uint32_t nudo, const double *v)
{
    lc_fseek64(f, (int64_t)(lpos_bloque(m, 0, nudo) * m->NH * 24), SEEK_SET);
    graba_doubles(f, v, (size_t)m->NP * m->NH * 3);
}

void lpos_graba_esf_nudos(FILE *f, const lpos_malla_t *m, uint32_t nudo, const double *v)
{
    lc_fseek64(f, (int64_t)(lpos_bloque(m, 0, nudo) * m->NH * 20), SEEK_SET);
    graba_floats(f, v, (size_t)m->NP * m->NH * 5);
}

void lc_graba_env_nudo(FILE *f, const lpos_malla_t *m, uint32_t nudo, const double v[6])
{
    comprueba_nudo(m, nudo, 0);
    // A single envelope a node covers all its floors, so neither floor nor hypothesis enters the
    // position. The 24 bytes are six floats here.
    lc_fseek64(f, (int64_t)(((uint64_t)m->datos->primerRegistroMalla[m->malla] + nudo) * 24), SEEK_SET);
    graba_floats(f, v, 6);
}

static int64_t posicion_des(const lpos_malla_t *m, uint32_t r)
{
    return (int64_t)(lpos_bloque(m, 0, r) * m->NH * 24);
}

// Writes the displacements and forces of the mesh's nodes into its blocks of both files. A cached
// mesh has had its displacements going to fDes all along, so only gaps are filled there, while the
// forces are copied from the work file and rounded to floats only now.
void lpos_vuelca_malla(lpos_malla_t *m, FILE *des, FILE *esf)
{
    if (m->numNudos == 0) return;
    const size_t n = (size_t)m->NP * m->NH;
    if (m->hueco != NULL) {   // the cache's sets written back, then the files whole
        if (des != m->fDes)
            lc_rechaza(LC_RECHAZO_FICHERO, "Los desplazamientos de la malla %u se dejaron en otro fichero", m->malla + 1u);
        lpos_vuelca_cache(m);
        // The buffer serves twice: as zeros for the nodes whose displacements were never stored,
        // then as the reading buffer for the forces. The two loops cannot be joined or swapped,
        // since the second one overwrites the zeros.
        std::vector<double> v(n * 5, 0.0);
        for (uint32_t r = 0; r < m->numNudos; r++)
            if (!(m->enDisco[r] & LPOS_EN_DES)) escribe_set(des, posicion_des(m, r), v.data(), n * 3);
        // One seek is enough for the forces: the nodes go out in order, and lpos_esf_nudo moves
        // only the work file's position.
        lc_fseek64(esf, (int64_t)(lpos_bloque(m, 0, 0) * m->NH * 20), SEEK_SET);
        for (uint32_t r = 0; r < m->numNudos; r++) graba_floats(esf, lpos_esf_nudo(m, r, v.data()), n * 5);
        return;
    }
    lc_fseek64(des, (int64_t)(lpos_bloque(m, 0, 0) * m->NH * 24), SEEK_SET);
    lc_fseek64(esf, (int64_t)(lpos_bloque(m, 0, 0) * m->NH * 20), SEEK_SET);
    for (uint32_t r = 0; r < m->numNudos; r++) {   // blocks r NP .. r NP + NP - 1 follow one another
        graba_doubles(des, m->des + r * n * 3, n * 3);
        graba_floats(esf, m->esf + r * n * 5, n * 5);
    }
}

/* ---------------------------------------------------------------- BARRLOSA.RES */

void lpos_inicia_barrlosa(FILE *f, uint16_t NH, int32_t S)
{
    // Lays out NH rows of S zero doubles, so that the positional writes of lpos_graba_barrlosa
    // land inside the file and bar nodes no slab gives stay at zero. With S of 0 or less no value
    // is written.
    std::vector<double> cero((size_t)(S > 0 ? S : 0), 0.0);
    lc_fseek64(f, 0, SEEK_SET);
    for (uint16_t h = 0; h < NH; h++)
        if (!cero.empty()) lc_fwrite(cero.data(), sizeof(double), cero.size(), f, MODULO_FUENTE, __LINE__);
}

void lpos_graba_barrlosa(const lpos_malla_t *m, uint16_t planta, int32_t b, const double *v)
{
    if (m->barrlosa == NULL) return;
    // b is the building's own bar node number (the groups' numbers follow one
    // another, each group's storeys after its first), NB the group's count
    const int64_t ultimo = ((int64_t)m->NB * planta + b) * 3;   // doubles up to the node's last value
    if (b < 1 || planta >= m->NP || ultimo > m->S)
        lc_rechaza(LC_RECHAZO_FICHERO,
                   "BARRLOSA.RES: el nudo de barra %d de la planta %u del grupo %u no cabe en los %d valores por "
                   "hip\xA2tesis del c\xA0lculo",
                   b, planta + 1u, m->grupo + 1u, m->S);
    for (uint16_t h = 0; h < m->NH; h++) {
        lc_fseek64(m->barrlosa, ((int64_t)h * m->S + ultimo - 3) * 8, SEEK_SET);
        graba_doubles(m->barrlosa, v + (size_t)h * 3, 3);
    }
}

/* ---------------------------------------------------------------- displacements */

int64_t lpos_comprueba_dss(const char *ruta, int64_t tamanyo, const lpos_subestructura_t *subs, uint16_t numSubs,
                           uint16_t numAntes, uint16_t NHP, uint16_t NHL)
{
    if (NHP != NHL)
        lc_rechaza(LC_RECHAZO_FICHERO,
                   "%s: el c\xA0lculo tiene %u hip\xA2tesis por subestructura y las losas %u", ruta, NHP, NHL);
    // The returned value is the byte where substructure numAntes begins, 0 when none goes before.
    // For 30 variables used twice and 10 used once, with 4 hypotheses, the parts are 1920 and 320:
    // the file must have 2240 bytes, and numAntes 1 gives 1920.
    int64_t total = 0, antes = 0;
    for (uint16_t s = 0; s < numSubs; s++) {
        total += (int64_t)subs[s].NumVar * subs[s].numUsos * NHP * 8;
        if (s + 1 == numAntes) antes = total;
    }
    if (numAntes > numSubs || total != tamanyo)
        lc_rechaza(LC_RECHAZO_FICHERO,
                   "%s tiene %lld bytes y sus %u subestructuras con %u hip\xA2tesis piden %lld", ruta,
                   (long long)tamanyo, numSubs, NHP, (long long)total);
    return antes;
}

// Reads the patch's displacements from where the stream stands, floor by floor, and carries them
// to the mesh nodes and to BARRLOSA.RES. It has to run before the bars of the mesh, which take
// their end displacements from des and, once conRetales is set, refuse an end that no patch has
// filled.
void lpos_desplazamientos_retal(lpos_malla_t *m, const lc_nudosretal_t *r, FILE *dss, const char *nombre)
{
    const uint32_t c = r->nudosconex, d = r->nudosdesconex;
    const size_t porHip = (size_t)(c + 1 + d) * 3;
    std::vector<double> v((size_t)m->NP * m->NH * porHip);
    for (size_t k = 0; k < v.size(); k += porHip) {   // floor by floor, hypothesis by hypothesis
        if (fread(&v[k], sizeof(double), porHip, dss) != porHip)
            lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba antes que los desplazamientos de los retales", nombre);
    }
    // the values of connected node g, or of disconnected node g - c, of floor
    // p and hypothesis h: the floor part's three values lie between them
    auto valor = [&](uint16_t p, uint16_t h, uint32_t g) {
        // With c = 4, index 3 is the last connected node and stays 3, while 4, the first
        // disconnected one, becomes 5 and steps over the floor part.
        const uint32_t k = g < c ? g : g + 1;
        return &v[((size_t)p * m->NH + h) * porHip + (size_t)k * 3];
    };
    // the patch numbers the mesh's nodes, its limit nodes first
    auto nudo_losa = [&](uint32_t nudo) {
        // The first test keeps the unsigned subtraction in the second from wrapping for a limit
        // node.
        if (nudo < m->limites || nudo - m->limites >= m->numNudos)
            lc_rechaza(LC_RECHAZO_FICHERO, "RETAL.TMP: el nudo %u no es de las losas calculadas de la malla %u", nudo,
                       m->malla + 1u);
        return nudo - m->limites;
    };
    auto mueve = [&](const lc_nudo_retal_t &n, uint32_t g) {
        const uint32_t r = nudo_losa(n.nudo);
        lpos_busca_nudos_cache(m, &r, 1, NULL, FALSO);   // its displacements only
        for (uint16_t p = 0; p < m->NP; p++)
            for (uint16_t h = 0; h < m->NH; h++) {
                const double *u = valor(p, h, g);
                double *o = m->des + lpos_indice(m, r, p, h) * 3;
                // The slab node follows its connection as a rigid arm: same rotations, and a
                // deflection changed by rotation times distance. A deflection of -0.01 with u[2] =
                // 0.001 and dx = 2 gives -0.01 - 0.002 = -0.012.
                o[0] = u[0] - n.dx * u[2] + n.dy * u[1], o[1] = u[1], o[2] = u[2];
            }
        m->bits[r] |= 1 << LPOS_DE_RETAL;
    };
    m->conRetales = CIERTO;
    std::vector<double> barra((size_t)m->NH * 3);
    auto a_barrlosa = [&](int32_t nudoBarra, uint32_t g) {
        for (uint16_t p = 0; p < m->NP; p++) {
            // The bar node gets the connection's own values, without the arm applied to the slab
            // nodes.
            for (uint16_t h = 0; h < m->NH; h++) memcpy(&barra[(size_t)h * 3], valor(p, h, g), 3 * sizeof(double));
            lpos_graba_barrlosa(m, p, nudoBarra, barra.data());
        }
    };
    for (uint16_t i = 0; i < r->nudoscont; i++) {
        if (r->nudoscontorno[i].nudoconex >= c)
            lc_rechaza(LC_RECHAZO_FICHERO, "RETAL.TMP: el nudo de contorno %u apunta fuera de los %u conectados",
                       r->nudoscontorno[i].nudo, c);
        mueve(r->nudoscontorno[i], r->nudoscontorno[i].nudoconex);
    }
    for (uint16_t i = 0; i < r->nudosinter; i++) {
        const uint32_t g = r->nudosinteriores[i].nudoconex;
        if (g >= d)
            lc_rechaza(LC_RECHAZO_FICHERO, "RETAL.TMP: el nudo interior %u apunta fuera de los %u desconectados",
                       r->nudosinteriores[i].nudo, d);
        mueve(r->nudosinteriores[i], c + g);
        // A 0 in nudosdesconectados means that the interior node has no bar node, and then nothing
        // goes to BARRLOSA.RES.
        if (r->nudosdesconectados[g] != 0) a_barrlosa(r->nudosdesconectados[g], c + g);
    }
    for (uint16_t j = 0; j < r->nudosvig; j++) {
        const lc_nudo_viga_retal_t &nv = r->nudosvigas[j];
        bool interior = false;
        for (uint16_t i = 0; i < r->nudosinter && !interior; i++)
            if (r->nudosinteriores[i].nudo == nv.nudo) {
                interior = true;
                // The bar node of an interior node was already written in the loop above, so here
                // the two lists are only compared. Beam nodes on the contour are written further
                // down, from the connected node they share.
                if (r->nudosdesconectados[r->nudosinteriores[i].nudoconex] != nv.nudoviga)
                    lc_rechaza(LC_RECHAZO_FICHERO, "RETAL.TMP: el nudo %u tiene dos nudos de barra", nv.nudo);
            }
        if (interior) continue;
        uint16_t i = 0;
        while (i < r->nudoscont && r->nudoscontorno[i].nudo != nv.nudo) i++;
        if (i == r->nudoscont)
            lc_rechaza(LC_RECHAZO_FICHERO, "RETAL.TMP: el nudo de viga %u no es del retal", nv.nudo);
        a_barrlosa(nv.nudoviga, r->nudoscontorno[i].nudoconex);
    }
}

/* ---------------------------------------------------------------- bars */

namespace {
// Reads little-endian numbers byte by byte, so that neither alignment nor the machine's byte order
// matters. A short read at any field ends the run, which spares the caller a test after each one.
struct lector_t {
    FILE *f;
    const char *nombre;
    [[noreturn]] void corto() const
    {
        lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba en mitad de una barra", nombre);
    }
    void lee(void *p, size_t n) const
    {
        if (fread(p, 1, n, f) != n) corto();
    }
    uint16_t u16() const
    {
        uint8_t b[2];
        lee(b, 2);
        return (uint16_t)(b[0] | b[1] << 8);
    }
    uint32_t u32() const
    {
        uint8_t b[4];
        lee(b, 4);
        return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    }
    double f64() const
    {
        uint8_t b[8];
        lee(b, 8);
        uint64_t u = 0;
        for (int i = 7; i >= 0; i--) u = u << 8 | b[i];
        double d;
        memcpy(&d, &u, 8);
        return d;
    }
};
}   // namespace

void lpos_libera_barra(lpos_barra_t *b)
{
    mem_free(b->cargasOrg), mem_free(b->cargasExt), mem_free(b->cargasT1), mem_free(b->cargasT2);
    b->cargasOrg = b->cargasExt = b->cargasT1 = b->cargasT2 = NULL;
}

// Returns 1 with a bar whose load arrays the caller must release through lpos_libera_barra, or 0
// at a clean end of the file, before a bar has begun. The end of the file anywhere later is
// refused. Bytes 'S' ahead of the bar's letter are skipped.
int lpos_lee_barra(FILE *f, const char *nombre, uint16_t NHS, lpos_barra_t *b)
{
    memset(b, 0, sizeof *b);
    const lector_t l{f, nombre};
    int c;
    while ((c = fgetc(f)) == 'S') {}
    if (c == EOF) return 0;
    if (c != 'H' && c != 'V') lc_rechaza(LC_RECHAZO_FICHERO, "%s: una barra no es 'H' ni 'V' sino %d", nombre, c);
    b->HoV = (char)c;
    b->numAnteriores = l.u16();
    if (b->numAnteriores > 2)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s: una barra con %u grupos de nudos anteriores (a lo sumo 2)", nombre,
                   b->numAnteriores);
    if (b->numAnteriores >= 1) {
        // The fields stand in the file in this order, and the comma operator keeps the reads in
        // it; as arguments of one call they could be read in another.
        b->R = l.u32(), b->I = l.f64(), b->N1 = l.u32(), b->N2 = l.u32(), b->J = l.f64(), b->K = l.f64();
        if (b->numAnteriores == 2) b->N3 = l.u32(), b->N4 = l.u32(), b->Ld = l.f64(), b->M = l.f64();
    }
    b->a = l.u32(), b->b = l.u32();
    b->cargasOrg = (double *)mem_calloc((size_t)NHS + 1, sizeof(double));
    b->cargasExt = (double *)mem_calloc((size_t)NHS + 1, sizeof(double));
    for (uint16_t h = 0; h < NHS; h++) b->cargasOrg[h] = l.f64();
    for (uint16_t h = 0; h < NHS; h++) b->cargasExt[h] = l.f64();
    b->tercio1 = l.u32();
    if (b->tercio1 != 0) {   // a coarse cell's bar: its third-point nodes and their loads
        b->tercio2 = l.u32();
        b->cargasT1 = (double *)mem_calloc((size_t)NHS + 1, sizeof(double));
        b->cargasT2 = (double *)mem_calloc((size_t)NHS + 1, sizeof(double));
        for (uint16_t h = 0; h < NHS; h++) b->cargasT1[h] = l.f64();
        for (uint16_t h = 0; h < NHS; h++) b->cargasT2[h] = l.f64();
        // Both third points must exist and differ, as lpos_tercios writes each on its own. The
        // loads are released first because lc_rechaza does not return.
        if (b->tercio2 == 0 || b->tercio1 == b->tercio2) {
            lpos_libera_barra(b);
            lc_rechaza(LC_RECHAZO_FICHERO, "%s: la barra con nudo a un tercio %u no tiene otro nudo a dos tercios", nombre,
                       b->tercio1);
        }
    }
    // The table's order is the file's order of these eight values, not that of the structure.
    double *d[8] = {&b->ancho, &b->canto, &b->balasto, &b->desnivel, &b->L, &b->coefRigidez, &b->empOrg, &b->empExt};
    for (double *x : d) *x = l.f64();
    int cambiar = fgetc(f);
    if (cambiar != 'S' && cambiar != 'N') {
        lpos_libera_barra(b);
        if (cambiar == EOF) l.corto();
        lc_rechaza(LC_RECHAZO_FICHERO, "%s: la barra %u - %u no dice si cambia sus extremos", nombre, b->a, b->b);
    }
    b->cambiar = (char)cambiar;
    if (b->cambiar == 'S')
        for (double &x : b->desplaz) x = l.f64();
    // Written as negated comparisons so that a NaN is refused too. A balasto of 0 is valid; the
    // length, width, depth and stiffness factor must be above 0 because they divide or scale the
    // element later.
    if (!(b->L > 0) || !(b->ancho > 0) || !(b->canto > 0) || !(b->balasto >= 0) || !(b->coefRigidez > 0)) {
        lpos_libera_barra(b);
        lc_rechaza(LC_RECHAZO_FICHERO, "%s: la barra %u - %u tiene longitud, ancho, canto o rigidez inv\xA0lidos",
                   nombre, b->a, b->b);
    }
    return 1;
}

// The torsion factor of the slab bars: COEFMULTTOR in (0, 1], else 1.
static double factor_torsion(void)
{
    const char *t = getenv("COEFMULTTOR");
    if (t == NULL || *t == '\0') return 1.0;
    const double f = atof(t);
    // atof gives 0 for text that is no number, which falls outside the range and is refused like
    // any bad factor.
    if (!(f > 0 && f <= 1)) lc_rechaza(LC_RECHAZO_FICHERO, "COEFMULTTOR = %s no est\xA0 en (0, 1]", t);
    return f;
}

// c and s are the cosine and sine of the bar's direction in the mesh. The width, depth and nu have
// to be in place before fr_seccion_rectangular_placa, which takes them to give I, J and Av.
void lpos_elemento_barra(const lpos_barra_t *b, double E, double c, double s, bahorzinc_t *e)
{
    memset(e, 0, sizeof *e);
    e->tipo = 'L';
    e->xext = b->L * c, e->yext = b->L * s;
    e->E = E, e->nu = 0.2;
    e->factRigidez = b->coefRigidez, e->factTor = factor_torsion();
    e->def_a_cort = plat_entorno_definido("MINDLIN_NO") ? 'N' : 'S';   // as the slab model wrote the bars
    e->aplicar_empotramientos_a_matriz_rigidez = 'S';
    e->EmpOrg = b->empOrg, e->EmpExt = b->empExt;
    e->b = b->ancho, e->h = b->canto;
    fr_seccion_rectangular_placa(e->b, e->h, e->nu, &e->I, &e->J, &e->Av);
    e->modulo_balasto = b->balasto;
    e->ancho_izq_viga_flotante = e->ancho_der_viga_flotante = b->ancho / 4;
    e->longitud = b->L, e->cos = c, e->sen = s;
}

// The fixed-end forces of point loads T1 at a third and T2 at two thirds of the length, moments
// turned to the mesh's axes. With T1 = 27, T2 = 0 and L = 3 the ends take 20 and 7, which add up
// to the load, and the moments are 12 and 6.
void lpos_cargas_tercios(double T1, double T2, double L, double c, double s, double f[6])
{
    const double m1 = L * (4 * T1 + 2 * T2) / 27, m2 = L * (2 * T1 + 4 * T2) / 27;
    f[0] = 20. / 27. * T1 + 7. / 27. * T2, f[1] = m1 * s, f[2] = -m1 * c;
    f[3] = 7. / 27. * T1 + 20. / 27. * T2, f[4] = -m2 * s, f[5] = m2 * c;
}

// The end forces from the element's stiffness K (frbah_estif's packed
// triangle), formed once a bar for all its floors and hypotheses.
static void esfuerzos_extremos(const bahorzinc_t *e, const double K[45], double ancho, const double u[6], double r[6],
                               const double *carga)
{
    // The upper triangle is stored by columns and the pair is swapped below the diagonal: both (1,
    // 3) and (3, 1) read entry 3 * 4 / 2 + 1 = 7. The triangle is that of a 9 by 9 matrix, of
    // which only the first six rows and columns, the two ends, are used.
    auto k = [&](int i, int j) { return i <= j ? K[j * (j + 1) / 2 + i] : K[i * (i + 1) / 2 + j]; };
    double F[6];
    for (int i = 0; i < 6; i++) {
        // The fixed-end forces are taken off K u, since the loads at the thirds act inside the bar
        // and are not seen in its end displacements.
        F[i] = carga != NULL ? -carga[i] : 0;
        for (int j = 0; j < 6; j++) F[i] += k(i, j) * u[j];
    }
    // to the bar's axes: vertical, twist about the bar, bending
    const double c = e->cos, s = e->sen;
    double L[6];
    for (int n = 0; n < 2; n++) {
        L[3 * n] = F[3 * n];
        L[3 * n + 1] = c * F[3 * n + 1] + s * F[3 * n + 2];
        L[3 * n + 2] = -s * F[3 * n + 1] + c * F[3 * n + 2];
    }
    // Dividing by the width gives forces a metre of slab. The signs differ between the ends so
    // that both speak of the same internal force: vertical end forces of -10 and 10 on a width of
    // 0.5 give a shear of 20 at both.
    r[0] = -L[0] / ancho, r[1] = -L[1] / ancho, r[2] = L[2] / ancho;
    r[3] = L[3] / ancho, r[4] = L[4] / ancho, r[5] = -L[5] / ancho;
}

void lpos_esfuerzos_extremos(const bahorzinc_t *e, double ancho, const double u[6], double r[6], const double *carga)
{
    double K[45];
    frbah_estif(e, K);
    esfuerzos_extremos(e, K, ancho, u, r, carga);
}

// desexc_avisa requires the flag clear and sets it, so the early return on a set flag is what
// keeps later bars from asking again. Without the coordinates of lpos_lee_nudos the text shows 0
// for the ends. A no ends the run as cancelled.
void lpos_comprueba_desplazamientos(lpos_malla_t *m, double L, uint32_t a, uint32_t b, const double u[6], uint16_t hip)
{
    if (m->desplExcesivos || !(fabs(u[0] - u[3]) > L)) return;
    const double *pa = m->xy != NULL ? m->xy + (size_t)a * 2 : NULL, *pb = m->xy != NULL ? m->xy + (size_t)b * 2 : NULL;
    char texto[256];
    snprintf(texto, sizeof texto, lc_texto_losas(92), pa != NULL ? pa[0] - m->orgX : 0.0, pa != NULL ? pa[1] - m->orgY : 0.0,
             pb != NULL ? pb[0] - m->orgX : 0.0, pb != NULL ? pb[1] - m->orgY : 0.0, m->malla + 1);
    BOOL seguir = FALSO;
    desexc_avisa(texto, hip, &m->desplExcesivos, &seguir);
    if (!seguir) lc_rechaza_cancelado();
}

void lpos_tercios(lpos_malla_t *m, const lpos_barra_t *b, double c, double s, uint16_t p, uint16_t h, const double u[6],
                  const double r[6])
{
    // D is the bending stiffness a metre of width, to match the forces in r, which are already
    // divided by the width.
    const double L = b->L, D = m->E * b->canto * b->canto * b->canto / 12;
    // the ends' displacements in the bar's axes: deflection, twist, bending
    const double ta = c * u[1] + s * u[2], ba = -s * u[1] + c * u[2];
    const double tb = c * u[4] + s * u[5], bb = -s * u[4] + c * u[5];
    const double Va = r[0], Ta = r[1], Ma = r[2], Vb = r[3], Mb = r[5];
    const double M1 = Ma - L * Va / 3, M2 = L * Vb / 3 + Mb;
    // The shear and twist rotation go linearly between the ends: 30 and 0 give 20 and 10. Each
    // moment comes from its nearer end, using that end's shear over a third of the length.
    const double V[2] = {(2 * Va + Vb) / 3, (Va + 2 * Vb) / 3}, M[2] = {M1, M2};
    const double t[2] = {(2 * ta + tb) / 3, (ta + 2 * tb) / 3};
    // Rotation and deflection come from integrating a moment that is linear over the third: the
    // slope changes by the mean moment times L / 3 over D, hence L / 6D times the sum, and the
    // deflection by L * L / 27D times the near moment plus half the far one.
    const double g[2] = {ba - L / (6 * D) * (Ma + M1), bb + L / (6 * D) * (Mb + M2)};
    const double w[2] = {u[0] - L * ba / 3 + L * L / (27 * D) * (Ma + M1 / 2),
                         u[3] + L * bb / 3 + L * L / (27 * D) * (Mb + M2 / 2)};
    const bool H = b->HoV == 'H';
    const uint32_t nudo[2] = {b->tercio1, b->tercio2};
    for (int k = 0; k < 2; k++) {
        double *d = m->des + lpos_indice(m, nudo[k], p, h) * 3, *e = m->esf + lpos_indice(m, nudo[k], p, h) * 5;
        d[0] = w[k], d[1] = c * t[k] - s * g[k], d[2] = s * t[k] + c * g[k];
        for (int j = 0; j < 5; j++) e[j] = 0;
        // The values are set, not averaged with earlier ones; lpos_esfuerzos_barra has already
        // refused a second bar running the same way through the node. The twist's sign change
        // matches signoT there.
        e[H ? 0 : 1] = V[k], e[H ? 2 : 3] = M[k], e[4] = H ? -Ta : Ta;
    }
}

// Checks the bar against the side bits, requests its nodes in one go, computes its end forces for
// each floor and hypothesis and merges them into the nodes. The bits are set only after the loops:
// the averages depend on which bars had arrived before this one, and that must not change between
// hypotheses.
void lpos_esfuerzos_barra(lpos_malla_t *m, const lpos_barra_t *b)
{
    const bool H = b->HoV == 'H';
    bahorzinc_t e;
    lpos_elemento_barra(b, m->E, H ? m->cH : m->cV, H ? m->sH : m->sV, &e);
    double K[45];
    frbah_estif(&e, K);
    // A horizontal bar leaves its first node to the right and reaches the second from the left; a
    // vertical one goes up from the first. The pair otroA and otroB is the opposite side of each
    // node, where the bar continuing the line would be.
    const int bitA = H ? LPOS_DER : LPOS_ARRIBA, bitB = H ? LPOS_IZQ : LPOS_ABAJO;
    const int otroA = H ? LPOS_IZQ : LPOS_ABAJO, otroB = H ? LPOS_DER : LPOS_ARRIBA;
    if (b->a == b->b) lc_rechaza(LC_RECHAZO_FICHERO, "La barra %u - %u empieza y acaba en un mismo nudo", b->a, b->b);
    comprueba_nudo(m, b->a, 0), comprueba_nudo(m, b->b, 0);   // both ends in the mesh
    // A side taken twice would make the means below count one direction double, so it is refused
    // as a repeated bar.
    if (m->bits[b->a] & (1 << bitA) || m->bits[b->b] & (1 << bitB))
        lc_rechaza(LC_RECHAZO_FICHERO, "Dos barras llegan al nudo %u por el mismo lado", m->bits[b->a] & (1 << bitA) ? b->a : b->b);
    if (b->tercio1 != 0)
        for (uint32_t n : {b->tercio1, b->tercio2}) {
            comprueba_nudo(m, n, 0);   // in the mesh
            if (m->bits[n] & (1 << bitA | 1 << bitB))
                lc_rechaza(LC_RECHAZO_FICHERO, "Dos barras pasan por el nudo %u, a un tercio de la barra %u - %u", n, b->a,
                           b->b);
        }
    for (uint32_t n : {b->a, b->b})
        if (m->conRetales && !(m->bits[n] & 1 << LPOS_DE_RETAL))
            lc_rechaza(LC_RECHAZO_FICHERO, "La barra %u - %u de la malla %u llega al nudo %u, que no es de ning\xA3n retal",
                       b->a, b->b, m->malla + 1u, n);
    // the nodes the bar reads and writes: its ends, the nodes before a
    // joint, its third points
    uint32_t pedidos[LPOS_MIN_HUECOS];
    // At most nine nodes: two ends, five round a double joint and two third points. They go in a
    // single request because their pointers are used together in the loops.
    uint16_t numPedidos = 0;
    pedidos[numPedidos++] = b->a, pedidos[numPedidos++] = b->b;
    if (b->numAnteriores >= 1) pedidos[numPedidos++] = b->R, pedidos[numPedidos++] = b->N1, pedidos[numPedidos++] = b->N2;
    if (b->numAnteriores == 2) pedidos[numPedidos++] = b->N3, pedidos[numPedidos++] = b->N4;
    if (b->tercio1 != 0) pedidos[numPedidos++] = b->tercio1, pedidos[numPedidos++] = b->tercio2;
    lpos_busca_nudos_cache(m, pedidos, numPedidos, NULL, CIERTO);
    const uint8_t lados = 1 << LPOS_IZQ | 1 << LPOS_DER | 1 << LPOS_ABAJO | 1 << LPOS_ARRIBA;
    auto cuenta = [&](uint32_t n) { return __builtin_popcount(m->bits[n] & lados); };
    const int cuentaA = cuenta(b->a), cuentaB = cuenta(b->b);
    const int qo = H ? 0 : 1, mo = H ? 2 : 3;          // shear and moment along the bar
    const int qc = H ? 1 : 0, mc = H ? 3 : 2;          // the other direction's
    const double signoT = H ? -1.0 : 1.0;              // the twisting as the slab counts it
    for (uint16_t p = 0; p < m->NP; p++)
        for (uint16_t h = 0; h < m->NH; h++) {
            const double *ua = m->des + lpos_indice(m, b->a, p, h) * 3, *ub = m->des + lpos_indice(m, b->b, p, h) * 3;
            double u[6] = {ua[0], ua[1], ua[2], ub[0], ub[1], ub[2]};
            if (b->cambiar == 'S') {   // the ends' deflections moved onto the bar's axis
                const double *d = b->desplaz;
                // The same rigid arm as for the patches, from point (d[0], d[1]) to (d[4], d[5]),
                // and for the other end from (d[2], d[3]) to (d[6], d[7]). The rotations do not
                // change. An x difference d[0] - d[4] of 0.5 with a rotation of 0.002 adds 0.001.
                u[0] = ua[0] - ua[1] * (d[1] - d[5]) + (d[0] - d[4]) * ua[2];
                u[3] = ub[0] - ub[1] * (d[3] - d[7]) + (d[2] - d[6]) * ub[2];
            }
            // Only the static hypotheses are tested. The modes, from NHS on, also have no loads in
            // the bar's arrays, which is why the third-point loads below are 0 for them.
            if (h < m->NHS) lpos_comprueba_desplazamientos(m, b->L, b->a, b->b, u, h);
            double r[6], f[6];
            const bool tercios = b->tercio1 != 0;
            if (tercios)
                lpos_cargas_tercios(h < m->NHS ? b->cargasT1[h] : 0, h < m->NHS ? b->cargasT2[h] : 0, b->L, e.cos, e.sen, f);
            esfuerzos_extremos(&e, K, b->ancho, u, r, tercios ? f : NULL);
            if (tercios) lpos_tercios(m, b, e.cos, e.sen, p, h, u, r);
            auto extremo = [&](uint32_t n, int otro, int cuentaN, double V, double T, double M) {
                double *s = m->esf + lpos_indice(m, n, p, h) * 5;
                // Shear and moment along the bar are the mean of the two bars in line, 10 and 14
                // giving 12, or this bar's alone at a line's end. The twist is a running mean over
                // the bars at the node: a mean of 6 from two bars and a new 12 give (2 * 6 + 12) /
                // 3 = 8.
                if (m->bits[n] & (1 << otro)) s[qo] = (s[qo] + V) / 2, s[mo] = (s[mo] + M) / 2;
                else s[qo] = V, s[mo] = M;
                if (cuentaN > 0) s[4] = (cuentaN * s[4] + signoT * T) / (cuentaN + 1);
                else s[4] = signoT * T, s[qc] = 0, s[mc] = 0;
            };
            extremo(b->a, otroA, cuentaA, r[0], r[1], r[2]);
            extremo(b->b, otroB, cuentaB, r[3], r[4], r[5]);
            if (b->numAnteriores > 0) {   // the nodes before the joint, between R and a
                // A is read after its own update just above, and R as it stands at this moment, so
                // the order of the bars in the file matters for these nodes.
                const double *R = m->esf + lpos_indice(m, b->R, p, h) * 5, *A = m->esf + lpos_indice(m, b->a, p, h) * 5;
                auto interpola = [&](uint32_t n, double izq, double der) {
                    double *s = m->esf + lpos_indice(m, n, p, h) * 5;
                    for (int k = 0; k < 5; k++) s[k] = lpos_interpola(R[k], A[k], izq, der);
                };
                if (b->numAnteriores == 1) {
                    interpola(b->N2, b->J, b->K + b->I);
                    interpola(b->N1, b->J + b->K, b->I);
                } else {
                    const double total = b->J + b->K + b->Ld + b->M + b->I;
                    interpola(b->N2, b->J, total - b->J);
                    interpola(b->N3, b->J + b->K, total - b->J - b->K);
                    interpola(b->N4, b->J + b->K + b->Ld, b->M + b->I);
                    interpola(b->N1, total - b->I, b->I);
                }
            }
        }
    m->bits[b->a] |= (uint8_t)(1 << bitA);
    m->bits[b->b] |= (uint8_t)(1 << bitB);
    if (b->tercio1 != 0)
        for (uint32_t n : {b->tercio1, b->tercio2}) m->bits[n] |= (uint8_t)(1 << bitA | 1 << bitB);
}

// Fills the side and inner nodes of a coarse cell from its corners: n holds four corners, eight
// side nodes and four inner ones. It needs the cell's bars done before, as they leave the corner
// values and the side nodes' shears.
void lpos_agrupacion(lpos_malla_t *m, const uint32_t n[16])
{
    lpos_busca_nudos_cache(m, n, 16, NULL, CIERTO);   // every node in the mesh, in the cache
    // the side nodes: the nearer corner, the farther one, the bit of the
    // node's side away from the cell
    struct lado_t {
        int nudo, cerca, lejos, fuera;
    };
    const lado_t lados[8] = {{4, 0, 1, LPOS_ABAJO}, {5, 1, 0, LPOS_ABAJO}, {6, 2, 3, LPOS_ARRIBA}, {7, 3, 2, LPOS_ARRIBA},
                             {8, 0, 2, LPOS_IZQ},   {9, 2, 0, LPOS_IZQ},   {10, 1, 3, LPOS_DER},   {11, 3, 1, LPOS_DER}};
    for (uint16_t p = 0; p < m->NP; p++)
        for (uint16_t h = 0; h < m->NH; h++) {
            auto E = [&](int k) { return m->esf + lpos_indice(m, n[k], p, h) * 5; };
            auto D = [&](int k) { return m->des + lpos_indice(m, n[k], p, h) * 3; };
            for (const lado_t &l : lados) {
                double *e = E(l.nudo);
                const double *a = E(l.cerca), *b = E(l.lejos);
                // A set bit means that something already lies beyond this side, so the moment is
                // the mean with what the node holds. Corners of 9 and 3 give (2 * 9 + 3) / 3 = 7,
                // and with 5 already there the result is 6. The twist is simply replaced, and the
                // shears stay as the bar left them.
                const bool fuera = (m->bits[n[l.nudo]] & (1 << l.fuera)) != 0;
                for (int j = 2; j < 5; j++) {
                    const double v = (2 * a[j] + b[j]) / 3;
                    e[j] = fuera && j < 4 ? (e[j] + v) / 2 : v;
                }
            }
            // the inner nodes from the side nodes round them
            const int dentro[4][5] = {{12, 4, 8, 6, 10}, {13, 5, 10, 8, 7}, {14, 6, 9, 4, 11}, {15, 7, 11, 5, 9}};
            const int esquina[4] = {0, 1, 2, 3};
            for (int k = 0; k < 4; k++) {
                const int *q = dentro[k];
                double *e = E(q[0]);
                const double *a = E(q[1]), *b = E(q[2]), *c = E(q[3]), *d = E(q[4]);
                for (int j = 0; j < 5; j++) e[j] = (2 * a[j] + 2 * b[j] + c[j] + d[j]) / 6;
                double *w = D(q[0]);
                const double *wa = D(q[1]), *wb = D(q[2]), *w0 = D(esquina[k]);
                // The deflection and rotations complete the parallelogram of the corner and its
                // two side nodes: a corner at -1 with sides at -2 and -3 gives -4.
                for (int j = 0; j < 3; j++) w[j] = wa[j] + wb[j] - w0[j];
            }
        }
    // The side nodes are marked on the side where this cell lies, which is the bit the
    // neighbouring cell tests as its outside. The alignment pass reads the same bits to know that
    // the cross direction has values.
    const int arriba[2] = {4, 5}, abajo[2] = {6, 7}, der[2] = {8, 9}, izq[2] = {10, 11};
    for (int k = 0; k < 2; k++) {
        m->bits[n[arriba[k]]] |= (uint8_t)(1 << LPOS_ARRIBA);
        m->bits[n[abajo[k]]] |= (uint8_t)(1 << LPOS_ABAJO);
        m->bits[n[der[k]]] |= (uint8_t)(1 << LPOS_DER);
        m->bits[n[izq[k]]] |= (uint8_t)(1 << LPOS_IZQ);
    }
    for (int k = 12; k < 16; k++)
        m->bits[n[k]] |= (uint8_t)(1 << LPOS_IZQ | 1 << LPOS_DER | 1 << LPOS_ABAJO | 1 << LPOS_ARRIBA);
}

void lpos_procesa_agrupaciones(lpos_malla_t *m, FILE *f, const char *nombre)
{
    uint8_t r[64];
    size_t leidos;
    // A record is sixteen little-endian node numbers. fread returning fewer bytes ends the loop,
    // and a remainder other than 0 means a cut record, not the end of the list.
    while ((leidos = fread(r, 1, sizeof r, f)) == sizeof r) {
        uint32_t n[16];
        for (int k = 0; k < 16; k++)
            n[k] = (uint32_t)r[4 * k] | (uint32_t)r[4 * k + 1] << 8 | (uint32_t)r[4 * k + 2] << 16 | (uint32_t)r[4 * k + 3] << 24;
        lpos_agrupacion(m, n);
    }
    if (leidos != 0) lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba en medio de una celda agrupada", nombre);
}

void lpos_procesa_barras(lpos_malla_t *m, FILE *f, const char *nombre)
{
    lpos_barra_t b;
    // Bars are merged in file order and released one by one, so only one bar's loads are in
    // memory.
    while (lpos_lee_barra(f, nombre, m->NHS, &b)) {
        lpos_esfuerzos_barra(m, &b);
        lpos_libera_barra(&b);
    }
}

/* ---------------------------------------------------------------- nodes and loose bars */

void lpos_lee_nudos(lpos_malla_t *m, FILE *f, const char *nombre, uint16_t tam, uint64_t primero)
{
    // A record has 58 bytes before its loads, so 3 hypotheses need at least 82. A longer record is
    // accepted and its tail ignored.
    if (tam < 58u + 8u * m->NHS)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s: registros de nudo de %u bytes, sin las cargas de %u hip\xA2tesis", nombre,
                   tam, m->NHS);
    lc_fseek64(f, 0, SEEK_END);
    const uint64_t fin = (uint64_t)lc_ftell64(f), desde = 6 + primero * tam;
    // The size is checked before the old arrays are freed and the new ones reserved. The 6 bytes
    // are the file's heading and primero the mesh's first record.
    if (desde + (uint64_t)tam * m->numNudos > fin)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba antes que los nudos de la malla %u", nombre, m->malla + 1u);
    mem_free(m->xy), mem_free(m->cargas);
    m->xy = (double *)mem_calloc((size_t)m->numNudos * 2 + 1, sizeof(double));
    m->cargas = (double *)mem_calloc((size_t)m->numNudos * m->NHS + 1, sizeof(double));
    std::vector<uint8_t> b(tam);
    auto f64 = [&](size_t pos) {
        double d;
        // Copied rather than read through a pointer, because the loads begin at byte 58, which is
        // not a multiple of 8.
        memcpy(&d, &b[pos], 8);
        return d;
    };
    lc_fseek64(f, (int64_t)desde, SEEK_SET);
    for (uint32_t r = 0; r < m->numNudos; r++) {
        if (fread(b.data(), 1, tam, f) != tam)
            lc_rechaza(LC_RECHAZO_FICHERO, "%s acaba antes que los nudos de la malla %u", nombre, m->malla + 1u);
        m->xy[2 * r] = f64(0), m->xy[2 * r + 1] = f64(8);
        for (uint16_t h = 0; h < m->NHS; h++) m->cargas[(size_t)r * m->NHS + h] = f64(58 + 8 * (size_t)h);
    }
}

// Finishes the free node of a loose bar. If no slab bar reached it, its displacements come from a
// cantilever fixed at the supporting node; otherwise they are kept and only forces are cleared.
// The support's displacements must be final by then, and lpos_lee_nudos has to have run.
void lpos_barra_suelta(lpos_malla_t *m, uint32_t libre, uint32_t apoyo, double canto)
{
    if (m->xy == NULL || m->cargas == NULL)
        lc_rechaza(LC_RECHAZO_FICHERO, "Las barras sueltas de la malla %u piden sus nudos de LS.nod", m->malla + 1u);
    const uint32_t pedidos[2] = {libre, apoyo};
    lpos_busca_nudos_cache(m, pedidos, 2, NULL, CIERTO);
    const double dx = m->xy[2 * libre] - m->xy[2 * apoyo], dy = m->xy[2 * libre + 1] - m->xy[2 * apoyo + 1];
    const double L = hypot(dx, dy), EI = m->E * canto * canto * canto * m->anchoSueltas / 12;
    if (!(L > 0) || !(EI > 0))
        lc_rechaza(LC_RECHAZO_FICHERO, "La barra suelta del nudo %u al %u de la malla %u no tiene longitud o rigidez",
                   libre, apoyo, m->malla + 1u);
    // The patch mark is not a side, so it must not make a node with no bars look reached.
    const uint8_t bits = m->bits[libre] & (uint8_t)~(1 << LPOS_DE_RETAL);   // the sides bars came from
    const bool horizontales = (bits & (1 << LPOS_IZQ | 1 << LPOS_DER)) != 0;
    const bool verticales = (bits & (1 << LPOS_ABAJO | 1 << LPOS_ARRIBA)) != 0;
    for (uint16_t p = 0; p < m->NP; p++)
        for (uint16_t h = 0; h < m->NH; h++) {
            if (bits == 0) {   // the cantilever from the supporting node
                const double P = h < m->NHS ? m->cargas[(size_t)libre * m->NHS + h] : 0.0;
                const double *s = m->des + lpos_indice(m, apoyo, p, h) * 3;
                double *u = m->des + lpos_indice(m, libre, p, h) * 3;
                // The support's movement is carried over as a rigid arm, then the bending by the
                // node's load is added. With P = 12, dx = L = 2 and EI = 1000 the node sinks 12 *
                // 8 / 3000 = 0.032 more and u[2] grows by 2 * 12 * 2 / 2000 = 0.024.
                u[0] = s[0] + dy * s[1] - dx * s[2] - P * L * L * L / (3 * EI);
                u[1] = s[1] - dy * P * L / (2 * EI);
                u[2] = s[2] + dx * P * L / (2 * EI);
            }
            double *e = m->esf + lpos_indice(m, libre, p, h) * 5;
            if (verticales) e[0] = 0, e[2] = 0;
            else if (horizontales) e[1] = 0, e[3] = 0;
            else e[0] = e[1] = e[2] = e[3] = 0, e[4] = 1e-05;
        }
}

void lpos_barras_sueltas(lpos_malla_t *m, const lc_barra_suelta_t *s, uint32_t num, uint32_t limites)
{
    auto r = [&](uint32_t v) {
        // The numbers in the list count the limit nodes; testing before subtracting keeps the
        // unsigned result from wrapping.
        if (v < limites) lc_rechaza(LC_RECHAZO_FICHERO, "SUELTAS.LOS: el nudo %u de la malla %u es de sus l\xA1mites", v, m->malla + 1u);
        return v - limites;
    };
    for (uint32_t i = 0; i < num; i++) {
        // Each end is its own cantilever with its own supporting node; the two share only the
        // depth.
        lpos_barra_suelta(m, r(s[i].nudo1), r(s[i].nudoReceptor1), s[i].canto);
        lpos_barra_suelta(m, r(s[i].nudo2), r(s[i].nudoReceptor2), s[i].canto);
    }
}

/* ---------------------------------------------------------------- alignment joints */

void lpos_ajusta_alineaciones(lpos_malla_t *m, char HoV, const lc_alineacion_t *alins, uint16_t num, uint32_t limites,
                              double paso)
{
    const bool H = HoV == 'H';
    // For a horizontal alignment the cross values are shear 1 and moment 3, the ones along it 0
    // and 2; a vertical one swaps them. Bars and grouped cells have to be done before, since
    // bitsCruce tells which nodes already have cross values.
    const int cruce[2] = {H ? 1 : 0, H ? 3 : 2}, largo[2] = {H ? 0 : 1, H ? 2 : 3};
    const uint8_t bitsCruce = H ? (1 << LPOS_ABAJO | 1 << LPOS_ARRIBA) : (1 << LPOS_IZQ | 1 << LPOS_DER);
    struct elem_t {
        uint32_t r;
        uint8_t tipo;
        double s;   // along the alignment, m
    };
    std::vector<elem_t> e;
    for (uint16_t a = 0; a < num; a++) {
        const lc_alineacion_t *al = &alins[a];
        e.clear();
        for (uint16_t i = 0; i < al->numElems; i++) {
            const int32_t n = al->pElemAlin[i].indNudo;
            // Leaving these out makes neighbours in e the nearest calculated elements, which may
            // not be neighbours in the alignment itself.
            if (n < 0 || (uint32_t)n < limites || (uint32_t)n - limites >= m->numNudos) continue;   // not calculated
            e.push_back({(uint32_t)n - limites, al->pElemAlin[i].IniContFin, lc_coordenada_elemento(al, i) * paso});
        }
        auto falla = [&](size_t j, const char *que) {
            lc_rechaza(LC_RECHAZO_FICHERO, "Alineaci\xA2n %c %u de la malla %u, nudo %u: %s", HoV, a + 1u, m->malla + 1u,
                       e[j].r, que);
        };
        for (size_t j = 0; j < e.size(); j++) {
            // A joint is a stretch that begins within 0.02 m of the previous one's end. The end
            // was already visited in the previous turn, and what it may have received there is
            // replaced here.
            const bool junta = e[j].tipo == LC_ICF_INI && j >= 1 && e[j - 1].tipo == LC_ICF_FIN &&
                               fabs(e[j].s - e[j - 1].s) <= 0.02;
            if (junta) {
                if (j < 2 || j + 1 >= e.size()) falla(j, "una junta sin elementos a sus dos lados");
                const double antes = fabs(e[j - 1].s - e[j - 2].s), despues = fabs(e[j + 1].s - e[j].s);
                if (!(antes + despues > 0)) falla(j, "una junta entre elementos de longitud 0");
                // The weights cross over so that the nearer neighbour counts more. With 1 m before
                // and 3 m after they are 0.75 and 0.25, so values of 8 and 4 give 7.
                const double wAntes = despues / (antes + despues), wDespues = antes / (antes + despues);
                const uint32_t pedidos[4] = {e[j - 2].r, e[j - 1].r, e[j].r, e[j + 1].r};
                lpos_busca_nudos_cache(m, pedidos, 4, NULL, CIERTO);
                for (uint16_t p = 0; p < m->NP; p++)
                    for (uint16_t h = 0; h < m->NH; h++) {
                        double *A = m->esf + lpos_indice(m, e[j - 1].r, p, h) * 5, *B = m->esf + lpos_indice(m, e[j].r, p, h) * 5;
                        const double *PP = m->esf + lpos_indice(m, e[j - 2].r, p, h) * 5;
                        const double *NX = m->esf + lpos_indice(m, e[j + 1].r, p, h) * 5;
                        // Both nodes of the joint end with the same values: cross forces and twist
                        // from the neighbours outside it, the ones along the alignment from their
                        // own mean.
                        for (int k : {cruce[0], cruce[1], 4}) A[k] = B[k] = wAntes * PP[k] + wDespues * NX[k];
                        for (int k : largo) A[k] = B[k] = (A[k] + B[k]) / 2;
                    }
            } else if (e[j].tipo == LC_ICF_INI || e[j].tipo == LC_ICF_FIN) {
                // An end node that a crossing bar reaches has its own cross values; only the
                // others copy them from the next element inside the stretch.
                if (m->bits[e[j].r] & bitsCruce) continue;
                const bool ini = e[j].tipo == LC_ICF_INI;
                if (ini ? j + 1 >= e.size() : j == 0) falla(j, ini ? "un principio de tramo sin siguiente" : "un final de tramo sin anterior");
                const uint32_t de = e[ini ? j + 1 : j - 1].r;
                const uint32_t pedidos[2] = {e[j].r, de};
                lpos_busca_nudos_cache(m, pedidos, 2, NULL, CIERTO);
                for (uint16_t p = 0; p < m->NP; p++)
                    for (uint16_t h = 0; h < m->NH; h++) {
                        double *d = m->esf + lpos_indice(m, e[j].r, p, h) * 5;
                        const double *o = m->esf + lpos_indice(m, de, p, h) * 5;
                        for (int k : cruce) d[k] = o[k];
                    }
            } else if (e[j].tipo == LC_ICF_CONT && !(m->bits[e[j].r] & bitsCruce)) {
                // An inner node without cross values has no rule to get them, so it is refused
                // rather than left at zero.
                falla(j, "ninguna barra llega al nudo a trav\xA0s de la alineaci\xA2n");
            }
        }
    }
}

/* ---------------------------------------------------------------- envelopes */

double lpos_interpola(double R, double a, double distIzq, double distDer)
{
    // The distances must both be above 0, which also refuses a NaN and keeps the divisor from
    // being 0. Each value is weighted by the distance to the other one.
    if (!(distIzq > 0.) || !(distDer > 0.))
        lc_rechaza(LC_RECHAZO_FICHERO, "Un nudo intermedio de una junta est\xA0 a distancia %g, %g de sus extremos",
                   distIzq, distDer);
    return (R * distDer + a * distIzq) / (distIzq + distDer);
}

// Gives the positive design moments in x and y, then the negative ones. Without torsion both pairs
// are the plain moments. Mx = -10, My = 4, Mxy = 2 gives -8, 4.4, -11, 2.
void lpos_momentos_diseno(double Mx, double My, double Mxy, BOOL torsion, double m[4])
{
    if (!torsion) {
        m[0] = m[2] = Mx, m[1] = m[3] = My;
        return;
    }
    const double t = fabs(Mxy);
    double xp = Mx + t, yp = My + t;
    if (xp > 0 || yp > 0) {
        // When one direction needs nothing, the other takes the reduced form instead of the full
        // twist: above, xp = -8 turns yp from 6 into 4 + 4 / 10 = 4.4. The divisor cannot be 0, as
        // xp below -1e-8 means Mx is further below. If both are negative they stay as they are.
        if (xp < -1e-8) yp = My + fabs(Mxy * Mxy / Mx);
        if (yp < -1e-8) xp = Mx + fabs(Mxy * Mxy / My);
    }
    double xn = Mx - t, yn = My - t;
    if (xn < 0 || yn < 0) {
        if (xn > 1e-8) yn = My - fabs(Mxy * Mxy / Mx);
        if (yn > 1e-8) xn = Mx - fabs(Mxy * Mxy / My);
    }
    m[0] = xp, m[1] = yp, m[2] = xn, m[3] = yn;
}

// The envelope of one node over its NP floors, through a table prepared
// once for the mesh; valores holds an entry's values for every entry.
// false when no combination gives an entry (the caller frees, then refuses).
static bool envolvente_nudo(const obcmb_preparada_t *tabla, uint16_t NP, uint16_t NH, const double *esf,
                            BOOL torsion, double *valores, double env[6])
{
    // The first combination sets the limits instead of comparing with 0, or an envelope wholly on
    // one side would show a false 0. A flag still set at the end tells that no combination came
    // out.
    bool primera = true;
    double q2 = -1;
    for (int i = 0; i < 6; i++) env[i] = 0;
    for (uint16_t p = 0; p < NP; p++) {
        const uint16_t numero = obcmb_aplica_combinados(tabla, esf + (size_t)p * NH * 5, valores);
        for (uint16_t k = 0; k < numero; k++) {
            const double *v = valores + (size_t)k * 5;
            double m[4];
            lpos_momentos_diseno(v[2], v[3], v[4], torsion, m);
            if (primera) {
                env[0] = m[0], env[1] = m[1], env[2] = m[2], env[3] = m[3];
                primera = false;
            } else {
                env[0] = fmax(env[0], m[0]), env[1] = fmax(env[1], m[1]);
                env[2] = fmin(env[2], m[2]), env[3] = fmin(env[3], m[3]);
            }
            // Both shears come from the one combination with the largest resultant, not from two
            // separate maxima: (-5, 1) with 26 wins over (3, 4) with 25 and leaves 5 and 1.
            // Starting at -1 lets even a zero shear be taken.
            const double q = v[0] * v[0] + v[1] * v[1];
            if (q > q2) q2 = q, env[4] = fabs(v[0]), env[5] = fabs(v[1]);
        }
    }
    return !primera;
}

static void sin_combinaciones(void)
{
    lc_rechaza(LC_RECHAZO_FICHERO, "No hay combinaciones de hormig\xA2n para las envolventes de las losas");
}

void lpos_envolvente_nudo(const datosCalc_t *dc, const datsismo_t *sismo, const CoefsComb *coefs, uint16_t NP,
                          uint16_t NH, const double *esf, BOOL torsion, double env[6])
{
    obcmb_preparada_t tabla{};
    const uint16_t numero = obcmb_prepara_combinados(dc, sismo, 5, coefs, &tabla);
    std::vector<double> valores((size_t)numero * 5 + 1);
    const bool hay = envolvente_nudo(&tabla, NP, NH, esf, torsion, valores.data(), env);
    obcmb_libera_preparada(&tabla);
    // The vector is emptied by hand because the refusal does not return, so the destructor would
    // not run.
    valores = std::vector<double>();
    if (!hay) sin_combinaciones();
}

void lpos_envolventes(lpos_malla_t *m, const datosCalc_t *dc, const datsismo_t *sismo, const CoefsComb *coefs,
                      BOOL torsion, FILE *env)
{
    if (m->numNudos == 0) return;
    const size_t n = (size_t)m->NP * m->NH * 5;
    // the combinations' factors set up once for the mesh, not at every node
    obcmb_preparada_t tabla{};
    const uint16_t numero = obcmb_prepara_combinados(dc, sismo, 5, coefs, &tabla);
    std::vector<double> valores((size_t)numero * 5 + 1);
    std::vector<double> leido(m->hueco != NULL ? n : 0);
    // One seek serves the mesh, as the loop writes a record for each node in order. It belongs
    // after the passes that change forces, since it reads them as they stand.
    lc_fseek64(env, (int64_t)(((uint64_t)m->datos->primerRegistroMalla[m->malla]) * 24), SEEK_SET);
    for (uint32_t r = 0; r < m->numNudos; r++) {
        double e[6];
        // The buffer is only sized for a cached mesh; a whole one gives a pointer into esf and
        // leaves it unused.
        if (!envolvente_nudo(&tabla, m->NP, m->NH, lpos_esf_nudo(m, r, leido.data()), torsion, valores.data(), e)) {
            obcmb_libera_preparada(&tabla);
            valores = std::vector<double>();
            sin_combinaciones();
        }
        graba_floats(env, e, 6);
    }
    obcmb_libera_preparada(&tabla);
}
