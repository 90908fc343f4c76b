// prueba_planta.cpp - the stand-ins of the floor model's neighbours: slab
// panels, joists, alignments, drop panels, reinforcement zones,
// annotations; and the weak stand-ins of floor modules still to come.
#define MODULO_FUENTE "prueba_planta (PRUEBAS)"

#include "prueba_planta.h"

#include <algorithm>

#include "vigincl_vecinos.h"
#include "vigcota.h"

#include <cmath>
#include <cstring>

#include "recintos.h"
#include "refbroch.h"
#include "unevig.h"
#include "vigmuro.h"
#include "rpa.h"
#include "lps.h"
#include "alvplapa.h"
#include "caseton.h"
#include "tipoforj.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkbin.h"
#include "velkio.h"
#include "momento.h"
#include "tipoforj.h"

static int s_vivos = 0;
int prueba_planta_vivos(void) { return s_vivos; }

template <typename T> static T *nuevo(void)
{
    s_vivos++;
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

/* ---------------------------------------------------------------- annotations */

cosmetica_t *cosmetica_crea(void) { return nuevo<cosmetica_t>(); }
void cosmetica_libera(cosmetica_t *rec) { libera(rec); }
void cosmetica_graba(const cosmetica_t *rec, FILE *f)
{
    int32_t n = rec->numEntidades;
    fwrite(&n, sizeof n, 1, f);
}
cosmetica_t *cosmetica_lee(FILE *f, planta_uni_t *)
{
    cosmetica_t *c = nuevo<cosmetica_t>();
    if (fread(&c->numEntidades, sizeof c->numEntidades, 1, f) != 1) c->numEntidades = 0;
    c->numEntidades = 0;   // the stand-in keeps no entities
    return c;
}

/* ---------------------------------------------------------------- panels */


alv_panyo_t *prueba_alveoplaca(panyo_t *pa)
{
    if (pa->datos_tipo_panyo == NULL) {
        alv_panyo_t *alv = new alv_panyo_t();
        alv->comprobar = CIERTO;
        s_vivos++;
        pa->datos_tipo_panyo = alv;
    }
    return (alv_panyo_t *)pa->datos_tipo_panyo;
}

grupo_barras_alveoplaca_t *prueba_grupo_barras(panyo_t *pa, int valor)
{
    grupo_barras_alveoplaca_t *g = nuevo<grupo_barras_alveoplaca_t>();
    g->valor = valor;
    prueba_alveoplaca(pa)->grupos.push_back(g);
    return g;
}

alv_panyo_t *alvplapa_copia(const alv_panyo_t *alv)
{
    alv_panyo_t *c = new alv_panyo_t(*alv);
    s_vivos++;
    c->comprobar = CIERTO;
    for (grupo_barras_alveoplaca_t *&g : c->grupos) {
        grupo_barras_alveoplaca_t *n = nuevo<grupo_barras_alveoplaca_t>();
        n->valor = g->valor;
        g = n;
    }
    return c;
}
void alvplapa_libera(alv_panyo_t *alv)
{
    if (alv == NULL) return;
    for (grupo_barras_alveoplaca_t *g : alv->grupos) libera(g);
    s_vivos--;
    delete alv;
}
void alvplapa_vacia_elementos(alv_panyo_t *alv) { alv->comprobar = CIERTO; }
alv_panyo_t *alvplapa_crea(const char *, const char *, uint16_t)
{
    alv_panyo_t *alv = new alv_panyo_t();
    alv->comprobar = CIERTO;
    s_vivos++;
    return alv;
}
uint16_t alvplapa_canto_total_cm(const alv_panyo_t *alv) { return alv->canto_cm; }
uint16_t alvplapa_capa_compresion_cm(const alv_panyo_t *alv) { return alv->capa_cm; }
uint16_t alvplapa_ancho_placa_mm(const alv_panyo_t *alv) { return alv->ancho_mm; }
momentos_minimos_t *alvplapa_momentos_minimos(alv_panyo_t *alv) { return &alv->momentos; }
BOOL alvplapa_comprobar_panyo(const alv_panyo_t *alv) { return alv->comprobar; }

// The dome and floor-type readers: the values prueba_caseton and
// prueba_tipo_forjado give.
prueba_lecturas_losas_t prueba_lecturas_losas = {0.0, 0.0, FALSO, 0.0};
double cas_canto_caseton(void *, const char *, double *capa)
{
    if (capa != NULL) *capa = prueba_lecturas_losas.capa_caseton;
    return prueba_lecturas_losas.canto_caseton;
}
std::map<std::string, std::pair<double, double>> prueba_tipos_forjado;
BOOL tfo_lee_forjado(const char *nombre, double *entre, double *ancho)
{
    auto it = nombre != NULL ? prueba_tipos_forjado.find(nombre) : prueba_tipos_forjado.end();
    if (it == prueba_tipos_forjado.end()) return FALSO;
    if (entre != NULL) *entre = it->second.first;
    if (ancho != NULL) *ancho = it->second.second;
    return CIERTO;
}
BOOL tfo_capa_compresion(const char *, double *capa)
{
    if (capa != NULL) *capa = prueba_lecturas_losas.capa_forjado;
    return prueba_lecturas_losas.hay_forjado;
}

struct grupo_barras_alveoplaca_t *pa_grupo_barras_alveoplaca(int32_t num_panyo, int32_t pos, const lista_t *panyos)
{
    const panyo_t *pa = num_panyo > 0 && num_panyo <= l_longitud(panyos)
                            ? (const panyo_t *)l_dato(l_nodo_posicion(num_panyo, panyos))
                            : NULL;
    if (pa == NULL || pa->tipo_panyo != PANYO_ALVEOPLACA || pa->datos_tipo_panyo == NULL) return NULL;
    const auto &grupos = ((const alv_panyo_t *)pa->datos_tipo_panyo)->grupos;
    if (pos < 0 || (size_t)pos >= grupos.size()) return NULL;
    return grupos[(size_t)pos];
}

panyo_t *pa_busca_grupo_barras(const lista_t *panyos, const struct grupo_barras_alveoplaca_t *grupo, int32_t *num_panyo,
                               int32_t *pos)
{
    *num_panyo = *pos = -1;
    int32_t k = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        k++;
        if (pa->tipo_panyo != PANYO_ALVEOPLACA || pa->datos_tipo_panyo == NULL) continue;
        const auto &grupos = ((const alv_panyo_t *)pa->datos_tipo_panyo)->grupos;
        for (size_t g = 0; g < grupos.size(); g++)
            if (grupos[g] == grupo) {
                *num_panyo = k;
                *pos = (int32_t)g;
                return pa;
            }
    }
    return NULL;
}

void prueba_libera_lista_trozos_panyo(void) { pa_lista_trozos_viga(NULL); }

int prueba_contornos_calculados = 0;

// The stand-in outline: no loops, but the side codes a real outline would
// assign, from the side of the piece on which the centre of the panel's
// piece ends lies.
lista_t **pa_obtiene_recs(uint16_t *num_recs, panyo_t *pa, int, planta_uni_t *)
{
    prueba_contornos_calculados++;
    *num_recs = 0;
    double cx = 0.0, cy = 0.0;
    int n = 0;
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++)
        for (const apoyo_t *ap : {pa->trozos_viga[i]->apOrg, pa->trozos_viga[i]->apExt}) {
            cx += ap->punto.x;
            cy += ap->punto.y;
            n++;
        }
    if (n == 0) return NULL;
    punto_t c{cx / n, cy / n};
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        trozo_viga_t *t = pa->trozos_viga[i];
        const int32_t lado = p_lado_recta(&c, &t->apOrg->punto, &t->apExt->punto) ? LADO_TRV_DER : LADO_TRV_IZQ;
        if (t->panyo1 == pa && t->panyo2 != pa) t->lados[0] = lado;
        else if (t->panyo2 == pa && t->panyo1 != pa) t->lados[1] = lado;
    }
    return NULL;
}

prueba_comprobaciones_panyo_t prueba_comprobaciones_panyo;
void pa_comprueba_lectura(panyo_t *pa, planta_uni_t *, lista_t *rehacer)
{
    prueba_comprobaciones_panyo.lectura.push_back(pa);
    if (rehacer != NULL && prueba_comprobaciones_panyo.rehacerTrasLeer.count(pa->tipo_panyo) != 0)
        l_insertar_cola(pa, rehacer);
}

static BOOL prueba_panyo_en(const std::vector<panyo_t *> &v, const panyo_t *pa)
{
    return std::find(v.begin(), v.end(), pa) != v.end();
}

BOOL armbasbi_comprueba_panyo(panyo_t *pa, BOOL *estaDefinida)
{
    prueba_comprobaciones_panyo.armadura.push_back(pa);
    const BOOL mal = prueba_panyo_en(prueba_comprobaciones_panyo.armaduraMal, pa);
    if (estaDefinida != NULL) *estaDefinida = mal ? prueba_comprobaciones_panyo.definida : CIERTO;
    return !mal;
}

void armbasbi_libera_tablas(void) { prueba_comprobaciones_panyo.finComprobacion++; }

BOOL igenvpor_comprueba_porticos_iguales(planta_uni_t *, BOOL, BOOL, void *)
{
    prueba_comprobaciones_panyo.porticos++;
    return prueba_comprobaciones_panyo.porticosBien;
}

void trv_cruza(const trozo_viga_t *trv, apoyo_t **ap, int8_t *tipo)
{
    *ap = ap_igual_apoyo(*ap, trv->apExt) ? trv->apOrg : trv->apExt;
    if (tipo != NULL) *tipo = ap_tipo(*ap);
}

/* ---------------------------------------------------------------- alignments, lines, zones */

aliviga_t *alvi_crea(BOOL) { return nuevo<aliviga_t>(); }
aliviga_t *alvi_copia(const aliviga_t *a)
{
    aliviga_t *c = nuevo<aliviga_t>();
    *c = *a;
    return c;
}
void alvi_libera(void *a) { libera((aliviga_t *)a); }
BOOL prueba_alivigas_correctas = CIERTO;
BOOL alvi_comprueba_todas(array_t *, void *, planta_uni_t *, int) { return prueba_alivigas_correctas; }
void alvi_asigna_rotulo_automatico(aliviga_t *a)
{
    if (a->automatico) a->renombrar = true;
}
alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *a)
{
    alineacion_alveoplaca_t *c = nuevo<alineacion_alveoplaca_t>();
    *c = *a;
    c->grupos_barras = NULL;
    return c;
}
void alialvpl_libera(void *a)
{
    alineacion_alveoplaca_t *al = (alineacion_alveoplaca_t *)a;
    if (al != NULL) arr_DestruirSiExiste(al->grupos_barras);
    libera(al);
}
array_t *alialvpl_grupos_barras(const alineacion_alveoplaca_t *a) { return a->grupos_barras; }
void alialvpl_asigna_grupos_barras(array_t *grupos, alineacion_alveoplaca_t *a) { a->grupos_barras = grupos; }
void grb_asigna_alineacion(alineacion_alveoplaca_t *a, grupo_barras_alveoplaca_t *g) { g->alineacion = a; }

// The element at the place of e in base, within correspondencia.
static void *correspondiente(const void *e, const lista_t *base, const lista_t *correspondencia)
{
    nodo_lista_t *m = l_primero(correspondencia);
    for (nodo_lista_t *n = l_primero(base); n != NULL && m != NULL;
         n = l_siguiente(n, base), m = l_siguiente(m, correspondencia))
        if (l_dato(n) == e) return l_dato(m);
    return NULL;
}

void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia, const lista_t *vigas,
                               const array_t *alivigas)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(alivigas) && i < arr_GetNumElementos(alivigas_copia); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(alivigas, i);
        aliviga_t *c = (aliviga_t *)arr_GetPuntero(alivigas_copia, i);
        for (int k = 0; k < a->numPunteros; k++)
            c->punteros[k] = (viga_t *)correspondiente(a->punteros[k], vigas, vigas_copia);
    }
}

array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia)
{
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < arr_GetNumElementos(abacos); i++) {
        const prueba_abaco_t *a = (const prueba_abaco_t *)arr_GetPuntero(abacos, i);
        prueba_abaco_t *ac = nuevo<prueba_abaco_t>();
        *ac = *a;
        ac->panyo = a->panyo != NULL ? (panyo_t *)correspondiente(a->panyo, base, correspondencia) : NULL;
        arr_AnyadirPuntero(c, ac);
    }
    return c;
}
void ab_libera_abacos(planta_uni_t *pl)
{
    if (pl->abacos == NULL) return;
    arr_DestruirPunteros(pl->abacos, [](void *p) { libera((prueba_abaco_t *)p); });
    pl->abacos = NULL;
}
prueba_alineacion_t prueba_alineacion;

void alvi_anyade_posicion(uint16_t posicion, aliviga_t *alvi, BOOL al_final)
{
    if (alvi == NULL || alvi->num >= 64) return;
    if (al_final) {
        alvi->posiciones[alvi->num++] = posicion;
        return;
    }
    memmove(alvi->posiciones + 1, alvi->posiciones, (size_t)alvi->num * sizeof(uint16_t));
    alvi->posiciones[0] = posicion;
    alvi->num++;
}

viga_t *alvi_siguiente_viga(apoyo_t *ap, lista_t *libres, viga_t *viNo, double angulo, BOOL *enOrg, planta_uni_t *)
{
    for (nodo_lista_t *n = l_primero(libres); n != NULL; n = l_siguiente(n, libres)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == viNo || vi->num_trozos_viga == 0) continue;
        const trozo_viga_t *t0 = vi->trozos_viga[0], *tn = vi->trozos_viga[vi->num_trozos_viga - 1];
        const double a = std::atan2(tn->apExt->punto.y - t0->apOrg->punto.y, tn->apExt->punto.x - t0->apOrg->punto.x);
        for (int org = 1; org >= 0; org--) {
            if (!ap_igual_apoyo(org ? t0->apOrg : tn->apExt, ap)) continue;
            const double d = std::remainder((org ? a : a + M_PI) - angulo, 2 * M_PI);
            if (std::fabs(d) >= prueba_alineacion.tolerancia) continue;
            *enOrg = org ? CIERTO : FALSO;
            l_extraer(n, libres);
            return vi;
        }
    }
    return NULL;
}

void alvi_inserta_ordenadas(array_t *nuevas, array_t *alineaciones, planta_uni_t *)
{
    prueba_alineacion.finales++;
    prueba_alineacion.destino = alineaciones;
    for (uint32_t i = 0; i < arr_GetNumElementos(nuevas); i++) {
        prueba_alineacion.nuevas++;
        if (alineaciones != NULL) arr_AnyadirPuntero(alineaciones, arr_GetPuntero(nuevas, i));
    }
    arr_DestruirPunteros(nuevas, NULL);
}

aliviga_t *prueba_aliviga(bool automatico)
{
    aliviga_t *a = nuevo<aliviga_t>();
    a->automatico = automatico;
    return a;
}
linea_igualacion_t *prueba_linea_igualacion(void) { return ligu_crea(0, NULL, NULL); }
alineacion_alveoplaca_t *prueba_alineacion_alveoplaca(void) { return nuevo<alineacion_alveoplaca_t>(); }
refuerzo_arm_forjado_t *prueba_refuerzo(void)
{
    datos_ref_barras_t d{};
    d.separacion = 20, d.nRedondos = 1;
    const punto_t o{0, 0}, e{1, 0};
    return raf_crea(REF_ARM_BARRAS, rb_crea(&d, &o, &e, &o));
}
prueba_abaco_t *prueba_abaco(void) { return nuevo<prueba_abaco_t>(); }

// An old beam type as the floor-group reader makes it.
vtipo_antiguo_t *prueba_vtipo_antiguo(int8_t tipo, bool conDatos, double d0, double d1, double d2)
{
    seccion_t *s = NULL;
    if (conDatos) {
        s = (seccion_t *)mem_calloc(1, sizeof(seccion_t));
        s->d[0] = d0;
        s->d[1] = d1;
        s->d[2] = d2;
    }
    return tipo_antiguo_crea((uint8_t)tipo, s, 1.0);
}

/* ---------------------------------------------------------------- floor modules still to come */

std::map<uint16_t, planta_uni_t *> prueba_plantas_grupo;
__attribute__((weak)) planta_uni_t *ple_grupo_numero_bas(uint16_t ng)
{
    auto i = prueba_plantas_grupo.find(ng);
    return i != prueba_plantas_grupo.end() ? i->second : NULL;
}

// The slab model's column records of a group: one for each column line of
// the job whose groups enclose the group, at the given floor.
__attribute__((weak)) void lps_pilares_de_grupo(uint16_t grupo, uint16_t nplanta, lista_t *lista)
{
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        if (p->gpi <= grupo && grupo <= p->gpf) l_insertar_cola(bp_crea(NULL, (uint16_t)(i + 1), (int16_t)nplanta), lista);
    }
}

// The slab model's outline clean-up: an outline of points degenerates when
// fewer than three remain.
int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL)
{
    const lista_t *l = puntos != NULL ? puntos : vls;
    return l == NULL || l_longitud(l) < 3 ? 1 : 0;
}

/* ---------------------------------------------------------------- sections of the floor-group file */

prueba_tipos_grupo_t prueba_tipos_grupo;

static bool lee_bytes(void *b, size_t n, FILE *f) { return fread(b, 1, n, f) == n; }
static bool etiqueta(FILE *f, const char *e)
{
    char b[2];
    return lee_bytes(b, 2, f) && b[0] == e[0] && b[1] == e[1];
}
template <typename T> static bool lee_v(T *v, FILE *f) { return lee_bytes(v, sizeof(T), f); }
template <typename T> static void graba_v(T v, FILE *f) { fwrite(&v, sizeof(T), 1, f); }

// The stand-in's stored form: "AV", the three type values.
BOOL alvplapa_binario(alv_panyo_t *alv, FILE *f, BOOL grabar)
{
    if (grabar) {
        fwrite("AV", 1, 2, f);
        graba_v<uint16_t>(alv->canto_cm, f), graba_v<uint16_t>(alv->capa_cm, f), graba_v<uint16_t>(alv->ancho_mm, f);
        return CIERTO;
    }
    return etiqueta(f, "AV") && lee_v(&alv->canto_cm, f) && lee_v(&alv->capa_cm, f) && lee_v(&alv->ancho_mm, f);
}


void ltf_actualiza(uint16_t nG, const lista_t *unidir, const lista_t *caseton)
{
    prueba_tipos_grupo.llamadas++;
    prueba_tipos_grupo.grupo = nG;
    prueba_tipos_grupo.unidir.clear();
    prueba_tipos_grupo.caseton.clear();
    for (nodo_lista_t *n = unidir ? l_primero(unidir) : NULL; n; n = l_siguiente(n, unidir))
        prueba_tipos_grupo.unidir.push_back((const char *)l_dato(n));
    for (nodo_lista_t *n = caseton ? l_primero(caseton) : NULL; n; n = l_siguiente(n, caseton))
        prueba_tipos_grupo.caseton.push_back((const char *)l_dato(n));
}

void ab_graba_abacos(int16_t, FILE *f, planta_uni_t *pl)
{
    fwrite("AB", 1, 2, f);
    const uint32_t n = pl->abacos != NULL ? arr_GetNumElementos(pl->abacos) : 0;
    graba_v<uint16_t>((uint16_t)n, f);
    for (uint32_t i = 0; i < n; i++) graba_v<uint16_t>((uint16_t)((prueba_abaco_t *)arr_GetPuntero(pl->abacos, i))->valor, f);
}

BOOL ab_lee_abacos(int16_t, FILE *f, const void *, lista_t *, array_t *ids, lista_t *, planta_uni_t *pl)
{
    uint16_t n = 0;
    if (!etiqueta(f, "AB") || !lee_v(&n, f)) return FALSO;
    for (uint16_t i = 0; i < n; i++) {
        uint16_t v = 0;
        if (!lee_v(&v, f)) return FALSO;
        if (v & 0x8000u) {
            if (ids != NULL) arr_AnyadirPuntero(ids, (void *)(uintptr_t)(v & 0x7FFFu));
            continue;
        }
        if (pl->abacos == NULL) pl->abacos = arr_Crear(0, elem_PUNTERO, 0);
        prueba_abaco_t *a = prueba_abaco();
        a->valor = v;
        arr_AnyadirPuntero(pl->abacos, a);
    }
    return CIERTO;
}

BOOL alialvpl_binario_array(array_t *array, const lista_t *, FILE *f, BOOL grabar)
{
    if (grabar) {
        fwrite("HC", 1, 2, f);
        const uint32_t n = array != NULL ? arr_GetNumElementos(array) : 0;
        graba_v<uint16_t>((uint16_t)n, f);
        for (uint32_t i = 0; i < n; i++) graba_v<int32_t>(((alineacion_alveoplaca_t *)arr_GetPuntero(array, i))->valor, f);
        return CIERTO;
    }
    uint16_t n = 0;
    if (!etiqueta(f, "HC") || !lee_v(&n, f)) return FALSO;
    for (uint16_t i = 0; i < n; i++) {
        int32_t v = 0;
        if (!lee_v(&v, f)) return FALSO;
        alineacion_alveoplaca_t *a = prueba_alineacion_alveoplaca();
        a->valor = v;
        arr_AnyadirPuntero(array, a);
    }
    return CIERTO;
}

// The alignment record, in the file's layout, without detail.
void alvi_graba(const aliviga_t *a, FILE *f, int16_t F)
{
    graba_v<int16_t>((int16_t)a->num, f);
    for (int i = 0; i < a->num; i++) graba_v<uint16_t>(a->posiciones[i], f), graba_v<uint16_t>(0, f);
    graba_v<int16_t>(a->automatico ? 1 : 0, f);   // H
    if (F >= 49) graba_v<int16_t>(0, f);          // I
    graba_v<int16_t>(a->detalle ? 1 : 0, f);
    if (a->detalle) {
        const size_t n = (size_t)a->num;
        // bytes, two arrays, 4 + n points, no per-beam blocks, values, the
        // four reserved counts, the bit blocks, no spans
        std::vector<char> ceros(n + 2 + 8 * n + (4 + n) * (F >= 62 ? 16 : 8) + 2 * n + 8 + (F >= 13 ? 4 * n : 0) + 2, 0);
        fwrite(ceros.data(), 1, ceros.size(), f);
    }
    graba_v<int32_t>(0, f), graba_v<int32_t>(0, f);   // J, K
    if (F >= 29) {
        graba_v<int16_t>(0, f);                   // L
        graba_v<int16_t>(0, f);                   // no name
        graba_v<int32_t>(0, f), graba_v<int32_t>(0, f);   // M, N
        const char o[3] = {0, 0, 0};
        fwrite(o, 1, 3, f);
    }
    if (F >= 44) graba_v<int16_t>(0, f);          // no spans
    if (F >= 50) graba_v<int16_t>(0, f);          // no span data
}

static bool salta(FILE *f, long n)
{
    std::vector<char> b((size_t)(n > 0 ? n : 0));
    return n <= 0 || lee_bytes(b.data(), (size_t)n, f);
}

aliviga_t *alvi_lee(FILE *f, int16_t F)
{
    int16_t n = 0;
    if (!lee_v(&n, f) || n < 0 || n > 64) return NULL;
    aliviga_t a{};
    a.num = n;
    a.detalle = false;
    std::vector<uint16_t> c((size_t)n);
    for (int i = 0; i < n; i++)
        if (!lee_v(&a.posiciones[i], f) || !lee_v(&c[(size_t)i], f)) return NULL;
    int16_t h = 0, v = 0, detalle = 0;
    if (!lee_v(&h, f) || (F >= 49 && !lee_v(&v, f)) || !lee_v(&detalle, f)) return NULL;
    a.automatico = h != 0;
    a.detalle = detalle == 1;
    if (detalle == 1) {
        const long punto = F >= 62 ? 16 : 8;
        if (!salta(f, n + 2 + n * 8L + (4 + n) * punto)) return NULL;
        for (int i = 0; i < n; i++)
            if (!salta(f, c[(size_t)i] == 1 ? 4 : 2L * c[(size_t)i])) return NULL;
        if (!salta(f, 2L * n)) return NULL;
        for (int i = 0; i < 4; i++) {
            int16_t k = 1;
            if (!lee_v(&k, f) || k != 0) return NULL;   // legacy bar lists: none kept
        }
        if (F >= 13)
            for (int i = 0; i < n; i++)
                if (!salta(f, c[(size_t)i] < 34 ? 4 : c[(size_t)i] - 1L)) return NULL;
        int16_t k = 0;
        if (!lee_v(&k, f) || k < 0 || k % 2 != 0 || !salta(f, k)) return NULL;
    } else if (detalle != 0)
        return NULL;
    if (!salta(f, 8)) return NULL;
    if (F >= 29) {
        int16_t l = 0, largo = 0;
        if (!lee_v(&l, f) || !lee_v(&largo, f) || largo < 0 || !salta(f, largo) || !salta(f, 8 + 3)) return NULL;
    }
    int16_t s = 0;
    if (F >= 44 && (!lee_v(&s, f) || s < 0 || (s != 0 && !salta(f, (s + 1) * 8L)))) return NULL;
    if (F >= 50) {
        int16_t hay = 0;
        if (!lee_v(&hay, f) || (hay != 0 && !salta(f, s * (32L + 4)))) return NULL;
    }
    aliviga_t *r = nuevo<aliviga_t>();
    *r = a;
    return r;
}

uint16_t alvi_num_vigas(const aliviga_t *a) { return (uint16_t)a->num; }
uint16_t alvi_posicion_viga(const aliviga_t *a, uint16_t i) { return a->posiciones[i]; }
void alvi_asigna_posicion_viga(uint16_t posicion, uint16_t i, aliviga_t *a) { a->posiciones[i] = posicion; }
// The slab model's next piece around a support: of the pieces of restantes
// ending at ap (at the same column for a column support), the one whose
// far end turns most counter-clockwise from the far end of anterior, that
// is the next one clockwise.
static bool prueba_termina_en(const trozo_viga_t *t, apoyo_t *ap, bool origen)
{
    apoyo_t *a = origen ? t->apOrg : t->apExt;
    if (ap_tipo(ap) == APO_PILAR) return ap_tipo(a) == APO_PILAR && ap_elemento(a) == ap_elemento(ap);
    return ap_igual_apoyo(a, ap) != FALSO;
}
nodo_lista_t *pa_siguiente_trozo(apoyo_t *ap, lista_t *restantes, trozo_viga_t *anterior, trozo_viga_t *inicial,
                                 BOOL)
{
    punto_t c = *ap_punto(ap);
    if (ap_tipo(ap) == APO_PILAR) c = ((bigpilar_t *)ap_elemento(ap))->centro;
    double a1 = 0.0;
    if (anterior != NULL) {
        const punto_t *f = prueba_termina_en(anterior, ap, true) ? trv_punto_extremo(anterior) : trv_punto_origen(anterior);
        a1 = p_angulo(&c, f);
    }
    nodo_lista_t *mejor = NULL;
    double dm = -1000.0;
    for (nodo_lista_t *n = l_primero(restantes); n != NULL; n = l_siguiente(n, restantes)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        const bool o = prueba_termina_en(t, ap, true);
        if (!o && !prueba_termina_en(t, ap, false)) continue;
        const punto_t *g = o ? trv_punto_extremo(t) : trv_punto_origen(t);
        double d = p_normaliza_angulo(p_angulo(&c, g) - a1);
        if (t == anterior) d = -0.00001;
        else if (t == inicial) d = -0.0001;
        if (d > dm) {
            dm = d;
            mejor = n;
        }
    }
    return mejor;
}
