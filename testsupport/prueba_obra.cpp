// prueba_obra.cpp - fakes of the subsystems the job record holds.
#include "prueba_obra.h"

#include <cstring>

#include <cstdio>
#include <vector>

#include "cpant.h"
#include "velkspy.h"
#include "velkstr.h"

void prueba_libera_interno_puntos(cota_puntos_t *p);
static void asocia_insertada(cota_puntos_t *p, uint16_t nueva);
static void asocia_borrada(cota_puntos_t *p, uint16_t asoc);

static int s_vivos = 0;

int prueba_obra_vivos(void) { return s_vivos; }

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

// --- seismic ---
datsismo_t *datsismo_crea(void)
{
    datsismo_t *s = nuevo<datsismo_t>();
    s->alturas[0] = s->alturas[1] = -1.0;
    return s;
}
void datsismo_libera(datsismo_t **sismo)
{
    libera(*sismo);
    *sismo = NULL;
}
datsismo_grupo_t *prueba_sismo_grupo(int valor)
{
    datsismo_grupo_t *g = nuevo<datsismo_grupo_t>();
    g->valor = valor;
    return g;
}
datsismo_planta_t *prueba_sismo_planta(int valor)
{
    datsismo_planta_t *p = nuevo<datsismo_planta_t>();
    p->valor = valor;
    return p;
}
datsismo_grupo_t *datsismo_copia_grupo(const datsismo_grupo_t *r) { return prueba_sismo_grupo(r != NULL ? r->valor : 0); }
datsismo_planta_t *datsismo_copia_planta(const datsismo_planta_t *r) { return prueba_sismo_planta(r != NULL ? r->valor : 0); }
void datsismo_libera_grupo(datsismo_grupo_t **r)
{
    libera(*r);
    *r = NULL;
}
void datsismo_libera_planta(datsismo_planta_t **r)
{
    libera(*r);
    *r = NULL;
}
void datsismo_desplaza_alturas(datsismo_t *s, double delta)
{
    for (double &h : s->alturas)
        if (h > 0.0) {
            h += delta;
            if (h <= 0.0) h = -1.0;
        }
}

// --- load combinations ---
estab_global_t *obcmb_crea_estab_global(void)
{
    estab_global_t *e = nuevo<estab_global_t>();
    e->numHipotesisGravitatoria = 1;
    e->hipGravitatoria = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    return e;
}
void obcmb_libera_estab_global(estab_global_t *e)
{
    if (e == NULL) return;
    if (e->hipGravitatoria != NULL) mem_free(e->hipGravitatoria);
    libera(e);
}
datosCalc_t *obcmb_crea_datos_calc(void)
{
    datosCalc_t *d = nuevo<datosCalc_t>();
    d->numHipotesisRealEstaticas = d->numHipotesisFrontEstaticas = 1;
    d->numTipos[0] = 1;
    d->indiceH = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    d->coefH = (double *)mem_calloc(1, sizeof(double));
    d->coefH[0] = 1.0;
    d->estab_global = obcmb_crea_estab_global();
    return d;
}
void obcmb_libera_datos_calc(datosCalc_t *d)
{
    if (d->indiceH != NULL) mem_free(d->indiceH);
    if (d->coefH != NULL) mem_free(d->coefH);
    obcmb_libera_estab_global(d->estab_global);
    d->indiceH = NULL;
    d->coefH = NULL;
    d->estab_global = NULL;
    s_vivos--;   // the record itself is freed by its holder
}
asigCCE_t *cce_crea_asignacion(void) { return nuevo<asigCCE_t>(); }
void cce_libera_asignacion(asigCCE_t *a) { libera(a); }

// --- point set ---
void cota_inicia_puntos(cota_puntos_t *p, int16_t, void *, int16_t, const cota_operaciones_t *operaciones, void *captura,
                        void *datos_app, void *propietario)
{
    memset(p, 0, sizeof *p);
    p->operaciones = operaciones;
    p->captura = captura;
    p->datos_app = datos_app;
    p->propietario = propietario;
    s_vivos++;
}
void cota_vacia_puntos(cota_puntos_t *p, void *, void *)
{
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    if (p->niveles != NULL) mem_free(p->niveles);
    if (p->PunBase.lista != NULL) mem_free(p->PunBase.lista);
    p->PunAsoc = NULL;
    p->niveles = NULL;
    p->PunBase.lista = NULL;
    p->numAsoc = p->numNiveles = p->PunBase.numero = 0;
    prueba_libera_interno_puntos(p);
    s_vivos--;
}
// Levels [desde, desde+n) made room for (n > 0) or removed (n < 0).
static void mueve_niveles(cota_puntos_t *p, uint16_t desde, int n)
{
    uint16_t nuevo_num = (uint16_t)(p->numNiveles + n);
    double *v = nuevo_num > 0 ? (double *)mem_calloc(nuevo_num, sizeof(double)) : NULL;
    for (uint16_t i = 0, j = 0; i < p->numNiveles; i++) {
        if (n < 0 && i >= desde && i < desde - n) continue;
        if (n > 0 && i == desde) j += n;
        v[j++] = p->niveles[i];
    }
    if (p->niveles != NULL) mem_free(p->niveles);
    p->niveles = v;
    p->numNiveles = nuevo_num;
}
static void renumera_asocs(cota_puntos_t *p)
{
    // Each association keeps its number of levels; the first starts at 0.
    uint16_t sig = 0;
    for (uint16_t a = 0; a < p->numAsoc; a++) {
        uint16_t n = p->PunAsoc[a].ultimoNivel - p->PunAsoc[a].primerNivel;
        p->PunAsoc[a].primerNivel = sig;
        p->PunAsoc[a].ultimoNivel = sig + n;
        sig = sig + n + 1;
    }
}
void cota_inserta_asoc(uint16_t abajo, uint16_t numNiveles, cota_puntos_t *p, int16_t)
{
    uint16_t desde = abajo == 0 ? 0 : p->PunAsoc[abajo - 1].ultimoNivel + 1;
    cota_asoc_t *a = (cota_asoc_t *)mem_calloc(p->numAsoc + 1, sizeof(cota_asoc_t));
    for (uint16_t i = 0, j = 0; i <= p->numAsoc; i++) {
        if (i == abajo) {
            a[i].primerNivel = 0;
            a[i].ultimoNivel = numNiveles - 1;
        } else {
            a[i] = p->PunAsoc[j++];
        }
    }
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    p->PunAsoc = a;
    p->numAsoc++;
    mueve_niveles(p, desde, numNiveles);
    renumera_asocs(p);
    asocia_insertada(p, abajo);
}
void cota_borra_asoc(uint16_t asoc, cota_puntos_t *p)
{
    asocia_borrada(p, asoc);
    cota_asoc_t x = p->PunAsoc[asoc];
    mueve_niveles(p, x.primerNivel, -(int)(x.ultimoNivel - x.primerNivel + 1));
    for (uint16_t i = asoc; i + 1 < p->numAsoc; i++) p->PunAsoc[i] = p->PunAsoc[i + 1];
    p->numAsoc--;
    renumera_asocs(p);
}
void cota_suma_niveles_asoc(cota_puntos_t *p, uint16_t asoc, uint16_t n)
{
    mueve_niveles(p, p->PunAsoc[asoc].ultimoNivel + 1, n);
    p->PunAsoc[asoc].ultimoNivel += n;
    renumera_asocs(p);
}
void cota_resta_niveles_asoc(cota_puntos_t *p, uint16_t asoc, uint16_t n)
{
    mueve_niveles(p, p->PunAsoc[asoc].ultimoNivel + 1 - n, -(int)n);
    p->PunAsoc[asoc].ultimoNivel -= n;
    renumera_asocs(p);
}

// --- base plates ---
configPlacas_t *configpl_crea(void) { return nuevo<configPlacas_t>(); }
void configpl_libera(configPlacas_t *c) { libera(c); }
datancl_t *prueba_placa(void) { return nuevo<datancl_t>(); }
datancl_t *datancl_defecto(const descpiez_t *) { return nuevo<datancl_t>(); }
void datancl_libera(datancl_t *d) { libera(d); }

// --- pieces ---
static descpiez_t *pieza(int tipo, double L, double R, double B, double T)
{
    descpiez_t *p = nuevo<descpiez_t>();
    p->tipo = tipo;
    p->L = L;
    p->R = R;
    p->B = B;
    p->T = T;
    return p;
}
descpiez_t *descpiez_crea_rectangulo(double b, double h) { return pieza(DESCPIEZ_RECTANGULO, b / 2, b / 2, h / 2, h / 2); }
descpiez_t *descpiez_crea_circulo(double d) { return pieza(DESCPIEZ_CIRCULO, d / 2, d / 2, d / 2, d / 2); }
descpiez_t *prueba_pieza_metalica(double L, double R, double B, double T) { return pieza(DESCPIEZ_METALICA, L, R, B, T); }
int descpiez_tipo(const descpiez_t *p) { return p->tipo; }
descpiez_t *descpiez_copia(const descpiez_t *p, array_t *) { return pieza(p->tipo, p->L, p->R, p->B, p->T); }
void descpiez_libera(descpiez_t *p, array_t *, int) { libera(p); }
void descpiez_extension(const descpiez_t *p, array_t *, double *L, double *R, double *B, double *T)
{
    *L = p->L;
    *R = p->R;
    *B = p->B;
    *T = p->T;
}

// "H" + the hypothesis number.
char *obcmb_nombre_hipotesis(const datosCalc_t *, uint16_t n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "H%u", (unsigned)n);
    return cad_duplica(buf);
}

// --- pieces and plates under code changes ---
void descpiez_cambia_norma_hormigon(descpiez_t *p, BOOL *avisado)
{
    if (p != NULL && p->tipo == DESCPIEZ_METALICA && !*avisado) *avisado = CIERTO;
}
void descpiez_cambia_acero_lam(descpiez_t *p, BOOL *avisado)
{
    if (p != NULL && p->tipo == DESCPIEZ_METALICA && !*avisado) *avisado = CIERTO;
}
datancl_t *datancl_copia(const datancl_t *d)
{
    datancl_t *c = nuevo<datancl_t>();
    c->valor = d->valor;
    return c;
}
void datancl_cambia_acero_lam(datancl_t *d, BOOL *avisado)
{
    d->valor++;
    *avisado = CIERTO;
}
// The plate reaches prueba_margen_placa beyond the piece on every side.
double prueba_margen_placa = 0.1;
void datancl_extension_arranque(const descpiez_t *p, const void *, array_t *, int, const datancl_t *, const void *, double *L,
                                double *R, double *B, double *T)
{
    *L = p->L + prueba_margen_placa;
    *R = p->R + prueba_margen_placa;
    *B = p->B + prueba_margen_placa;
    *T = p->T + prueba_margen_placa;
}

// --- reinforcement tables ---
static bool s_sin_tablas = false;
static int s_avisos_tablas = 0;
void prueba_tablas_sin_fichero(bool sin) { s_sin_tablas = sin; }
int prueba_avisos_tablas(void) { return s_avisos_tablas; }
static tabla_armado_t *tabla(int clase, char tipo, uint16_t serie, uint16_t serie_2, int opciones)
{
    if (s_sin_tablas) {
        s_avisos_tablas++;   // "No hay tablas de armado definidas para ..."
        return NULL;
    }
    tabla_armado_t *t = nuevo<tabla_armado_t>();
    t->clase = clase;
    t->tipo = tipo;
    t->serie = serie;
    t->serie_2 = serie_2;
    t->opciones = opciones;
    return t;
}
static int op(BOOL a, BOOL b = FALSO, BOOL c = FALSO) { return (a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0); }
tabla_armado_t *tabpil_crea(int32_t, uint16_t sb, const serie_diametros_t *, uint16_t se, const serie_diametros_t *)
{
    return tabla(TABLA_PILARES, 0, sb, se, 0);
}
tabla_armado_t *tabpant_crea(int32_t, uint16_t s, const serie_diametros_t *, char tipo, int)
{
    return tabla(TABLA_PANTALLA, tipo, s, 0, 0);
}
tabla_armado_t *tablosas_crea_losas(int32_t, uint16_t s, const serie_diametros_t *, char tipo, BOOL cim)
{
    return tabla(TABLA_LOSAS, tipo, s, 0, op(cim));
}
tabla_armado_t *tablosas_crea_reticulares(int32_t, uint16_t s, const serie_diametros_t *, char tipo)
{
    return tabla(TABLA_RETI, tipo, s, 0, 0);
}
tabla_armado_t *tablosas_crea_abacos(int32_t, uint16_t s, const serie_diametros_t *, char tipo)
{
    return tabla(TABLA_ABACOS, tipo, s, 0, 0);
}
tabla_armado_t *tablosas_crea_unidireccionales(int32_t, uint16_t s, const serie_diametros_t *, char tipo)
{
    return tabla(TABLA_UNIDIR, tipo, s, 0, 0);
}
tabla_armado_t *tabpunz_crea(int32_t, uint16_t s, const serie_diametros_t *, BOOL cim) { return tabla(TABLA_PUNZ, 0, s, 0, op(cim)); }
tabla_armado_t *tablamon_crea(int32_t, uint16_t sm, const serie_diametros_t *, uint16_t se, const serie_diametros_t *,
                              BOOL porta, BOOL cim, int)
{
    return tabla(TABLA_MONTAJE, 0, sm, se, op(cim, porta));
}
tabla_armado_t *tabvigas_crea_inf(int32_t, uint16_t s, const serie_diametros_t *, BOOL cim)
{
    return tabla(TABLA_VIGAS_INF, 'I', s, 0, op(cim));
}
tabla_armado_t *tabvigas_crea_sup(int32_t, uint16_t s, const serie_diametros_t *, BOOL mont, BOOL recta, BOOL cim)
{
    return tabla(TABLA_VIGAS_SUP, 'S', s, 0, op(cim, mont, recta));
}
tabla_armado_t *tabvigas_crea_estribos(int32_t, uint16_t s, const serie_diametros_t *, BOOL cim)
{
    return tabla(TABLA_VIGAS_ESTR, 0, s, 0, op(cim));
}
tabla_armado_t *tabvigas_crea_piel(int32_t, uint16_t s, const serie_diametros_t *, BOOL cim)
{
    return tabla(TABLA_VIGAS_PIEL, 0, s, 0, op(cim));
}
void tabpil_libera(tabla_armado_t *t) { libera(t); }
void tabpant_libera(tabla_armado_t *t) { libera(t); }
void tablosas_libera(tabla_armado_t *t) { libera(t); }
void tabpunz_libera(tabla_armado_t *t) { libera(t); }
void tablamon_libera(tabla_armado_t *t) { libera(t); }
void tabvigas_libera(tabla_armado_t *t) { libera(t); }

// --- walls subsystem ---
opcMurFab_t *opmurfab_lee(int32_t norma)
{
    opcMurFab_t *o = nuevo<opcMurFab_t>();
    o->norma = norma;
    return o;
}
void opmurfab_libera(opcMurFab_t *o) { libera(o); }

void cgeo_reenlaza(geo_t *geo) { geo->SegBase.puntos = &geo->PunBase; }
void cotpant_libera(geo_t *geo, void *, void *)
{
    if (geo->pdatos != NULL && geo->ganchos != NULL && geo->ganchos->libera != NULL) geo->ganchos->libera(geo->pdatos);
    for (uint16_t s = 0; s < geo->SegBase.numero; s++) {
        void *d = geo->SegBase.lista[s].datos;
        if (d != NULL && geo->SegBase.ganchos != NULL && geo->SegBase.ganchos->libera != NULL) geo->SegBase.ganchos->libera(d);
    }
    if (geo->SegBase.lista != NULL) mem_free(geo->SegBase.lista);
    if (geo->PunBase.lista != NULL) mem_free(geo->PunBase.lista);
    int32_t tipo = geo->tipo;
    memset(geo, 0, sizeof *geo);
    geo->tipo = tipo;
    cgeo_reenlaza(geo);
}
void cotpant_mueve(geo_t *d, geo_t *o, void *, void *, obra_t *)
{
    *d = *o;
    cgeo_reenlaza(d);
    int32_t tipo = o->tipo;
    memset(o, 0, sizeof *o);
    o->tipo = tipo;
    cgeo_reenlaza(o);
}

void prueba_geo_pantalla(geo_t *geo, const double (*xy)[2], uint16_t puntos, const uint16_t (*tramos)[2],
                         uint16_t numTramos, uint16_t izq, uint16_t der, void *pantalla)
{
    memset(geo, 0, sizeof *geo);
    geo->tipo = 0;
    geo->ganchos = &cpant_ganchos_pantalla;
    geo->pdatos = pantalla;
    geo->PunBase.numero = puntos;
    geo->PunBase.lista = (cota_punto_base_t *)mem_calloc(puntos, sizeof(cota_punto_base_t));
    for (uint16_t i = 0; i < puntos; i++) {
        geo->PunBase.lista[i].x = xy[i][0];
        geo->PunBase.lista[i].y = xy[i][1];
    }
    geo->SegBase.ganchos = &cpant_ganchos_anchos;
    geo->SegBase.numero = numTramos;
    geo->SegBase.lista = numTramos > 0 ? (cota_segmento_t *)mem_calloc(numTramos, sizeof(cota_segmento_t)) : NULL;
    uint16_t n = pantalla != NULL ? ((pantalla_t *)pantalla)->numPlantas : 0;
    for (uint16_t s = 0; s < numTramos; s++) {
        geo->SegBase.lista[s].origen.ind = COTA_REF_BASE + tramos[s][0];
        geo->SegBase.lista[s].extremo.ind = COTA_REF_BASE + tramos[s][1];
        geo->SegBase.lista[s].datos = cpant_crea_anchos(n, izq, der);
    }
    cgeo_reenlaza(geo);
}

// --- column-entry mode ---
const char *pilar_ref_defecto(void) { return "P1"; }
void obra_descalcula(obra_t *obra)
{
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->calculada) obra_libera_calculo(obra);
}

// --- points: memberships and segments kept beside the set ---
struct interno_puntos_t {
    std::vector<std::vector<char>> asoc;       // per base point, per association
    cota_segmentos_t base{};
    std::vector<cota_segmentos_t> segs;        // per association
};
static interno_puntos_t *interno(cota_puntos_t *p)
{
    if (p->interno == NULL) p->interno = new interno_puntos_t();
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    i->segs.resize(p->numAsoc);
    for (auto &v : i->asoc) v.resize(p->numAsoc, 0);
    i->asoc.resize(p->PunBase.numero, std::vector<char>(p->numAsoc, 0));
    return i;
}
static void libera_segmentos(cota_segmentos_t *s)
{
    if (s->lista != NULL) mem_free(s->lista);
    s->lista = NULL;
    s->numero = 0;
}
void prueba_libera_interno_puntos(cota_puntos_t *p)
{
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    if (i == NULL) return;
    libera_segmentos(&i->base);
    for (auto &s : i->segs) libera_segmentos(&s);
    delete i;
    p->interno = NULL;
}
uint16_t prueba_anyade_punto(cota_puntos_t *p, double x, double y, int32_t tipo, char direccion)
{
    interno(p);
    uint16_t n = p->PunBase.numero;
    p->PunBase.lista = (cota_punto_base_t *)mem_realloc(p->PunBase.lista, (n + 1) * sizeof(cota_punto_base_t));
    p->PunBase.lista[n].tipo = tipo;
    p->PunBase.lista[n].direccion = direccion;
    p->PunBase.lista[n].x = x;
    p->PunBase.lista[n].y = y;
    p->PunBase.numero++;
    interno(p);
    return n;
}
uint16_t prueba_anyade_segmento(cota_puntos_t *p, uint16_t asoc, uint32_t origen, uint32_t extremo)
{
    cota_segmentos_t *s = cota_segmentos(asoc == USHRT_MAX ? CIERTO : FALSO, asoc, p);
    s->lista = (cota_segmento_t *)mem_realloc(s->lista, (s->numero + 1) * sizeof(cota_segmento_t));
    s->lista[s->numero].origen.ind = origen;
    s->lista[s->numero].extremo.ind = extremo;
    s->lista[s->numero].datos = NULL;
    return s->numero++;
}
bool prueba_punto_asociado(cota_puntos_t *p, uint16_t punto, uint16_t asoc)
{
    interno_puntos_t *i = interno(p);
    return punto < i->asoc.size() && asoc < i->asoc[punto].size() && i->asoc[punto][asoc] != 0;
}
void cota_asocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    for (uint16_t k = a; k <= b && punto < i->asoc.size() && k < p->numAsoc; k++) i->asoc[punto][k] = 1;
}
void cota_desasocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    for (uint16_t k = a; k <= b && punto < i->asoc.size() && k < p->numAsoc; k++) i->asoc[punto][k] = 0;
}
void cota_cambia_grupos_punto(uint16_t punto, uint16_t gi, uint16_t gf, uint16_t ni, uint16_t nf, cota_puntos_t *p)
{
    cota_desasocia_punto(punto, gi, gf, p);
    cota_asocia_punto(punto, ni, nf, p);
}
void cota_xy_punto(uint16_t ind, const cota_lista_puntos_t *l, double *x, double *y)
{
    *x = ind < l->numero ? l->lista[ind].x : 0.0;
    *y = ind < l->numero ? l->lista[ind].y : 0.0;
}
void cota_xy_punto_asoc(uint32_t r, const cota_lista_puntos_t *l, double *x, double *y)
{
    cota_xy_punto((uint16_t)(r >= COTA_REF_BASE ? r - COTA_REF_BASE : r), l, x, y);
}
cota_segmentos_t *cota_segmentos(BOOL de_base, uint16_t asoc, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    if (de_base) return &i->base;
    return asoc < i->segs.size() ? &i->segs[asoc] : NULL;
}
void cota_borra_segmento(uint16_t seg, BOOL, uint16_t, cota_segmentos_t *s)
{
    memmove(&s->lista[seg], &s->lista[seg + 1], (s->numero - seg - 1) * sizeof(cota_segmento_t));
    if (--s->numero == 0) libera_segmentos(s);
}
static bool usa(const cota_segmentos_t &s, uint32_t r)
{
    for (uint16_t k = 0; k < s.numero; k++)
        if (s.lista[k].origen.ind == r || s.lista[k].extremo.ind == r) return true;
    return false;
}
static void baja_refs(cota_segmentos_t &s, uint32_t r)
{
    for (uint16_t k = 0; k < s.numero; k++) {
        if (s.lista[k].origen.ind > r) s.lista[k].origen.ind--;
        if (s.lista[k].extremo.ind > r) s.lista[k].extremo.ind--;
    }
}
static int s_puntos_asoc_borrados = 0;
int prueba_puntos_asoc_borrados(void) { return s_puntos_asoc_borrados; }
BOOL cota_borra_punto_libre(uint32_t r, uint16_t asoc, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    if (r < COTA_REF_BASE) {
        if (asoc < i->segs.size() && usa(i->segs[asoc], r)) return FALSO;
        s_puntos_asoc_borrados++;
        return CIERTO;
    }
    if (usa(i->base, r)) return FALSO;
    for (auto &s : i->segs)
        if (usa(s, r)) return FALSO;
    uint16_t ind = (uint16_t)(r - COTA_REF_BASE);
    if (ind >= p->PunBase.numero) return FALSO;
    memmove(&p->PunBase.lista[ind], &p->PunBase.lista[ind + 1], (p->PunBase.numero - ind - 1) * sizeof(cota_punto_base_t));
    p->PunBase.numero--;
    i->asoc.erase(i->asoc.begin() + ind);
    baja_refs(i->base, r);
    for (auto &s : i->segs) baja_refs(s, r);
    return CIERTO;
}

// --- seismic action and hypotheses ---
BOOL sismocal_hay_sismo_automatico(const datsismo_t *s) { return s->automatico ? CIERTO : FALSO; }
static int s_grupos[9] = {0};
static bool s_libreria_abierta = false;
std::vector<prueba_hipotesis_t> prueba_hipotesis;
void prueba_grupos_cmb(int tipo, int n) { s_grupos[tipo] = n; }
bool prueba_libreria_cmb_abierta(void) { return s_libreria_abierta; }
int grupocmb_num_grupos(int tipo)
{
    if (!(tipo == CMB_HORMIGON || tipo == CMB_DESPLAZAM || tipo == CMB_ACERO_CON || tipo == CMB_ACERO_LAM ||
          tipo == CMB_CIMENTACT))
        return 0;
    return s_grupos[tipo];
}
static const int s_tipo_uso[5] = {CMB_ACERO_CON, CMB_HORMIGON, CMB_CIMENTACT, CMB_ACERO_LAM, CMB_DESPLAZAM};
void obcmb_selecciona_grupo(int tipo, uint16_t *sel) { *sel = grupocmb_num_grupos(tipo) == 1 ? 1 : 0; }
BOOL obcmb_reselecciona_grupos(datosCalc_t *d, BOOL u1, BOOL u2, BOOL u3, BOOL u4, BOOL u5)
{
    const BOOL u[5] = {u1, u2, u3, u4, u5};
    BOOL cambio = FALSO;
    for (int k = 0; k < 5; k++) {
        if (!u[k]) continue;
        int n = grupocmb_num_grupos(s_tipo_uso[k]);
        uint16_t antes = d->grupos[k];
        if (n == 1) d->grupos[k] = 1;
        if (d->grupos[k] > n) d->grupos[k] = 0;
        if (d->grupos[k] != antes) cambio = CIERTO;
    }
    return cambio;
}
void obcmb_abre_libreria(datosCalc_t *d, int32_t, int32_t, int32_t, BOOL u1, BOOL u2, BOOL u3, BOOL u4, BOOL u5)
{
    s_libreria_abierta = true;
    obcmb_reselecciona_grupos(d, u1, u2, u3, u4, u5);
}
void obcmb_cierra_libreria(void) { s_libreria_abierta = false; }
static void inserta_hip(datosCalc_t *d, int nat, double coef)
{
    unsigned pos = 0;
    for (int k = 0; k <= nat; k++) pos += d->numTipos[k];
    uint16_t n = d->numHipotesisRealEstaticas;
    d->coefH = (double *)mem_realloc(d->coefH, (n + 1) * sizeof(double));
    d->indiceH = (uint16_t *)mem_realloc(d->indiceH, (n + 1) * sizeof(uint16_t));
    memmove(&d->coefH[pos + 1], &d->coefH[pos], (n - pos) * sizeof(double));
    d->coefH[pos] = coef;
    d->numTipos[nat]++;
    d->numHipotesisRealEstaticas++;
    d->numHipotesisFrontEstaticas++;
    for (uint16_t i = 0; i <= n; i++) d->indiceH[i] = i;
}
void obcmb_anyade_hipotesis(datosCalc_t *d, int nat, double c1, double c2, BOOL estab, double factor)
{
    prueba_hipotesis.push_back({nat, c1, c2, estab != 0, factor});
    if (nat < 0 || nat > 4 || c1 == 0.0) return;
    if (nat == 2 || nat == 3) {
        if (estab && !(factor > 0)) return;
    } else if (estab || factor != 0.0) {
        return;
    }
    inserta_hip(d, nat, c1);
    if (c2 != 0.0) inserta_hip(d, nat, c2);
}
void obcmb_anyade_hipotesis_sismo(const datsismo_t *s, datosCalc_t *d)
{
    for (int i = 0; i < s->hipotesis; i++) inserta_hip(d, 3, 1.0);
}
struct foto_hipotesis_t {
    uint16_t numTipos[5];
    std::vector<double> coef;
    BOOL dinamica;
};
foto_hipotesis_t *obcmb_foto_hipotesis(datosCalc_t *d)
{
    foto_hipotesis_t *f = new foto_hipotesis_t();
    memcpy(f->numTipos, d->numTipos, sizeof f->numTipos);
    f->coef.assign(d->coefH, d->coefH + d->numHipotesisRealEstaticas);
    f->dinamica = d->accion_dinamica;
    memset(d->numTipos, 0, sizeof d->numTipos);
    d->numHipotesisRealEstaticas = d->numHipotesisFrontEstaticas = 0;
    if (d->coefH != NULL) mem_free(d->coefH);
    if (d->indiceH != NULL) mem_free(d->indiceH);
    d->coefH = NULL;
    d->indiceH = NULL;
    return f;
}
BOOL obcmb_compara_hipotesis(datosCalc_t *d, foto_hipotesis_t *f)
{
    bool igual = memcmp(f->numTipos, d->numTipos, sizeof f->numTipos) == 0 && f->dinamica == d->accion_dinamica &&
                 f->coef == std::vector<double>(d->coefH, d->coefH + d->numHipotesisRealEstaticas);
    if (!igual) memset(d->grupos, 0, sizeof d->grupos);
    delete f;
    return igual ? CIERTO : FALSO;
}

// A new association is marked on a point marked on both its neighbours (it
// falls inside an element's range), and gets no segments.
static void asocia_insertada(cota_puntos_t *p, uint16_t nueva)
{
    if (p->interno == NULL) return;
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    for (auto &v : i->asoc) {
        bool abajo = nueva >= 1 && nueva - 1 < (int)v.size() && v[nueva - 1];
        bool arriba = nueva < v.size() && v[nueva];
        v.insert(v.begin() + std::min<size_t>(nueva, v.size()), abajo && arriba ? 1 : 0);
    }
    i->segs.insert(i->segs.begin() + std::min<size_t>(nueva, i->segs.size()), cota_segmentos_t{});
    interno(p);
}
static void asocia_borrada(cota_puntos_t *p, uint16_t asoc)
{
    if (p->interno == NULL) return;
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    for (auto &v : i->asoc)
        if (asoc < v.size()) v.erase(v.begin() + asoc);
    if (asoc < i->segs.size()) {
        libera_segmentos(&i->segs[asoc]);
        i->segs.erase(i->segs.begin() + asoc);
    }
}
