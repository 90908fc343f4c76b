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
#include "velkspy.h"
#include "velkstr.h"
#include "velkbin.h"
#include "velkio.h"
#include "momento.h"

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

prueba_comprobaciones_panyo_t prueba_comprobaciones_panyo;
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


/* ---------------------------------------------------------------- alignments, lines, zones */

void grb_asigna_alineacion(alineacion_alveoplaca_t *a, grupo_barras_alveoplaca_t *g) { g->alineacion = a; }

linea_igualacion_t *prueba_linea_igualacion(void) { return ligu_crea(0, NULL, NULL); }
alineacion_alveoplaca_t *prueba_alineacion_alveoplaca(double valor1_m)
{
    alineacion_alveoplaca_t *a = alialvpl_crea();
    const punto_t o{0, 0}, e{4, 0};
    aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &o, &e, valor1_m, 0.0, &a->ali_forjado);
    return a;
}
refuerzo_arm_forjado_t *prueba_refuerzo(void)
{
    datos_ref_barras_t d{};
    d.separacion = 20, d.nRedondos = 1;
    const punto_t o{0, 0}, e{1, 0};
    return raf_crea(REF_ARM_BARRAS, rb_crea(&d, &o, &e, &o));
}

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


/* ---------------------------------------------------------------- sections of the floor-group file */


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


// The volume of the hollow-core types, until the panels' hollow-core data are
// linked.
prueba_volumenes_t prueba_volumenes = {0.1, 0.2, 0.3};
__attribute__((weak)) double alvplapa_volumen_hormigon(const alv_panyo_t *) { return prueba_volumenes.alveoplaca; }
