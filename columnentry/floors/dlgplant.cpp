// dlgplant.cpp - floors and groups inserted, deleted, split and joined (dlgplant.h).
#include "dlgplant.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "cotas.h"
#include "dgborrpl.h"
#include "dgcalc.h"
#include "dgedgr.h"
#include "datsismo.h"
#include "dgedpl.h"
#include "dlgdatpl.h"
#include "dlginfo.h"
#include "dlginspl.h"
#include "ep2menu.h"
#include "desrot.h"
#include "geoobra.h"
#include "murgrup.h"
#include "obragrup.h"
#include "obranom.h"
#include "obrapath.h"
#include "piezas.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "recurgen.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigfich.h"

// Changes the floors and floor groups of a job while keeping what is numbered by group in step:
// the group files on disk, the ends of the inclined beams, and the walls, columns and other
// elements. Groups are numbered from 1, and a position is the count of floors below it, so
// position p lies between floors p and p + 1. The menu calls dgcalc_confirma_y_borra, then an
// interactive entry that asks for positions and data and passes them to a function that makes the
// change. Those functions check first, read the beam references, renumber the group files through
// Ficheros, update the job record after confirma, and write the references back last.
#define MODULO_FUENTE "dlgplant.cpp (ENTPIL2)"

// The stored beam frames no longer fit the job's groups once a change is
// made: they go then, never before (a refused or failed change keeps them).
static void borra_porticos(const obra_t *obra)
{
    if (vig_hay_porticos_obra(obra)) vig_borra_fichero_porticos(obra->nombre);
}

/* ---------------------------------------------------------------- inclined beams */

datos_obra_t *vinc_lee_referencias(const char *nombre)
{
    // The caller owns the result and frees it with vinc_libera_referencias. NULL stands for a job
    // whose references could not be read; the functions below take NULL as having no inclined
    // beams.
    if (nombre == NULL) return NULL;
    datos_obra_t *refs = (datos_obra_t *)mem_calloc(1, sizeof(datos_obra_t));
    if (!fvi_lee(nombre, refs)) {
        mem_free(refs);
        return NULL;
    }
    return refs;
}

void vinc_libera_referencias(datos_obra_t *refs)
{
    if (refs == NULL) return;
    // fvi_libera releases what the record holds, mem_free the record itself, so the order cannot
    // be turned round.
    fvi_libera(refs);
    mem_free(refs);
}

void vinc_graba_referencias(const char *nombre, const datos_obra_t *refs)
{
    if (refs == NULL || nombre == NULL) return;
    fvi_graba(nombre, refs);
}

// Raises one beam end by k when its group lies above g. With g = 2 and k = 3, group 3 becomes 6
// and group 2 stays. USHRT_MAX marks an end tied to no group and is tested first, since adding k
// to it would wrap to a small, valid-looking group number.
static void sube(uint16_t *gr, uint16_t g, uint16_t k)
{
    if (*gr != USHRT_MAX && *gr > g) *gr = (uint16_t)(*gr + k);
}

// Makes room for k new groups above group g; g = 0 shifts the ends in group 1 and up. It must run
// once per insertion, with the numbering from before the change.
void vinc_inserta_grupos(uint16_t g, uint16_t k, datos_obra_t *refs)
{
    if (refs == NULL) return;
    for (uint16_t i = 0; i < refs->numVigasIncl; i++) {
        sube(&refs->vigasIncl[i].grIni, g, k);
        sube(&refs->vigasIncl[i].grFin, g, k);
    }
}

// Adapts the references to the loss of group g. A beam with either end in g loses both ends, as a
// beam with one end left has no meaning here; ends above g drop by one. CIERTO tells the caller
// that at least one beam was detached, so that the user can be warned.
BOOL vinc_borra_grupo(uint16_t g, datos_obra_t *refs)
{
    if (refs == NULL) return FALSO;
    BOOL quitada = FALSO;
    for (uint16_t i = 0; i < refs->numVigasIncl; i++) {
        viga_incl_t *v = &refs->vigasIncl[i];
        if (v->grIni == g || v->grFin == g) {
            v->grIni = v->grFin = USHRT_MAX;
            quitada = CIERTO;
            // A detached beam skips the decrements below, which apply to beams with no end in g.
            continue;
        }
        if (v->grIni != USHRT_MAX && v->grIni > g) v->grIni--;
        if (v->grFin != USHRT_MAX && v->grFin > g) v->grFin--;
    }
    return quitada;
}

// CIERTO when no inclined beam starts or ends in group g, which is one of the conditions for
// joining it or adding floors to it.
BOOL vinc_grupo_libre(uint16_t g, const datos_obra_t *refs)
{
    if (refs == NULL) return CIERTO;
    for (uint16_t i = 0; i < refs->numVigasIncl; i++)
        if (refs->vigasIncl[i].grIni == g || refs->vigasIncl[i].grFin == g) return FALSO;
    return CIERTO;
}

// The references must name groups of the job (or none).
static BOOL referencias_validas(const obra_t *obra, const datos_obra_t *refs)
{
    // Having no references is valid. A group number equal to numGrupos is still accepted, and so
    // is USHRT_MAX; the first one beyond numGrupos is reported with the path of the file and ends
    // the check.
    if (refs == NULL) return CIERTO;
    for (uint16_t i = 0; i < refs->numVigasIncl; i++)
        for (uint16_t gr : {refs->vigasIncl[i].grIni, refs->vigasIncl[i].grFin})
            if (gr != USHRT_MAX && gr > obra->numGrupos) {
                char *ruta = opath_fichero_dat(obra->nombre, FVI_FICHERO);
                aviso_interno("#1881#", FALSO, ruta);
                cad_libera(ruta);
                return FALSO;
            }
    return CIERTO;
}

// Reads the references for an operation: FALSO (reported) when the file
// names groups the job lacks.
static BOOL lee_referencias(const obra_t *obra, datos_obra_t **refs)
{
    *refs = vinc_lee_referencias(obra->nombre);
    // On failure the references are released here and the pointer is cleared, so callers can
    // return at once without freeing anything.
    if (referencias_validas(obra, *refs)) return CIERTO;
    vinc_libera_referencias(*refs);
    *refs = NULL;
    return FALSO;
}

// Last step of an operation: stamps the new floor and group counts on the references, writes them
// and frees them. It must run after obra has its final counts, and refs must not be used
// afterwards. With NULL no file is written.
static void graba_y_libera_referencias(const obra_t *obra, datos_obra_t *refs)
{
    if (refs == NULL) return;
    refs->numPlantas = obra->numPlantas;
    refs->numGrupos = obra->numGrupos;
    vinc_graba_referencias(obra->nombre, refs);
    vinc_libera_referencias(refs);
}

/* ---------------------------------------------------------------- joining tests */

// What starts or ends in each group, one pass over the elements:
// extremo[g] for g in 0..numGrupos.
static std::vector<bool> extremos_de_elementos(const obra_t *obra)
{
    // One entry more than there are groups, so that a group number indexes directly and 0 has a
    // slot too. Numbers above numGrupos are ignored by marca rather than written past the end.
    std::vector<bool> e((size_t)obra->numGrupos + 1, false);
    auto marca = [&](uint16_t gpi, uint16_t gpf) {
        if (gpi <= obra->numGrupos) e[gpi] = true;
        if (gpf <= obra->numGrupos) e[gpf] = true;
    };
    for (uint16_t c = 0; c < obra->numPilares; c++) marca(obra->pilar[c].gpi, obra->pilar[c].gpf);
    for (uint16_t c = 0; c < obra->numConductosVert; c++) marca(obra->conductoVert[c].gpi, obra->conductoVert[c].gpf);
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        const pantalla_t *p = geo_pantalla(&obra->pantallas->geoTipo[t]);
        marca(p->gpi, p->gpf);
    }
    return e;
}

// Whether group g can take in floors or be joined to a neighbour: no inclined beam end, no wall
// starting or ending, and no column, vertical duct or pantalla starting or ending in it. The
// caller passes extremos so that a loop over the groups scans the elements once; g must be in
// 1..numGrupos.
static BOOL agrupable(const obra_t *obra, const datos_obra_t *refs, const std::vector<bool> &extremos, uint16_t g)
{
    if (!vinc_grupo_libre(g, refs)) return FALSO;
    if (obra_hay_muros(obra) && mur_nacen_o_mueren_muros_en_grupo(g, obra)) return FALSO;
    return extremos[g] ? FALSO : CIERTO;
}

BOOL dlgplant_se_puede_agrupar(const obra_t *obra, const datos_obra_t *refs, uint16_t grupo)
{
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    // Repeats the assertion as a plain test, so an out-of-range group is refused before it can
    // index extremos or obra->grupo.
    if (grupo < 1 || grupo > obra->numGrupos) return FALSO;
    const std::vector<bool> extremos = extremos_de_elementos(obra);
    const BOOL si = agrupable(obra, refs, extremos, grupo);
    // an element starts or ends only in a group of one floor
    ASERTO(!extremos[grupo] || obra->grupo[grupo - 1].numPlantas == 1);
    return si;
}

// Looks for two neighbouring groups that both pass agrupable, stopping at the first pair. The
// result for the upper group is carried over as the lower one of the next pair, so no group is
// tested twice: with three groups, 1 and 2 are tested, then 3 against the kept result of 2.
BOOL dlgplant_hay_grupos_unibles(const obra_t *obra)
{
    if (obra->numGrupos < 2) return FALSO;
    datos_obra_t *refs = vinc_lee_referencias(obra->nombre);
    const std::vector<bool> extremos = extremos_de_elementos(obra);
    BOOL hay = FALSO;
    BOOL abajo = agrupable(obra, refs, extremos, 1);
    for (uint16_t g = 1; g < obra->numGrupos && !hay; g++) {
        const BOOL arriba = agrupable(obra, refs, extremos, (uint16_t)(g + 1));
        hay = abajo && arriba;
        abajo = arriba;
    }
    vinc_libera_referencias(refs);
    return hay;
}

// Marks the positions where a group can be cut. posible needs numPlantas + 1 entries, since it is
// indexed by the number of floors below the cut.
void dlgplant_posibles_divisiones(const obra_t *obra, BOOL *posible)
{
    for (uint16_t p = 0; p <= obra->numPlantas; p++) posible[p] = FALSO;
    uint16_t f = 1;
    for (uint16_t g = 0; g < obra->numGrupos; g++) {
        const uint16_t n = obra->grupo[g].numPlantas;
        // f is the first floor of the group, so the cuts run from f to f + n - 2, leaving a floor
        // on both sides. For a group of floors 2, 3 and 4, f = 2 and n = 3 give p = 2 and p = 3. A
        // group of one floor gives none.
        for (uint16_t p = f; n > 1 && p + 2u <= (unsigned)f + n; p++) posible[p] = CIERTO;
        f = (uint16_t)(f + n);
    }
}

// Marks the boundaries between two groups that can be joined. posible has numPlantas + 1 entries
// and a boundary is indexed by the top floor of its lower group: groups of 2, 1 and 3 floors have
// boundaries at 2 and 3.
void dlgplant_posibles_uniones(const obra_t *obra, const datos_obra_t *refs, BOOL *posible)
{
    for (uint16_t p = 0; p <= obra->numPlantas; p++) posible[p] = FALSO;
    const std::vector<bool> extremos = extremos_de_elementos(obra);
    uint16_t techo = 0;   // the top floor of group g
    BOOL abajo = obra->numGrupos > 0 ? agrupable(obra, refs, extremos, 1) : FALSO;
    for (uint16_t g = 1; g < obra->numGrupos; g++) {
        techo = (uint16_t)(techo + obra->grupo[g - 1].numPlantas);
        const BOOL arriba = agrupable(obra, refs, extremos, (uint16_t)(g + 1));
        if (abajo && arriba && techo < obra->numPlantas) posible[techo] = CIERTO;
        abajo = arriba;
    }
}

/* ---------------------------------------------------------------- floor-group files */

namespace {

// Path of one of the two files of group g, for example GR007.PLN in the data directory or
// GR007.FUS in the temporary one. An empty string is returned when no path could be built.
std::string fichero_grupo(const obra_t *obra, uint16_t g, bool pln)
{
    char nombre[16];
    snprintf(nombre, sizeof nombre, pln ? "GR%03u.PLN" : "GR%03u.FUS", (unsigned)g);
    char *r = pln ? opath_fichero_dat(obra->nombre, nombre) : opath_fichero_tmp(obra->nombre, nombre);
    std::string s = r != NULL ? r : "";
    cad_libera(r);
    return s;
}

// The file moves of one operation, done before the job record changes:
// renames and copies that can be undone, deletions staged as renames and
// done once every other step has succeeded.  A failing step undoes what was
// done and names the file.
class Ficheros {
public:
    explicit Ficheros(const obra_t *obra) : m_obra(obra) {}
    ~Ficheros()
    {
        // Leaving the scope without confirma, as on an early return, puts the files back. After
        // falla the list is already empty, so nothing is undone twice.
        if (!m_confirmado) deshaz();
    }
    // Group desde's files become group hasta's (hasta must be free).
    bool mueve(uint16_t desde, uint16_t hasta)
    {
        for (bool pln : {true, false}) {
            const std::string o = fichero_grupo(m_obra, desde, pln), d = fichero_grupo(m_obra, hasta, pln);
            // A group need not have both files; a missing one is skipped and does not count as a
            // failure.
            if (!vdir_existe_fichero(o.c_str())) continue;
            // A file found at the target is staged as a deletion rather than overwritten, so
            // deshaz can bring it back.
            if (vdir_existe_fichero(d.c_str()) && !aparta(d)) return false;
            if (vdir_rename(o.c_str(), d.c_str()) != 0) return falla(o);
            m_hechos.push_back({Paso::RENOMBRADO, o, d});
        }
        return true;
    }
    // Gives group hasta a copy of group desde's files, used when a new group starts out with the
    // files of a neighbour. As in mueve, missing sources are skipped and a file in the way is set
    // aside.
    bool copia(uint16_t desde, uint16_t hasta)
    {
        for (bool pln : {true, false}) {
            const std::string o = fichero_grupo(m_obra, desde, pln), d = fichero_grupo(m_obra, hasta, pln);
            if (!vdir_existe_fichero(o.c_str())) continue;
            if (vdir_existe_fichero(d.c_str()) && !aparta(d)) return false;
            fich_copia(o.c_str(), d.c_str());
            // The outcome is judged by whether the target exists after the copy; it was absent
            // before, because a previous one has been set aside.
            if (!vdir_existe_fichero(d.c_str())) return falla(d);
            m_hechos.push_back({Paso::COPIADO, o, d});
        }
        return true;
    }
    // Stages the deletion of group g's files. They stay on disk under another name until confirma,
    // so a later failure can still restore them.
    bool borra(uint16_t g)
    {
        for (bool pln : {true, false}) {
            const std::string f = fichero_grupo(m_obra, g, pln);
            if (vdir_existe_fichero(f.c_str()) && !aparta(f)) return false;
        }
        return true;
    }
    // Groups numGrupos down to g + 1 move up by b.
    bool desplaza(uint16_t g, uint16_t b)
    {
        // Runs from the top down so that a target number has already been vacated. With 5 groups,
        // g = 2 and b = 2, the moves are 5 to 7, 4 to 6 and 3 to 5; going upwards, 3 would land on
        // the files of 5. numGrupos is read from the job, which must still hold the old count.
        for (uint16_t i = m_obra->numGrupos; i > g; i--)
            if (!mueve(i, (uint16_t)(i + b))) return false;
        return true;
    }
    // Group g's files go; groups g + 1 .. numGrupos move down by one.
    bool cierra_hueco(uint16_t g)
    {
        if (!borra(g)) return false;
        // Runs upwards, the opposite of desplaza, as the gap moves up with the files: with 4
        // groups and g = 2, group 3 becomes 2 and then 4 becomes 3. This also needs the old
        // numGrupos, so the job's record of the group goes afterwards.
        for (uint16_t a = g; a + 1u <= m_obra->numGrupos; a++)
            if (!mueve((uint16_t)(a + 1), a)) return false;
        return true;
    }
    // Every step stands: the staged deletions are done.
    void confirma()
    {
        // From here the destructor undoes nothing. It must be called after the last file step and
        // before the job record changes, as the records and the file names have to agree from then
        // on.
        m_confirmado = true;
        for (const Paso &p : m_hechos)
            if (p.tipo == Paso::APARTADO) vdir_remove(p.destino.c_str());
        m_hechos.clear();
    }

private:
    // One completed step, recorded after it succeeds so that deshaz reverses what really happened.
    // For APARTADO, destino is the temporary name that holds the file.
    struct Paso {
        enum { RENOMBRADO, COPIADO, APARTADO } tipo;
        std::string origen, destino;
    };
    // Sets a file aside by renaming it with .BOR added. A leftover with that name is removed first
    // so that it does not block the rename.
    bool aparta(const std::string &f)
    {
        const std::string a = f + ".BOR";
        if (vdir_existe_fichero(a.c_str())) vdir_remove(a.c_str());
        if (vdir_rename(f.c_str(), a.c_str()) != 0) return falla(f);
        m_hechos.push_back({Paso::APARTADO, f, a});
        return true;
    }
    // Undoes the steps before the message is shown, then returns false so that callers can pass
    // the failure straight on.
    bool falla(const std::string &f)
    {
        deshaz();
        aviso_interno("#1880#", FALSO, f.c_str());
        return false;
    }
    void deshaz()
    {
        // Newest step first. After 3 to 4 and 2 to 3, name 3 is taken by group 2's file and has to
        // be freed before 4 can go back to 3. Copies are removed, while renames and staged
        // deletions are both reversed by renaming back.
        for (auto i = m_hechos.rbegin(); i != m_hechos.rend(); ++i) {
            if (i->tipo == Paso::COPIADO) vdir_remove(i->destino.c_str());
            else vdir_rename(i->destino.c_str(), i->origen.c_str());
        }
        m_hechos.clear();
    }
    // Borrowed and read live: the object keeps no count of its own, so the job must outlive it and
    // keep its group numbering while steps are taken.
    const obra_t *m_obra;
    std::vector<Paso> m_hechos;
    bool m_confirmado = false;
};

}  // namespace

/* ---------------------------------------------------------------- insertion */

void dlgplant_modos_posibles(const obra_t *obra, const datos_obra_t *refs, uint16_t plantas_abajo,
                             uint16_t *grupo_abajo, BOOL *dentro, BOOL ofrecidos[4])
{
    // Adds up groups from the bottom until they reach the position. With groups of 2 and 3 floors,
    // position 2 stops at g = 1 with the sum equal, a boundary; position 3 stops at g = 2 with sum
    // 5, so it lies inside group 2. Position 0 gives g = 0, below the whole job.
    uint16_t g = 0, suma = 0;
    *dentro = FALSO;
    while (suma < plantas_abajo && g < obra->numGrupos) {
        suma = (uint16_t)(suma + obra->grupo[g].numPlantas);
        g++;
    }
    if (suma > plantas_abajo) *dentro = CIERTO;
    *grupo_abajo = g;
    for (int m = 0; m < 4; m++) ofrecidos[m] = FALSO;
    // Inside a group there is nothing to choose, so the four modes stay off and the caller uses
    // INSPL_DENTRO_GRUPO.
    if (*dentro) return;
    const std::vector<bool> extremos = extremos_de_elementos(obra);
    ofrecidos[INSPL_SUELTAS] = ofrecidos[INSPL_AGRUP_ENTRE_SI] = CIERTO;
    // The range test comes first and guards the agrupable call: at the top of the job there is no
    // group above, and at the bottom none below.
    ofrecidos[INSPL_AGRUP_ARRIBA] = g < obra->numGrupos && agrupable(obra, refs, extremos, (uint16_t)(g + 1));
    ofrecidos[INSPL_AGRUP_ABAJO] = g > 0 && agrupable(obra, refs, extremos, g);
}

// Asks how the new floors are to be grouped, listing just the modes on offer. The parameter order
// has to match the INSPL_ values that index ofrecidos, as the result is used as such a mode. modo
// is written when the answer is accepted and left alone otherwise.
BOOL dlgplant_pregunta_modo_insercion(BOOL sueltas, BOOL entre_si, BOOL arriba, BOOL abajo, int *modo)
{
    const BOOL ofrecido[4] = {sueltas, entre_si, arriba, abajo};
    static const char *const mensajes[4] = {"#376#", "#377#", "#378#", "#379#"};
    char *textos[4] = {NULL, NULL, NULL, NULL};
    int modos[4] = {0, 0, 0, 0};
    int16_t n = 0;
    for (int m = 0; m < 4; m++)
        if (ofrecido[m]) {
            textos[n] = msg_expande(mensajes[m]);
            // Maps a row of the shortened list back to its mode. If modes 0, 1 and 3 are offered,
            // modos holds 0, 1, 3 and the third row, marcada = 2, yields mode 3.
            modos[n++] = m;
        }
    ASERTO(n > 0);
    if (n == 0) return FALSO;
    char *texto = msg_expande("#380#");
    int marcada = 0;
    const BOOL aceptado = di_DlogRadioBotones("", texto, n, (const char **)textos, &marcada) == 1 ? CIERTO : FALSO;
    cad_libera(texto);
    for (int16_t i = 0; i < n; i++) cad_libera(textos[i]);
    if (aceptado && marcada >= 0 && marcada < n) *modo = modos[marcada];
    return aceptado && marcada >= 0 && marcada < n ? CIERTO : FALSO;
}

// Asks which of two neighbouring groups survives a join: 1 for the upper, listed first, 2 for the
// lower, and 0 when cancelled or out of range. grupo_abajo needs a group above it.
int16_t dlgplant_pregunta_grupo_conservado(const obra_t *obra, uint16_t grupo_abajo)
{
    ASERTO(grupo_abajo >= 1 && grupo_abajo < obra->numGrupos);
    if (grupo_abajo < 1 || grupo_abajo >= obra->numGrupos) return 0;
    char *nombres[2] = {obra_nombre_grupo(obra, (uint16_t)(grupo_abajo + 1)), obra_nombre_grupo(obra, grupo_abajo)};
    const char *opciones[2] = {nombres[0] != NULL ? nombres[0] : "", nombres[1] != NULL ? nombres[1] : ""};
    const char *botones[1] = {di_TextoCancelar(res_GetIdiomaDefecto())};
    char *titulo = msg_expande("#1155#"), *texto = msg_expande("#1156#");
    // the options answer from 1, after the one button
    const int16_t r = di_DlogGeneral(titulo, 2, "%s", 1, botones, 2, _Boton, opciones, NULL, FALSO, texto);
    cad_libera(titulo);
    cad_libera(texto);
    for (char *n : nombres)
        if (n != NULL) cad_libera(n);
    return r == 1 || r == 2 ? r : 0;
}

// Fills the default concretes and column coefficients of floors inserted at a position, taken from
// the two floors around it. An empty job supplies its own general values instead.
void dlgplant_plantilla_planta(const obra_t *obra, uint16_t abajo, planta_t *p)
{
    ASERTO(abajo <= obra->numPlantas);
    if (obra->numPlantas == 0) {
        p->horm_pilares_y_pantallas = obra->horm_pilares_y_pantallas;
        p->horm_adicional = obra->horm_adicional;
        obra_copia_coeficientes(p->coefPilaresHorm, obra->coefPilaresHorm);
        obra_copia_coeficientes(p->coefPilaresAcero, obra->coefPilaresAcero);
        return;
    }
    // At the bottom or the top of the job both pointers land on the same end floor, so the
    // comparisons below return its values. In between they are floors abajo and abajo + 1.
    const planta_t *inf = &obra->planta[abajo == 0 ? 0 : abajo - 1];
    const planta_t *sup = &obra->planta[abajo < obra->numPlantas ? abajo : obra->numPlantas - 1];
    auto material = [](const material_t &a, const material_t &b) -> const material_t & {
        return a.indice < b.indice ? a : b;   // b, the upper, on a tie
    };
    // Picks the pair of coefficients with the smaller product, the upper floor's on a tie: {0.9,
    // 0.9} gives 0.81 and wins over {1.0, 0.85} with 0.85. The pair is taken whole, so values of
    // two floors are not mixed.
    auto coeficientes = [](const double *a, const double *b) { return a[0] * a[1] < b[0] * b[1] ? a : b; };
    p->horm_pilares_y_pantallas = material(inf->horm_pilares_y_pantallas, sup->horm_pilares_y_pantallas);
    p->horm_adicional = material(inf->horm_adicional, sup->horm_adicional);
    obra_copia_coeficientes(p->coefPilaresHorm, coeficientes(inf->coefPilaresHorm, sup->coefPilaresHorm));
    obra_copia_coeficientes(p->coefPilaresAcero, coeficientes(inf->coefPilaresAcero, sup->coefPilaresAcero));
}

// Default loads for a new group at boundary ga: the mean of the groups below and above, so 2.0 and
// 3.0 give 2.5. At either end of the job both references are the same group and its values come
// out unchanged. With no groups it returns FALSO and leaves the outputs untouched.
BOOL dlgplant_plantilla_grupo(const obra_t *obra, uint16_t ga, double *sobrecargaUso, double *cargasMuertas)
{
    ASERTO(ga <= obra->numGrupos);
    if (obra->numGrupos == 0 || ga > obra->numGrupos) return FALSO;
    const grupo_t &inf = obra->grupo[ga == 0 ? 0 : ga - 1], &sup = obra->grupo[ga < obra->numGrupos ? ga : ga - 1];
    *sobrecargaUso = (inf.sobrecargaUso + sup.sobrecargaUso) / 2.0;
    *cargasMuertas = (inf.cargasMuertas + sup.cargasMuertas) / 2.0;
    return CIERTO;
}

namespace {

// Wind values and seismic record of a new floor (one template for all).
struct PlantillaPlanta {
    double vientoX, vientoY;
    // Owned by whoever receives the template and released once the last floor is inserted; NULL
    // when there is no seismic data.
    datsismo_planta_t *sismo;
};

datsismo_planta_t *copia_sismo(const datsismo_planta_t *s) { return s != NULL ? datsismo_duplica_planta(s) : NULL; }

// Template for a position with a floor on both sides, so abajo must lie in 1..numPlantas - 1.
PlantillaPlanta planta_intermedia(const obra_t *obra, uint16_t abajo)
{
    // floors abajo and abajo + 1 (1-based): the larger wind values, the upper on a tie
    // and their seismic records combined (a lone one copied)
    const planta_t &a = obra->planta[abajo - 1], &b = obra->planta[abajo];
    datsismo_planta_t *sismo = a.sismo != NULL && b.sismo != NULL ? datsismo_envolvente_planta(a.sismo, b.sismo)
                                                                  : copia_sismo(b.sismo != NULL ? b.sismo : a.sismo);
    return {a.anchoVientoX > b.anchoVientoX ? a.anchoVientoX : b.anchoVientoX,
            a.anchoVientoY > b.anchoVientoY ? a.anchoVientoY : b.anchoVientoY, sismo};
}

PlantillaPlanta plantilla_de(const planta_t &p) { return {p.anchoVientoX, p.anchoVientoY, copia_sismo(p.sismo)}; }

// Chooses which existing floors the new ones imitate. Joining the group above copies its lowest
// floor, joining the one below copies its top floor. For new groups it is the nearest end floor at
// the edges of the job, or a blend of both neighbours in between.
PlantillaPlanta plantilla_planta(const obra_t *obra, uint16_t abajo, int modo)
{
    switch (modo) {
    case INSPL_AGRUP_ARRIBA: return plantilla_de(obra->planta[abajo]);
    case INSPL_AGRUP_ABAJO: return plantilla_de(obra->planta[abajo - 1]);
    case INSPL_DENTRO_GRUPO: return planta_intermedia(obra, abajo);
    default: break;
    }
    // This test has to precede the two below, which index existing floors. The job's wind widths
    // and a new seismic record stand in for a neighbour.
    if (obra->numPlantas == 0)
        return {obra->viento.ancho_x, obra->viento.ancho_y, obra->sismo != NULL ? datsismo_crea_planta(obra->sismo) : NULL};
    if (abajo == 0) return plantilla_de(obra->planta[0]);
    if (abajo == obra->numPlantas) return plantilla_de(obra->planta[obra->numPlantas - 1]);
    return planta_intermedia(obra, abajo);
}

// A new group record of n floors.
grupo_t grupo_nuevo(const obra_t *obra, const dlgplant_insercion_t *d, uint16_t i, uint16_t n, const char *nombre)
{
    // The name and seismic record are duplicates that the caller releases with libera_grupo_local;
    // d keeps its own. i selects the entry in d's load and seismic arrays: the floor's index for
    // loose floors, 0 for one common group. Missing arrays mean zero loads and a seismic record
    // made from the job's, if it has one.
    grupo_t g{};
    g.numPlantas = n;
    g.nombreGrupo = nombre != NULL ? cad_duplica(nombre) : NULL;
    g.valor_1 = 0.0;
    g.sobrecargaUso = d->sobrecargaUso != NULL ? d->sobrecargaUso[i] : 0.0;
    g.cargasMuertas = d->cargasMuertas != NULL ? d->cargasMuertas[i] : 0.0;
    g.sismo = d->sismo != NULL    ? datsismo_duplica_grupo(d->sismo[i])
              : obra->sismo != NULL ? datsismo_crea_grupo(obra->sismo)
                                    : NULL;
    g.desplRotulos = desrot_crea();
    return g;
}

// Releases what grupo_nuevo allocated, but not the structure, which is a local of the caller. It
// runs right after obra_inserta_grupo, so the job must not hold on to these pointers.
void libera_grupo_local(grupo_t *g)
{
    if (g->nombreGrupo != NULL) cad_libera(g->nombreGrupo);
    datsismo_libera_grupo(&g->sismo);
    desrot_libera(g->desplRotulos);
}

}  // namespace

// Inserts the floors of d above plantas_abajo existing ones. The arguments, limits, references and
// mode are checked and the files moved first; FALSO means that the job record was not changed. d
// remains the caller's.
BOOL dlgplant_aplica_insercion(obra_t *obra, uint16_t plantas_abajo, int modo, const dlgplant_insercion_t *d)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(d);
    if (obra == NULL || d == NULL) return FALSO;
    const uint16_t n = d->numPlantas;
    ASERTO(n >= 1 && n <= DLGPLANT_MAX_PLANTAS_INSERTADAS && plantas_abajo <= obra->numPlantas && d->plantas != NULL);
    if (n < 1 || n > DLGPLANT_MAX_PLANTAS_INSERTADAS || plantas_abajo > obra->numPlantas || d->plantas == NULL)
        return FALSO;
    for (uint16_t i = 0; i < n; i++) {
        ASERTO(d->plantas[i].altura > 0.0);
        // Written as a negation so that a NaN height is refused along with zero and negative ones.
        if (!(d->plantas[i].altura > 0.0)) return FALSO;
    }
    // Loose floors bring a group each, floors grouped among themselves one, and the other modes
    // none. The sums are made in unsigned because in uint16_t they could wrap and slip under the
    // limits.
    const unsigned nuevos = modo == INSPL_SUELTAS ? n : modo == INSPL_AGRUP_ENTRE_SI ? 1u : 0u;
    if ((unsigned)obra->numGrupos + nuevos > DLGPLANT_MAX_GRUPOS || (unsigned)obra->numPlantas + n > USHRT_MAX) {
        aviso_interno("#1882#", FALSO, DLGPLANT_MAX_GRUPOS, USHRT_MAX);
        return FALSO;
    }
    datos_obra_t *refs = NULL;
    if (!lee_referencias(obra, &refs)) return FALSO;
    uint16_t ga = 0;
    BOOL dentro = FALSO, ofrecidos[4];
    dlgplant_modos_posibles(obra, refs, plantas_abajo, &ga, &dentro, ofrecidos);
    // The mode is checked again against the current job, since the function can be called without
    // the dialogs. Inside a group only INSPL_DENTRO_GRUPO fits, and at a boundary only an offered
    // mode.
    const BOOL valido = dentro ? modo == INSPL_DENTRO_GRUPO : modo >= 0 && modo < 4 && ofrecidos[modo];
    ASERTO(valido);
    if (!valido) {
        vinc_libera_referencias(refs);
        return FALSO;
    }

    // the files first: nothing of the job changes when one fails
    Ficheros fich(obra);
    bool bien = true;
    if (modo == INSPL_SUELTAS) {
        bien = fich.desplaza(ga, n);
        // New groups start with the files of the group below. With 4 groups, ga = 2 and n = 3,
        // groups 4 and 3 move to 7 and 6, then group 2 is copied to 3, 4 and 5. At the bottom
        // there is none below, so the source is the old group 1, which desplaza has just moved to
        // n + 1.
        for (uint16_t i = 0; bien && i < n; i++) bien = fich.copia(ga == 0 ? (uint16_t)(n + 1) : ga, (uint16_t)(ga + 1 + i));
    } else if (modo == INSPL_AGRUP_ENTRE_SI) {
        bien = fich.desplaza(ga, 1) && fich.copia(ga == 0 ? 2 : ga, (uint16_t)(ga + 1));
    }
    if (!bien) {
        vinc_libera_referencias(refs);
        return FALSO;
    }
    fich.confirma();
    borra_porticos(obra);

    // Taken before any floor is inserted, as plantas_abajo refers to the existing floors. No step
    // from here on can refuse the operation.
    PlantillaPlanta plantilla = plantilla_planta(obra, plantas_abajo, modo);
    switch (modo) {
    case INSPL_SUELTAS:
        // The references shift by n in one go, whereas the walls and groups are inserted one at a
        // time at rising positions, so that the first new floor ends up in the lowest new group.
        vinc_inserta_grupos(ga, n, refs);
        for (uint16_t i = 0; i < n; i++) {
            grupo_t g = grupo_nuevo(obra, d, i, 1, d->plantas[i].nombrePlanta);
            mur_inserta_grupo((uint16_t)(ga + i), 1, obra);
            obra_inserta_grupo(obra, (uint16_t)(ga + i), &g);
            libera_grupo_local(&g);
        }
        break;
    case INSPL_AGRUP_ENTRE_SI: {
        // A group of one floor gets no name of its own, even if d carries one.
        grupo_t g = grupo_nuevo(obra, d, 0, n, n > 1 ? d->nombreGrupo : NULL);
        vinc_inserta_grupos(ga, 1, refs);
        mur_inserta_grupo(ga, n, obra);
        obra_inserta_grupo(obra, ga, &g);
        libera_grupo_local(&g);
        break;
    }
    case INSPL_AGRUP_ARRIBA:
        mur_inserta_plantas_en_grupo((uint16_t)(ga + 1), n, FALSO, obra);
        obra_suma_plantas_grupo(obra, (uint16_t)(ga + 1), n);
        break;
    default:   // below, or inside the group
        mur_inserta_plantas_en_grupo(ga, n, CIERTO, obra);
        obra_suma_plantas_grupo(obra, ga, n);
        break;
    }
    for (uint16_t i = 0; i < n; i++) {
        // A shallow copy: the new floor takes the caller's data and the wind and seismic values of
        // the template. Position plantas_abajo + i keeps the order of d, from the bottom up.
        planta_t p = d->plantas[i];
        p.anchoVientoX = plantilla.vientoX;
        p.anchoVientoY = plantilla.vientoY;
        p.sismo = plantilla.sismo;   // copied by the insertion
        obra_inserta_planta(obra, (uint16_t)(plantas_abajo + i), &p);
    }
    if (plantilla.sismo != NULL) datsismo_libera_planta(&plantilla.sismo);
    obra_renumera_grupos(obra, modo, n, ga);
    obra_recalcula_niveles(obra);
    graba_y_libera_referencias(obra, refs);
    return CIERTO;
}

/* ---------------------------------------------------------------- deletion */

static void quita_marca(BOOL *marcas, uint16_t entradas, uint16_t i)
{
    // Closes the gap left by floor i so that the marks stay aligned with obra->planta. entradas is
    // the count before the floor goes, hence the calls ahead of the deletion. The freed last entry
    // is cleared: {0, 1, 1} without entry 1 becomes {0, 1, 0}.
    memmove(&marcas[i], &marcas[i + 1], (size_t)(entradas - i - 1) * sizeof(BOOL));
    marcas[entradas - 1] = FALSO;
}

// Deletes the marked floors in two passes: first those whose group keeps another floor, then the
// remaining groups of one floor together with their files. marcas has an entry per floor and is
// used up by the work. avisar controls the message about detached inclined beams.
void dlgplant_borra_plantas(obra_t *obra, BOOL *marcas, BOOL avisar)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(marcas);
    if (obra == NULL || marcas == NULL) return;
    BOOL alguna = FALSO;
    for (uint16_t i = 0; i < obra->numPlantas; i++) alguna = alguna || marcas[i];
    ASERTO(alguna);
    if (!alguna) return;
    if (!obra_admite_borrado_plantas(obra, marcas)) return;   // a steel start left without its plate
    datos_obra_t *refs = NULL;
    if (!lee_referencias(obra, &refs)) return;
    borra_porticos(obra);

    // 1. floors of groups that keep at least one
    for (uint16_t i = 0; i < obra->numPlantas;) {
        const uint16_t g = obra_grupo_de_planta(obra, (uint16_t)(i + 1));
        // The group's count drops with every deletion, so a group marked in full shrinks to one
        // floor here and is left to the second pass. A group of 3 marked floors loses two in this
        // pass and then goes as a whole.
        if (!marcas[i] || obra->grupo[g - 1].numPlantas <= 1) {
            i++;
            continue;
        }
        // i does not advance after a deletion, because the next floor has moved into its place.
        quita_marca(marcas, obra->numPlantas, i);
        if (obra_hay_muros(obra)) mur_borra_planta((uint16_t)(i + 1), obra);
        obra_borra_planta(obra, (uint16_t)(i + 1));
        obra_resta_plantas_grupo(obra, g, 1);
    }
    // 2. whole groups
    for (uint16_t i = 0; i < obra->numPlantas;) {
        if (!marcas[i]) {
            i++;
            continue;
        }
        const uint16_t g = obra_grupo_de_planta(obra, (uint16_t)(i + 1));
        ASERTO(obra->grupo[g - 1].numPlantas == 1);
        const BOOL borrable = obra_se_puede_borrar_grupo(obra, g) &&
                              !(obra_hay_muros(obra) && mur_nacen_o_mueren_muros_en_grupo(g, obra));
        ASERTO(borrable);
        // Stops at the first group that cannot go. Earlier deletions stand, so the code after the
        // loop still recalculates the levels and writes the references.
        if (!borrable || obra->grupo[g - 1].numPlantas != 1) break;
        {
            Ficheros fich(obra);
            // The files are handled group by group, since each deletion renumbers the groups
            // above. The inner scope ends before the job loses the group.
            if (!fich.cierra_hueco(g)) break;
            fich.confirma();
        }
        quita_marca(marcas, obra->numPlantas, i);
        // Fetched while the group still exists, for the message below.
        char *nombre = obra_nombre_grupo(obra, g);
        // vinc_borra_grupo must stay on the left of the &&: it also renumbers the references,
        // which has to happen when avisar is FALSO too.
        if (vinc_borra_grupo(g, refs) && avisar) aviso_interno("#1756#", FALSO, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
        if (obra_hay_muros(obra)) mur_borra_grupo(g, obra);
        obra_borra_grupo(obra, g);
    }
    obra_recalcula_niveles(obra);
    graba_y_libera_referencias(obra, refs);
}

/* ---------------------------------------------------------------- split and join */

BOOL dlgplant_divide_en(obra_t *obra, uint16_t p)
{
    // Splits the group around position p, with p counted in floors of the job. The existing record
    // stays as the upper part and a new one for the lower part is inserted beneath it. Positions
    // not marked by dlgplant_posibles_divisiones are refused before anything changes.
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    std::vector<BOOL> posible((size_t)obra->numPlantas + 1);
    dlgplant_posibles_divisiones(obra, posible.data());
    ASERTO(p <= obra->numPlantas && posible[p]);
    if (p > obra->numPlantas || !posible[p]) return FALSO;
    datos_obra_t *refs = NULL;
    if (!lee_referencias(obra, &refs)) return FALSO;
    const uint16_t g = obra_grupo_de_planta(obra, (uint16_t)(p + 1));
    const uint16_t f = obra_primera_planta_grupo(obra, g);
    const uint16_t n = obra->grupo[g - 1].numPlantas;
    // Sizes of the two parts. For a group of floors 4 to 8, f = 4 and n = 5; with p = 5 the lower
    // part has 5 - 3 = 2 floors and the upper 3 + 5 - 5 = 3.
    const uint16_t abajo = (uint16_t)(p - (f - 1)), arriba = (uint16_t)(f - 1 + n - p);
    {
        Ficheros fich(obra);
        // Group g and those above move up by one, then the files are copied back to g, so both
        // parts begin with the same ones.
        if (!(fich.desplaza((uint16_t)(g - 1), 1) && fich.copia((uint16_t)(g + 1), g))) {
            vinc_libera_referencias(refs);
            return FALSO;
        }
        fich.confirma();
    }
    borra_porticos(obra);
    // A shallow copy of the group, from which the lower part inherits its loads and other data.
    // The calculation and the name are cleared so that the two records do not share them.
    grupo_t inferior = obra->grupo[g - 1];
    inferior.numPlantas = abajo;
    inferior.calc = NULL;
    inferior.nombreGrupo = NULL;
    grupo_t *gr = &obra->grupo[g - 1];
    char *nombre = gr->nombreGrupo != NULL ? cad_duplica(gr->nombreGrupo) : NULL;
    if (abajo > 1 && arriba == 1) inferior.nombreGrupo = nombre;   // the name goes with the larger part
    // Passing g - 1 moves the references to g as well, so inclined beams that end in the split
    // group stay with its upper part, now g + 1.
    vinc_inserta_grupos((uint16_t)(g - 1), 1, refs);
    if (obra_hay_muros(obra)) mur_divide_grupo(g, obra);
    obra_resta_plantas_grupo(obra, g, abajo);
    obra_inserta_grupo(obra, (uint16_t)(g - 1), &inferior);
    if (nombre != NULL) cad_libera(nombre);
    obra_renumera_grupos(obra, INSPL_AGRUP_ENTRE_SI, 0, (uint16_t)(g - 1));
    obra_recalcula_niveles(obra);
    graba_y_libera_referencias(obra, refs);
    return CIERTO;
}

// Joins the two groups that meet above floor p. conservar_superior decides whose data and files
// remain; the joined group takes the lower number in either case. The references are read first
// because dlgplant_posibles_uniones needs them to rule out groups with inclined beams.
BOOL dlgplant_une_en(obra_t *obra, uint16_t p, BOOL conservar_superior)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    datos_obra_t *refs = NULL;
    if (!lee_referencias(obra, &refs)) return FALSO;
    std::vector<BOOL> posible((size_t)obra->numPlantas + 1);
    dlgplant_posibles_uniones(obra, refs, posible.data());
    ASERTO(p <= obra->numPlantas && posible[p]);
    if (p > obra->numPlantas || !posible[p]) {
        vinc_libera_referencias(refs);
        return FALSO;
    }
    // p is the top floor of the lower group, so its group is ga. From here on ga and gb tell the
    // position, quitado and conservado whose record stays.
    const uint16_t ga = obra_grupo_de_planta(obra, p), gb = (uint16_t)(ga + 1);
    const uint16_t quitado = conservar_superior ? ga : gb, conservado = conservar_superior ? gb : ga;
    {
        Ficheros fich(obra);
        if (!fich.cierra_hueco(quitado)) {
            vinc_libera_referencias(refs);
            return FALSO;
        }
        fich.confirma();
    }
    borra_porticos(obra);
    // Neither group holds a beam end, as checked above, so this just lowers the ends above them by
    // one. That is why ga serves whichever record is removed, and why a detached beam would be an
    // error.
    const BOOL quitada = vinc_borra_grupo(ga, refs);
    ASERTO(!quitada);
    if (obra_hay_muros(obra)) mur_une_grupos(ga, obra);

    // The kept group takes the other's floors; the other's record goes.  No
    // element starts or ends in either group, so the ranges through them
    // lose one group and those above move down one.
    const uint16_t n = obra->grupo[quitado - 1].numPlantas;
    obra->grupo[conservado - 1].numPlantas = (uint16_t)(obra->grupo[conservado - 1].numPlantas + n);
    cota_inserta_niveles(obra->puntos, conservado, n);
    auto renumera = [&](uint16_t *gpi, uint16_t *gpf) {
        // For example, with gb = 3 a column running from group 1 to 5 now runs from 1 to 4.
        if (*gpi >= gb) (*gpi)--;
        if (*gpf >= gb) (*gpf)--;
    };
    for (uint16_t c = 0; c < obra->numPilares; c++) renumera(&obra->pilar[c].gpi, &obra->pilar[c].gpf);
    for (uint16_t c = 0; c < obra->numConductosVert; c++)
        renumera(&obra->conductoVert[c].gpi, &obra->conductoVert[c].gpf);
    for (uint16_t t = 0; t < obra->pantallas->numGeoTipo; t++) {
        pantalla_t *pt = geo_pantalla(&obra->pantallas->geoTipo[t]);
        renumera(&pt->gpi, &pt->gpf);
    }
    // the joined group shows where the upper group showed
    const uint16_t entradas = (uint16_t)(obra->numGrupos + 1);
    auto quita_visible = [&](BOOL *v) {
        // The arrays have an entry 0 besides those of the groups. Dropping entry ga lets that of
        // gb take its place: with 4 groups and ga = 2, entries 3 and 4 move to 2 and 3.
        if (v != NULL) memmove(&v[ga], &v[ga + 1], (size_t)(entradas - ga - 1) * sizeof(BOOL));
    };
    for (uint16_t i = 0; i < obra->numContornos; i++) quita_visible(obra->contorno[i].visible_en_grupos);
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) quita_visible(obra->lineaRepl[i].visible_en_grupos);
    cota_elimina_asoc(quitado, obra->puntos);
    // The record's own data must be freed before the memmove overwrites it. With 4 groups and
    // quitado = 2, two records move down. numGrupos is lowered last because the sizes above are
    // worked out from the old count.
    grupo_t *gr = &obra->grupo[quitado - 1];
    ASERTO(gr->calc == NULL);   // the calculation went before the change
    if (gr->nombreGrupo != NULL) cad_libera(gr->nombreGrupo);
    datsismo_libera_grupo(&gr->sismo);
    desrot_libera(gr->desplRotulos);
    memmove(gr, gr + 1, (size_t)(obra->numGrupos - quitado) * sizeof(grupo_t));
    obra->numGrupos--;
    obra_recalcula_niveles(obra);
    graba_y_libera_referencias(obra, refs);
    return CIERTO;
}

/* ---------------------------------------------------------------- the interactive entries */

namespace {

// The first offered mode, preselected in the question.
int primer_modo(const BOOL ofrecidos[4])
{
    for (int m = 0; m < 4; m++)
        if (ofrecidos[m]) return m;
    return INSPL_SUELTAS;
}

}  // namespace

// Default seismic record for a new group at boundary ga, owned by the caller. Between two groups
// that both have one it is their envelope; at the ends of the job, or when one side has none, it
// is a copy of a single record. NULL when there is no group or neither side has data.
datsismo_grupo_t *dlgplant_sismo_grupo_nuevo(const obra_t *obra, uint16_t ga)
{
    if (obra == NULL || obra->numGrupos == 0 || ga > obra->numGrupos) return NULL;
    const datsismo_grupo_t *inf = obra->grupo[ga == 0 ? 0 : ga - 1].sismo;
    const datsismo_grupo_t *sup = obra->grupo[ga < obra->numGrupos ? ga : ga - 1].sismo;
    if (inf != NULL && sup != NULL) return ga == 0 || ga == obra->numGrupos ? datsismo_duplica_grupo(sup)
                                                                            : datsismo_envolvente_grupo(inf, sup);
    return sup != NULL ? datsismo_duplica_grupo(sup) : inf != NULL ? datsismo_duplica_grupo(inf) : NULL;
}

namespace {

// The data dialog and the insertion at a position and mode; FALSO when
// the dialog was cancelled.
BOOL datos_e_inserta(obra_t *obra, uint16_t abajo, uint16_t ga, int modo)
{
    planta_t plantilla{};
    dlgplant_plantilla_planta(obra, abajo, &plantilla);
    // Floors added to an existing group take on its data, so load and seismic defaults are
    // prepared for new groups only.
    const BOOL nuevos = modo == INSPL_SUELTAS || modo == INSPL_AGRUP_ENTRE_SI;
    const BOOL con_datos = nuevos && obra_es_de_estructura(obra);
    double sobrecarga = 0.0, cargas = 0.0;
    const BOOL hay = nuevos && dlgplant_plantilla_grupo(obra, ga, &sobrecarga, &cargas);
    datsismo_grupo_t *sismo = nuevos ? dlgplant_sismo_grupo_nuevo(obra, ga) : NULL;
    const dlgdatpl_defectos_t defectos = {hay ? &sobrecarga : NULL, hay ? &cargas : NULL, sismo, &plantilla};
    dlgdatpl_resultado_t r{};
    const BOOL aceptado = dlgdatpl_datos_plantas(obra, abajo, modo == INSPL_AGRUP_ENTRE_SI, con_datos, &defectos, &r);
    // The defaults lend this record to the dialog, so it can go once the dialog has returned; the
    // insertion works from the records in r.
    if (sismo != NULL) datsismo_libera_grupo(&sismo);
    if (!aceptado) return FALSO;
    // Borrows the arrays of r, which therefore must be released after the insertion. With no
    // groups in the result the pointers are NULL and grupo_nuevo falls back to its own defaults.
    const dlgplant_insercion_t ins = {r.numPlantas,
                                      r.plantas,
                                      r.nombreGrupo,
                                      r.numGrupos > 0 ? r.sobrecargaUso : NULL,
                                      r.numGrupos > 0 ? r.cargasMuertas : NULL,
                                      r.numGrupos > 0 ? r.sismo : NULL};
    dlgplant_aplica_insercion(obra, abajo, modo, &ins);
    dlgdatpl_libera(&r);
    // CIERTO says that the dialog was accepted, not that the floors went in: a refused insertion
    // also ends the interaction instead of reopening the dialog.
    return CIERTO;
}

}  // namespace

// Asks for position, grouping and data in turn, and a cancel goes back one step: from the data to
// the grouping, or to the position inside a group, and from the grouping to the position.
// Cancelling the position leaves.
void dlgplant_inserta_plantas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    for (;;) {
        uint16_t abajo = 0;
        // An empty job has a single position, 0, so nothing is asked; otherwise the picker starts
        // at the top of the job.
        if (obra->numPlantas > 0) {
            abajo = obra->numPlantas;
            if (!dlginspl_elige_planta(obra, &abajo, NULL, PL_INSERTAR)) return;
        }
        datos_obra_t *refs = NULL;
        if (!lee_referencias(obra, &refs)) return;
        uint16_t ga = 0;
        BOOL dentro = FALSO, ofrecidos[4];
        dlgplant_modos_posibles(obra, refs, abajo, &ga, &dentro, ofrecidos);
        // Needed just to work out the modes; dlgplant_aplica_insercion reads the references again
        // for the change itself.
        vinc_libera_referencias(refs);
        if (dentro) {
            if (datos_e_inserta(obra, abajo, ga, INSPL_DENTRO_GRUPO)) return;
            continue;   // the data cancelled: the position again
        }
        for (;;) {
            int modo = primer_modo(ofrecidos);
            if (!dlgplant_pregunta_modo_insercion(ofrecidos[0], ofrecidos[1], ofrecidos[2], ofrecidos[3], &modo))
                break;
            if (datos_e_inserta(obra, abajo, ga, modo)) return;
        }
        // With no position to return to, cancelling the grouping ends the command; without this
        // test the same question would come up for ever.
        if (obra->numPlantas == 0) return;
    }
}

void dlgplant_opcion_borrar_plantas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->numPlantas == 0) return;
    std::vector<BOOL> marcas(obra->numPlantas, FALSO);
    if (dgborrpl_marca_plantas(obra, marcas.data())) dlgplant_borra_plantas(obra, marcas.data(), CIERTO);
}

// Offers the possible cuts in the picker and splits at the chosen one. Fewer than two floors leave
// nothing to cut.
void dlgplant_divide_grupo(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->numPlantas < 2) return;
    std::vector<BOOL> posibles((size_t)obra->numPlantas + 1, FALSO);
    dlgplant_posibles_divisiones(obra, posibles.data());
    uint16_t p = 0;
    if (dlginspl_elige_planta(obra, &p, posibles.data(), PL_DIVIDIR)) dlgplant_divide_en(obra, p);
}

// Picks a boundary, then the group to keep. The possible unions are worked out once, since
// cancelling the second question changes nothing in the job.
void dlgplant_une_grupos(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->numPlantas < 2) return;
    datos_obra_t *refs = NULL;
    if (!lee_referencias(obra, &refs)) return;
    std::vector<BOOL> posibles((size_t)obra->numPlantas + 1, FALSO);
    dlgplant_posibles_uniones(obra, refs, posibles.data());
    vinc_libera_referencias(refs);
    for (;;) {
        uint16_t p = 0;
        if (!dlginspl_elige_planta(obra, &p, posibles.data(), PL_UNIR)) return;
        const int16_t r = dlgplant_pregunta_grupo_conservado(obra, obra_grupo_de_planta(obra, p));
        if (r == 0) continue;   // back to the picker
        // Answer 1 is the upper group, as dlgplant_pregunta_grupo_conservado lists it first.
        dlgplant_une_en(obra, p, r == 1 ? CIERTO : FALSO);
        return;
    }
}

/* ---------------------------------------------------------------- the menu row */

// What the floor operations rely on: a steel column (its first floor's
// piece a steel member) has base-plate data, a concrete one none.
void dlgplant_comprueba_placas(const obra_t *obra)
{
    // The test for NULL sits in the loop condition, so a missing job is simply not checked.
    // Columns without floors or without a piece on the first floor are skipped, as their material
    // cannot be told.
    for (uint16_t i = 0; obra != NULL && i < obra->numPilares; i++) {
        const pilar_t &p = obra->pilar[i];
        if (p.numPlantas == 0 || p.planta == NULL || p.planta[0].pieza == NULL) continue;
        switch (descpiez_tipo(p.planta[0].pieza)) {
        case DESCPIEZ_HORMIGON_RECTANGULAR: case DESCPIEZ_HORMIGON_CIRCULAR:
            ASERTO_TEXTO(p.dat_placa_anclaje == NULL, "pilar de hormigon con placa de anclaje");
            break;
        case DESCPIEZ_METALICA:
            ASERTO_TEXTO(p.dat_placa_anclaje != NULL, "pilar metalico sin placa de anclaje");
            break;
        default: ERROR_INTERNO(); break;
        }
    }
}

// Shows the floor menu again after each action until it is cancelled, and returns -1 on every
// path. The key (char)255 does nothing.
int dlgplant_opcion_plantas(char tecla, obra_t *obra)
{
    if (tecla == (char)255 || obra == NULL) return -1;
    dlgplant_comprueba_placas(obra);
    static const char *const opciones[6] = {"#382#", "#383#", "#384#", "#385#", "#1154#", "#1147#"};
    for (;;) {
        // visibles counts from 0 and the answers from 1, so visibles[4], joining, is answer 5. An
        // empty job offers insertion alone.
        int16_t visibles[6] = {1, 1, 1, 1, 1, 1};
        if (obra->numPlantas == 0) {
            for (int i = 1; i < 6; i++) visibles[i] = 0;
        } else {
            // As many floors as groups means that each group has one floor, so there is none to
            // split.
            if (obra->numPlantas == obra->numGrupos) {
                visibles[5] = 0;
                if (!obra_es_de_estructura(obra)) visibles[3] = 0;
            }
            if (!dlgplant_hay_grupos_unibles(obra)) visibles[4] = 0;
        }
        char *textos[6];
        for (int i = 0; i < 6; i++) textos[i] = msg_expande(opciones[i]);
        char *titulo = msg_expande("#386#");
        const int16_t r = di_DlogOpcionesVisibles(titulo, 6, (const char **)textos, visibles);
        cad_libera(titulo);
        for (char *t : textos) cad_libera(t);
        switch (r) {
        case 0: return -1;
        case 1: case 2: case 5: case 6:
            // The four operations that change the structure need the calculation gone first, and
            // dlgplant_une_en asserts it. If this is declined, the menu comes back with the job as
            // it was.
            if (!dgcalc_confirma_y_borra(obra)) break;
            if (r == 1) dlgplant_inserta_plantas(obra);
            else if (r == 2) dlgplant_opcion_borrar_plantas(obra);
            else if (r == 5) dlgplant_une_grupos(obra);
            else dlgplant_divide_grupo(obra);
            obra_actualiza_niveles(obra);
            break;
        case 3:
            if (dgedpl_edita_plantas(obra)) obra_actualiza_niveles(obra);
            break;
        case 4:
            if (dgedgr_edita_grupos(obra)) dgcalc_aviso_calculada(obra);
            break;
        default: ERROR_INTERNO(); return -1;
        }
    }
}

void dlgplant_registra_opcion(void)
{
    // Copies the services already registered and replaces one entry, so the others survive the new
    // registration.
    ep_servicios_t s = *ep_servicios();
    s.opcion_plantas = dlgplant_opcion_plantas;
    ep_registra_servicios(&s);
}
