// ldib.cpp - the slab results reader and its queries (see ldib.h).
#include "ldib.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "array.h"
#include "datcalc.h"
#include "losarcom.h"
#include "obcmbtab.h"
#include "sismocal.h"
#include "veassert.h"
#include "vplan_primitivas.h"
#include "velkspy.h"

// Reads the slab geometry, alignments, laws and results of one job from its files and answers
// queries on them: node values, nearest alignment, bar limits, diagrams and ground marks. Opening
// fills the header s_losas. ldib_selecciona_malla then loads one mesh with its node table into
// module statics, which most queries do themselves before they look at s_malla or s_tablaNudos.
// Nodes are translated from mesh-local numbers to file records, read for all floors of the group
// at once and converted from solver hypotheses to real ones. Drawing queries hand their segments
// to a callback that can stop them by returning 0. Selecting another mesh, reopening or closing
// frees the earlier state, so pointers handed out before must not be used afterwards.
#define MODULO_FUENTE "ldib (VELK)"

/* ---------------------------------------------------------------- module state */

static lc_fichero_ls_t *s_ali = NULL, *s_idx = NULL, *s_ley = NULL;            // geometry set
// Either may be NULL after a successful open, when results were not asked for, are missing or are
// too short. The readers test for it.
static lc_fichero_ls_t *ldib_ficheroDesp = NULL, *ldib_ficheroEsf = NULL;      // result set
static lc_fichero_ls_t *s_cua = NULL;
static lc_datos_losas_t s_losas;        // the job slab header
static BOOL s_conDatos = FALSO;         // s_losas read
static datosCalc_t s_datosCalc;         // counts of s_losas; indiceH, coefH point into it
static ldib_malla_t *s_malla = NULL;    // the current mesh
// Entry 0 is 0, entry i + 1 is the first node of slab i and the last entry is the end of the last
// slab, all counted from the mesh's own first node. Nodes below entry 1 are the limit nodes, which
// belong to no slab.
static uint32_t *s_tablaNudos = NULL;   // its node table
static uint16_t s_numTabla = 0;

static void danyado(const lc_fichero_ls_t *f, const char *detalle, uint32_t pos) { lc_fichero_danyado(f, detalle, pos); }

// Joins the bytes in little-endian order whatever the host's order, and needs no alignment of b.
static uint32_t u32(const uint8_t *b)
{
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

/* ---------------------------------------------------------------- current mesh */

void ldib_libera_malla(ldib_malla_t *m)
{
    // Takes a half-built mesh too: ldib_lee_malla calls this when an index could not be read and
    // is still NULL.
    if (m == NULL) return;
    ldib_indice_t *ind[2] = {m->horizontal, m->vertical};
    for (ldib_indice_t *i : ind)
        if (i != NULL) {
            mem_free(i->elementos), mem_free(i->coordenadas);
            mem_free(i);
        }
    mem_free(m);
}

static void olvida_malla(void)
{
    ldib_libera_malla(s_malla);
    s_malla = NULL;
    // construye_tabla gave the slab library s_tablaNudos, so the library is reset before that
    // memory is freed.
    lc_pon_malla_nudos(0, 0, NULL, NULL);
    mem_free(s_tablaNudos);
    s_tablaNudos = NULL, s_numTabla = 0;
}

// Walks num alignments from pos, building their index; FALSO when damaged.
static ldib_indice_t *lee_indice(const lc_fichero_ls_t *ali, uint32_t *pos, uint16_t num)
{
    // Both arrays are running totals with num + 1 entries, so entry n is the count before
    // alignment n and the last one the total. Alignments of 3 and 5 elements give 0, 3, 8. On
    // success *pos is left just past the last alignment, where the caller goes on reading.
    ldib_indice_t *ind = (ldib_indice_t *)mem_calloc(1, sizeof *ind);
    ind->inicio = *pos, ind->num = num;
    ind->elementos = (uint32_t *)mem_calloc(num + 1u, sizeof *ind->elementos);
    ind->coordenadas = (uint32_t *)mem_calloc(num + 1u, sizeof *ind->coordenadas);
    for (uint32_t n = 0; n < num; n++) {
        uint16_t ne, nc;
        if (!lc_salta_alineacion(ali, *pos, &ne, &nc, pos)) {
            mem_free(ind->elementos), mem_free(ind->coordenadas), mem_free(ind);
            return NULL;
        }
        ind->elementos[n + 1] = ind->elementos[n] + ne;
        ind->coordenadas[n + 1] = ind->coordenadas[n] + nc;
    }
    return ind;
}

// A mesh record is its number, the geometry, the two alignment counts, the horizontal alignments,
// the vertical ones and the number again. Both copies of the number are checked, the second one
// proving that the walk over the alignments ended where it should. The caller frees the result
// with ldib_libera_malla.
ldib_malla_t *ldib_lee_malla(const lc_fichero_ls_t *ali, uint32_t pos, uint16_t malla)
{
    uint8_t b[2 + LC_TAM_GEOMETRIA + 4];
    if (!lc_lee_en(ali, pos, b, sizeof b)) return NULL;
    if ((uint16_t)(b[0] | (b[1] << 8)) != malla) {
        danyado(ali, "numero de malla", pos);
        return NULL;
    }
    ldib_malla_t *m = (ldib_malla_t *)mem_calloc(1, sizeof *m);
    m->malla = malla;
    if (!lc_decodifica_geometria(b + 2, &m->geometria)) {
        danyado(ali, "geometria de la malla", pos + 2);
        mem_free(m);
        return NULL;
    }
    // Offsets 202 to 205 are the last four bytes of b when LC_TAM_GEOMETRIA is 200, so a change of
    // that constant has to be followed here.
    const uint16_t nH = (uint16_t)(b[202] | (b[203] << 8)), nV = (uint16_t)(b[204] | (b[205] << 8));
    uint32_t p = pos + (uint32_t)sizeof b;
    m->horizontal = lee_indice(ali, &p, nH);
    // The vertical alignments start where the horizontal walk left p, so this index cannot be read
    // before the other or without it.
    m->vertical = m->horizontal != NULL ? lee_indice(ali, &p, nV) : NULL;
    uint8_t c[2];
    if (m->vertical == NULL || !lc_lee_en(ali, p, c, 2) || (uint16_t)(c[0] | (c[1] << 8)) != malla) {
        if (m->vertical != NULL) danyado(ali, "cierre de la malla", p);
        ldib_libera_malla(m);
        return NULL;
    }
    return m;
}

// Node table of mesh m from the header: slabs + 2 entries.
static BOOL construye_tabla(uint16_t m)
{
    const uint32_t k = s_losas.numLosasMalla[m], n = (uint32_t)s_losas.numLosasMalla[m + 1] - k;
    // Each mesh has one entry more than its slabs in numNudosContMalla, hence the + m, and its
    // last entry is also the first of the next mesh. With 100, 104, 110, 118 for a mesh of two
    // slabs the table becomes 0, 4, 10, 18: nodes 0 to 3 are limit nodes, 4 to 9 are slab 0 and 10
    // to 17 slab 1.
    const uint32_t b = m + k;
    const uint32_t f = s_losas.numNudosContMalla[b];
    s_tablaNudos = (uint32_t *)mem_calloc(n + 2, sizeof *s_tablaNudos);
    s_numTabla = (uint16_t)(n + 2);
    for (uint32_t i = 0; i <= n; i++) {
        const uint32_t v = s_losas.numNudosContMalla[b + i + 1] - f;
        if (v == UINT32_MAX) {
            danyado(s_ali, "tabla de nudos", 0);
            // The table stays allocated here; ldib_selecciona_malla releases it through
            // olvida_malla.
            return FALSO;
        }
        s_tablaNudos[i + 1] = v;
    }
    // the slab library's node queries answer for this mesh
    lc_pon_malla_nudos(m, (uint16_t)n, s_tablaNudos, &s_losas.seCalculaLosa[k]);
    return CIERTO;
}

// Does nothing when the mesh is already the current one, so queries can call it freely. Otherwise
// the previous mesh and table are freed first, which ends the life of what ldib_malla_actual and
// ldib_tabla_nudos returned. After a failure no mesh is selected, not even the earlier one.
int ldib_selecciona_malla(uint16_t malla)
{
    if (!s_conDatos || malla >= s_losas.numMallas) return 0;
    if (s_malla != NULL && s_malla->malla == malla) return 1;
    olvida_malla();
    uint8_t b[4];
    // The index file has four bytes and then one 4-byte position per mesh, so the position of mesh
    // 2 is at byte 12.
    if (!construye_tabla(malla) || !lc_lee_en(s_idx, 4u + 4u * malla, b, 4)) {
        olvida_malla();
        return 0;
    }
    s_malla = ldib_lee_malla(s_ali, u32(b), malla);
    if (s_malla == NULL) {
        olvida_malla();
        return 0;
    }
    return 1;
}

const ldib_malla_t *ldib_malla_actual(void) { return s_malla; }

// The table belongs to the module and lasts until the next change of mesh; without a current mesh
// the answer is NULL and 0.
const uint32_t *ldib_tabla_nudos(uint16_t *num)
{
    if (num != NULL) *num = s_numTabla;
    return s_tablaNudos;
}

// The result is a new alignment that the caller releases with ldib_libera_alineacion, or NULL when
// the read fails.
lc_alineacion_t *ldib_lee_alineacion(const lc_fichero_ls_t *ali, uint32_t pos)
{
    lc_alineacion_t *a = (lc_alineacion_t *)mem_calloc(1, sizeof *a);
    if (!lc_lee_alineacion(ali, pos, a, NULL)) {
        mem_free(a);
        return NULL;
    }
    return a;
}

void ldib_libera_alineacion(lc_alineacion_t *a)
{
    // Callers pass on what a search returned without testing it, so NULL has to be accepted.
    if (a == NULL) return;
    lc_libera_alineacion(a);
    mem_free(a);
}

lc_alineacion_t *ldib_alineacion(const lc_fichero_ls_t *ali, uint16_t n, const ldib_indice_t *ind)
{
    if (ind == NULL || n >= ind->num) return NULL;
    // The position is computed, not searched: each earlier alignment takes 4 bytes plus 8 per
    // element and 8 per coordinate. With inicio 1000, n = 2 and 8 elements and 10 coordinates
    // before it, that is 1000 + 8 + 64 + 80 = 1152. The sum is done in 64 bits so that one past
    // the 32-bit range is noticed instead of wrapping.
    const uint64_t pos = (uint64_t)ind->inicio + 4ull * n + 8ull * ind->elementos[n] + 8ull * ind->coordenadas[n];
    if (pos > UINT32_MAX) return NULL;
    lc_alineacion_t *a = ldib_lee_alineacion(ali, (uint32_t)pos);
    // The counts read must agree with the index; a difference means that the computed position did
    // not land on this alignment.
    if (a != NULL && (a->numElems != ind->elementos[n + 1] - ind->elementos[n] ||
                      a->numCoords != ind->coordenadas[n + 1] - ind->coordenadas[n])) {
        danyado(ali, "alineacion distinta de su indice", (uint32_t)pos);
        ldib_libera_alineacion(a);
        return NULL;
    }
    return a;
}

// Alignment n of direction HoV of the current mesh.
static lc_alineacion_t *alineacion_actual(char HoV, uint16_t n)
{
    if (s_malla == NULL) return NULL;
    // Each call reads the file again and gives a new alignment, which the caller frees.
    return ldib_alineacion(s_ali, n, HoV == 'H' ? s_malla->horizontal : s_malla->vertical);
}

static uint16_t num_alineaciones(char HoV)
{
    if (s_malla == NULL) return 0;
    return HoV == 'H' ? s_malla->horizontal->num : s_malla->vertical->num;
}

// Slab of the current mesh (from 0) that owns a node; -1 for limit nodes
// and nodes past the mesh.
static int losa_de_nudo(int32_t nudo)
{
    if (s_tablaNudos == NULL || nudo < 0) return -1;
    // Slab i owns the nodes from entry i + 1 up to, but not including, entry i + 2. With the table
    // 0, 4, 10, 18 node 12 gives 1, while nodes 3 and 18 give -1. A slab without nodes has two
    // equal entries and matches nothing.
    for (uint32_t i = 0; i + 2 < s_numTabla; i++)
        if (s_tablaNudos[i + 1] <= (uint32_t)nudo && (uint32_t)nudo < s_tablaNudos[i + 2]) return (int)i;
    return -1;
}

// numMallasGrupo holds running totals: with 0, 2, 5 mesh 2 is the first of group 1. A mesh outside
// the job trips the assertion and then answers 0, so callers validate the mesh beforehand, usually
// by selecting it.
uint16_t ldib_grupo_de_malla(uint16_t malla)
{
    for (uint16_t g = 0; s_conDatos && g < s_losas.numDeGrupos; g++)
        if (malla < s_losas.numMallasGrupo[g + 1]) return g;
    ASERTO(s_conDatos && malla < s_losas.numMallas);
    return 0;
}

// Same search over the running totals of floors. A floor past the last group also answers 0, so
// that result alone does not prove that the floor exists.
uint16_t lc_grupo_de_planta(uint16_t planta)
{
    for (uint16_t g = 0; s_conDatos && g < s_losas.numDeGrupos; g++)
        if (planta < s_losas.numPlantasGrupo[g + 1]) return g;
    ASERTO(s_conDatos);
    return 0;
}

uint16_t lc_num_plantas_grupo(uint16_t grupo)
{
    if (!s_conDatos || grupo >= s_losas.numDeGrupos) return 0;
    return (uint16_t)(s_losas.numPlantasGrupo[grupo + 1] - s_losas.numPlantasGrupo[grupo]);
}

// Calculated slabs of a mesh.
static int losas_de_calculo(uint16_t malla)
{
    const uint32_t k = s_losas.numLosasMalla[malla];
    return lc_num_losas_de_calculo(k, s_losas.numLosasMalla[malla + 1] - k, s_losas.seCalculaLosa);
}

// Turns a number counted over the calculated slabs of the whole job into one within the mesh. If
// meshes 0 and 1 have 3 and 2 calculated slabs, number 4 is slab 1 of mesh 1, while number 2 asked
// of mesh 1 gives -1 because it belongs to mesh 0.
int ldib_losa_de_calculo(uint16_t malla, uint16_t losa)
{
    if (!s_conDatos || malla >= s_losas.numMallas) return -1;
    int antes = 0;
    for (uint16_t m = 0; m < malla; m++) antes += losas_de_calculo(m);
    const int i = (int)losa - antes;
    if (i < 0 || i >= losas_de_calculo(malla)) return -1;
    return i;
}

// datos is zeroed before anything can fail. On 1 the caller must release it with
// lc_libera_datos_malla. A mesh whose position is LC_SIN_POSICION has no data, which gives 0
// without a damage report.
int ldib_datos_malla(uint16_t malla, lc_datos_malla_t *datos, const lc_fichero_ls_t *ley)
{
    memset(datos, 0, sizeof *datos);
    uint8_t b[4];
    if (ley == NULL || !lc_lee_en(ley, 4u * malla, b, 4)) return 0;
    const uint32_t pos = u32(b);
    if (pos == LC_SIN_POSICION) return 0;
    return lc_lee_datos_malla(datos, ley, pos) ? 1 : 0;
}

// On 1 the caller owns both ley and datos and frees the two; on 0 the mesh data have already been
// released here.
int ldib_ley_alineacion(uint16_t malla, char HoV, uint16_t nAlin, lc_ley_t *ley, lc_datos_malla_t *datos,
                        const lc_fichero_ls_t *fley)
{
    memset(ley, 0, sizeof *ley);
    if (!ldib_datos_malla(malla, datos, fley)) return 0;
    const uint16_t num = HoV == 'H' ? datos->numAlinsHorz : datos->numAlinsVert;
    if (nAlin >= num) {
        danyado(fley, HoV == 'H' ? "alineacion horizontal fuera de la malla" : "alineacion vertical fuera de la malla",
                datos->posLeyes);
        lc_libera_datos_malla(datos);
        return 0;
    }
    uint8_t b[4];
    // One table holds the positions of all the laws, horizontal ones first. With 10 horizontal
    // alignments, vertical alignment 3 is entry 13, at posLeyes + 52.
    const uint32_t i = HoV == 'H' ? nAlin : (uint32_t)datos->numAlinsHorz + nAlin;
    if (!lc_lee_en(fley, datos->posLeyes + 4 * i, b, 4) || !lc_lee_ley(ley, fley, u32(b))) {
        lc_libera_datos_malla(datos);
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void cierra(lc_fichero_ls_t **f)
{
    // The pointer is cleared as well because the opening functions take a non-NULL file as already
    // open.
    lc_cierra_fichero_ls(*f);
    *f = NULL;
}

// The law the reference-point query read last, with its mesh data: the
// drawing asks for every bar of an alignment, face after face, in turn.
// Forgotten whenever the files are opened or closed.
static struct {
    // Two flags because the mesh data serve every alignment of the mesh: a change of alignment
    // drops just the law. malla means something only with hayDatos, nAlin and HoV only with
    // hayLey.
    BOOL hayDatos, hayLey;
    uint16_t malla, nAlin;
    char HoV;
    lc_ley_t ley;
    lc_datos_malla_t datos;
} s_ultimaLey;

static void olvida_ley_de_alineacion(void)
{
    if (s_ultimaLey.hayLey) lc_libera_ley(&s_ultimaLey.ley);
    s_ultimaLey.hayLey = FALSO;
}

static void olvida_ultima_ley(void)
{
    olvida_ley_de_alineacion();
    if (s_ultimaLey.hayDatos) lc_libera_datos_malla(&s_ultimaLey.datos);
    s_ultimaLey.hayDatos = FALSO;
}

// The law of alignment nAlin of the mesh, kept; 0 when it cannot be read.
static int ley_guardada(uint16_t malla, char HoV, uint16_t nAlin)
{
    // A hit returns without selecting the mesh, so callers may use s_ultimaLey afterwards but
    // cannot count on s_malla being this mesh.
    if (s_ultimaLey.hayDatos && s_ultimaLey.malla == malla && s_ultimaLey.hayLey && s_ultimaLey.nAlin == nAlin &&
        s_ultimaLey.HoV == HoV)
        return 1;
    if (!s_ultimaLey.hayDatos || s_ultimaLey.malla != malla) {
        olvida_ultima_ley();
        if (!ldib_selecciona_malla(malla) || !ldib_datos_malla(malla, &s_ultimaLey.datos, s_ley)) return 0;
        s_ultimaLey.hayDatos = CIERTO, s_ultimaLey.malla = malla;
    }
    // From here the mesh data are the right ones and only the law changes. The old law is released
    // before its storage is zeroed for the next, and hayLey is set after a complete read, so a
    // failed one is not taken later for a kept law.
    olvida_ley_de_alineacion();
    const lc_datos_malla_t *datos = &s_ultimaLey.datos;
    const uint16_t num = HoV == 'H' ? datos->numAlinsHorz : datos->numAlinsVert;
    if (nAlin >= num) {
        danyado(s_ley, HoV == 'H' ? "alineacion horizontal fuera de la malla" : "alineacion vertical fuera de la malla",
                datos->posLeyes);
        return 0;
    }
    uint8_t b[4];
    const uint32_t i = HoV == 'H' ? nAlin : (uint32_t)datos->numAlinsHorz + nAlin;
    memset(&s_ultimaLey.ley, 0, sizeof s_ultimaLey.ley);
    if (!lc_lee_en(s_ley, datos->posLeyes + 4 * i, b, 4) || !lc_lee_ley(&s_ultimaLey.ley, s_ley, u32(b))) return 0;
    s_ultimaLey.hayLey = CIERTO, s_ultimaLey.nAlin = nAlin, s_ultimaLey.HoV = HoV;
    return 1;
}

static void olvida_datos(void)
{
    // The order matters: olvida_malla withdraws from the slab library the pointer into
    // s_losas.seCalculaLosa that construye_tabla gave it, so it goes before the header is freed.
    // s_datosCalc is cleared last because its indiceH and coefH point into the header; this also
    // drops the participation coefficients.
    olvida_ultima_ley();
    olvida_malla();
    if (s_conDatos) lc_libera_datos_losas(&s_losas);
    s_conDatos = FALSO;
    memset(&s_datosCalc, 0, sizeof s_datosCalc);
}

void ldib_cierra_ficheros(void)
{
    // Closes both sets and forgets everything read from them. This is needed before opening
    // another job, since abre_geometria keeps using geometry files that are already open without
    // comparing them with obra.
    cierra(&s_ali), cierra(&s_idx), cierra(&s_ley);
    cierra(&ldib_ficheroDesp), cierra(&ldib_ficheroEsf), cierra(&s_cua);
    olvida_datos();
}

BOOL ldib_ficheros_abiertos(void) { return s_ali != NULL && s_conDatos; }

// Looks at the version and at the presence of the five files, not at their contents. The law file,
// which abre_geometria also requires, is not in the list, so a 1 here does not promise that
// opening will succeed.
int ldib_existen_resultados(const char *obra)
{
    static const char *const ext[] = {"ali", "idx", "des", "esf", "cua"};
    if (!lc_comprueba_version_ls(obra, 1)) return 0;
    for (const char *e : ext)
        if (!lc_existe_fichero_ls(obra, e)) return 0;
    return 1;
}

lc_fichero_ls_t *ldib_abre_fichero(const char *obra, const char *extension, const char *modo)
{
    return lc_abre_fichero_ls(obra, extension, modo);
}

// A result file too short for the records the header gives is refused.
static void comprueba_resultados(lc_fichero_ls_t **f, uint64_t registros, uint32_t tam)
{
    // The product is 64 bits wide because registros is. For example, 1000 displacement records of
    // 6 hypotheses need 1000 * 144 = 144000 bytes. A refused file is closed and becomes NULL, so
    // later queries answer that there are no results.
    if (*f != NULL && registros * tam > (*f)->longitud) {
        danyado(*f, "menos registros que nudos", (*f)->longitud);
        cierra(f);
    }
}

// Opens the geometry set where not yet open and reads the header anew.
static int abre_geometria(const char *obra)
{
    // All cached data go first, since they describe the header about to be read again.
    olvida_datos();
    if (!lc_comprueba_version_ls(obra, 3)) return 0;
    const BOOL teniaAli = s_ali != NULL, teniaIdx = s_idx != NULL;
    if (s_ali == NULL) s_ali = ldib_abre_fichero(obra, "ali", "rb");
    if (s_ali == NULL) return 0;
    if (s_idx == NULL) s_idx = ldib_abre_fichero(obra, "idx", "rb");
    if (s_ley == NULL) s_ley = ldib_abre_fichero(obra, "ley", "rb");
    if (s_idx == NULL || s_ley == NULL) {
        // On failure ali and idx are closed when this call opened them; those that were open
        // before stay open.
        if (!teniaAli) cierra(&s_ali);
        if (!teniaIdx) cierra(&s_idx);
        return 0;
    }
    if (!lc_lee_datos_losas(s_ali, s_idx, &s_losas)) return 0;
    s_conDatos = CIERTO;
    // Checked once here for the whole index: 10 meshes need 44 bytes. s_conDatos is already set at
    // this point so that olvida_datos frees the header just read.
    if (s_idx->longitud < 4u + 4u * s_losas.numMallas) {
        danyado(s_idx, "faltan mallas en el indice", s_idx->longitud);
        olvida_datos();
        return 0;
    }
    s_datosCalc.numHipotesisFrontEstaticas = s_losas.numHipotesisFrontEstaticas;
    s_datosCalc.numModos = s_losas.numModos;
    s_datosCalc.numHipotesisRealEstaticas = s_losas.numHipotesisRealEstaticas;
    s_datosCalc.numDireccionesDinamicas = s_losas.numDireccionesDinamicas;
    s_datosCalc.numHipotesisDinamDireccion = s_losas.numHipotesisDinamDireccion;
    memcpy(s_datosCalc.numTipos, s_losas.numTipos, sizeof s_datosCalc.numTipos);
    // These two arrays are borrowed from s_losas and not copied, so s_datosCalc is valid no longer
    // than the header.
    s_datosCalc.indiceH = s_losas.indiceH;
    s_datosCalc.coefH = s_losas.coefH;
    s_datosCalc.conHipotesisSismo = s_losas.conSismo != 0;
    return 1;
}

// Missing or short result files do not make this fail: their pointers stay NULL and the queries
// that need them answer 0 or NULL. The result files are closed on each call, so opening without
// results also ends access to those of an earlier call.
int ldib_abre_ficheros(const char *obra, BOOL conResultados, const coefParticipacion_t *coefParticipacion)
{
    if (!abre_geometria(obra)) return 0;
    cierra(&ldib_ficheroDesp), cierra(&ldib_ficheroEsf), cierra(&s_cua);
    if (conResultados) {
        ldib_ficheroDesp = ldib_abre_fichero(obra, "des", "rb");
        ldib_ficheroEsf = ldib_abre_fichero(obra, "esf", "rb");
        s_cua = ldib_abre_fichero(obra, "cua", "rb");
        const uint32_t NH = lc_num_hip_front_total();
        // Record sizes: a displacement has 3 doubles per solver hypothesis (24 bytes), the forces
        // 5 floats (20 bytes) and the quantities 4 floats (16 bytes). The first two files have a
        // record per node and floor, the last one a record per node for the whole group, hence the
        // different totals.
        comprueba_resultados(&ldib_ficheroDesp, s_losas.primerRegistroPlantasMalla[s_losas.numMallas], 24 * NH);
        comprueba_resultados(&ldib_ficheroEsf, s_losas.primerRegistroPlantasMalla[s_losas.numMallas], 20 * NH);
        comprueba_resultados(&s_cua, s_losas.primerRegistroMalla[s_losas.numMallas], 16);
    }
    // The caller's array is kept by pointer, so it must outlive the use of these data. reales
    // needs it for the dynamic hypotheses.
    s_datosCalc.coefParticipacion = (coefParticipacion_t *)coefParticipacion;
    s_datosCalc.coefParticipacion_calculados = coefParticipacion != NULL;
    return 1;
}

// Leaves the result files as they are but loses the participation coefficients, because
// abre_geometria clears s_datosCalc; ldib_abre_ficheros is the one that sets them.
int ldib_abre_ficheros_geometria(const char *obra) { return abre_geometria(obra); }

lc_fichero_ls_t *ldib_fichero_desplazamientos(void) { return ldib_ficheroDesp; }
lc_fichero_ls_t *ldib_fichero_esfuerzos(void) { return ldib_ficheroEsf; }
const datosCalc_t *ldib_datos_calculo(void) { return s_conDatos ? &s_datosCalc : NULL; }
const lc_datos_losas_t *ldib_datos_losas(void) { return s_conDatos ? &s_losas : NULL; }

/* ---------------------------------------------------------------- node values */

uint16_t lc_num_hip_front_total(void)
{
    // Hypotheses stored per node and floor in the result files: the static ones of the solver and
    // then one for each vibration mode.
    return (uint16_t)(s_losas.numHipotesisFrontEstaticas + s_losas.numModos);
}

uint16_t ldib_valores_por_planta(void)
{
    // Values per floor after conversion by reales. With 4 real static hypotheses, 2 directions of
    // 2 hypotheses each and 6 modes there are 4 + 2 * 2 * 6 = 28.
    return (uint16_t)(s_losas.numHipotesisRealEstaticas +
                      (uint32_t)s_losas.numDireccionesDinamicas * s_losas.numHipotesisDinamDireccion * s_losas.numModos);
}

// Gives the record number of a node on a floor. nudo counts from the first node of slab losa, and
// the table turns it into a rank r from the mesh's first slab node. With 100, 104, 110, 118 node 2
// of slab 1 gives 110 - 104 + 2 = 8. Nothing is checked here; lee_nudo validates the arguments
// before calling.
uint32_t lc_posicion_nudo(uint16_t grupo, uint16_t planta, uint16_t mallaGrupo, uint16_t losa, uint32_t nudo)
{
    const uint32_t m = (uint32_t)s_losas.numMallasGrupo[grupo] + mallaGrupo;
    const uint32_t b = s_losas.numLosasMalla[m] + m;
    const uint32_t r = s_losas.numNudosContMalla[b + losa + 1] - s_losas.numNudosContMalla[b + 1] + nudo;
    return (uint32_t)lc_bloque_nudo_ls(&s_losas, grupo, (uint16_t)m, planta, r);
}

// Whether node r (counted from the first slab node) of mesh m of group g
// has its records: a calculated node of a mesh of the group.
static BOOL nudo_valido(uint16_t grupo, uint16_t mallaGrupo, uint32_t r, const lc_fichero_ls_t *f)
{
    if (!s_conDatos || grupo >= s_losas.numDeGrupos) return FALSO;
    const uint32_t m = (uint32_t)s_losas.numMallasGrupo[grupo] + mallaGrupo;
    if (m >= s_losas.numMallasGrupo[grupo + 1]) return FALSO;
    const uint32_t b = s_losas.numLosasMalla[m] + m;
    const int C = losas_de_calculo((uint16_t)m);
    // The accepted range ends where slab number C starts, so it relies on the C calculated slabs
    // being the first of the mesh.
    if (C < 0 || r >= s_losas.numNudosContMalla[b + C + 1] - s_losas.numNudosContMalla[b + 1]) {
        danyado(f, "nudo fuera de las losas calculadas", r);
        return FALSO;
    }
    return CIERTO;
}

// Reads the records of one node for all the floors of its group, which lie one after another, in a
// single read. buffer must hold floors * hypotheses * componentes doubles, also for the file of
// floats: 3 floors, 10 hypotheses and 3 components take 90. losa has to be 0 because nudo is
// already a rank over the whole mesh.
static BOOL lee_nudo(const lc_fichero_ls_t *f, uint16_t grupo, uint16_t mallaGrupo, uint16_t losa, uint32_t nudo,
                     double *buffer, uint32_t componentes, BOOL floats)
{
    if (f == NULL || losa != 0 || !nudo_valido(grupo, mallaGrupo, nudo, f)) return FALSO;
    const uint64_t NH = lc_num_hip_front_total(), F = lc_num_plantas_grupo(grupo);
    const uint64_t tam = NH * componentes * (floats ? 4 : 8);
    const uint64_t pos = (uint64_t)lc_posicion_nudo(grupo, 0, mallaGrupo, losa, nudo) * tam;
    // Tests the end of the last floor's record and not just the start, so that the read below
    // stays inside the file. The position in the report is capped to fit 32 bits.
    if (pos + F * tam > f->longitud) {
        danyado(f, "registro de nudo tras el final", (uint32_t)(pos > UINT32_MAX ? UINT32_MAX : pos));
        return FALSO;
    }
    const uint32_t n = (uint32_t)(F * NH * componentes);
    return floats ? lc_lee_floats(f, (uint32_t)pos, buffer, n) : lc_lee_doubles(f, (uint32_t)pos, buffer, n);
}

BOOL lc_lee_desplazamientos_nudo(const lc_fichero_ls_t *fdes, uint16_t grupo, uint16_t mallaGrupo, uint16_t losa,
                                 uint32_t nudo, double *buffer)
{
    return lee_nudo(fdes, grupo, mallaGrupo, losa, nudo, buffer, 3, FALSO);
}

BOOL lc_lee_esfuerzos_nudo(const lc_fichero_ls_t *fesf, uint16_t grupo, uint16_t mallaGrupo, uint16_t losa,
                           uint32_t nudo, double *buffer)
{
    return lee_nudo(fesf, grupo, mallaGrupo, losa, nudo, buffer, 5, CIERTO);
}

// Solver values of one floor to its real values, n components each.
static void reales(const datosCalc_t *d, const datsismo_t *sismo, uint16_t n, const double *front, double *out)
{
    // out has the static hypotheses first and then, for each dynamic hypothesis e, its modes in
    // order, n components each. With S = 4 and 6 modes, mode 2 of hypothesis 1 is at place 4 + 6 +
    // 2 = 12.
    const uint16_t S = d->numHipotesisRealEstaticas, modos = d->numModos;
    for (uint16_t k = 0; k < S; k++) {
        // Real static hypothesis k is solver hypothesis indiceH[k] times coefH[k]. An index
        // outside the solver's hypotheses gives zeros after the assertion, instead of reading past
        // front.
        const uint16_t h = d->indiceH[k];
        ASERTO(h < d->numHipotesisFrontEstaticas);
        for (uint16_t c = 0; c < n; c++)
            out[(size_t)k * n + c] = h < d->numHipotesisFrontEstaticas ? front[(size_t)h * n + c] * d->coefH[k] : 0.0;
    }
    const uint32_t D = (uint32_t)d->numDireccionesDinamicas * d->numHipotesisDinamDireccion;
    if (D == 0 || modos == 0) return;
    ASERTO_TEXTO(d->coefParticipacion_calculados && d->coefParticipacion != NULL && sismo != NULL,
                 "datosCalc->coefParticipacion_calculados");
    for (uint32_t e = 0; e < D; e++)
        for (uint16_t j = 0; j < modos; j++) {
            // The zeros remain as the result when the coefficients or the seismic data are
            // missing, or when the latter do not match the counts of the job, so out is fully
            // written in every case.
            double *o = out + ((size_t)S + e * modos + j) * n;
            for (uint16_t c = 0; c < n; c++) o[c] = 0.0;
            if (d->coefParticipacion_calculados && d->coefParticipacion != NULL && sismo != NULL &&
                sismocal_NumHipRealDinam(sismo) == D && j < sismocal_num_modos(sismo))
                obcmb_esf_modo_hip_dinamica(d, sismo, n, front, (uint16_t)e, j, o);
        }
}

void ldib_desplazamientos_reales(const datosCalc_t *d, const datsismo_t *sismo, const double *front, double *out)
{
    reales(d, sismo, 3, front, out);
}

void ldib_esfuerzos_reales(const datosCalc_t *d, const datsismo_t *sismo, const double *front, double *out)
{
    reales(d, sismo, 5, front, out);
}

// Mesh-local node of the current mesh to its number from the first slab node.
static BOOL relativo(uint16_t malla, int32_t nudo, uint32_t *r)
{
    // The mesh must be selected first: both the library's node test and s_tablaNudos refer to the
    // current one. With the table 0, 4, 10, 18 node 12 becomes 8.
    if (!ldib_selecciona_malla(malla) || !lc_es_nudo_de_calculo(nudo, malla)) return FALSO;
    *r = (uint32_t)nudo - s_tablaNudos[1];
    return CIERTO;
}

// Returns a new array of floors * values per floor * n doubles, where component c of value h on
// floor p is at (p * NR + h) * n + c. The caller frees it. d must describe the open job, because
// the array is sized from s_losas while reales fills it by the counts in d.
static double *valores_nudo(const lc_fichero_ls_t *f, uint16_t malla, int32_t nudo, const datosCalc_t *d,
                            const datsismo_t *sismo, uint16_t n)
{
    uint32_t r;
    if (f == NULL || d == NULL || !relativo(malla, nudo, &r)) return NULL;
    const uint16_t g = ldib_grupo_de_malla(malla), F = lc_num_plantas_grupo(g);
    const uint16_t mg = (uint16_t)(malla - s_losas.numMallasGrupo[g]);
    const size_t NH = lc_num_hip_front_total(), NR = ldib_valores_por_planta();
    // The extra byte keeps the request from being of size zero when there are no floors or no
    // hypotheses.
    double *front = (double *)mem_malloc(F * NH * n * sizeof(double) + 1);
    if (!lee_nudo(f, g, mg, 0, r, front, n, n == 5)) {
        mem_free(front);
        return NULL;
    }
    double *out = (double *)mem_calloc(F * NR * n + 1, sizeof(double));
    for (uint16_t p = 0; p < F; p++) reales(d, sismo, n, front + p * NH * n, out + p * NR * n);
    mem_free(front);
    return out;
}

double *ldib_desplazamientos_nudo(const lc_fichero_ls_t *fdes, uint16_t malla, int32_t nudo, const datosCalc_t *d,
                                  const datsismo_t *sismo)
{
    return valores_nudo(fdes, malla, nudo, d, sismo, 3);
}

double *ldib_esfuerzos_nudo(const lc_fichero_ls_t *fesf, uint16_t malla, int32_t nudo, const datosCalc_t *d,
                            const datsismo_t *sismo)
{
    return valores_nudo(fesf, malla, nudo, d, sismo, 5);
}

// Returns four new doubles: lower horizontal, lower vertical, upper horizontal, upper vertical. No
// floor enters the position because the group's floors share one record. The signs are those of
// the file; ldib_valores_nudo limits them afterwards.
double *ldib_cuantias_nudo(const lc_fichero_ls_t *fcua, uint16_t malla, int32_t nudo)
{
    uint32_t r;
    if (fcua == NULL || !relativo(malla, nudo, &r)) return NULL;
    const uint16_t g = ldib_grupo_de_malla(malla);
    if (!nudo_valido(g, (uint16_t)(malla - s_losas.numMallasGrupo[g]), r, fcua)) return NULL;
    const uint64_t pos = ((uint64_t)s_losas.primerRegistroMalla[malla] + r) * 16;
    if (pos + 16 > fcua->longitud) {
        danyado(fcua, "registro de nudo tras el final", (uint32_t)(pos > UINT32_MAX ? UINT32_MAX : pos));
        return NULL;
    }
    double *q = (double *)mem_calloc(4, sizeof(double));
    if (!lc_lee_floats(fcua, (uint32_t)pos, q, 4)) {
        mem_free(q);
        return NULL;
    }
    return q;
}

void ldib_libera_valores_nudo(double *desplazamientos, double *esfuerzos, double *cuantias)
{
    mem_free(desplazamientos), mem_free(esfuerzos), mem_free(cuantias);
}

// Adds to puntos the calculated nodes of the mesh that are not in it yet, so it can be called
// again, or for several meshes, on the same array. When an alignment cannot be read the answer is
// 0, but the nodes added up to then stay in the array.
int ldib_nudos_malla(array_t *puntos, uint16_t malla)
{
    if (puntos == NULL || !ldib_selecciona_malla(malla)) return 0;
    // Points already collected for this mesh, by their coordinates.
    std::map<std::pair<double, double>, int32_t> vistos;
    for (uint32_t i = 0; i < arr_GetNumElementos(puntos); i++) {
        double x, y;
        void *d;
        arr_GetPunto2DX(puntos, i, &x, &y, &d);
        const ldib_nudo_t *n = (const ldib_nudo_t *)d;
        if (n != NULL && n->nmallaabs == malla) vistos[{x, y}] = n->indNudo;
    }
    std::map<int32_t, std::pair<double, double>> lugar;
    // The inverse map, from node to place, exposes a node that turns up at a second point, as
    // vistos exposes two nodes at one point. Both cases are reported and the walk goes on.
    for (const auto &v : vistos) lugar[v.second] = v.first;
    const char dirs[2] = {'H', 'V'};
    for (char HoV : dirs)
        for (uint16_t a = 0; a < num_alineaciones(HoV); a++) {
            lc_alineacion_t *al = alineacion_actual(HoV, a);
            if (al == NULL) return 0;
            for (uint16_t i = 0; i < al->numElems; i++) {
                const lc_elemento_t *e = &al->pElemAlin[i];
                // Vertical elements of kind 0 are passed over, by the same rule as in
                // punto_de_nudo.
                if (!lc_es_nudo_de_calculo(e->indNudo, malla) || (HoV == 'V' && e->IniContFin == 0)) continue;
                double x, y;
                lc_punto_elem_alin_de(HoV, al, a, i, &x, &y);
                lc_malla_a_global(&x, &y, &s_malla->geometria);
                const auto v = vistos.find({x, y});
                if (v != vistos.end()) {
                    if (v->second != e->indNudo) danyado(s_ali, "nudos distintos en un mismo punto", a);
                    continue;
                }
                if (lugar.find(e->indNudo) != lugar.end()) danyado(s_ali, "un nudo en dos puntos", a);
                // The record goes into the array as the point's data and is not freed in this
                // function, so it has to live as long as the point.
                ldib_nudo_t *n = (ldib_nudo_t *)mem_calloc(1, sizeof *n);
                n->indNudo = e->indNudo, n->nmallaabs = malla;
                arr_AnyadirPunto2DX(puntos, x, y, n);
                vistos[{x, y}] = e->indNudo;
                lugar[e->indNudo] = {x, y};
            }
            ldib_libera_alineacion(al);
        }
    return 1;
}

/* ---------------------------------------------------------------- walking and nearest alignment */

// Plan point of element i of alignment n of the current mesh.
static void punto_plano(char HoV, const lc_alineacion_t *al, uint16_t n, uint16_t i, double *x, double *y)
{
    lc_punto_elem_alin_de(HoV, al, n, i, x, y);
    lc_malla_a_global(x, y, &s_malla->geometria);
}

// Calls f(tipo, start, end) for every reinforced stretch of the alignment:
// a calculation element of kind 1 up to the next calculation element of
// kind 3.  0 when a callback stopped the walk.
static int ldib_dibuja_alineacion(char HoV, uint16_t n, const lc_alineacion_t *al, int tipo, ldib_segmento_f f)
{
    const uint16_t malla = s_malla->malla;
    uint16_t i = 0;
    for (;;) {
        // Elements before a start, and between an end and the next start, are skipped. With starts
        // at 2 and 8 and ends at 5 and 9 the callback gets 2 to 5 and then 8 to 9.
        while (i < al->numElems &&
               !(al->pElemAlin[i].IniContFin == LC_ICF_INI && lc_es_nudo_de_calculo(al->pElemAlin[i].indNudo, malla)))
            i++;
        if (i >= al->numElems) return 1;
        uint16_t e = (uint16_t)(i + 1);
        while (e < al->numElems &&
               !(al->pElemAlin[e].IniContFin == LC_ICF_FIN && lc_es_nudo_de_calculo(al->pElemAlin[e].indNudo, malla)))
            e++;
        if (e >= al->numElems) {
            // A start without an end is reported and simply ends the walk. The answer is still 1,
            // because 0 is kept for a callback that asked to stop.
            danyado(s_ali, "tramo de alineacion sin final", s_malla->malla);
            return 1;
        }
        double x1, y1, x2, y2;
        punto_plano(HoV, al, n, i, &x1, &y1);
        punto_plano(HoV, al, n, e, &x2, &y2);
        if (f(tipo, x1, y1, x2, y2) == 0) return 0;
        i = (uint16_t)(e + 1);
    }
}

// Draws the stretches with kind 1, horizontal alignments first. A 0 can mean a stop by the
// callback or an alignment that could not be read.
int ldib_dibuja_alineaciones(uint16_t malla, ldib_segmento_f funcion)
{
    if (funcion == NULL || !ldib_selecciona_malla(malla)) return 0;
    const char dirs[2] = {'H', 'V'};
    for (char HoV : dirs)
        for (uint16_t n = 0; n < num_alineaciones(HoV); n++) {
            lc_alineacion_t *al = alineacion_actual(HoV, n);
            if (al == NULL) return 0;
            const int r = ldib_dibuja_alineacion(HoV, n, al, 1, funcion);
            ldib_libera_alineacion(al);
            if (r == 0) return 0;
        }
    return 1;
}

// Grid point rounded: floor(v + 0.5), -1 below 0.
static int redondea_rejilla(double v)
{
    // 4.5 gives 5, -0.3 gives 0 and -0.6 gives -1. The limit of 65535 is applied before the
    // conversion, since a double outside the range of int cannot be converted.
    const double r = floor(v + 0.5);
    return r < 0 ? -1 : r > 65535 ? 65535 : (int)r;
}

// The calculation element of the alignment nearest to the abscissa: the
// scan stops at the first calculation element no nearer than the best.
static int32_t ldib_elemento_mas_proximo(const lc_alineacion_t *al, double s, uint16_t *elemento)
{
    double mejor = 1e10;
    int32_t nudo = -1;
    for (uint16_t i = 0; i < al->numElems; i++) {
        if (!lc_es_nudo_de_calculo(al->pElemAlin[i].indNudo, s_malla->malla)) continue;
        const double d = fabs(lc_coordenada_elemento(al, i) - s);
        // Stopping here relies on the elements being in order along the alignment: once the
        // distance grows it will not shrink again. For elements at 0, 1, 2, 3 and s = 2.2 the scan
        // stops at 3 and keeps 2. When no element qualifies *elemento is left untouched, so
        // callers start it at 0.
        if (d >= mejor) break;
        mejor = d, nudo = al->pElemAlin[i].indNudo, *elemento = i;
    }
    return nudo;
}

// The alignment nearest to a plan point (forced direction 'H' or 'V', or
// free) and its calculation element nearest to the point.  NULL when the
// point lies beyond the alignments; the caller frees the alignment.
static lc_alineacion_t *ldib_alineacion_mas_proxima(double x, double y, char forzar, char *HoV, uint16_t *nAlin,
                                                    uint16_t *elemento, int32_t *nudo)
{
    double gx = x, gy = y;
    lc_global_a_malla(&gx, &gy, &s_malla->geometria);
    const int rx = redondea_rejilla(gx), ry = redondea_rejilla(gy);
    const double dx = fabs(gx - rx), dy = fabs(gy - ry);
    *nudo = -1;
    if (forzar == 'H' || (forzar != 'V' && dx >= dy)) {
        *HoV = 'H';
        if (ry < 1 || ry - 1 >= num_alineaciones('H')) return NULL;
        *nAlin = (uint16_t)(ry - 1);
    } else {
        *HoV = 'V';
        if (rx < 1 || rx - 1 >= num_alineaciones('V')) return NULL;
        *nAlin = (uint16_t)(rx - 1);
    }
    lc_alineacion_t *al = alineacion_actual(*HoV, *nAlin);
    // The position along a horizontal alignment is the x of the mesh, along a vertical one the y.
    if (al != NULL) *nudo = ldib_elemento_mas_proximo(al, *HoV == 'H' ? gx : gy, elemento);
    return al;
}

// Gives the alignment closest to the point and the neighbour on the point's side. Both outputs are
// also filled when the answer is 0, with the first or the last alignment.
int ldib_alineacion_en_punto(uint16_t malla, double x, double y, char HoV, uint16_t *nAlin, uint16_t *nAlinVecina)
{
    ASERTO(HoV == 'H' || HoV == 'V');
    if ((HoV != 'H' && HoV != 'V') || !ldib_selecciona_malla(malla)) return 0;
    double gx = x, gy = y;
    lc_global_a_malla(&gx, &gy, &s_malla->geometria);
    const double g = HoV == 'H' ? gy : gx;
    const double r = floor(g + 0.5);
    const int num = num_alineaciones(HoV);
    if (r < 0) {
        *nAlin = *nAlinVecina = 0;
        return 0;
    }
    // Grid line r holds alignment r - 1, so the last alignment lies on line
    // num itself: only a line past it is outside the alignments.
    if (r > num || num == 0) {
        *nAlin = *nAlinVecina = (uint16_t)(num > 0 ? num - 1 : 0);
        return 0;
    }
    int p = r > 0 ? (int)r - 1 : 0;
    // The neighbour depends on which side of the rounded line the point falls. At g = 4.3 the line
    // is 4, so p = 3 and the neighbour is 4; at g = 4.8 the line is 5, so p = 4 and the neighbour
    // is 3. The first alignment has none before it and takes the next.
    int q = (r >= g && p > 0) ? p - 1 : p + 1;
    if (s_malla->geometria.Reti_o_Losa == 'R') {
        // Waffle meshes: alignments go in threes, the middle one standing for them.
        switch (p % 3) {
        case 0:
            // p moves to the middle of its three and q to the middle of an adjacent three.
            // Alignment 3 gives 4 with neighbour 1, alignment 5 gives 4 with neighbour 7, and
            // alignment 0, with nothing before it, gives 1 with neighbour 4.
            p = p + 1;
            q = p <= 2 ? p + 3 : p - 3;
            break;
        case 1:
            q = (q > p || p < 3) ? p + 3 : p - 3;
            break;
        default:
            p = p - 1;
            q = p + 3;
            break;
        }
    }
    // At the last alignment (or the last three of a waffle) there is none
    // beyond: the neighbour is the one on the inner side.
    if (q >= num) {
        const int paso = s_malla->geometria.Reti_o_Losa == 'R' ? 3 : 1;
        q = p >= paso ? p - paso : p;
    }
    // Moving to the middle can step past the end when the last group is incomplete: with 10
    // alignments, alignment 9 becomes 10 and is brought back to 9.
    if (p >= num) p = num - 1;
    *nAlin = (uint16_t)p, *nAlinVecina = (uint16_t)q;
    return 1;
}

/* ---------------------------------------------------------------- stretches and bar limits */

// The law piece holding the abscissa s (m); -1 when none, -2 when damaged.
static int trozo_de_abscisa(const lc_ley_t *ley, double s)
{
    // Law points are in whole hundredths and s in metres, so s is rounded the same way: 3.456
    // becomes 346. Both ends of a piece count as inside, and where two pieces meet the first one
    // is taken.
    const double k = floor(s * 100.0 + 0.5);
    for (uint16_t i = 0; i < ley->numtrozos; i++) {
        const lc_trozo_t *t = &ley->trozo[i];
        if (t->numpuntos < 2) return -2;
        if (t->punto[0].abscisa <= k && t->punto[t->numpuntos - 1].abscisa >= k) return i;
    }
    return -1;
}

// The alignment direction of the slab data for HoV.
static void direccion(const lc_datos_malla_t *d, char HoV, double *dx, double *dy)
{
    if (HoV == 'H') *dx = d->cos_alfa, *dy = d->sen_alfa;
    else *dx = d->cos_beta, *dy = d->sen_beta;
}

// Plan point of abscissa a (m) of a piece.
static void punto_de_abscisa(const lc_trozo_t *t, double dx, double dy, double a, double *x, double *y)
{
    // o is the distance of the piece's line from the origin, measured across the direction (dx,
    // dy); the point is a along the direction plus o across it. For direction (1, 0), a piece at
    // (2, 5) and a = 3 this gives (3, 5). It undoes the projection dx * x + dy * y used to find
    // abscissas.
    const double o = dx * t->yTrozo - dy * t->xTrozo;
    *x = dx * a - dy * o;
    *y = dy * a + dx * o;
}

// Depth of a law point's slab, or the piece's end value (hundredths) when
// the point lies in no slab; FALSO when its slab is not in the mesh data.
static BOOL canto_punto(const lc_datos_malla_t *d, const lc_punto_ley_t *p, uint16_t extremo, double *v)
{
    // extremo is divided by 100, so 25 gives 0.25, while the depth of a slab is used as stored.
    if (p->losa == LC_SIN_LOSA) {
        *v = extremo / 100.0;
        return CIERTO;
    }
    if (p->losa >= d->numdelosas) return FALSO;
    *v = d->datos_losa[p->losa].canto;
    return CIERTO;
}

// Reads the law of an alignment of the current mesh and finds its piece
// at the plan point; 0 when none, with nothing left to free.
static int ley_en_punto(uint16_t malla, uint16_t nAlin, double x, double y, char HoV, lc_ley_t *ley,
                        lc_datos_malla_t *datos, double *dx, double *dy, double *s, int *trozo)
{
    if ((HoV != 'H' && HoV != 'V') || !ldib_selecciona_malla(malla) ||
        !ldib_ley_alineacion(malla, HoV, nAlin, ley, datos, s_ley))
        return 0;
    direccion(datos, HoV, dx, dy);
    *s = *dx * x + *dy * y;
    *trozo = trozo_de_abscisa(ley, *s);
    if (*trozo == -2) danyado(s_ley, "tramo de ley con menos de dos puntos", nAlin);
    if (*trozo < 0) {
        // The law and the data were read successfully, so they must be released on this path; on
        // success they pass to the caller.
        lc_libera_ley(ley), lc_libera_datos_malla(datos);
        return 0;
    }
    return 1;
}

// The two ends izq, der of a piece as plan points with their values.
static int extremos(const lc_datos_malla_t *datos, const lc_trozo_t *t, int izq, int der, double dx, double dy,
                    double *x1, double *y1, double *x2, double *y2, double *v1, double *v2)
{
    double a, b;
    // Both ends are resolved before any output is written, so a failure leaves the caller's
    // variables alone.
    if (!canto_punto(datos, &t->punto[izq], t->cantoOrg, &a) ||
        !canto_punto(datos, &t->punto[der], t->cantoExt, &b)) {
        danyado(s_ley, "losa de un punto de ley", (uint32_t)izq);
        return 0;
    }
    punto_de_abscisa(t, dx, dy, t->punto[izq].abscisa / 100.0, x1, y1);
    punto_de_abscisa(t, dx, dy, t->punto[der].abscisa / 100.0, x2, y2);
    *v1 = a, *v2 = b;
    return 1;
}

// The ends of face IoS's bar around the point (limites) or of the whole
// piece holding it, with their values.
static int extremos_en_punto(uint16_t malla, uint16_t nAlin, double x, double y, char HoV, char IoS, BOOL limites,
                             double *x1, double *y1, double *x2, double *y2, double *v1, double *v2)
{
    lc_ley_t ley;
    lc_datos_malla_t datos;
    double dx, dy, s;
    int k;
    if (!ley_en_punto(malla, nAlin, x, y, HoV, &ley, &datos, &dx, &dy, &s, &k)) return 0;
    const lc_trozo_t *t = &ley.trozo[k];
    // Starts with the whole piece, which has at least two points because trozo_de_abscisa accepts
    // no other. When limites is set, lc_limites_barra narrows these indices to the bar of the
    // face.
    int izq = 0, der = t->numpuntos - 1;
    const int r = (!limites || lc_limites_barra(IoS, s, t, &izq, &der)) &&
                  extremos(&datos, t, izq, der, dx, dy, x1, y1, x2, y2, v1, v2);
    // t points into ley, so this release has to come after the last use of t. It is reached
    // whether or not the ends were found.
    lc_libera_ley(&ley), lc_libera_datos_malla(&datos);
    return r;
}

// The two hook values are the ones extremos gives for the bar's end points: the depth of the slab
// there, or the piece's own end value where there is no slab.
int ldib_limites_alineacion(uint16_t malla, uint16_t nAlin, double x, double y, char HoV, char IoS, double *x1,
                            double *y1, double *x2, double *y2, double *ganchoI, double *ganchoD)
{
    return extremos_en_punto(malla, nAlin, x, y, HoV, IoS, CIERTO, x1, y1, x2, y2, ganchoI, ganchoD);
}

int ldib_tramo_alineacion(uint16_t malla, uint16_t nAlin, double x, double y, char HoV, char IoS, double *xIni,
                          double *yIni, double *xFin, double *yFin, double *cantoIni, double *cantoFin)
{
    // a stretch is the same for both faces: IoS is not used
    return extremos_en_punto(malla, nAlin, x, y, HoV, IoS, FALSO, xIni, yIni, xFin, yFin, cantoIni, cantoFin);
}

// Whether law point j of a piece is a slab-boundary point.
static BOOL es_frontera(const lc_datos_malla_t *d, const lc_trozo_t *t, int j)
{
    const lc_punto_ley_t *p = &t->punto[j];
    if (p->losa == LC_SIN_LOSA || p->losa >= d->numdelosas) return CIERTO;
    if (!d->datos_losa[p->losa].es_de_la_malla) return CIERTO;
    // A hinged point inside the mesh is not a boundary itself; the points next to it are, by the
    // test that follows.
    if (p->articulado) return FALSO;
    const lc_punto_ley_t *a = j > 0 ? &t->punto[j - 1] : NULL;
    const lc_punto_ley_t *b = j + 1 < t->numpuntos ? &t->punto[j + 1] : NULL;
    if ((a != NULL && a->articulado) || (b != NULL && b->articulado)) return CIERTO;
    // A change of slab counts when the two points are more than one hundredth apart. Points of
    // different slabs at 300 and 340 are both boundaries, but those at 300 and 301 are not on this
    // account.
    if (a != NULL && a->losa != p->losa && p->abscisa - a->abscisa > 1) return CIERTO;
    if (b != NULL && b->losa != p->losa && b->abscisa - p->abscisa > 1) return CIERTO;
    return FALSO;
}

int ldib_punto_referencia_alineacion(uint16_t malla, uint16_t nAlin, double x1, double y1, double x2, double y2,
                                     char HoV, double *x, double *y)
{
    // The law and its data belong to the cache, so nothing is released on the ways out of this
    // function.
    if ((HoV != 'H' && HoV != 'V') || !ley_guardada(malla, HoV, nAlin)) return 0;
    const lc_ley_t &ley = s_ultimaLey.ley;
    const lc_datos_malla_t &datos = s_ultimaLey.datos;
    double dx, dy;
    direccion(&datos, HoV, &dx, &dy);
    const double a1 = dx * x1 + dy * y1;
    const int k = trozo_de_abscisa(&ley, a1);
    if (k == -2) danyado(s_ley, "tramo de ley con menos de dos puntos", nAlin);
    if (k < 0) return 0;
    const double a2 = dx * x2 + dy * y2;
    const lc_trozo_t *t = &ley.trozo[k];
    const int k2 = trozo_de_abscisa(&ley, a2);
    ASERTO_TEXTO(a1 < a2, "a1 < a2");
    ASERTO_TEXTO(k2 == k, "misma ley");
    int r = 0;
    // Repeats the asserted conditions, so a bar given backwards or spanning two pieces gets 0 and
    // no point.
    if (a1 < a2 && k2 == k) {
        BOOL hayAntes = FALSO, hayDentro = FALSO, hayDespues = FALSO;
        double antes = 0, primero = 0, ultimo = 0, despues = 0;
        // The points run in increasing abscissa, which lets the loop keep the last boundary before
        // the bar, the first and last within it, and stop at the first one after it.
        for (int j = 0; j < t->numpuntos; j++) {
            if (!es_frontera(&datos, t, j)) continue;
            const double m = t->punto[j].abscisa / 100.0;
            if (m < a1) {
                antes = m, hayAntes = CIERTO;
            } else if (m <= a2) {
                if (!hayDentro) primero = m;
                ultimo = m, hayDentro = CIERTO;
            } else {
                despues = m, hayDespues = CIERTO;
                break;
            }
        }
        double m = 0;
        if (hayDentro) {
            // Inside the bar, the boundary closest to its own end wins. For a bar from 2.00 to
            // 6.00 with boundaries at 2.50 and 5.80 the distances are 0.50 and 0.20, so 5.80 is
            // taken. A tie goes to the last one.
            m = fabs(primero - a1) < fabs(a2 - ultimo) ? primero : ultimo;
            r = 1;
        } else if (hayAntes) {
            m = hayDespues && fabs(despues - a2) <= fabs(a1 - antes) ? despues : antes;
            r = 1;
        }
        if (r) punto_de_abscisa(t, dx, dy, m, x, y);
    }
    return r;
}

/* ---------------------------------------------------------------- result queries */

int ldib_valores_nudo(const datsismo_t *sismo, uint16_t malla, double x, double y, double *xn, double *yn,
                      uint16_t *nPlantas, uint16_t *nValores, double **desplazamientos, double **esfuerzos,
                      double **cuantias)
{
    *desplazamientos = *esfuerzos = *cuantias = NULL;
    if (!ldib_selecciona_malla(malla)) return 0;
    char HoV;
    uint16_t n, e = 0;
    int32_t nudo;
    lc_alineacion_t *al = ldib_alineacion_mas_proxima(x, y, 0, &HoV, &n, &e, &nudo);
    if (al == NULL || nudo < 0) {
        ldib_libera_alineacion(al);
        return 0;
    }
    // Set before the results are read, so xn and yn may have changed even if the answer is 0.
    punto_plano(HoV, al, n, e, xn, yn);
    ldib_libera_alineacion(al);
    double *d = ldib_desplazamientos_nudo(ldib_ficheroDesp, malla, nudo, &s_datosCalc, sismo);
    // Each read is made only if the one before succeeded, so a NULL q stands for a failure of any
    // of the three and a single release covers what was obtained. On 1 the three arrays pass to
    // the caller, who frees them with ldib_libera_valores_nudo.
    double *f = d != NULL ? ldib_esfuerzos_nudo(ldib_ficheroEsf, malla, nudo, &s_datosCalc, sismo) : NULL;
    double *q = f != NULL ? ldib_cuantias_nudo(s_cua, malla, nudo) : NULL;
    if (q == NULL) {
        ldib_libera_valores_nudo(d, f, q);
        return 0;
    }
    for (int i = 0; i < 2; i++) {
        if (q[i] < 0.0) q[i] = 0.0;           // lower quantities are not negative
        if (q[i + 2] > 0.0) q[i + 2] = 0.0;   // upper ones not positive
    }
    *nPlantas = lc_num_plantas_grupo(ldib_grupo_de_malla(malla));
    *nValores = ldib_valores_por_planta();
    *desplazamientos = d, *esfuerzos = f, *cuantias = q;
    return 1;
}

// The quantity diagram along an alignment of the current mesh: between
// consecutive calculation elements, upper quantities with kind 2 (unless
// side 'I') and lower ones with kind 3 (unless side 'S'), offset across the
// alignment in proportion to the quantity.
static int ldib_tramo_cuantias(char HoV, uint16_t n, const lc_alineacion_t *al, double escala, char IoS,
                               ldib_segmento_f f)
{
    const lc_geometria_t *g = &s_malla->geometria;
    // A quantity Q moves the point by (Q * w, -Q * u), at right angles to the alignment. With
    // direction (1, 0) and scale 0.5 a quantity of -2 is drawn 1 above the line and one of 3 is
    // drawn 1.5 below it, so the sign chooses the side.
    const double u = escala * (HoV == 'H' ? g->cos_alfa : g->cos_beta);
    const double w = escala * (HoV == 'H' ? g->sen_alfa : g->sen_beta);
    const int iInf = HoV == 'H' ? 0 : 1, iSup = iInf + 2;
    const uint16_t malla = s_malla->malla;
    double *q0 = NULL, x0 = 0, y0 = 0;
    int r = 1;
    for (uint16_t i = 0; i < al->numElems && r != 0; i++) {
        const lc_elemento_t *e = &al->pElemAlin[i];
        if (!lc_es_nudo_de_calculo(e->indNudo, malla)) {   // the chain breaks here
            mem_free(q0);
            q0 = NULL;
            continue;
        }
        double *q1 = ldib_cuantias_nudo(s_cua, malla, e->indNudo);
        if (q1 == NULL) {
            r = 0;
            break;
        }
        double x1, y1;
        punto_plano(HoV, al, n, i, &x1, &y1);
        // An element that starts a stretch is not joined to the one before, which leaves a gap
        // between stretches. Its values are still kept as the start of the next segment.
        if (q0 != NULL && e->IniContFin != LC_ICF_INI) {
            const double U0 = q0[iSup], U1 = q1[iSup], L0 = q0[iInf], L1 = q1[iInf];
            if (IoS != 'I' && (U0 != 0.0 || U1 != 0.0))
                r = f(2, x0 + U0 * w, y0 - U0 * u, x1 + U1 * w, y1 - U1 * u);
            if (r != 0 && IoS != 'S' && (L0 != 0.0 || L1 != 0.0))
                r = f(3, x0 + L0 * w, y0 - L0 * u, x1 + L1 * w, y1 - L1 * u);
        }
        mem_free(q0);
        // q0 takes over the array of q1. That one array is freed at the next element or after the
        // loop, also when the callback stops the walk.
        q0 = q1, x0 = x1, y0 = y1;
    }
    // Ending with values still held means that the last element was a calculation node. It is
    // reported, but what was drawn stands and r does not change.
    if (q0 != NULL && r != 0) danyado(s_ali, "alineacion que acaba en un nudo de calculo", n);
    mem_free(q0);
    return r;
}

int ldib_dibuja_ley(uint16_t malla, double x, double y, double escala, char HoV, char IoS, ldib_segmento_f funcion)
{
    if (funcion == NULL || s_cua == NULL || !ldib_selecciona_malla(malla)) return 0;
    char dir;
    uint16_t n, e = 0;
    int32_t nudo;
    // A HoV other than 'H' or 'V' leaves the direction free, and dir receives the one chosen; the
    // calls below must use dir and not HoV.
    lc_alineacion_t *al = ldib_alineacion_mas_proxima(x, y, HoV, &dir, &n, &e, &nudo);
    if (al == NULL) return 0;
    // The axis of the stretches goes first, with kind 4, so the caller gets the base line before
    // the diagram.
    int r = ldib_dibuja_alineacion(dir, n, al, 4, funcion);
    if (r != 0) r = ldib_tramo_cuantias(dir, n, al, escala, IoS, funcion);
    ldib_libera_alineacion(al);
    return r;
}

// Plan point of the first element of a node: horizontal alignments (every
// element), then vertical ones (elements of kind other than 0).
static BOOL punto_de_nudo(int32_t nudo, double *x, double *y)
{
    const char dirs[2] = {'H', 'V'};
    // Reads alignments from the file until the node appears, so it is costly and is called once,
    // for the node finally chosen.
    for (char HoV : dirs)
        for (uint16_t n = 0; n < num_alineaciones(HoV); n++) {
            lc_alineacion_t *al = alineacion_actual(HoV, n);
            if (al == NULL) return FALSO;
            for (uint16_t i = 0; i < al->numElems; i++)
                if (al->pElemAlin[i].indNudo == nudo && (HoV == 'H' || al->pElemAlin[i].IniContFin != 0)) {
                    punto_plano(HoV, al, n, i, x, y);
                    ldib_libera_alineacion(al);
                    return CIERTO;
                }
            ldib_libera_alineacion(al);
        }
    return FALSO;
}

int ldib_nudo_desplazamiento_maximo(const datsismo_t *sismo, uint16_t malla, double x, double y, double *xn,
                                    double *yn, uint16_t *nPlantas, uint16_t *nValores, double **desplazamientos)
{
    *desplazamientos = NULL;
    if (ldib_ficheroDesp == NULL || !ldib_selecciona_malla(malla)) return 0;
    char HoV;
    uint16_t n, e = 0;
    int32_t cerca;
    lc_alineacion_t *al = ldib_alineacion_mas_proxima(x, y, 0, &HoV, &n, &e, &cerca);
    ldib_libera_alineacion(al);
    // The search is confined to the slab that owns the node nearest to the point.
    const int losa = losa_de_nudo(cerca);
    if (al == NULL || cerca < 0 || losa < 0) return 0;
    const uint16_t g = ldib_grupo_de_malla(malla), F = lc_num_plantas_grupo(g);
    const uint16_t mg = (uint16_t)(malla - s_losas.numMallasGrupo[g]);
    const size_t NH = lc_num_hip_front_total(), Fh = s_losas.numHipotesisFrontEstaticas;
    double *buf = (double *)mem_malloc(F * NH * 3 * sizeof(double) + 1);
    double mejor = DBL_MAX;
    int32_t elegido = -1;
    for (uint32_t v = s_tablaNudos[losa + 1]; v < s_tablaNudos[losa + 2]; v++) {
        if (!lc_es_nudo_de_calculo((int32_t)v, malla)) continue;
        if (!lc_lee_desplazamientos_nudo(ldib_ficheroDesp, g, mg, 0, v - s_tablaNudos[1], buf)) {
            // One unreadable node discards the search, since the maximum could be at that node.
            elegido = -1;
            break;
        }
        for (uint16_t p = 0; p < F; p++)
            for (size_t h = 0; h < Fh; h++) {
                // Component 0 of hypothesis h on floor p: with 10 hypotheses per floor, floor 1
                // and hypothesis 2 are at 36. The maximum displacement is the lowest value, over
                // the static solver hypotheses and not the modes. With equal values the first node
                // stays.
                const double z = buf[(p * NH + h) * 3];
                if (z < mejor) mejor = z, elegido = (int32_t)v;
            }
    }
    mem_free(buf);
    if (elegido < 0 || !punto_de_nudo(elegido, xn, yn)) return 0;
    *desplazamientos = ldib_desplazamientos_nudo(ldib_ficheroDesp, malla, elegido, &s_datosCalc, sismo);
    if (*desplazamientos == NULL) return 0;
    *nPlantas = F;
    *nValores = ldib_valores_por_planta();
    return 1;
}

// Minimum and maximum over the combinations of the vertical displacement
// of a node of a one-floor group; FALSO when it cannot be read.
static BOOL min_max_nudo(uint16_t malla, int32_t nudo, const datosCalc_t *datos, const datsismo_t *sismo,
                         const CoefsComb *coefs, double *minimo, double *maximo)
{
    const uint16_t g = ldib_grupo_de_malla(malla);
    const size_t NH = lc_num_hip_front_total();
    // Room for a single floor, while the read below fills every floor of the group. Callers must
    // therefore have passed grupo_de_una_planta, and the mesh must be the current one for
    // s_tablaNudos to apply.
    double *buf = (double *)mem_malloc(NH * 3 * sizeof(double) + 1);
    BOOL ok = lc_lee_desplazamientos_nudo(ldib_ficheroDesp, g, (uint16_t)(malla - s_losas.numMallasGrupo[g]), 0,
                                          (uint32_t)nudo - s_tablaNudos[1], buf);
    if (ok) ok = obcmb_min_max_esfuerzo(datos, sismo, 3, buf, coefs, 0, minimo, maximo);
    mem_free(buf);
    return ok;
}

// A one-floor group for the ground queries (an internal error otherwise).
static BOOL grupo_de_una_planta(uint16_t malla)
{
    const BOOL una = lc_num_plantas_grupo(ldib_grupo_de_malla(malla)) == 1;
    ASERTO_TEXTO(una, "numPlantas == 1");
    return una;
}

// Returns how many nodes exceed the limit and draws a circle at each; with salida NULL it just
// counts. Kind 0 marks nodes whose maximum displacement is above zero, kind 1 those where the
// modulus times the downward displacement exceeds the stress: 50000 * 0.003 = 150 against 100 is
// marked.
int ldib_dibuja_marcas(vplan_salida_t *salida, int tipo, uint16_t malla, uint16_t losa, const datosCalc_t *datos,
                       const datsismo_t *sismo, const CoefsComb *coefs, double moduloBalasto, double tensionAdmisible)
{
    if (tipo != 0 && tipo != 1) {
        ERROR_INTERNO();
        return 0;
    }
    if (tipo == 1) {
        ASERTO(moduloBalasto > 0.0 && tensionAdmisible > 0.0);
        // Written as a negation so that a NaN is refused as well.
        if (!(moduloBalasto > 0.0 && tensionAdmisible > 0.0)) return 0;
    }
    if (ldib_ficheroDesp == NULL || datos == NULL || coefs == NULL || !ldib_selecciona_malla(malla) ||
        !grupo_de_una_planta(malla))
        return 0;
    const int lc = ldib_losa_de_calculo(malla, losa);
    if (lc < 0) return 0;
    // lc counts calculated slabs and is used directly on the table of all the mesh's slabs, which
    // again relies on the calculated ones coming first.
    const uint32_t desde = s_tablaNudos[lc + 1], hasta = s_tablaNudos[lc + 2];
    std::vector<char> visto(hasta - desde, 0);
    int marcas = 0;
    const char dirs[2] = {'H', 'V'};
    for (char HoV : dirs)
        for (uint16_t n = 0; n < num_alineaciones(HoV); n++) {
            lc_alineacion_t *al = alineacion_actual(HoV, n);
            if (al == NULL) return marcas;
            for (uint16_t i = 0; i < al->numElems; i++) {
                const int32_t v = al->pElemAlin[i].indNudo;
                if (v < 0 || (uint32_t)v < desde || (uint32_t)v >= hasta || visto[v - desde]) continue;
                // A node lies on alignments of both directions but must count once. It is noted
                // before its values are read, so one that cannot be read is not tried again
                // either.
                visto[v - desde] = 1;
                double mn, mx;
                if (!min_max_nudo(malla, v, datos, sismo, coefs, &mn, &mx)) continue;
                if (tipo == 0 ? mx > 0.0 : -moduloBalasto * mn > tensionAdmisible) {
                    double x, y;
                    punto_plano(HoV, al, n, i, &x, &y);
                    if (salida != NULL) vplan_circulo(salida, x, y, 0.1);
                    marcas++;
                }
            }
            ldib_libera_alineacion(al);
        }
    return marcas;
}

int ldib_valor_marca(int tipo, uint16_t malla, double x, double y, const datosCalc_t *datos, const datsismo_t *sismo,
                     const CoefsComb *coefs, double *xn, double *yn, double *valor)
{
    if (tipo != 0 && tipo != 1) {
        ERROR_INTERNO();
        return 0;
    }
    // Unlike ldib_dibuja_marcas, this takes the ground modulus of the slab under the node and not
    // one from the caller, hence the mesh data read next.
    if (ldib_ficheroDesp == NULL || datos == NULL || coefs == NULL || !ldib_selecciona_malla(malla)) return 0;
    lc_datos_malla_t dm;
    if (!ldib_datos_malla(malla, &dm, s_ley)) return 0;
    int r = 0;
    if (lc_es_malla_de_cimentacion(&dm) == 1) {
        char HoV;
        uint16_t n, e = 0;
        int32_t nudo;
        lc_alineacion_t *al = ldib_alineacion_mas_proxima(x, y, 0, &HoV, &n, &e, &nudo);
        const int losa = nudo >= 0 ? losa_de_nudo(nudo) : -1;
        double mn, mx;
        // The order of the tests matters: the slab index is checked before it is used, and the
        // one-floor test comes before min_max_nudo, whose buffer depends on it.
        if (al != NULL && losa >= 0 && losa < dm.numdelosas && dm.datos_losa[losa].es_de_la_malla &&
            grupo_de_una_planta(malla) && min_max_nudo(malla, nudo, datos, sismo, coefs, &mn, &mx)) {
            punto_plano(HoV, al, n, e, xn, yn);
            *valor = tipo == 0 ? mx : -mn * dm.datos_losa[losa].modulo_balasto;
            r = 1;
        }
        ldib_libera_alineacion(al);
    }
    // Reached by every path after the data were read, also when the mesh is not a foundation or no
    // node was found.
    lc_libera_datos_malla(&dm);
    return r;
}
