// loarbas.cpp - the meshes the job's reinforcement tables offer a two-way
// panel of a given depth, sorted by steel amount, and the default base
// reinforcement taken from them.
//
// A candidate is a spacing (solid slabs, mm) or a number of bars a rib
// (waffles, drop panels) with a diameter index in the bottom series, in
// the top series, or in both when both tables offer the same spacing with
// the same diameter.  The list runs from the least steel to the most;
// candidates of equal amount keep the order they were met in, the top
// table first.  Slab entries give their first group (diameter, spacing).
// A candidate of no bars is named by the floor mode's text 175 there (its
// text file open) and by an empty name elsewhere.
#define MODULO_FUENTE "loarbas (LOSAS)"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"

#include "bidir.h"
#include "datmater.h"
#include "losarcom.h"
#include "obra.h"
#include "obramat.h"
#include "panyo.h"
#include "progvar.h"
#include "tabarmlo.h"
#include "textuni.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigueta.h"

namespace {

// The values index the two-element arrays of familia_t, so SUPERIOR must stay 0 and INFERIOR 1.
enum cara_t { SUPERIOR, INFERIOR };

// One entry of a list. At least one of the two indices is set; both are when the top and bottom
// tables offer the same bars. cantidad serves only to sort and is not published.
struct candidato_t {
    int16_t cada;
    int16_t indPos;      // bottom series, -1 none
    int16_t indNeg;      // top series, -1 none
    const char *texto;   // the diameter's name (not owned)
    double cantidad;
};

// What lista needs to know of a kind of panel: its tables and diameter series by face, how steel
// is measured, and whether a minimum applies. It owns none of the tables or series.
struct familia_t {
    const tabla_armado_t *tabla[2];          // top, bottom
    const serie_diametros_t *serie[2];
    BOOL porSeparacion;                      // solid slabs: area / spacing; else bars x area
    BOOL conMinimo;                          // slabs on ground
    double minimo_cm2[2];                    // required area a metre, by face
};

// An index outside the series, or no series, counts as no steel, so the caller needs no test of
// its own.
double area(const serie_diametros_t *s, int i)
{
    return s != NULL && i >= 0 && i < s->numDiams ? s->diam[i].area_m2 : 0.0;
}
const char *texto(const serie_diametros_t *s, int i)
{
    return s != NULL && i >= 0 && i < s->numDiams && s->diam[i].nombre != NULL ? s->diam[i].nombre : "";
}

// The name of a candidate of no bars, read once a list is made.
std::string s_sinBarras;
const char *texto_sin_barras(void)
{
    const char *t = progEje == PUNIDIR && tu_num_textos() >= 175 ? tu_texto(175) : NULL;
    s_sinBarras = t != NULL ? t : "";
    return s_sinBarras.c_str();
}

// Puts an offer into the sorted list, or joins it to the entry of the other face that has the same
// bars.
void inserta(std::vector<candidato_t> &lista, const familia_t &f, cara_t cara, int16_t ind, int16_t cada,
             const char *sinBarras)
{
    const serie_diametros_t *s = f.serie[cara];
    // Testing for 0 first avoids a division by zero in slabs. A closer spacing means more steel,
    // so area is divided by cada there: 100 mm gives twice the amount of 200 mm. In ribs cada is a
    // count and multiplies. The result is only compared within one list, so its unit does not
    // matter.
    const double cantidad = cada == 0 ? 0.0 : f.porSeparacion ? area(s, ind) / cada : cada * area(s, ind);
    const char *t = cada == 0 ? sinBarras : texto(s, ind);
    size_t k = 0;
    for (; k < lista.size(); k++) {
        candidato_t &e = lista[k];
        // The index of the face being inserted, taken by reference so that the merge below writes
        // into the entry itself.
        int16_t &propio = cara == INFERIOR ? e.indPos : e.indNeg;
        // The same offer met twice on one face, for instance from two table entries whose depth
        // ranges both hold this depth, is kept once.
        if (e.cada == cada && propio == ind) return;
        // The faces may use different series, so the same diameter can have different indices; the
        // name is what is compared.
        if (e.cada == cada && strcmp(e.texto, t) == 0) {
            ASERTO(propio == -1);
            propio = ind;
            return;
        }
        // A strict comparison puts an equal amount after those already there, which keeps the
        // order of arrival. It comes after the two tests above, so entries of equal amount are all
        // tried for a match first.
        if (cantidad < e.cantidad) break;
    }
    candidato_t n{cada, cara == INFERIOR ? ind : (int16_t)-1, cara == SUPERIOR ? ind : (int16_t)-1, t, cantidad};
    lista.insert(lista.begin() + (std::ptrdiff_t)k, n);
}

// Whether an offer reaches the minimum steel of its face; only families with conMinimo are tested.
BOOL pasa_minimo(const familia_t &f, cara_t cara, int16_t ind, int16_t cada)
{
    if (!f.conMinimo) return CIERTO;
    const serie_diametros_t *s = f.serie[cara];
    const double a = cada == 0 || s == NULL || ind < 0 || ind >= s->numDiams
                         ? 0.0
                         : lc_area_losa((uint16_t)ind, (uint16_t)cada, s);
    if (a >= f.minimo_cm2[cara]) return CIERTO;
    // Below the minimum, an offer of no bars is still let through under these values of normaHorm;
    // one with some bars but too few is not.
    return vdefObra.normaHorm >= 3 && cada == 0;
}

std::vector<candidato_t> lista(const familia_t &f, double canto_cm)
{
    std::vector<candidato_t> l;
    // The depth arrives in centimetres and the table limits are compared in metres: 30 becomes
    // 0.30.
    const double canto = canto_cm / 100.0;
    const char *sinBarras = texto_sin_barras();
    // The top face goes first, which decides the order among equal amounts.
    for (cara_t cara : {SUPERIOR, INFERIOR}) {
        const tabla_armado_t *t = f.tabla[cara];
        if (t == NULL) continue;
        for (uint16_t i = 0; i < t->numEntradas; i++) {
            int16_t ind, cada;
            double cmin, cmax;
            // The class of the table itself, not the family, selects the entry array to read. cada
            // is a spacing in the first kind and a number of bars in the other two.
            if (t->clase == TABLA_LOSAS) {
                const tab_ent_losas_t &e = t->lista.losas[i];
                ind = e.base.indDiam, cada = (int16_t)e.base.cada, cmin = e.cantoMin, cmax = e.cantoMax;
            } else if (t->clase == TABLA_ABACOS) {
                const tab_ent_abacos_t &e = t->lista.abacos[i];
                ind = e.base.indDiam, cada = e.base.numBarras, cmin = e.cantoMin, cmax = e.cantoMax;
            } else if (t->clase == TABLA_RETI) {
                const tab_ent_reti_t &e = t->lista.reti[i];
                ind = e.base.indDiam, cada = e.base.numBarras, cmin = e.cantoMin, cmax = e.cantoMax;
            } else {
                ERROR_INTERNO();
                // A table of unknown class ends the search with what was gathered so far.
                return l;
            }
            // Both limits are included, so a depth equal to cantoMin or cantoMax is offered the
            // entry.
            if (canto < cmin || canto > cmax) continue;
            if (!pasa_minimo(f, cara, ind, cada)) continue;
            inserta(l, f, cara, ind, cada, sinBarras);
        }
    }
    return l;
}

familia_t familia_losa(BOOL sobre_terreno, double canto_cm)
{
    const obra_t *o = &vdefObra;
    const datosRes_t &r = o->datosRes;
    familia_t f{};
    f.tabla[SUPERIOR] = sobre_terreno ? r.tablaLosasCimSup : r.tablaLosasSup;
    f.tabla[INFERIOR] = sobre_terreno ? r.tablaLosasCimInf : r.tablaLosasInf;
    f.serie[SUPERIOR] = obra_diametros_sup_losas(o, sobre_terreno);
    f.serie[INFERIOR] = obra_diametros_inf_losas(o, sobre_terreno);
    f.porSeparacion = CIERTO;
    f.conMinimo = sobre_terreno;
    if (sobre_terreno) {
        // The options are set up only to take the two minimum ratios; they are copied into f
        // before the tables are released.
        tablaArm_t opciones;
        tabarmlo_inicializa(&opciones, o->normaHorm);
        // Ratio times the section of a strip one metre wide, in square centimetres: 0.001 with a
        // depth of 50 cm gives 0.001 x 50 x 100 = 5 cm2 a metre.
        f.minimo_cm2[SUPERIOR] = opciones.cuantia_geom_min_sup_cim * canto_cm * 100.0;
        f.minimo_cm2[INFERIOR] = opciones.cuantia_geom_min_inf_cim * canto_cm * 100.0;
        tabarmlo_libera_tablas(&opciones);
    }
    return f;
}

familia_t familia_abaco(void)
{
    const obra_t *o = &vdefObra;
    // Starts zeroed, so porSeparacion and conMinimo stay FALSO: steel is bars times area and no
    // minimum is asked.
    familia_t f{};
    f.tabla[SUPERIOR] = o->datosRes.tablaAbacosSup;
    f.tabla[INFERIOR] = o->datosRes.tablaAbacosInf;
    f.serie[SUPERIOR] = obra_diametros_material(o, &o->acero_sup_forjados);
    f.serie[INFERIOR] = obra_diametros_inf_forjados(o);
    return f;
}

familia_t familia_reticular(void)
{
    // Waffles use the same diameter series as drop panels; only the two tables differ.
    familia_t f = familia_abaco();
    f.tabla[SUPERIOR] = vdefObra.datosRes.tablaRetiSup;
    f.tabla[INFERIOR] = vdefObra.datosRes.tablaRetiInf;
    return f;
}

// The list of each table family (0 solid slab or slab on ground, 1 waffle,
// 2 drop panel) for the depth it was built for.
struct lista_en_cache_t {
    bool hecha = false;
    double canto_cm = 0;
    BOOL terreno = FALSO;
    std::vector<candidato_t> lista;
};
// One list a family, so asking for another depth replaces the former one. The key is the depth and
// the ground flag alone: a change in the job's tables is noticed only after
// armbasbi_libera_listas.
lista_en_cache_t s_loTArm[3];

// Turns the internal list into an array of separately allocated records, in the same order. The
// records belong to the array and go with loarbas_libera_lista; their text pointers are not owned.
array_t *publica(const std::vector<candidato_t> &l)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (const candidato_t &c : l) {
        loarbas_candidato_t *n = (loarbas_candidato_t *)mem_calloc(1, sizeof(loarbas_candidato_t));
        *n = loarbas_candidato_t{c.cada, c.indPos, c.indNeg, c.texto};
        arr_AnyadirPuntero(a, n);
    }
    return a;
}

void libera_candidato(void *c) { mem_free(c); }

}  // namespace

array_t *loarbas_lista_losa(double canto, BOOL sobre_terreno)
{
    return publica(lista(familia_losa(sobre_terreno, canto), canto));
}
array_t *loarbas_lista_reticular(double canto) { return publica(lista(familia_reticular(), canto)); }
array_t *loarbas_lista_abaco(double canto) { return publica(lista(familia_abaco(), canto)); }

void loarbas_libera_lista(array_t **lista)
{
    ASERTO_PUNTERO(lista);
    // An array already released has left NULL in the caller's pointer, so a second call ends here.
    if (lista == NULL || *lista == NULL) return;
    arr_DestruirPunteros(*lista, libera_candidato);
    *lista = NULL;
}

// The four layers must each match an offer of the family's list, in index and in spacing or number
// of bars; one failure refuses the whole base.
BOOL armbasbi_indice_y_num_barras_armadura_validos(double canto_cm, int ind, const arm_base_t *arm_base,
                                                   BOOL ablCimentacion)
{
    ASERTO_PUNTERO(arm_base);
    if (arm_base == NULL) return FALSO;
    if (ind < 0 || ind > 2) {
        ERROR_INTERNO();
        return FALSO;
    }
    lista_en_cache_t &c = s_loTArm[ind];
    // The ground flag counts only for family 0, so it cannot force a rebuild of the other lists.
    const BOOL terreno = ind == 0 && ablCimentacion;
    // Depths are compared exactly, so a caller has to round in the same way each time to reuse the
    // list, as armbasbi_comprueba_panyo does.
    if (!c.hecha || c.canto_cm != canto_cm || c.terreno != terreno) {
        c.lista = ind == 0 ? lista(familia_losa(terreno, canto_cm), canto_cm)
                  : ind == 1 ? lista(familia_reticular(), canto_cm)
                             : lista(familia_abaco(), canto_cm);
        c.hecha = true;
        c.canto_cm = canto_cm;
        c.terreno = terreno;
    }
    for (int k = 0; k < 4; k++) {
        bool hallada = false;
        for (const candidato_t &e : c.lista) {
            // Layers 0 and 1 are top and take the top index; 2 and 3 are bottom. An offer missing
            // on that face has -1 and is ruled out by the test that follows.
            const int16_t indice = k < 2 ? e.indNeg : e.indPos;
            if (indice >= 0 && indice == arm_base->fi[k] && e.cada == arm_base->cada[k]) {
                hallada = true;
                break;
            }
        }
        if (!hallada) return FALSO;
    }
    return CIERTO;
}

void armbasbi_libera_listas(void)
{
    for (lista_en_cache_t &c : s_loTArm) c = lista_en_cache_t{};
}

void armbasbi_por_defecto(const panyo_t *pa, arm_base_t *arm_base)
{
    ASERTO_PUNTERO(pa);
    ASERTO_PUNTERO(arm_base);
    if (pa == NULL || arm_base == NULL) return;
    // Cleared first, so each layer that finds no offer below, and the whole of a waffle, ends as 0
    // and 0.
    for (int k = 0; k < 4; k++) arm_base->cada[k] = arm_base->fi[k] = 0;
    if (!pa_bidireccional(pa)) {
        ERROR_INTERNO();
        return;
    }
    if (pa_reticular(pa)) return;
    // Whole centimetres: 0.29 x 100 comes out just under 29 in binary, and the rounding restores
    // 29 so that the comparison with the table limits does not fail by a hair.
    const double canto_cm = std::round(pa_canto(NULL, pa) * 100.0);
    std::vector<candidato_t> l;
    BOOL conSuperior = CIERTO;
    if (pa_losa(pa)) {
        const BOOL terreno = pa_losa_sobre_terreno(pa);
        // A slab that is not on ground gets no default top reinforcement; drop panels and slabs on
        // ground get both faces.
        conSuperior = terreno;
        // Otherwise the list stays empty and the base remains zero.
        if (terreno || vdefObra.normaHorm != 5) l = lista(familia_losa(terreno, canto_cm), canto_cm);
    } else {
        l = lista(familia_abaco(), canto_cm);
    }
    // superior starts as done when no top is wanted, so the loop neither fills it nor waits for
    // it.
    BOOL inferior = FALSO, superior = !conSuperior;
    // The list runs from least steel up, so the first offer found for a face is its lightest. The
    // two faces may come from different entries, and both layers of a face get the same bars.
    for (const candidato_t &c : l) {
        if (!inferior && c.indPos >= 0) {
            arm_base->cada[2] = arm_base->cada[3] = c.cada;
            arm_base->fi[2] = arm_base->fi[3] = c.indPos;
            inferior = CIERTO;
        }
        if (!superior && c.indNeg >= 0) {
            arm_base->cada[0] = arm_base->cada[1] = c.cada;
            arm_base->fi[0] = arm_base->fi[1] = c.indNeg;
            superior = CIERTO;
        }
        if (inferior && superior) break;
    }
}

BOOL armbasbi_efectiva(const panyo_t *pa, arm_base_t *arm_base)
{
    ASERTO_PUNTERO(arm_base);
    if (arm_base == NULL) return FALSO;
    // Only a two-way panel with its type data has a base of its own to ask for.
    const arm_base_t *propia =
        pa != NULL && pa_bidireccional(pa) && pa->datos_tipo_panyo != NULL ? pabi_arm_base(pa) : NULL;
    if (propia != NULL && armbasbi_definida(propia)) {
        armbasbi_copia(arm_base, propia);
        return CIERTO;
    }
    // The result tells the two sources apart: CIERTO for the panel's own base, FALSO for this
    // default.
    armbasbi_por_defecto(pa, arm_base);
    return FALSO;
}

BOOL armbasbi_comprueba_panyo(panyo_t *pa, BOOL *estaDefinida)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return FALSO;
    // The number is the place in s_loTArm and the ind that the validity check expects, so the
    // three must agree.
    int familia;
    if (pa_losa(pa))
        familia = 0;
    else if (pa_reticular(pa))
        familia = 1;
    else if (pa_abaco(pa))
        familia = 2;
    else {
        ERROR_INTERNO();
        return FALSO;
    }
    arm_base_t efectiva;
    // A panel without its own base is checked with its default one, so FALSO can come from either;
    // estaDefinida tells which.
    const BOOL definida = armbasbi_efectiva(pa, &efectiva);
    if (estaDefinida != NULL) *estaDefinida = definida;
    const double canto_cm = std::round(pa_canto(NULL, pa) * 100.0);
    return armbasbi_indice_y_num_barras_armadura_validos(canto_cm, familia, &efectiva,
                                                         familia == 0 && pa_losa_sobre_terreno(pa));
}

void armbasbi_libera_tablas(void) { armbasbi_libera_listas(); }

/* ---------------------------------------------------------------- old carriers */

// An old floor kept a two-way panel's base reinforcement in one joist record
// of its joist list: each coordinate X = a x 1000 + b, the end point's x and
// y for layers 0 and 1, the origin's for layers 2 and 3.
static void numeros_del_portador(const vigueta_t *vt, long a[4], long b[4])
{
    const double v[4] = {vt->ext.x, vt->ext.y, vt->org.x, vt->org.y};
    for (int k = 0; k < 4; k++) {
        // The coordinates are doubles, so they are rounded before being split; cutting 12199.9999
        // would give 199 in place of 200. For 12200, a is 12 and b is 200.
        const long X = std::lround(v[k]);
        a[k] = X / 1000;
        b[k] = X % 1000;
    }
}

static void quita_portador(nodo_lista_t *nodo, panyo_t *pa)
{
    // l_extraer hands back the joist taken from the node, and that is what gets freed; neither
    // node nor joist may be used afterwards.
    vt_libera(l_extraer(nodo, pa->viguetas));
}

// Here a is the diameter index and b the spacing or number of bars, so they are taken as they
// stand. When there is no such carrier fi and cada are not touched.
BOOL loarbas_convierte_indices(panyo_t *pa, int16_t fi[4], int16_t cada[4])
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || pa->viguetas == NULL) return FALSO;
    for (nodo_lista_t *n = l_primero(pa->viguetas); n != NULL; n = l_siguiente(n, pa->viguetas)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        if (vt_id(vt) != VT_PORTADOR_INDICES) continue;
        long a[4], b[4];
        numeros_del_portador(vt, a, b);
        for (int k = 0; k < 4; k++) fi[k] = (int16_t)a[k], cada[k] = (int16_t)b[k];
        // The node is removed while the loop stands on it, which holds only because the function
        // returns at once.
        quita_portador(n, pa);
        return CIERTO;
    }
    return FALSO;
}

// The diameter series of a layer (0, 1 top; 2, 3 bottom) of a two-way panel.
static const serie_diametros_t *serie_de_capa(const panyo_t *pa, int k)
{
    const cara_t cara = k < 2 ? SUPERIOR : INFERIOR;
    switch (pa_tipo_panyo(pa)) {
    // The depth is given as 0 because only the series is wanted; familia_losa uses it for nothing
    // but the minimum steel.
    case PANYO_LOSA: return familia_losa(FALSO, 0).serie[cara];
    case PANYO_LOSA_CIMENTACION: return familia_losa(CIERTO, 0).serie[cara];
    case PANYO_RETICULAR: return familia_reticular().serie[cara];
    case PANYO_ABACO: return familia_abaco().serie[cara];
    default: ERROR_INTERNO(); return NULL;
    }
}

void loarbas_convierte_diametros(nodo_lista_t *nodo, panyo_t *pa, int16_t fi[4], int16_t cada[4])
{
    ASERTO_PUNTERO(pa);
    ASERTO_PUNTERO(nodo);
    if (pa == NULL || nodo == NULL) return;
    long a[4], b[4];
    numeros_del_portador((const vigueta_t *)l_dato(nodo), a, b);
    // Here a is a diameter in millimetres and has to be looked up in the layer's series. With
    // 12200, the entry that rounds to 12 mm gives fi its position and cada becomes 200. A layer
    // with no diameter, or with one the series lacks, stays at 0 and 0.
    for (int k = 0; k < 4; k++) {
        fi[k] = 0, cada[k] = 0;
        if (a[k] == 0) continue;
        const serie_diametros_t *s = serie_de_capa(pa, k);
        for (uint16_t i = 0; s != NULL && i < s->numDiams; i++)
            if (std::lround(s->diam[i].diametro_mm) == a[k]) {
                fi[k] = (int16_t)i, cada[k] = (int16_t)b[k];
                break;
            }
    }
    quita_portador(nodo, pa);
}

void loarbas_convierte_portadores(panyo_t *pa)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || pa->viguetas == NULL || !pa_bidireccional(pa)) return;
    nodo_lista_t *diametros = NULL;
    BOOL indices = FALSO;
    // Only looks and notes; the removals come after the walk, so the list does not change under
    // it.
    for (nodo_lista_t *n = l_primero(pa->viguetas); n != NULL; n = l_siguiente(n, pa->viguetas)) {
        const char id = vt_id((const vigueta_t *)l_dato(n));
        if (id == VT_PORTADOR_INDICES) indices = CIERTO;
        else if (id == VT_PORTADOR_DIAMETROS && diametros == NULL) diametros = n;
    }
    // With no carrier the panel keeps the base it has; going on would overwrite it with zeros.
    if (!indices && diametros == NULL) return;
    ASERTO_TEXTO(!(indices && diametros != NULL), "!(indices && diametros)");
    int16_t fi[4] = {0, 0, 0, 0}, cada[4] = {0, 0, 0, 0};
    if (indices) {
        // Searches the list again and removes the carrier itself, so only the one of the other
        // kind is left to take out.
        loarbas_convierte_indices(pa, fi, cada);
        if (diametros != NULL) quita_portador(diametros, pa);   // both kinds: the newer one holds
    } else
        loarbas_convierte_diametros(diametros, pa, fi, cada);
    pabi_asigna_arm_base_fi_cada(pa, fi, cada);
}
