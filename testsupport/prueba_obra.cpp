// prueba_obra.cpp - fakes of the subsystems the job record holds.
#include "prueba_obra.h"

#include <cstring>

#include <cstdio>
#include <map>
#include <vector>

#include "cpant.h"
#include "velkspy.h"
#include "velkstr.h"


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
    *c = *d;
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

// --- slab reinforcement options ---
static std::map<int32_t, tablaArm_t> s_opciones_losas;
static int s_grabaciones_losas = 0;
static tablaArm_t &opciones_losas(int32_t norma)
{
    auto i = s_opciones_losas.find(norma);
    if (i == s_opciones_losas.end()) {
        tablaArm_t t{};
        t.longitud_maxima = 12.0;
        t.redondeo_longitud = 0.05;
        i = s_opciones_losas.emplace(norma, t).first;
    }
    return i->second;
}
void prueba_opciones_losas(int32_t norma, double longitud_maxima) { opciones_losas(norma).longitud_maxima = longitud_maxima; }
tablaArm_t prueba_opciones_losas_guardadas(int32_t norma) { return opciones_losas(norma); }
int prueba_grabaciones_opciones_losas(void) { return s_grabaciones_losas; }
void tabarmlo_inicializa(tablaArm_t *t, int32_t norma) { *t = opciones_losas(norma); }
void tabarmlo_graba_opciones(const tablaArm_t *t, int32_t norma)
{
    tablaArm_t &g = opciones_losas(norma);
    g = *t;
    g.losasSup = g.losasSupCim = g.retiSup = g.losasInf = g.losasInfCim = g.retiInf = g.punz = g.punzCim = NULL;
    s_grabaciones_losas++;
}
void tabarmlo_libera_tablas(tablaArm_t *t)
{
    tabla_armado_t **losas[] = {&t->losasSup, &t->losasSupCim, &t->retiSup, &t->losasInf, &t->losasInfCim, &t->retiInf};
    for (tabla_armado_t **s : losas) {
        if (*s != NULL) tablosas_libera(*s);
        *s = NULL;
    }
    for (tabla_armado_t **s : {&t->punz, &t->punzCim}) {
        if (*s != NULL) tabpunz_libera(*s);
        *s = NULL;
    }
}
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

// An absolute point at (x, y).
static void pon_xy(cota_punto_t *q, double x, double y)
{
    memset(q, 0, sizeof *q);
    q->tipo = COTA_COORD;
    q->coord.puntox = q->coord.puntoy = cota_punto_nulo();
    q->coord.incrx = x;
    q->coord.incry = y;
}

void prueba_geo_pantalla(geo_t *geo, const double (*xy)[2], uint16_t puntos, const uint16_t (*tramos)[2],
                         uint16_t numTramos, uint16_t izq, uint16_t der, void *pantalla)
{
    memset(geo, 0, sizeof *geo);
    geo->tipo = 0;
    geo->ganchos = &cpant_ganchos_pantalla;
    geo->pdatos = pantalla;
    geo->PunBase.numero = puntos;
    geo->PunBase.lista = (cota_punto_t *)mem_calloc(puntos, sizeof(cota_punto_t));
    for (uint16_t i = 0; i < puntos; i++) pon_xy(&geo->PunBase.lista[i], xy[i][0], xy[i][1]);
    geo->PunBase.primerNivel = geo->PunBase.ultimoNivel = USHRT_MAX;
    geo->nivelesCalculados = CIERTO;
    geo->SegBase.ganchos = &cpant_ganchos_anchos;
    geo->SegBase.numero = numTramos;
    geo->SegBase.lista = numTramos > 0 ? (cota_segmento_t *)mem_calloc(numTramos, sizeof(cota_segmento_t)) : NULL;
    uint16_t n = pantalla != NULL ? ((pantalla_t *)pantalla)->numPlantas : 0;
    for (uint16_t s = 0; s < numTramos; s++) {
        geo->SegBase.lista[s].origen = cota_ref(tramos[s][0], CIERTO);
        geo->SegBase.lista[s].extremo = cota_ref(tramos[s][1], CIERTO);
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

// --- points: memberships and segments on the real records ---
uint16_t prueba_anyade_punto(cota_puntos_t *p, double x, double y, int32_t tipo, char direccion)
{
    uint16_t n = p->PunBase.numero;
    p->PunBase.lista = (cota_punto_t *)mem_realloc(p->PunBase.lista, (n + 1) * sizeof(cota_punto_t));
    cota_punto_t *q = &p->PunBase.lista[n];
    memset(q, 0, sizeof *q);
    q->tipo = tipo;
    if (tipo == COTA_HORVER) {
        q->horver.punto = cota_punto_nulo();
        q->horver.HoV = direccion;
        q->horver.incr = direccion == 'H' ? y : x;
    } else {
        q->tipo = COTA_COORD;
        q->coord.puntox = q->coord.puntoy = cota_punto_nulo();
        q->coord.incrx = x;
        q->coord.incry = y;
    }
    q->asoc = p->numAsoc > 0 ? (BOOL *)mem_calloc(p->numAsoc, sizeof(BOOL)) : NULL;
    p->PunBase.numero++;
    return n;
}
uint16_t prueba_anyade_segmento(cota_puntos_t *p, uint16_t asoc, cota_ref_t origen, cota_ref_t extremo)
{
    const BOOL de_base = asoc == USHRT_MAX ? CIERTO : FALSO;
    cota_segmentos_t *s = cota_segmentos(de_base, asoc, p);
    s->lista = (cota_segmento_t *)mem_realloc(s->lista, (s->numero + 1) * sizeof(cota_segmento_t));
    cota_segmento_t *sg = &s->lista[s->numero];
    sg->origen = origen;
    sg->extremo = extremo;
    sg->datos = NULL;
    sg->asoc = de_base && p->numAsoc > 0 ? (BOOL *)mem_calloc(p->numAsoc, sizeof(BOOL)) : NULL;
    return s->numero++;
}
bool prueba_punto_asociado(cota_puntos_t *p, uint16_t punto, uint16_t asoc)
{
    return punto < p->PunBase.numero && asoc < p->numAsoc && p->PunBase.lista[punto].asoc != NULL &&
           p->PunBase.lista[punto].asoc[asoc] != 0;
}
static void marca(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p, BOOL valor)
{
    if (punto >= p->PunBase.numero || p->PunBase.lista[punto].asoc == NULL) return;
    for (uint16_t k = a; k <= b && k < p->numAsoc; k++) p->PunBase.lista[punto].asoc[k] = valor;
}
void cota_asocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p) { marca(punto, a, b, p, CIERTO); }
void cota_desasocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p) { marca(punto, a, b, p, FALSO); }
void cota_cambia_grupos_punto(uint16_t punto, uint16_t gi, uint16_t gf, uint16_t ni, uint16_t nf, cota_puntos_t *p)
{
    cota_desasocia_punto(punto, gi, gf, p);
    cota_asocia_punto(punto, ni, nf, p);
}
static bool usa(const cota_segmentos_t &s, cota_ref_t r)
{
    for (uint16_t k = 0; k < s.numero; k++)
        if (cota_mismo_punto(s.lista[k].origen, r) || cota_mismo_punto(s.lista[k].extremo, r)) return true;
    return false;
}
static void baja_refs(cota_segmentos_t &s, cota_ref_t r)
{
    for (uint16_t k = 0; k < s.numero; k++) {
        if (s.lista[k].origen.base == r.base && s.lista[k].origen.ind > r.ind) s.lista[k].origen.ind--;
        if (s.lista[k].extremo.base == r.base && s.lista[k].extremo.ind > r.ind) s.lista[k].extremo.ind--;
    }
}
static int s_puntos_asoc_borrados = 0;
int prueba_puntos_asoc_borrados(void) { return s_puntos_asoc_borrados; }
BOOL cota_borra_punto_libre(cota_ref_t r, uint16_t asoc, cota_puntos_t *p)
{
    if (!r.base) {
        if (asoc < p->numAsoc && usa(p->SegAsoc[asoc], r)) return FALSO;
        s_puntos_asoc_borrados++;
        return CIERTO;
    }
    if (usa(p->SegBase, r)) return FALSO;
    for (uint16_t a = 0; a < p->numAsoc; a++)
        if (usa(p->SegAsoc[a], r)) return FALSO;
    uint16_t ind = r.ind;
    if (ind >= p->PunBase.numero) return FALSO;
    if (p->PunBase.lista[ind].asoc != NULL) mem_free(p->PunBase.lista[ind].asoc);
    memmove(&p->PunBase.lista[ind], &p->PunBase.lista[ind + 1], (p->PunBase.numero - ind - 1) * sizeof(cota_punto_t));
    if (--p->PunBase.numero == 0) {
        mem_free(p->PunBase.lista);
        p->PunBase.lista = NULL;
    }
    baja_refs(p->SegBase, r);
    for (uint16_t a = 0; a < p->numAsoc; a++) baja_refs(p->SegAsoc[a], r);
    return CIERTO;
}

// --- seismic action and hypotheses ---
BOOL sismocal_hay_sismo_automatico(const datsismo_t *s) { return s->automatico ? CIERTO : FALSO; }
BOOL sismocal_hay_sismo_dinamico(const datsismo_t *s) { return s->dinamico ? CIERTO : FALSO; }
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

// --- the records of other subsystems in the main job file ---
// Each fake's stored form begins with its own u16 version where the real
// one's does (from the job file version the real one takes it), then the
// fake's fields; an older job file gives the same fields without it.
#include "arrayfich.h"
#include "empter.h"
#include "entpil.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"

uint16_t prueba_version_sismo = 0, prueba_version_datos_calc = 0;
int prueba_tablas_ajustadas = 0, prueba_cotas_superiores = 0, prueba_conversiones_perfiles = 0;

static uint16_t version_propia(const uint16_t *version_obra, uint16_t desde, uint16_t actual, FILE *f)
{
    if (version_obra == NULL || *version_obra >= desde) {
        uint16_t v = bin_lee_ushort(f);
        if (v > actual) vio_error_lectura(f);
        return v;
    }
    return *version_obra;
}

void (*prueba_durante_fichero)(void) = NULL;

datsismo_t *datsismo_lee(const uint16_t *version_obra, FILE *f)
{
    if (prueba_durante_fichero != NULL) prueba_durante_fichero();
    prueba_version_sismo = version_propia(version_obra, 46, 53, f);
    datsismo_t *s = nuevo<datsismo_t>();
    s->alturas[0] = bin_lee_double(f);
    s->alturas[1] = bin_lee_double(f);
    s->automatico = bin_lee_bool(f) != 0;
    s->hipotesis = bin_lee_ushort(f);
    return s;
}
void datsismo_graba(const datsismo_t *s, FILE *f)
{
    if (prueba_durante_fichero != NULL) prueba_durante_fichero();
    bin_graba_ushort(53, f);
    bin_graba_double(s->alturas[0], f);
    bin_graba_double(s->alturas[1], f);
    bin_graba_bool(s->automatico ? CIERTO : FALSO, f);
    bin_graba_ushort((uint16_t)s->hipotesis, f);
}
datsismo_grupo_t *datsismo_lee_grupo(const uint16_t *version_obra, FILE *f)
{
    version_propia(version_obra, 46, 53, f);
    return prueba_sismo_grupo(bin_lee_long(f));
}
void datsismo_graba_grupo(const datsismo_grupo_t *r, FILE *f)
{
    bin_graba_ushort(53, f);
    bin_graba_long(r != NULL ? r->valor : 0, f);
}
datsismo_planta_t *datsismo_lee_planta(const uint16_t *version_obra, FILE *f)
{
    version_propia(version_obra, 46, 53, f);
    return prueba_sismo_planta(bin_lee_long(f));
}
void datsismo_graba_planta(const datsismo_planta_t *r, FILE *f)
{
    bin_graba_ushort(53, f);
    bin_graba_long(r != NULL ? r->valor : 0, f);
}

// Combination data: u16 version (1), front and real counts, five natures,
// per real hypothesis its index and coefficient, five groups, the dynamic
// flag, then the global-stability list (a count and the hypotheses).
datosCalc_t *datoscalc_lee(FILE *f, const uint16_t *version_obra, const datsismo_t *)
{
    prueba_version_datos_calc = version_propia(version_obra, 56, 1, f);
    datosCalc_t *d = nuevo<datosCalc_t>();
    d->numHipotesisFrontEstaticas = bin_lee_ushort(f);
    d->numHipotesisRealEstaticas = bin_lee_ushort(f);
    for (uint16_t &n : d->numTipos) n = bin_lee_ushort(f);
    uint16_t n = d->numHipotesisRealEstaticas;
    rest_exige(f, 10u * n);
    d->indiceH = n > 0 ? (uint16_t *)mem_calloc(n, sizeof(uint16_t)) : NULL;
    d->coefH = n > 0 ? (double *)mem_calloc(n, sizeof(double)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        d->indiceH[i] = bin_lee_ushort(f);
        d->coefH[i] = bin_lee_double(f);
    }
    for (uint16_t &g : d->grupos) g = bin_lee_ushort(f);
    d->accion_dinamica = bin_lee_bool(f);
    // Job files up to version 2 hold no global-stability list: it starts empty.
    const bool con_estab = version_obra == NULL || *version_obra >= 3;
    uint16_t ne = con_estab ? bin_lee_ushort(f) : 0;
    rest_exige(f, 2u * ne);
    estab_global_t *e = nuevo<estab_global_t>();
    e->numHipotesisGravitatoria = ne;
    e->hipGravitatoria = ne > 0 ? (uint16_t *)mem_calloc(ne, sizeof(uint16_t)) : NULL;
    for (uint16_t i = 0; i < ne; i++) e->hipGravitatoria[i] = bin_lee_ushort(f);
    d->estab_global = e;
    return d;
}
void datoscalc_graba(const datosCalc_t *d, FILE *f)
{
    bin_graba_ushort(1, f);
    bin_graba_ushort(d->numHipotesisFrontEstaticas, f);
    bin_graba_ushort(d->numHipotesisRealEstaticas, f);
    for (uint16_t n : d->numTipos) bin_graba_ushort(n, f);
    for (uint16_t i = 0; i < d->numHipotesisRealEstaticas; i++) {
        bin_graba_ushort(d->indiceH[i], f);
        bin_graba_double(d->coefH[i], f);
    }
    for (uint16_t g : d->grupos) bin_graba_ushort(g, f);
    bin_graba_bool(d->accion_dinamica ? CIERTO : FALSO, f);
    const estab_global_t *e = d->estab_global;
    uint16_t ne = e != NULL ? e->numHipotesisGravitatoria : 0;
    bin_graba_ushort(ne, f);
    for (uint16_t i = 0; i < ne; i++) bin_graba_ushort(e->hipGravitatoria[i], f);
}

// Additional load cases: byte numCCE (0 to 8), its natures, its hypotheses.
asigCCE_t *cce_lee_asignacion(FILE *f)
{
    asigCCE_t *a = nuevo<asigCCE_t>();
    a->numCCE = (signed char)bin_lee_byte(f);
    if (a->numCCE < 0 || a->numCCE > MAX_CCE) vio_error_lectura(f);
    for (int i = 0; i < a->numCCE; i++) a->naturaleza[i] = (signed char)bin_lee_byte(f);
    for (int i = 0; i < a->numCCE; i++) a->hipotesis[i] = bin_lee_ushort(f);
    return a;
}
void cce_graba_asignacion(const asigCCE_t *a, FILE *f)
{
    bin_graba_byte((BYTE)a->numCCE, f);
    for (int i = 0; i < a->numCCE; i++) bin_graba_byte((BYTE)a->naturaleza[i], f);
    for (int i = 0; i < a->numCCE; i++) bin_graba_ushort(a->hipotesis[i], f);
}

// Reinforcement tables: bool present, then u16 kind, char bar type, u16
// flags; the series come from the job.
static void graba_tabla(FILE *f, const tabla_armado_t *t)
{
    bin_graba_bool(t != NULL ? CIERTO : FALSO, f);
    if (t == NULL) return;
    bin_graba_ushort((uint16_t)t->clase, f);
    bin_graba_char(t->tipo, f);
    bin_graba_ushort((uint16_t)t->opciones, f);
}
static tabla_armado_t *lee_tabla(FILE *f)
{
    if (!bin_lee_bool(f)) return NULL;
    tabla_armado_t *t = nuevo<tabla_armado_t>();
    t->clase = bin_lee_ushort(f);
    t->tipo = bin_lee_char(f);
    t->opciones = bin_lee_ushort(f);
    return t;
}
#define TABLA_FICHERO(nombre, parametros, ...)                                                   \
    tabla_armado_t *tabla_lee_##nombre(FILE *f, __VA_ARGS__) { return lee_tabla(f); }            \
    void tabla_graba_##nombre(FILE *f, const tabla_armado_t *t, __VA_ARGS__) { graba_tabla(f, t); }
TABLA_FICHERO(pilares, 0, const serie_diametros_t *, const serie_diametros_t *)
TABLA_FICHERO(pantalla, 0, const serie_diametros_t *, char, int)
TABLA_FICHERO(losas, 0, const serie_diametros_t *, char, int)
TABLA_FICHERO(reti, 0, const serie_diametros_t *, char, int)
TABLA_FICHERO(abacos, 0, const serie_diametros_t *, char)
TABLA_FICHERO(diametros, 0, const serie_diametros_t *)
TABLA_FICHERO(montaje, 0, const serie_diametros_t *, const serie_diametros_t *, BOOL, BOOL)
TABLA_FICHERO(vigas, 0, const serie_diametros_t *, char, int, int, BOOL)
TABLA_FICHERO(estribos_vigas, 0, const serie_diametros_t *, BOOL)
void tabla_ajusta_pilares(tabla_armado_t *, const serie_diametros_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_pantalla(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_losas(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_reti(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_unisup(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_abacos(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_diametros(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_montaje(tabla_armado_t *, const serie_diametros_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_vigas(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_ajusta_estribos_vigas(tabla_armado_t *, const serie_diametros_t *) { prueba_tablas_ajustadas++; }
void tabla_pon_series(tabla_armado_t *t, uint16_t serie, uint16_t serie_2)
{
    t->serie = serie;
    t->serie_2 = serie_2 == USHRT_MAX ? 0 : serie_2;
}

// Profile series: as the job file holds them, a presence byte, then a u32
// count and a name each (the series are their names).
array_t *serperf_lee_series(FILE *f)
{
    if (!bin_lee_bool(f)) return NULL;
    uint32_t n = bin_lee_ulong(f);
    rest_exige(f, 2u * (uint64_t)n);
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(a, bin_lee_cadena(f));
    return a;
}
void serperf_graba_series(const array_t *series, FILE *f)
{
    bin_graba_bool(series != NULL ? CIERTO : FALSO, f);
    if (series == NULL) return;
    uint32_t n = arr_GetNumElementos(series);
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) bin_graba_cadena((const char *)arr_GetPuntero(series, i), f);
}
void serperf_libera(void *serie) { cad_libera((char *)serie); }
// Old profile tables: u16 count of tables (none: NULL).
struct tablas_perfiles_antiguas_t {
    uint16_t n;
};
tablas_perfiles_antiguas_t *antperf_lee_tablas(FILE *f, int, array_t **)
{
    uint16_t n = bin_lee_ushort(f);
    if (n == 0) return NULL;
    tablas_perfiles_antiguas_t *t = nuevo<tablas_perfiles_antiguas_t>();
    t->n = n;
    return t;
}
void antperf_convierte_perfiles_antiguos(tablas_perfiles_antiguas_t *t, array_t **, void (*mostrar)(const char *))
{
    prueba_conversiones_perfiles++;
    if (mostrar != NULL) mostrar("PERFILES.TXT");
    libera(t);
}

// Base-plate configuration and masonry-wall options: one 32-bit value.
configPlacas_t *configpl_lee(FILE *f)
{
    configPlacas_t *c = nuevo<configPlacas_t>();
    c->valor = bin_lee_long(f);
    return c;
}
void configpl_graba(const configPlacas_t *c, FILE *f) { bin_graba_long(c != NULL ? c->valor : 0, f); }
opcMurFab_t *opmurfab_lee_bin(FILE *f, int32_t)
{
    opcMurFab_t *o = nuevo<opcMurFab_t>();
    o->norma = bin_lee_long(f);
    return o;
}
void opmurfab_graba_bin(const opcMurFab_t *o, FILE *f) { bin_graba_long(o != NULL ? o->norma : 0, f); }

// Earth pressures: u16 version (1), u32 count, one 32-bit value a law.
array_t *empujes_lee(FILE *f, uint16_t)
{
    if (bin_lee_ushort(f) > 1) vio_error_lectura(f);
    uint32_t n = bin_lee_ulong(f);
    rest_exige(f, 4ull * n);
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) {
        int32_t *v = nuevo<int32_t>();
        *v = bin_lee_long(f);
        arr_AnyadirPuntero(a, v);
    }
    return a;
}
void empujes_graba(const array_t *lista, FILE *f)
{
    bin_graba_ushort(1, f);
    uint32_t n = lista != NULL ? arr_GetNumElementos(lista) : 0;
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) bin_graba_long(*(const int32_t *)arr_GetPuntero(lista, i), f);
}
static void libera_empuje(void *e) { libera((int32_t *)e); }
void empujes_libera(array_t *lista)
{
    if (lista != NULL) arr_DestruirPunteros(lista, libera_empuje);
}

// Geometry: kind, data through its hooks, associations, points, segments
// (ends and data through the segment hooks), levels.
void cota_graba_geometria(const geo_t *g, FILE *f)
{
    bin_graba_long(g->tipo, f);
    bin_graba_bool(g->pdatos != NULL ? CIERTO : FALSO, f);
    if (g->pdatos != NULL) g->ganchos->graba(g->pdatos, f);
    bin_graba_ushort(g->numAsoc, f);
    bin_graba_ushort(g->PunBase.numero, f);
    for (uint16_t i = 0; i < g->PunBase.numero; i++) {
        bin_graba_long(g->PunBase.lista[i].tipo, f);
        const cota_punto_t *q = &g->PunBase.lista[i];
        double x = 0.0, y = 0.0;
        if (q->tipo != COTA_HORVER) cota_xy_punto(i, &g->PunBase, &x, &y);
        bin_graba_char(q->tipo == COTA_HORVER ? q->horver.HoV : '\0', f);
        bin_graba_double(x, f);
        bin_graba_double(y, f);
    }
    bin_graba_ushort(g->SegBase.numero, f);
    for (uint16_t s = 0; s < g->SegBase.numero; s++) {
        const cota_segmento_t *sg = &g->SegBase.lista[s];
        bin_graba_ulong((sg->origen.base ? 65536u : 0u) + sg->origen.ind, f);
        bin_graba_ulong((sg->extremo.base ? 65536u : 0u) + sg->extremo.ind, f);
        bin_graba_bool(sg->datos != NULL ? CIERTO : FALSO, f);
        if (sg->datos != NULL) g->SegBase.ganchos->graba(sg->datos, f);
    }
    bin_graba_ushort(g->numNiveles, f);
    bin_graba_bool(g->nivelesCalculados ? CIERTO : FALSO, f);
}
void cota_lee_geometria(geo_t *g, const void *ganchos_datos, const void *ganchos_segmentos, obra_t *obra, FILE *f,
                        uint16_t)
{
    g->ganchos = (const cota_ganchos_t *)ganchos_datos;
    g->SegBase.ganchos = (const cota_ganchos_t *)ganchos_segmentos;
    g->tipo = bin_lee_long(f);
    if (bin_lee_bool(f)) {
        if (g->ganchos->crea != NULL) g->ganchos->crea(&g->pdatos, obra);   // the holder the data are read into
        g->ganchos->lee(&g->pdatos, f);
    }
    g->numAsoc = bin_lee_ushort(f);
    uint16_t n = bin_lee_ushort(f);
    rest_exige(f, 21u * n);
    g->PunBase.numero = n;
    g->PunBase.lista = n > 0 ? (cota_punto_t *)mem_calloc(n, sizeof(cota_punto_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        int32_t tipo = bin_lee_long(f);
        char hov = bin_lee_char(f);
        double x = bin_lee_double(f), y = bin_lee_double(f);
        pon_xy(&g->PunBase.lista[i], x, y);
        if (tipo == COTA_HORVER) {
            g->PunBase.lista[i].tipo = COTA_HORVER;
            g->PunBase.lista[i].horver.punto = cota_punto_nulo();
            g->PunBase.lista[i].horver.HoV = hov;
        }
    }
    uint16_t ns = bin_lee_ushort(f);
    rest_exige(f, 9u * ns);
    g->SegBase.numero = ns;
    g->SegBase.lista = ns > 0 ? (cota_segmento_t *)mem_calloc(ns, sizeof(cota_segmento_t)) : NULL;
    for (uint16_t s = 0; s < ns; s++) {
        cota_segmento_t *sg = &g->SegBase.lista[s];
        uint32_t o = bin_lee_ulong(f), e = bin_lee_ulong(f);
        sg->origen = cota_ref((uint16_t)o, o >= 65536u ? CIERTO : FALSO);
        sg->extremo = cota_ref((uint16_t)e, e >= 65536u ? CIERTO : FALSO);
        if (bin_lee_bool(f)) g->SegBase.ganchos->lee(&sg->datos, f);
    }
    g->numNiveles = bin_lee_ushort(f);
    g->nivelesCalculados = bin_lee_bool(f);
    cgeo_reenlaza(g);
}

// The column-entry drawing's top level: only counted.
void obra_recuerda_cota_superior(obra_t *) { prueba_cotas_superiores++; }
void obra_actualiza_cota_superior(obra_t *) {}
