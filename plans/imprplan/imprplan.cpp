// imprplan.cpp - a run of plans and the composition launch (see imprplan.h).
#define MODULO_FUENTE "imprplan"
#include "imprplan.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "defplano.h"
#include "descapa.h"
#include "cgescal.h"
#include "cgmeldra.h"
#include "cgmensu.h"
#include "cgmursot.h"
#include "cgpunzo.h"
#include "cgrmetal.h"
#include "cgrplaca.h"
#include "cgtests.h"
#include "cgvigas.h"
#include "fncplano.h"
#include "lineasrep.h"
#include "medfilas.h"
#include "planos.h"
#include "tipopl.h"
#include "tpllista.h"
#include "textosvar.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

// Takes the place of dirBase as the base folder when the run has an obra. The plot folder and the
// name handed to the composition must both be built on it, or the composition would look for the
// drawings elsewhere.
#define BASE_CON_OBRA "VELK3D"
// Longest job key accepted. The key becomes a folder name, and clave_valida and its notice share
// this limit.
#define MAX_CLAVE 8

namespace {

// The composition is a hook that another module registers. While it is NULL a run still draws its
// plans and writes the list, but ends with a notice instead of a launch.
imprplan_composicion_t s_composicion = NULL;

// The running composition: set only while it runs.
struct estado_t {
    // Both pointers are borrowed from the arguments of the run and are cleared as soon as the
    // composition returns, so nothing here is to be freed.
    obra_t *obra;
    fncPlanos *fnc;
    // Tells whether obra and fnc may be used. It is set after them and reset together with them.
    BOOL enCurso;
} s_estado = {};

}   // namespace

// Keeps one hook only: a later call replaces the earlier one, and NULL takes it out again.
void imprplan_registra_composicion(imprplan_composicion_t composicion)
{
    s_composicion = composicion;
}

// Gives the table only from inside the composition call. During the counting and drawing passes of
// a run that is not nested in a composition the answer is NULL, because s_estado is filled after
// them.
fncPlanos *imprplan_fnc_planos_actual(void)
{
    return s_estado.enCurso ? s_estado.fnc : NULL;
}

// Handed to the composition as its callback for a text that has been moved. It carries no job
// argument, so the job and the function table come from s_estado. A null or empty key is ignored.
void imprplan_mueve_texto(const char *clave, double dx, double dy)
{
    if (clave == NULL || clave[0] == '\0') return;
    fncPlanos *fnc = imprplan_fnc_planos_actual();
    if (fnc == NULL) return;   // no composition runs: nothing to move
    if (!FNCPLANO_SLOT(fnc, fncPlantas, pln_cambio_en_desplazamientos_de_nombre_viga)) return;
    // The program answers whether it accepted the displacement of that key. A refusal is an
    // internal error, unless the environment variable TXTMOVIL exists, whatever its value.
    if (!fnc->fncPlantas->pln_cambio_en_desplazamientos_de_nombre_viga(s_estado.obra, clave, dx, dy) &&
        getenv("TXTMOVIL") == NULL)
        ERROR_INTERNO();
}

/* ---------------------------------------------------------------- quantity tables */

BOOL imprplan_crea_tablas_medicion(int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                   const int16_t *tablaVigas, const int16_t *tablaPilares, const int16_t *tablaPlanta,
                                   const double *maxTamNombrePlanta, imprplan_tablas_t *t)
{
    // Turns the requests gathered by the counting pass into a numbered list of tables. Requests
    // are indexed by group with entry 0 standing apart from the groups, or by floor from 0. The
    // two index arrays built here lead from a group or a floor to its table number, which is its
    // position in the list.
    ASERTO_PUNTERO(t);
    if (t == NULL) return FALSO;
    // Cleared before the checks, so that a caller who gets FALSO can still loop over zero tables
    // and release the structure.
    memset(t, 0, sizeof *t);
    // No floors is valid only with no groups. That guarantees numPlantasGrupo is not read when it
    // may be NULL, and that tablaPilares can be indexed by any floor below numPlantas. The two
    // request arrays by group may be NULL and then ask for nothing.
    if (numGrupos < 0 || numPlantas < 0 || (numPlantas == 0 && numGrupos != 0) ||
        (numPlantas > 0 && (tablaPilares == NULL || numPlantasGrupo == NULL))) {
        ERROR_INTERNO();
        return FALSO;
    }
    // One element more than there are groups, because entry 0 is also a possible owner of a table.
    // The value -1 means no table, since 0 is a valid table number.
    t->tablaPorGrupo = static_cast<int16_t *>(mem_malloc((size_t)(numGrupos + 1) * sizeof(int16_t)));
    for (int32_t j = 0; j <= numGrupos; j++) t->tablaPorGrupo[j] = -1;
    // With no floors this array stays NULL, so a reader has to test the pointer before indexing.
    if (numPlantas > 0) {
        t->tablaPorPlanta = static_cast<int16_t *>(mem_malloc((size_t)numPlantas * sizeof(int16_t)));
        for (int32_t p = 0; p < numPlantas; p++) t->tablaPorPlanta[p] = -1;
    }
    // Worked case: two groups of 1 and 2 floors, beams asked for group 1 and pillars for all three
    // floors. Group 1 gets table 0, shared with its pillars, and the floors of group 2 get tables
    // 1 and 2. The result is tablaPorGrupo = {-1, 0, -1} and tablaPorPlanta = {0, 1, 2}.
    std::vector<imprplan_tabla_t> tablas;
    int32_t f = 0;   // the first floor of group j, from index 0 (floor 1)
    for (int32_t j = 0; j <= numGrupos; j++) {
        // Entry 0 owns no floors. Group j reads its count at j - 1 because the count array has no
        // entry 0.
        const int32_t n = j >= 1 ? numPlantasGrupo[j - 1] : 0;
        // A beam request and a floor request for the same group end in one table, not two.
        const BOOL pideGrupo = (tablaVigas != NULL && tablaVigas[j]) || (tablaPlanta != NULL && tablaPlanta[j]);
        if (pideGrupo) {
            imprplan_tabla_t tb = {};
            // Holds the group number only when beams were asked. With a floor request alone it is
            // -1, the same value the tables made just for pillars carry.
            tb.grupo = (int16_t)(tablaVigas != NULL && tablaVigas[j] ? j : -1);
            // The number is taken before push_back, so the current size is the index the new table
            // is about to get. The other two assignments of this kind depend on the same order.
            t->tablaPorGrupo[j] = (int16_t)tablas.size();
            // A group of a single floor can hold its pillars in the group's own table, as both
            // cover the same floor. With more floors one table could not tell them apart, so each
            // floor gets its own further down.
            if (j >= 1 && n == 1 && f < numPlantas && tablaPilares[f]) {
                tb.conPilares = CIERTO;
                t->tablaPorPlanta[f] = (int16_t)tablas.size();
            }
            tb.conPlantas = tablaPlanta != NULL && tablaPlanta[j];
            // Width needed for the plan names of this entry, as gathered while counting; 0 when no
            // widths were given.
            tb.anchoNombre = maxTamNombrePlanta != NULL ? maxTamNombrePlanta[j] : 0.;
            tablas.push_back(tb);
        }
        if (j >= 1) {
            // Skipped only when the group has its own table and at most one floor, since that
            // floor's pillars were settled above. Without the n > 1 part, a group of several
            // floors with a beam table would lose its pillar tables.
            if (!pideGrupo || n > 1) {
                // The second limit keeps the index inside the arrays when the group counts add up
                // to more than numPlantas. That mismatch is then rejected after the loop.
                for (int32_t k = 0; k < n && f + k < numPlantas; k++) {
                    if (!tablaPilares[f + k]) continue;
                    imprplan_tabla_t tb = {};
                    tb.grupo = -1;
                    tb.conPilares = CIERTO;
                    t->tablaPorPlanta[f + k] = (int16_t)tablas.size();
                    tablas.push_back(tb);
                }
            }
            // Has to advance for groups without any request too, or the floors of the following
            // groups would be shifted. A negative count adds nothing.
            f += n > 0 ? n : 0;
        }
    }
    // The floors of all groups must add up to numPlantas exactly. With counts {1, 2} and
    // numPlantas 4, f ends at 3 and the whole result is given up, because the floor indexes could
    // not be relied on.
    if (f != numPlantas) {
        ASERTO_TEXTO(FALSO, "planta == numPlantas");
        imprplan_libera_tablas_medicion(t);
        return FALSO;
    }
    t->numTablas = (int32_t)tablas.size();
    // The list is copied out of the vector into a mem_malloc block, which the release function
    // returns with mem_free. With no tables the pointer stays NULL and numTablas is 0.
    if (!tablas.empty()) {
        t->tablas = static_cast<imprplan_tabla_t *>(mem_malloc(tablas.size() * sizeof(imprplan_tabla_t)));
        memcpy(t->tablas, tablas.data(), tablas.size() * sizeof(imprplan_tabla_t));
    }
    return CIERTO;
}

// Frees whatever part was built, so it also serves a result abandoned halfway. The final clearing
// leaves null pointers, and a second call then has nothing to free.
void imprplan_libera_tablas_medicion(imprplan_tablas_t *t)
{
    if (t == NULL) return;
    if (t->tablaPorGrupo != NULL) mem_free(t->tablaPorGrupo);
    if (t->tablaPorPlanta != NULL) mem_free(t->tablaPorPlanta);
    if (t->tablas != NULL) mem_free(t->tablas);
    memset(t, 0, sizeof *t);
}

/* ---------------------------------------------------------------- the run */

namespace {

// A key that names a plot folder of its own: 1 to 8 valid characters, no separator, not "." or "..".
BOOL clave_valida(const char *clave)
{
    if (clave == NULL || clave[0] == '\0' || strlen(clave) > MAX_CLAVE) return FALSO;
    if (strcmp(clave, ".") == 0 || strcmp(clave, "..") == 0) return FALSO;
    // A separator or a colon would take the folder out of its base. Dots are refused anywhere in
    // the key, so "A.B" is rejected just as ".." is.
    for (const char *p = clave; *p; p++)
        if (*p == '/' || *p == '\\' || *p == ':' || *p == '.' || !vdir_caracter_valido(*p)) return FALSO;
    return CIERTO;
}

// Kinds that may ask for a quantity table. One such entry marked for drawing is enough for the run
// to prepare the request arrays for all its devices, so a kind that starts to use tables has to be
// added here as well as in cuenta.
BOOL usa_tablas(int32_t tipo)
{
    switch (tipo) {
    case 0: case 1: case 2: case 4: case 6: case 7: case 10: case 11: case 13: case 14: case 15: case 17: case 20:
    case 22:
        return CIERTO;
    default:
        return FALSO;
    }
}

// The files of a folder of the drive (names only).
std::set<std::string> ficheros_de(const char *carpeta)
{
    // The run compares two of these sets, taken before and after, to find out which plot files are
    // its own. Subfolders are not listed.
    std::set<std::string> r;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(carpeta, sistema, sizeof sistema);
    // The error_code forms are used so that a folder that does not exist or cannot be read gives
    // an empty set instead of an exception.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(sistema, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->is_regular_file(ec)) r.insert(it->path().filename().string());
    return r;
}

// What the helpers of one run share, so that they need not receive every argument of
// imprplan_produce_planos. The job data, lists and function table are borrowed from the caller;
// textos, opciones and lineas belong to the run, which releases them at its end.
struct corrida_t {
    const char *dirBase, *nombreObra;
    obra_t *obra;
    int16_t numGrupos, numPlantas;
    const int16_t *numPlantasGrupo;
    char *const *nombreGrupo;
    char *const *nombrePlanta;
    lista_planos_planta_t *tipos;
    tipo_plano_t *tipopl;
    const lista_perifericos_t *perifericos;
    int16_t modo;
    array_t *nombreFPLs;
    fncPlanos *fnc;
    const char *titulo;       // the job's title, the tests plan's source
    opcTabla_t *opciones;
    texto_var_t textos;
    // Filled in by imprplan_crea_textos_variables and passed unchanged to the functions that add
    // drawings in cuenta.
    int16_t indP, indG;
    BOOL iniciado;            // pln_plano_de_planta_inicio called
    // Kept apart from lineas because the reading may give NULL; with the pointer alone as the
    // mark, the lines would be read again for every plan that wants them.
    BOOL lineasLeidas;
    lineasReplanteo_t *lineas;
    // The drawing pass adds each entry it handles to exactly one of these two.
    int32_t dibujados, noDibujados;
};

// Notice and counter go together here, so an entry must pass through once only. The position is
// shown counting from 1: index 0 is announced as plan 1.
void no_dibujado(corrida_t &c, int32_t indice, const char *motivo)
{
    aviso_interno("Plano %d de la lista (tipo %d) no dibujado: %s", FALSO, (int)(indice + 1),
                  (int)c.tipopl->lista[indice].tipo, motivo);
    c.noDibujados++;
}

// The floor plan definition of a floor or loads entry; NULL (said) when it is not there.
defplano_planta_t *definicion_de(corrida_t &c, int32_t indice)
{
    const plano_t &p = c.tipopl->lista[indice];
    // Unsigned, so the upper limit alone is enough to check the index.
    const uint16_t n = p.u.pl_planta.numPlanoTipo;
    if (c.tipos == NULL || c.tipos->plano == NULL || n >= c.tipos->numero) {
        no_dibujado(c, indice, "su definici\xA2n de plano de planta no est\xA0 en PLANTA.PLT");
        return NULL;
    }
    // A loads entry points into the same list as the floor plans, so an index in range is not
    // enough: the definition must also be of the loads kind.
    if (p.tipo == PLANO_CARGAS && !defplano_es_plano_cargas(&c.tipos->plano[n])) {
        no_dibujado(c, indice, "su definici\xA2n de plano de planta no es un plano de cargas");
        return NULL;
    }
    return &c.tipos->plano[n];
}

// Whether the drawing pass will call a slot for entry indice: its kind's
// slot is in the table and, for a floor or loads plan, its definition is in
// PLANTA.PLT and fits.  Silent: the drawing pass says why an entry is left
// out.  The counting pass counts only these, so that a device's section
// announces exactly the families its entries write.
BOOL se_dibujara(const corrida_t &c, int32_t indice)
{
    const plano_t &p = c.tipopl->lista[indice];
    const fncPlanos *f = c.fnc;
// Plain null tests on the sub-table and on the slot. A null function table gives FALSO as well.
#define HAY(sub, nombre) (f != NULL && f->sub != NULL && f->sub->nombre != NULL)
    switch (p.tipo) {
    case DESPIECE_PILARES: return HAY(fncPilares, pil_despiece_de_pilares);
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        const uint16_t n = p.u.pl_planta.numPlanoTipo;
        // These are the conditions of definicion_de without its notices. The two must change
        // together: an entry counted here but refused there would announce families that are never
        // written to the list.
        if (c.tipos == NULL || c.tipos->plano == NULL || n >= c.tipos->numero) return FALSO;
        if (p.tipo == PLANO_CARGAS && !defplano_es_plano_cargas(&c.tipos->plano[n])) return FALSO;
        return HAY(fncPlantas, pln_plano_planta);
    }
    case PLANO_VIGAS: return HAY(fncPlantas, pln_plano_vigas);
    // Needs two slots, because the setting-out builder receives the floor drawer as an argument.
    // The drawing pass asks for the same pair.
    case PLANO_REPLANTEO: return HAY(fncPlantas, pln_plano_replanteo) && HAY(fncPlantas, pln_plano_de_planta);
    case CUADRO_PILARES: return HAY(fncPilares, pil_cuadro_de_pilares);
    case CARGAS_CIMENTACION: return HAY(fncPilares, pil_cargcim_cargas_a_cimentacion);
    case CONDUCTOS_3D: return HAY(fncAireAcondicionado, cc_PlanoCond3D);
    case CONDUCTOS_PLANTA: return HAY(fncAireAcondicionado, cc_PlanoCondPlanta);
    case PLANO_ENVOL_VIGAS: return HAY(fncEnvolventes, pln_plano_envol_vigas);
    case PLANO_ETIQ_VIGAS: return HAY(fncEtiquetas, pln_plano_etiq_vigas);
    case PLANO_ALZADO_MUROS: return HAY(fncPlantas, pln_plano_alzado_muros);
    // the sibling kinds: their family builder, once the program's sub-table is there
    case PLANO_PORTICOS_3D: return f != NULL && f->fncPLORIX != NULL;
    case PL_LOSAS_APOYADAS: return f != NULL && f->fncPlacas != NULL;
    case PL_MUROS_SOTANO: return f != NULL && f->fncMuros != NULL;
    case PLANO_MELDRA:
    case PLANO_MELDRA_LONGIT: return f != NULL && f->fncInstalaciones != NULL;
    case PLANO_MENSULAS: return f != NULL && f->fncMensulas != NULL;
    case PLANO_STELMOX: return f != NULL && f->fncSTELMOX != NULL;
    case PLANO_ESCALERAS: return f != NULL && f->fncEscaleras != NULL;
    // The tests plan is built from the title and its own options, so no sub-table of the program
    // is needed.
    case PLANO_TESTS: return f != NULL;
    case PLANO_PUNZO: return f != NULL && f->fncPunzo != NULL;
    // Kinds without a case are not counted, which agrees with dibuja, where they are refused by
    // its default branch.
    default: return FALSO;
    }
#undef HAY
}

// Adds the drawings of entry indice to the texts and keys (the counting pass).
int32_t cuenta(corrida_t &c, int32_t indice, int32_t **claves, int32_t *numClaves, int16_t *tablaPlanta,
               int16_t *tablaVigas, int16_t *tablaPilares, double *anchoNombre)
{
    plano_t &p = c.tipopl->lista[indice];
    texto_var_t *tv = &c.textos;
    const int16_t G = c.numGrupos, P = c.numPlantas;
    const int16_t *npg = c.numPlantasGrupo;
    switch (p.tipo) {
    case DESPIECE_PILARES:
        // For pillars the table request is kept by floor, in tablaPilares. It is made only when
        // the entry wants its detailing in a table and the run has the array, which is NULL when
        // there are no floors.
        return imprplan_anyade_dibujos_por_planta(DESPIECE_PILARES, p.u.desp_pil.inicial, p.u.desp_pil.final, G, P,
                                                  npg, tv, claves, numClaves, c.indP, c.indG,
                                                  p.u.desp_pil.con_despiece_en_tabla && tablaPilares != NULL,
                                                  tablaPilares);
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        const uint16_t n = p.u.pl_planta.numPlanoTipo;
        // The counting stays tolerant here: without a definition or a name it works with an empty
        // text, and the drawings are added all the same.
        const char *nombre = c.tipos != NULL && n < c.tipos->numero && c.tipos->plano[n].nombre != NULL
                                 ? c.tipos->plano[n].nombre
                                 : "";
        // The table has a column headed by the plan's name, whose width goes to anchoNombre. A
        // plan without a name therefore asks for no table, even with con_tabla_medi set.
        const BOOL tabla = p.u.pl_planta.con_tabla_medi && tablaPlanta != NULL && nombre[0] != '\0';
        return imprplan_anyade_dibujos_por_grupo(p.u.pl_planta.inicial, p.u.pl_planta.final, G, tv, claves, numClaves,
                                                 c.indP, c.indG, tabla, tablaPlanta, tabla ? nombre : NULL,
                                                 tabla ? anchoNombre : NULL, c.opciones);
    }
    case PLANO_VIGAS:
        // Beams use their own request array, tablaVigas. That is what later gives the table a
        // group number instead of -1.
        return imprplan_anyade_dibujos_por_grupo(p.u.pl_vigas.inicial, p.u.pl_vigas.final, G, tv, claves, numClaves,
                                                 c.indP, c.indG, p.u.pl_vigas.con_tabla_medi && tablaVigas != NULL,
                                                 tablaVigas, NULL, NULL, NULL);
    case PLANO_REPLANTEO:
        // The same pair primero and ultimo is read as a range of groups or as a range of floors,
        // depending on por_grupo.
        if (p.u.pl_replanteo.por_grupo)
            return imprplan_anyade_dibujos_por_grupo(p.u.pl_replanteo.primero, p.u.pl_replanteo.ultimo, G, tv, claves,
                                                     numClaves, c.indP, c.indG, FALSO, NULL, NULL, NULL, NULL);
        return imprplan_anyade_dibujos_por_planta(PLANO_REPLANTEO, p.u.pl_replanteo.primero, p.u.pl_replanteo.ultimo,
                                                  G, P, npg, tv, claves, numClaves, c.indP, c.indG, FALSO, NULL);
    case CUADRO_PILARES:
        return imprplan_anyade_dibujo_plantas(p.u.pl_cuadro_pilares.inicial, p.u.pl_cuadro_pilares.final, G, P, npg,
                                              tv, claves, numClaves, c.indP, c.indG, FALSO, NULL);
    case CARGAS_CIMENTACION:
        return imprplan_anyade_dibujos_por_planta(CARGAS_CIMENTACION, 0, 0, G, P, npg, tv, claves, numClaves, c.indP,
                                                  c.indG, FALSO, NULL);
    case CONDUCTOS_3D:
        return imprplan_anyade_dibujo_plantas(p.u.pl_conductos.inicial, p.u.pl_conductos.final, G, P, npg, tv,
                                              claves, numClaves, c.indP, c.indG, FALSO, NULL);
    case CONDUCTOS_PLANTA:
        return imprplan_anyade_dibujos_por_grupo(p.u.pl_conductos.inicial, p.u.pl_conductos.final, G, tv, claves,
                                                 numClaves, c.indP, c.indG, FALSO, NULL, NULL, NULL, NULL);
    case PLANO_ALZADO_MUROS:
        return imprplan_anyade_dibujo_plantas(p.u.pl_alzado_muros.inicial, p.u.pl_alzado_muros.final, G, P, npg, tv,
                                              claves, numClaves, c.indP, c.indG,
                                              p.u.pl_alzado_muros.con_tabla_medi && tablaPlanta != NULL, tablaPlanta);
    case PL_LOSAS_APOYADAS:
    case PLANO_MENSULAS:
    case PLANO_STELMOX:
        // These drawings belong to no group or floor, so their request goes through the array
        // without a group number. The drawing pass hands their builders the table of entry 0.
        return imprplan_anyade_dibujo_sin_planta(tv, claves, numClaves, c.indP, c.indG,
                                                 p.u.pl_familia.con_tabla_medi && tablaPlanta != NULL, tablaPlanta);
    case PL_MUROS_SOTANO:
        return imprplan_anyade_dibujo_sin_planta(tv, claves, numClaves, c.indP, c.indG,
                                                 p.u.pl_muros_sotano.con_tabla_medi && tablaPlanta != NULL,
                                                 tablaPlanta);
    case PLANO_ESCALERAS:
        return imprplan_anyade_dibujo_sin_planta(tv, claves, numClaves, c.indP, c.indG,
                                                 p.u.pl_escaleras.con_tabla_medi && tablaPlanta != NULL, tablaPlanta);
    case PLANO_PUNZO:
        return imprplan_anyade_dibujo_sin_planta(tv, claves, numClaves, c.indP, c.indG,
                                                 p.u.pl_punzo.con_tabla_medi && tablaPlanta != NULL, tablaPlanta);
    case PL_CIMENTACION:
        return 0;
    default:   // 5, 12, 16, 18, 19, 21
        return imprplan_anyade_dibujo_sin_planta(tv, claves, numClaves, c.indP, c.indG, FALSO, NULL);
    }
}

// Delayed until the first plan that needs the floor drawings, and done once per run however many
// devices there are. The mark is set even when the program has no such slot, so the question is
// not asked again.
void inicia_plantas(corrida_t &c)
{
    if (c.iniciado) return;
    if (FNCPLANO_SLOT(c.fnc, fncPlantas, pln_plano_de_planta_inicio)) c.fnc->fncPlantas->pln_plano_de_planta_inicio();
    c.iniciado = CIERTO;
}

// Reads the lines at the first request and gives the same ones to later plans. The plans only
// borrow them: the run frees them after the last device. NULL is a possible answer.
lineasReplanteo_t *lineas_de_cota(corrida_t &c)
{
    if (!c.lineasLeidas) {
        c.lineasLeidas = CIERTO;
        if (FNCPLANO_SLOT(c.fnc, fncPilares, pil_lee_lineas_de_cota))
            c.lineas = c.fnc->fncPilares->pil_lee_lineas_de_cota(c.nombreObra, c.obra, c.numGrupos);
    }
    return c.lineas;
}

// The sibling kinds, drawn by a family builder with the program's sub-table.
BOOL tipo_de_familia(int32_t tipo)
{
    switch (tipo) {
    case PLANO_PORTICOS_3D: case PL_LOSAS_APOYADAS: case PL_MUROS_SOTANO: case PLANO_MELDRA: case PLANO_MENSULAS:
    case PLANO_STELMOX: case PLANO_ESCALERAS: case PLANO_TESTS: case PLANO_PUNZO: case PLANO_MELDRA_LONGIT:
        return CIERTO;
    default:
        return FALSO;
    }
}

// Draws entry indice of device periferico (the drawing pass); CIERTO when its slot was called.
BOOL dibuja(corrida_t &c, int32_t indice, FILE *lista, int32_t periferico, BOOL dxf, int16_t *indiceTabla,
            imprplan_tablas_t *tablas, columnas_tabla_t *columnas, lista_tablas_t *registro)
{
    plano_t &p = c.tipopl->lista[indice];
    const int16_t numPlano = (int16_t)tpl_numero_plano(indice, c.tipopl);
    // An index outside the list, or no list at all, gives a NULL title block, and the builders
    // receive it that way.
    const int32_t k = tpl_indice_cajetin(periferico, c.tipopl);
    const void *cajetin = c.tipopl->listaCaj != NULL && k >= 0 && k < c.tipopl->numCajetines ? &c.tipopl->listaCaj[k]
                                                                                             : NULL;
    // Loaded before the kind is known, so both ways out of the function have to release them: the
    // common end and the early return of the default branch.
    det_detalles_t detalles = {};
    det_carga_detalles(p.numDetalles, p.detalles, &detalles);
    fncPlanos *f = c.fnc;
    // Without tables for this device, or when building them failed, these are NULL and tablaCero
    // below becomes -1.
    int16_t *porGrupo = tablas != NULL ? tablas->tablaPorGrupo : NULL;
    int16_t *porPlanta = tablas != NULL ? tablas->tablaPorPlanta : NULL;
    void *tablasV = columnas;   // the columns of the device's tables, by table number
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const int32_t tablaCero = porGrupo != NULL ? porGrupo[0] : -1;
    // llamado says that a builder was called, dicho that the reason for leaving the entry out has
    // already been given. With both still FALSO at the end, the general notice is due.
    BOOL llamado = FALSO, dicho = FALSO;
    switch (p.tipo) {
    case DESPIECE_PILARES:
        if (FNCPLANO_SLOT(f, fncPilares, pil_despiece_de_pilares)) {
            f->fncPilares->pil_despiece_de_pilares(c.dirBase, c.nombreObra, c.obra, numPlano, lista, periferico,
                                                   &p.u.desp_pil, cajetin, &detalles, tablasV, registro, indiceTabla,
                                                   porPlanta, p.con_cuadro, 1, c.modo, c.nombreFPLs);
            llamado = CIERTO;
        }
        break;
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        // Looked up before inicia_plantas, so an entry without a usable definition does not start
        // the floor drawings. The lookup itself gives the notice and counts the entry, hence
        // dicho.
        defplano_planta_t *def = definicion_de(c, indice);
        if (def == NULL) {
            dicho = CIERTO;
            break;
        }
        inicia_plantas(c);
        if (FNCPLANO_SLOT(f, fncPlantas, pln_plano_planta)) {
            f->fncPlantas->pln_plano_planta(
                c.dirBase, c.nombreObra, c.obra, c.numGrupos, c.numPlantas, c.numPlantasGrupo, numPlano, lista,
                periferico, (int16_t)p.u.pl_planta.inicial, (int16_t)p.u.pl_planta.final, def, c.nombreGrupo,
                c.nombrePlanta, (double)p.u.pl_planta.divEscala, p.u.pl_planta.con_tabla_medi,
                p.u.pl_planta.con_resumen_medi, (int16_t)dxf, p.con_cosmetica, cajetin, &detalles, tablasV, registro,
                indiceTabla, porGrupo, p.con_cuadro, c.modo, c.nombreFPLs, (int16_t)(p.tipo == PLANO_CARGAS),
                f->fncPlantas->pln_plano_de_planta);
            llamado = CIERTO;
        }
        break;
    }
    case PLANO_VIGAS:
        // a beam plan left here when the hand-over to the beam-drawing
        // program was refused: said below like any plan without its builder
        // (so are foundation-load and wall plans while their builders are missing)
        if (f->fncPlantas != NULL && f->fncPlantas->pln_plano_vigas != NULL) {
            f->fncPlantas->pln_plano_vigas(c.dirBase, c.nombreObra, c.obra, c.numGrupos, c.numPlantasGrupo, numPlano,
                                           lista, c.nombreGrupo, c.nombrePlanta, &p.u.pl_vigas, cajetin, &detalles,
                                           tablasV, registro, indiceTabla, porGrupo, p.con_cuadro);
            llamado = CIERTO;
        }
        break;
    case PLANO_REPLANTEO: {
        inicia_plantas(c);
        // Read before the slots are checked; the result is kept for the whole run, so a later plan
        // can still use it.
        lineasReplanteo_t *lineas = lineas_de_cota(c);
        // the sheets are floor drawings: without the program's floor drawer the plan is left out, said
        if (FNCPLANO_SLOT(f, fncPlantas, pln_plano_replanteo) && f->fncPlantas->pln_plano_de_planta != NULL) {
            f->fncPlantas->pln_plano_replanteo(c.dirBase, c.nombreObra, c.obra, c.numGrupos, c.numPlantas,
                                               c.numPlantasGrupo, numPlano, lista, periferico, &p.u.pl_replanteo,
                                               c.tipos != NULL ? c.tipos->plano : NULL, c.nombreGrupo, c.nombrePlanta,
                                               (int16_t)dxf, p.con_cosmetica, cajetin, &detalles, lineas,
                                               p.con_cuadro, c.modo, c.nombreFPLs, f->fncPlantas->pln_plano_de_planta);
            llamado = CIERTO;
        }
        break;
    }
    case CUADRO_PILARES:
        if (FNCPLANO_SLOT(f, fncPilares, pil_cuadro_de_pilares)) {
            f->fncPilares->pil_cuadro_de_pilares(c.dirBase, c.nombreObra, c.obra, numPlano, lista, periferico,
                                                 &p.u.pl_cuadro_pilares, cajetin, &detalles, p.con_cuadro, c.modo);
            llamado = CIERTO;
        }
        break;
    case CARGAS_CIMENTACION: {
        // The lines are read only if the plan shows positions or fixed points; otherwise the
        // builder gets NULL and no file reading is caused by this entry.
        const lineasReplanteo_t *lineas =
            p.u.pl_cargas_cim.con_posicion || p.u.pl_cargas_cim.con_punto_fijo ? lineas_de_cota(c) : NULL;
        if (f->fncPilares != NULL && f->fncPilares->pil_cargcim_cargas_a_cimentacion != NULL) {
            f->fncPilares->pil_cargcim_cargas_a_cimentacion(c.obra, (uint16_t)numPlano, lista, 0, &p.u.pl_cargas_cim,
                                                            cajetin, &detalles, lineas, 0, FALSO, c.nombreFPLs);
            llamado = CIERTO;
        }
        break;
    }
    case CONDUCTOS_3D:
        if (FNCPLANO_SLOT(f, fncAireAcondicionado, cc_PlanoCond3D)) {
            f->fncAireAcondicionado->cc_PlanoCond3D(c.dirBase, c.nombreObra, c.obra, numPlano, lista, periferico,
                                                    &p.u.pl_conductos, cajetin, &detalles, p.con_cuadro, c.modo);
            llamado = CIERTO;
        }
        break;
    case CONDUCTOS_PLANTA:
        if (FNCPLANO_SLOT(f, fncAireAcondicionado, cc_PlanoCondPlanta)) {
            f->fncAireAcondicionado->cc_PlanoCondPlanta(c.dirBase, c.nombreObra, c.obra, c.numGrupos, c.numPlantas,
                                                        c.numPlantasGrupo, numPlano, lista, periferico,
                                                        &p.u.pl_conductos, c.nombreGrupo, cajetin, &detalles,
                                                        p.con_cuadro, c.modo);
            llamado = CIERTO;
        }
        break;
    case PLANO_ENVOL_VIGAS:
        if (FNCPLANO_SLOT(f, fncEnvolventes, pln_plano_envol_vigas)) {
            f->fncEnvolventes->pln_plano_envol_vigas(c.dirBase, c.nombreObra, numPlano, lista, periferico,
                                                     &p.u.pl_envol_vigas, p.con_cuadro, cajetin, &detalles,
                                                     f->fncEnvolventes->llamada);
            llamado = CIERTO;
        }
        break;
    case PLANO_ETIQ_VIGAS:
        if (FNCPLANO_SLOT(f, fncEtiquetas, pln_plano_etiq_vigas)) {
            f->fncEtiquetas->pln_plano_etiq_vigas(c.dirBase, c.nombreObra, numPlano, lista, periferico,
                                                  &p.u.pl_etiq_vigas, p.con_cuadro, cajetin, &detalles,
                                                  f->fncEtiquetas->fncDibujaEtiquetas);
            llamado = CIERTO;
        }
        break;
    case PLANO_ALZADO_MUROS:
        if (f->fncPlantas != NULL && f->fncPlantas->pln_plano_alzado_muros != NULL) {
            f->fncPlantas->pln_plano_alzado_muros(c.obra, numPlano, lista, periferico, &p.u.pl_alzado_muros, tablasV,
                                                  registro, indiceTabla, porGrupo, p.con_cuadro, cajetin, &detalles,
                                                  c.nombreFPLs);
            llamado = CIERTO;
        }
        break;
    // the sibling kinds, drawn by their family builder with the program's
    // sub-table; the kinds with a quantity table use the table of entry 0
    // (the run asked for it while counting)
    case PLANO_PORTICOS_3D:
        // Leaving the switch with llamado still FALSO is what produces the notice for the family.
        // The other family kinds do the same when their sub-table is NULL.
        if (f->fncPLORIX == NULL) break;
        cgrmetal_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_porticos_3d, p.con_cosmetica, caj,
                       &detalles, f->fncPLORIX);
        llamado = CIERTO;
        break;
    case PL_LOSAS_APOYADAS:
        if (f->fncPlacas == NULL) break;
        cgrplaca_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_familia, p.con_cuadro, columnas, registro,
                       tablaCero, caj, &detalles, f->fncPlacas);
        llamado = CIERTO;
        break;
    case PL_MUROS_SOTANO:
        if (f->fncMuros == NULL) break;
        cgmursot_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_muros_sotano, p.con_cuadro, columnas,
                       registro, tablaCero, caj, &detalles, f->fncMuros);
        llamado = CIERTO;
        break;
    case PLANO_MELDRA:
        if (f->fncInstalaciones == NULL) break;
        cgmeldra_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_meldra, p.con_cuadro, p.con_cosmetica, caj,
                       &detalles, f->fncInstalaciones);
        llamado = CIERTO;
        break;
    case PLANO_MELDRA_LONGIT:
        if (f->fncInstalaciones == NULL) break;
        cgmeldra_longitudinales(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_meldra_longit, p.con_cuadro,
                                p.con_cosmetica, caj, &detalles, f->fncInstalaciones);
        llamado = CIERTO;
        break;
    case PLANO_MENSULAS:
        if (f->fncMensulas == NULL) break;
        cgmensu_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_familia, p.con_cuadro, columnas, registro,
                      tablaCero, caj, &detalles, f->fncMensulas);
        llamado = CIERTO;
        break;
    case PLANO_STELMOX:
        if (f->fncSTELMOX == NULL) break;
        cgvigas_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_familia, p.con_cuadro, columnas, registro,
                      tablaCero, caj, &detalles, f->fncSTELMOX);
        llamado = CIERTO;
        break;
    case PLANO_ESCALERAS:
        if (f->fncEscaleras == NULL) break;
        cgescal_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_escaleras, p.con_cuadro, columnas, registro,
                      tablaCero, caj, &detalles, f->fncEscaleras);
        llamado = CIERTO;
        break;
    case PLANO_TESTS:
        cgtests_plano(c.titulo != NULL ? c.titulo : "", c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_tests, caj,
                      &detalles);
        llamado = CIERTO;
        break;
    case PLANO_PUNZO:
        if (f->fncPunzo == NULL) break;
        cgpunzo_plano(c.dirBase, c.nombreObra, numPlano, lista, &p.u.pl_punzo, p.con_cuadro, columnas, registro,
                      tablaCero, caj, &detalles, f->fncPunzo);
        llamado = CIERTO;
        break;
    default:
        // Returns at once instead of going through the common end, since the notice and the count
        // are already done here.
        no_dibujado(c, indice, "los planos de este tipo no est\xA0n disponibles en esta versi\xA2n");
        det_libera_detalles(&detalles);
        return FALSO;
    }
    det_libera_detalles(&detalles);
    // Counts the call and not its outcome, as the builders' results are not looked at. An entry
    // with dicho set changes nothing here because it was counted when its notice was given.
    if (llamado)
        c.dibujados++;
    else if (!dicho && tipo_de_familia(p.tipo))
        no_dibujado(c, indice, "los planos de este tipo no est\xA0n disponibles en esta versi\xA2n");
    else if (!dicho)
        no_dibujado(c, indice, "el programa no tiene la funci\xA2n que lo dibuja");
    return llamado;
}

// Kinds that cannot be drawn without a job structure. It serves the assertion made before drawing
// begins.
BOOL tipo_con_obra(int32_t tipo)
{
    switch (tipo) {
    case 0: case 1: case 2: case 4: case 6: case 7: case 8: case 9: case 20: case 22:
        return CIERTO;
    default:
        return FALSO;
    }
}

}   // namespace

// Draws the marked entries device by device into one list, then launches the composition on it and
// removes the plot files of the run. Returns -1 when the run cannot start and 0 otherwise. A 0
// does not mean that everything was drawn or composed: that is told by resultado, which may be
// NULL.
int32_t imprplan_produce_planos(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos,
                                int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                                char *const *nombreGrupo, char *const *nombrePlanta,
                                lista_planos_planta_t *tiposPlanoPlanta, tipo_plano_t *tipopl,
                                const lista_perifericos_t *perifericos, int32_t prog, int16_t modo,
                                const char *carpetaComposicion, void *datosCambioEscala, uint16_t planoACambiar,
                                array_t *nombreFPLs, fncPlanos *fncPlanos, imprplan_resultado_t *resultado)
{
    // Comes before the checks, so that every early return leaves the counters at zero and the
    // flags at FALSO.
    if (resultado != NULL) memset(resultado, 0, sizeof *resultado);
    ASERTO_PUNTERO(fncPlanos);
    if (fncPlanos == NULL || tipopl == NULL) return -1;
    // an empty list, or one without a plan to draw, makes nothing
    BOOL alguno = FALSO;
    for (int32_t i = 0; tipopl->lista != NULL && i < tipopl->numero; i++) alguno = alguno || tipopl->lista[i].dibujar;
    if (!alguno) return 0;
    // A run for a single plan whose scale changes. It goes through the same passes, but writes to
    // another list file, launches no composition and deletes no files.
    const BOOL reproduccion = planoACambiar != IMPRPLAN_TODOS;
    // Such a run needs the array of plot names to leave its result in, and an index that exists in
    // the list.
    if (reproduccion && (nombreFPLs == NULL || planoACambiar >= tipopl->numero)) {
        ERROR_INTERNO();
        return -1;
    }

    // the job key, which names the run's plot folder
    char *clave = NULL;
    // The program may derive the key from the job; without that slot the job name itself is the
    // key. Either way the run owns the text and must release it with cad_libera on each way out
    // from here on.
    if (fncPlanos->fncPilares != NULL && fncPlanos->fncPilares->pil_clave_obra != NULL)
        clave = fncPlanos->fncPilares->pil_clave_obra(nombreObra, obra);
    else
        clave = cad_duplica(nombreObra != NULL ? nombreObra : "");
    // Checked before a folder is named or created. A name such as "PROJECT01" has nine characters
    // and stops the run here, with nothing written.
    if (!clave_valida(clave)) {
        aviso_interno("La clave de obra \"%.40s\" no sirve de nombre de carpeta de planos (de 1 a %d letras o "
                      "cifras): no se dibuja ning\xA3n plano",
                      FALSO, clave != NULL ? clave : "", MAX_CLAVE);
        if (clave != NULL) cad_libera(clave);
        return -1;
    }

    corrida_t c = {};
    c.dirBase = dirBase;
    c.nombreObra = nombreObra;
    c.obra = obra;
    c.numGrupos = numGrupos;
    c.numPlantas = numPlantas;
    c.numPlantasGrupo = numPlantasGrupo;
    c.nombreGrupo = nombreGrupo;
    c.nombrePlanta = nombrePlanta;
    c.tipos = tiposPlanoPlanta;
    c.tipopl = tipopl;
    c.perifericos = perifericos;
    c.modo = modo;
    c.nombreFPLs = nombreFPLs;
    c.fnc = fncPlanos;
    c.titulo = titulo;
    // At this point the key is the only thing the run has to release itself. The options are
    // created after this check, so the failure path need not deal with them.
    if (!imprplan_crea_textos_variables(&c.textos, tipopl, clave, numGrupos, numPlantas, numPlantasGrupo, titulo,
                                        nombreGrupo, nombrePlanta, prog, &c.indP, &c.indG)) {
        cad_libera(clave);
        return -1;
    }
    c.opciones = tabla_crea_opciones();

    BOOL conTablas = FALSO, sinEtiquetas = CIERTO;
    for (int32_t i = 0; i < tipopl->numero; i++) {
        const plano_t &p = tipopl->lista[i];
        if (!p.dibujar) continue;
        // PL_CIMENTACION is refused because it has no case in dibuja and adds nothing in cuenta.
        if (p.tipo < 0 || p.tipo > PLANO_CARGAS || p.tipo == PL_CIMENTACION) ERROR_INTERNO();
        ASERTO_TEXTO(!tipo_con_obra(p.tipo) || obra != NULL, "obra != NULL");
        conTablas = conTablas || usa_tablas(p.tipo);
        // The composition is told whether the run has no beam label plans; a single marked one
        // turns this to FALSO.
        if (p.tipo == PLANO_ETIQ_VIGAS) sinEtiquetas = FALSO;
    }
    const int32_t numDispositivos = tpl_num_perifericos_usados(tipopl);

    // the output: the plot folder and the composition list, or the scale change's file
    const char *base = obra != NULL ? BASE_CON_OBRA : dirBase;
    char carpeta[VELK_MAX_PATH];
    vplan_directorio_planos(base, clave, carpeta);
    // Has to be asked before the folder is created on the next line. The answer decides at the end
    // whether the run may remove the folder.
    const BOOL carpetaNueva = carpeta[0] != '\0' && !vdir_existe_fichero(carpeta);
    if (!reproduccion) vplan_crea_directorios_planos(base, clave);
    // Taken before the list is opened and before any drawing, so that whatever appears later can
    // be attributed to this run. A folder just created gives an empty set.
    const std::set<std::string> antes = carpeta[0] != '\0' ? ficheros_de(carpeta) : std::set<std::string>();
    FILE *lista = reproduccion ? tpl_abre_lista_en(IMPRPLAN_CAMBIO_ESCALA, base, clave, numDispositivos, FALSO)
                               : tpl_abre_lista_dibujos(base, clave, numDispositivos);
    // Gathers the success of all writing to the list, from opening to closing. One failure keeps
    // the composition from being launched.
    BOOL escrita = lista != NULL;

    int32_t i = tpl_primer_plano(tipopl);
    c.textos.numTotalFamilias = 0;
    // One turn per device, with i on the first entry of the device. If the list could not be
    // opened no turn is made, and both counters of the run stay at zero.
    for (int32_t d = 0; lista != NULL && d < numDispositivos && i < tipopl->numero; d++) {
        const int32_t periferico = tipopl->lista[i].periferico;
        // An index outside the list of devices is tolerated: the section is then written with an
        // empty name and the drawings are not treated as DXF.
        const periferico_t *dispositivo = perifericos != NULL && perifericos->lista != NULL && periferico >= 0 &&
                                                  periferico < perifericos->numero
                                              ? &perifericos->lista[periferico]
                                              : NULL;
        int16_t *tablaPlanta = NULL, *tablaVigas = NULL, *tablaPilares = NULL;
        double *anchoNombre = NULL;
        // The requests start at zero for each device, because each device has its own set of
        // tables. If no marked kind uses tables the pointers stay NULL and cuenta asks for none.
        if (conTablas) {
            tablaPlanta = static_cast<int16_t *>(mem_calloc((size_t)numGrupos + 1, sizeof(int16_t)));
            tablaVigas = static_cast<int16_t *>(mem_calloc((size_t)numGrupos + 1, sizeof(int16_t)));
            // Left NULL without floors, which is the case imprplan_crea_tablas_medicion accepts.
            if (numPlantas > 0) tablaPilares = static_cast<int16_t *>(mem_calloc((size_t)numPlantas, sizeof(int16_t)));
            anchoNombre = static_cast<double *>(mem_calloc((size_t)numGrupos + 1, sizeof(double)));
        }
        // counting pass
        int32_t *claves = NULL, numClaves = 0;
        // Goes on to the end of the list because the entries of a device need not be together.
        // With devices 3, 5, 3 and i at the first entry, this turn takes entries 0 and 2. The
        // drawing pass has to walk the same entries in the same order.
        for (int32_t j = i; j < tipopl->numero; j++)
            if (tipopl->lista[j].dibujar && tipopl->lista[j].periferico == periferico && se_dibujara(c, j))
                cuenta(c, j, &claves, &numClaves, tablaPlanta, tablaVigas, tablaPilares, anchoNombre);
        // The section header goes into the list ahead of the drawings, which is why counting is a
        // pass of its own. The call stands to the left of the && so that it is made even after an
        // earlier write has failed.
        escrita = tpl_graba_famiarray(lista, numClaves, claves, periferico,
                                      dispositivo != NULL ? dispositivo->nombre : "") && escrita;
        if (claves != NULL) mem_free(claves);
        // Zeroed so that the loop over tables and the release below do nothing when the run has no
        // tables or building them failed.
        imprplan_tablas_t tablas = {};
        if (conTablas)
            imprplan_crea_tablas_medicion(numGrupos, numPlantas, numPlantasGrupo, tablaVigas, tablaPilares,
                                          tablaPlanta, anchoNombre, &tablas);
        lista_tablas_t registro = {};
        columnas_tabla_t *columnas = NULL;
        int32_t numColumnas = 0;
        // k is the table number that the index arrays refer to, so the tables must be created in
        // this order for columnas to be indexed by it.
        for (int32_t k = 0; k < tablas.numTablas; k++, numColumnas++) {
            const imprplan_tabla_t &tb = tablas.tablas[k];
            medv_crea_tabla(base, clave, obra, k, d, tb.grupo, numGrupos, tb.conPilares, tb.conPlantas,
                            tb.anchoNombre, c.opciones, &columnas, &registro, fncPlanos);
        }
        // Passed by address to the builders and shared by all entries of the device; it starts
        // again at -1 for the next device.
        int16_t indiceTabla = -1;
        // drawing pass
        const BOOL dxf = dispositivo != NULL && dispositivo->tipo == PT_DXF;
        for (int32_t j = i; j < tipopl->numero; j++) {
            if (!tipopl->lista[j].dibujar || tipopl->lista[j].periferico != periferico) continue;
            // Only the drawing is limited to the chosen plan. Counting and tables above still
            // cover the whole device, so the plan gets the table numbers it would have in a full
            // run.
            if (reproduccion && j != planoACambiar) continue;
            dibuja(c, j, lista, periferico, dxf, &indiceTabla, conTablas ? &tablas : NULL, columnas, &registro);
        }
        // Done after both passes, since each starts from i.
        i = tpl_siguiente_periferico(i, tipopl);
        if (tablaPlanta != NULL) mem_free(tablaPlanta);
        if (tablaVigas != NULL) mem_free(tablaVigas);
        if (tablaPilares != NULL) mem_free(tablaPilares);
        if (anchoNombre != NULL) mem_free(anchoNombre);
        // Only after the drawing pass, because the builders receive the index arrays themselves
        // and not copies made here.
        imprplan_libera_tablas_medicion(&tablas);
        medv_libera_tablas(columnas, numColumnas);
        tpl_libera_tablas(&registro);
    }
    // Closing can still fail, so it counts for escrita. The list has to be closed before the
    // composition starts.
    if (lista != NULL) escrita = tpl_cierra_lista_dibujos(lista) && escrita;
    // Closes what inicia_plantas began. Without a floor, loads or setting-out plan that got that
    // far, there is nothing to end.
    if (c.iniciado && FNCPLANO_SLOT(fncPlanos, fncPlantas, pln_plano_de_planta_fin))
        fncPlanos->fncPlantas->pln_plano_de_planta_fin();

    BOOL lanzada = FALSO;
    if (!reproduccion) {
        // A list written in part is not composed, but the cleaning below is still done.
        if (!escrita) {
            aviso_interno("No se ha podido escribir la lista de dibujos %s: no se componen los planos", FALSO,
                          TPL_LISTA_DIBUJOS);
        } else {
            // With key "A1" this gives "VELK3D/A1" when there is a job, dirBase followed by "/A1"
            // when there is not, and plain "A1" when dirBase is NULL too.
            std::string nombre = obra != NULL ? std::string(BASE_CON_OBRA) + "/" + clave
                                 : dirBase != NULL ? std::string(dirBase) + "/" + clave
                                                   : std::string(clave);
            // One composition at a time: a second one started from inside the first would
            // overwrite the job that imprplan_mueve_texto works on.
            ASERTO_TEXTO(!s_estado.enCurso, "s_obra == NULL");
            s_estado.obra = obra;
            s_estado.fnc = fncPlanos;
            s_estado.enCurso = CIERTO;
            // Without a registered hook lanzada stays FALSO, yet the function returns 0 and the
            // plot files are deleted all the same.
            if (s_composicion != NULL) {
                s_composicion(nombre.c_str(), &c.textos, modo, imprplan_mueve_texto, carpetaComposicion,
                              datosCambioEscala, sinEtiquetas);
                lanzada = CIERTO;
            } else {
                aviso_interno("%s", FALSO, "Composici\xA2n de planos no disponible en esta versi\xA2n");
            }
            // Cleared as soon as the composition returns, so that a late call of
            // imprplan_mueve_texto is ignored and does not reach a job that may be gone.
            s_estado = {};
        }
        // the run's own plot files, then the folder when nothing else is left in it
        if (carpeta[0] != '\0') {
            // Runs after the composition call, which needs the files. Only names absent from the
            // earlier set are deleted: a file that was already there stays, even if this run wrote
            // over it.
            for (const std::string &n : ficheros_de(carpeta)) {
                if (antes.count(n) != 0) continue;
                const std::string ruta = std::string(carpeta) + "/" + n;
                vdir_borra_fichero(ruta.c_str());
            }
            // The folder goes only if this run made it and no regular file is left in it; one that
            // existed before is kept even when empty.
            if (carpetaNueva && ficheros_de(carpeta).empty()) vdir_rmdir(carpeta);
        }
        // The plans held for the job are dropped last, once the composition, which was given a way
        // to change them, has ended.
        if (obra != NULL && fncPlanos->fncPlantas != NULL && fncPlanos->fncPlantas->pln_borra_planos_obra != NULL)
            fncPlanos->fncPlantas->pln_borra_planos_obra(obra);
    }

    if (resultado != NULL) {
        resultado->dibujados = c.dibujados;
        resultado->noDibujados = c.noDibujados;
        // Says whether the whole list was written without failure. It is the only place where a
        // caller learns of a write failure, as the return value stays 0.
        resultado->listaEscrita = escrita;
        resultado->lanzada = lanzada;
    }
    // Released this late because the folder, the tables and the composition name all use the key.
    cad_libera(clave);
    vplan_libera_textos_variables(&c.textos);
    // The setting-out lines exist only if some plan asked for them and the program supplied them.
    if (c.lineas != NULL) replant_libera_lineas_replanteo(c.lineas);
    tabla_libera_opciones(c.opciones);
    return 0;
}
