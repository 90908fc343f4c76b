// dibarbas.cpp - the base reinforcement table of a floor drawing (dibarbas.h).
#define MODULO_FUENTE "dibarbas (UNIDIR)"
#include "dibarbas.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "arbaslos.h"
#include "dalbase.h"
#include "diarlopu.h"
#include "fal.h"
#include "obra.h"
#include "optramad.h"
#include "panyo.h"
#include "planta.h"
#include "servplan.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Builds the text table of the base reinforcement of a floor, grouping panels of the same class
// that carry equal bars. dab_tabla_armado_base numbers the panels, has agrupa_malla read each mesh
// into groups, then writes for each group its panel numbers and, through lineas_barras, its bars.
// It also leaves in dabTodosPanyosMismaArmBase whether each class is uniform, which
// dab_todos_iguales and misma_armadura answer from afterwards. dab_registra hooks the table and
// that query into the drawing services.
#define LARGO_LINEA 50
#define LARGO_CABECERA 49

// One flag per class of dab_clase_panyo: -1 before a table is built, 0 when panels differ, 1 when
// one group covers the class or the class has no groups.
static int8_t dabTodosPanyosMismaArmBase[4] = {-1, -1, -1, -1};

// The four places are upper H, upper V, lower H, lower V, the same order as ver. A cada of 0 means
// no bars in that layer.
typedef struct dab_grupo_t {
    uint16_t cada[4], fi[4];
    std::vector<panyo_t *> panyos;
} dab_grupo_t;

void dab_reinicia(void)
{
    for (int8_t &f : dabTodosPanyosMismaArmBase) f = -1;
}

// The result indexes the group lists, the headings and the uniformity flags, so its order must
// match CABECERAS; -1 keeps other panels, and a NULL one, out of the table.
int dab_clase_panyo(const panyo_t *pa)
{
    switch (pa != NULL ? pa_tipo_panyo(pa) : 0) {
    case PANYO_LOSA_CIMENTACION: return 0;
    case PANYO_LOSA: return 1;
    case PANYO_RETICULAR: return 2;
    case PANYO_ABACO: return 3;
    default: return -1;
    }
}

// A table must have been built since the last dab_reinicia, otherwise the assertion fires.
BOOL dab_todos_iguales(const panyo_t *pa)
{
    ASERTO_TEXTO(dabTodosPanyosMismaArmBase[0] >= 0 && dabTodosPanyosMismaArmBase[1] >= 0 &&
                     dabTodosPanyosMismaArmBase[2] >= 0 && dabTodosPanyosMismaArmBase[3] >= 0,
                 "dabTodosPanyosMismaArmBase[0] >= 0 && dabTodosPanyosMismaArmBase[1] >= 0 && "
                 "dabTodosPanyosMismaArmBase[2] >= 0 && dabTodosPanyosMismaArmBase[3] >= 0");
    const int c = dab_clase_panyo(pa);
    return c >= 0 && dabTodosPanyosMismaArmBase[c] == 1 ? CIERTO : FALSO;
}

static std::string expande(const char *clave, size_t largo = 0)
{
    // The expanded text is copied before it is released. A largo of 0 means no limit.
    char *t = msg_expande(clave);
    std::string r = t != NULL ? t : "";
    if (t != NULL) msg_libera(t);
    if (largo > 0 && r.size() > largo) r.resize(largo);
    return r;
}

/* ---------------------------------------------------------------- panel runs */

std::vector<std::string> dab_lineas_numeros(const std::vector<uint16_t> &numeros, const std::string &cabeza,
                                            std::string (*texto)(uint16_t, const void *), const void *datos)
{
    // Sorting and removing duplicates first lets consecutive numbers merge: 7, 3, 1, 2, 3 becomes
    // "1..3, 7". An empty list gives the heading alone.
    std::vector<uint16_t> n = numeros;
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    std::vector<std::string> lineas;
    std::string linea = cabeza;
    bool primera = true;
    for (size_t i = 0; i < n.size();) {
        size_t j = i;
        while (j + 1 < n.size() && n[j + 1] == n[j] + 1) j++;
        std::string run = texto(n[i], datos);
        if (j > i) run += ".." + texto(n[j], datos);
        // The first run stays beside the heading however long it is. A later run that would bring
        // the line to 50 characters opens an indented one, and the comma between the two is
        // dropped.
        if (!primera && linea.size() + run.size() >= LARGO_LINEA) {   // the run starts a new line
            lineas.push_back(linea);
            linea = "      " + run;
        } else {
            linea += (primera ? "" : ", ") + run;
        }
        primera = false;
        i = j + 1;
    }
    lineas.push_back(linea);
    return lineas;
}

/* ---------------------------------------------------------------- the table */

namespace {

// Travels through the untyped datos pointer of dab_lineas_numeros to texto_numero, so it has to
// outlive that call.
struct contexto_t {
    planta_uni_t *planta;
    lista_t *panyos;
    const panyo_t *primero;
};

std::string texto_numero(uint16_t numero, const void *datos)
{
    const contexto_t *c = static_cast<const contexto_t *>(datos);
    char t[32];
    optrm_texto_numero(c->primero, numero, optrm_incluir_grupo(), c->planta, t, sizeof t);
    return t;
}

BOOL es_reticular(const panyo_t *pa) { return pa_reticular(pa) || pa_abaco(pa); }

}  // namespace

// The panels of mesh nMalla into the class lists.
static void agrupa_malla(int nMalla, lista_t *panyos, int tipoMalla, const BOOL ver[4],
                         std::vector<dab_grupo_t> clases[4], planta_uni_t *planta)
{
    const obra_t *obra = pl_obra(planta);
    int nLosas = 0, nH = 0, nV = 0;
    if (obra == NULL || obra->nombre == NULL || !fal_abre_fichero(obra->nombre, nMalla, 'L', &nLosas, &nH, &nV, NULL))
        return;   // a mesh without its file contributes nothing
    // Waffle and abaco panels find their slab number from the lowest slab id of their mesh, so
    // this pass has to finish before any panel is read.
    int idMenor = INT_MAX;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = static_cast<const panyo_t *>(l_dato(n));
        if (pa_lo_malla(pa) == nMalla && es_reticular(pa)) idMenor = std::min<int>(idMenor, pa_lo_id_losa(pa));
    }
    int losas = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        const int clase = dab_clase_panyo(pa);
        if (pa_lo_malla(pa) != nMalla || clase < 0) continue;
        int nLosa = 0;
        if (pa_losa(pa)) {
            ASERTO_TEXTO(idMenor == INT_MAX, "idMenor == INT_MAX");
            // Solid panels are numbered by their order in the list. The count moves on even for a
            // panel without bars, or those after it would read another slab's reinforcement.
            nLosa = ++losas;
        } else {
            ASERTO_TEXTO(idMenor < INT_MAX, "idMenor < INT_MAX");
            // With ids 12, 13 and 15 in the mesh the slab numbers are 1, 2 and 4.
            nLosa = pa_lo_id_losa(pa) - idMenor + 1;
        }
        // Starting from zeros makes layers that are not shown compare equal, so they do not split
        // groups.
        dab_grupo_t g = {};
        BOOL alguna = FALSO;
        // Must keep the order of ver and of the group's arrays.
        static const char HoV[4] = {'H', 'V', 'H', 'V'}, IoS[4] = {'S', 'S', 'I', 'I'};
        for (int k = 0; k < 4; k++) {
            if (!ver[k]) continue;
            int fi = 0, cada = 0;
            dap_lee_armadura_base(HoV[k], IoS[k], nLosa, &fi, &cada, tipoMalla);
            g.fi[k] = (uint16_t)fi;
            g.cada[k] = (uint16_t)cada;
            if (cada != 0) alguna = CIERTO;
        }
        // A panel with no bars in the shown layers joins no group. The group sizes then fall short
        // of the panel count, so the class is not reported as uniform.
        if (!alguna) continue;
        auto igual = [&g](const dab_grupo_t &o) {   // dab_armado_igual
            return std::equal(g.cada, g.cada + 4, o.cada) && std::equal(g.fi, g.fi + 4, o.fi);
        };
        auto it = std::find_if(clases[clase].begin(), clases[clase].end(), igual);
        if (it != clases[clase].end()) {
            it->panyos.push_back(pa);
        } else {
            g.panyos.push_back(pa);
            clases[clase].push_back(g);
        }
    }
    fal_cierra_fichero();
}

// The bar lines of a group.
static void lineas_barras(const dab_grupo_t &g, int clase, const BOOL ver[4], char ***lineas, int32_t *numlineas)
{
    const std::string dir[2] = {expande("#341#"), expande("#342#")}, cara[2] = {expande("#345#"), expande("#346#")};
    // When both directions of a face have the same diameter and spacing, one entry without a
    // direction word stands for the two.
    const BOOL combinadaSup = ver[0] && ver[1] && g.fi[0] == g.fi[1] && g.cada[0] == g.cada[1];
    const BOOL combinadaInf = ver[2] && ver[3] && g.fi[2] == g.fi[3] && g.cada[2] == g.cada[3];
    std::string linea = "    ";
    int contador = 0;
    for (int k = 0; k < 4; k++) {
        const BOOL combinada = k < 2 ? combinadaSup : combinadaInf;
        if (!ver[k]) continue;
        if (combinada && (k == 1 || k == 3)) continue;   // the pair's second layer
        if (g.cada[k] != 0) {
            if (!combinada) linea += dir[k % 2] + " ";
            linea += cara[k < 2 ? 0 : 1];
            char t[64], v[80];
            // Classes 2 and 3 are the waffle and abaco panels, class 0 the foundation slab.
            abl_texto_capa((int16_t)g.fi[k], (int16_t)g.cada[k], clase >= 2, k < 2, clase == 0, t, sizeof t);
            snprintf(v, sizeof v, ": %-6s", t);
            linea += v;
            // A combined upper entry counts double when the lower face is not combined, so it
            // fills its line and the two lower entries share the next. With both faces combined,
            // upper and lower go on one line.
            if (k < 2 && combinadaSup && !combinadaInf) contador++;
        }
        contador++;
        // Four characters are the bare indent, so a longer line has something to write.
        if (contador >= 2 && linea.size() > 4) {
            cad_anyade_linea(lineas, linea.c_str(), numlineas);
            linea = "    ";
            contador = 0;
        } else if (linea.size() > 4) {
            linea += "  ";
        }
    }
    while (linea.size() > 4 && linea.back() == ' ') linea.pop_back();
    if (linea.size() > 4) cad_anyade_linea(lineas, linea.c_str(), numlineas);
}

// A NULL lineas returns before the uniformity flags are touched, so the answers of the last table
// remain.
void dab_tabla_armado_base(planta_uni_t *planta, BOOL inferiorH, BOOL superiorH, BOOL inferiorV, BOOL superiorV,
                           char ***lineas, int32_t *numlineas)
{
    if (lineas == NULL) {
        ASERTO_TEXTO(numlineas == NULL, "numlineas == NULL");
        return;
    }
    ASERTO_TEXTO(numlineas != NULL, "numlineas != NULL");
    if (numlineas == NULL || planta == NULL) return;
    // From here the flags count as known; a class stays at 0 unless one of the cases below raises
    // it.
    for (int8_t &f : dabTodosPanyosMismaArmBase) f = 0;
    // The arguments come lower before upper, H before V; here they are put in the order of the
    // groups.
    const BOOL ver[4] = {superiorH, superiorV, inferiorH, inferiorV};
    lista_t *panyos = pl_panyos(planta);
    std::vector<dab_grupo_t> clases[4];
    // The panel numbers listed below come from this numbering, which is cleared again at the end,
    // so nothing in between may return early.
    optrm_numera_losas(panyos, planta);
    std::vector<panyo_t *> lugares;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos))
        lugares.push_back(static_cast<panyo_t *>(l_dato(n)));
    // Each mesh comes once, packed with the 1-based place of its first panel, so its file is
    // opened a single time for all its panels.
    for (uint32_t e : dap_lista_mallas(panyos, CIERTO)) {
        const uint32_t lugar = e >> 16;
        if (lugar == 0 || lugar > lugares.size()) continue;
        const panyo_t *pa = lugares[lugar - 1];
        // The mesh's first panel decides for all of them, both whether the mesh is read and with
        // which reinforcement type.
        if (!pa_bidireccional(pa)) continue;
        agrupa_malla((int)(e & 0xFFFF), panyos, pa_lo_tipo_armado(pa), ver, clases, planta);
    }
    static const char *const CABECERAS[4] = {"#654#", "#334#", "#335#", "#336#"};
    BOOL primera = CIERTO;
    for (int c = 0; c < 4; c++) {
        if (clases[c].empty()) {
            dabTodosPanyosMismaArmBase[c] = 1;
            continue;
        }
        // One blank line separates the table from earlier text; a table with no groups adds
        // nothing.
        if (primera) cad_anyade_linea(lineas, "", numlineas);
        primera = FALSO;
        cad_anyade_linea(lineas, expande(CABECERAS[c], LARGO_CABECERA).c_str(), numlineas);
        for (const dab_grupo_t &g : clases[c]) {
            const int tipo = pa_tipo_panyo(g.panyos.front());
            // solid slabs are counted with the slabs on ground
            const uint16_t iguales = optrm_num_panyos_tipo(panyos, tipo);
            // A group that holds all the panels counted for its type needs no number list. With 5
            // waffle panels, a group of 5 prints only its bars, while groups of 3 and 2 each list
            // their panels.
            if (g.panyos.size() == iguales) {
                dabTodosPanyosMismaArmBase[c] = 1;
            } else {
                std::vector<uint16_t> numeros;
                for (panyo_t *pa : g.panyos) numeros.push_back(pa_orden(pa));
                const contexto_t ctx{planta, panyos, g.panyos.front()};
                const std::string cabeza = "  " + expande("#340#", LARGO_CABECERA) + ": ";
                for (const std::string &l : dab_lineas_numeros(numeros, cabeza, texto_numero, &ctx))
                    cad_anyade_linea(lineas, l.c_str(), numlineas);
            }
            lineas_barras(g, c, ver, lineas, numlineas);
        }
    }
    optrm_borra_numeros(panyos);
}

/* ---------------------------------------------------------------- registration */

static void tabla_hoja(planta_uni_t *planta, const BYTE *plumas, char ***lineas, int32_t *numlineas)
{
    if (plumas == NULL) return;
    const int b = OPTRM_EL_ARMADURA_BASE;   // lower X, upper X, lower Y, upper Y
    // With no pen set for the four base layers the table is not built and the flags keep their
    // earlier state.
    if (!(plumas[b] || plumas[b + 1] || plumas[b + 2] || plumas[b + 3])) return;
    dab_tabla_armado_base(planta, plumas[b] != 0, plumas[b + 1] != 0, plumas[b + 2] != 0, plumas[b + 3] != 0, lineas,
                          numlineas);
}

static BOOL misma_armadura(int tipo, planta_uni_t *)
{
    // Checked first because dab_todos_iguales asserts that a table exists, and this query may come
    // before one.
    for (int8_t f : dabTodosPanyosMismaArmBase)
        if (f < 0) return FALSO;   // no table built yet
    // A blank panel carrying just the type is enough, since the class is found from the type.
    panyo_t p = {};
    p.tipo_panyo = tipo;
    return dab_todos_iguales(&p);
}

void dab_registra(void)
{
    // The current services are copied and registered again with one entry changed, so that those
    // set by other modules are kept.
    sp_servicios_t s = *sp_servicios();
    s.tabla_armado_base = tabla_hoja;
    sp_registra_servicios(&s);
    optrm_registra_misma_armadura(misma_armadura);
}
