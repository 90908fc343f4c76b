// tabmedgr.cpp - the quantities tables of the job's groups (see tabmedgr.h).
#define MODULO_FUENTE "tabmedgr (TRABEX)"
#include "tabmedgr.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dlgscrol.h"
#include "dlginfo.h"
#include "lsttrab.h"
#include "medivig.h"
#include "obranom.h"
#include "obrapath.h"
#include "velkmsg.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define CATALOGO "/usr/VELK/BRALDEN/UNIDIR"
#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"

enum {
    T_TITULO, T_SUPERFICIE, T_ELEMENTO, T_AREA, T_VOLUMEN, T_ACERO, T_FORJADOS, T_LOSAS, T_UNI, T_RETI, T_VIGAS,
    T_PILARES, T_PLACAS, T_PERNOS, T_TOTAL, T_RATIO, T_TOTAL_OBRA, T_NINGUNA, T_BLOQUES
};

static std::string texto(int k) { return msg_texto(CATALOGO, (uint16_t)(TABMEDGR_TEXTOS + k)); }

// Rounded for display: areas and volumes to 0.01, steel to units; a value
// at or below its threshold is 0.
static double redondea(double v, int col)
{
    const double umbral = col == 1 ? 0.00005 : col == 2 ? 0.000005 : 0.005;
    if (v <= umbral) return 0;
    const double f = col == 3 ? 1 : 100;
    return std::floor(v * f + 0.5) / f;
}

typedef struct {
    std::string celda[4];
} fila_t;

typedef struct {
    std::vector<fila_t> filas;
    double total[4];
} tabla_t;

// A row: values of one floor, times m (m >= 2 writes "m x " before them).
static void fila(tabla_t *t, const std::string &etiqueta, const double *v, int m, BOOL siempre)
{
    fila_t f;
    f.celda[0] = etiqueta;
    BOOL alguno = FALSO;
    for (int c = 1; c <= 3; c++) {
        if (v == NULL) continue;
        const double r = redondea(v[c - 1], c);
        if (r <= 0) continue;
        alguno = CIERTO;
        char b[64];
        char pref[16] = "";
        if (m >= 2) snprintf(pref, sizeof pref, "%d x ", m);
        snprintf(b, sizeof b, "%s%.*f", pref, c == 3 ? 0 : 2, r);
        f.celda[c] = b;
        t->total[c] += (m >= 1 ? m : 1) * r;
    }
    if (alguno || siempre) t->filas.push_back(f);
}

static void tabla_de(tabla_t *t, const mediRepl_t *r, int n, BOOL grupoReal)
{
    const int m = n;
    const double losas[3] = {r->superficie_losas, r->volumen_losas, 0};
    const double uni[3] = {r->superficie_unidireccional, r->volumen_unidireccional, 0};
    const double reti[3] = {r->superficie_reticular, r->volumen_reticular, 0};
    int clases = 0;
    for (const double *v : {losas, uni, reti})
        if (v[0] > 0.00005 || v[1] > 0.000005) clases++;
    if (clases == 1) {
        const double s[3] = {losas[0] + uni[0] + reti[0], losas[1] + uni[1] + reti[1], r->kg_acero_losas};
        fila(t, texto(T_FORJADOS), s, m, FALSO);
    } else if (clases > 1) {
        const double acero[3] = {0, 0, r->kg_acero_losas};
        fila(t, texto(T_FORJADOS), acero, m, CIERTO);
        fila(t, texto(T_LOSAS), losas, m, FALSO);
        fila(t, texto(T_UNI), uni, m, FALSO);
        fila(t, texto(T_RETI), reti, m, FALSO);
    }
    const double vigas[3] = {r->superficie_vigas, r->volumen_vigas, r->kg_acero_vigas};
    fila(t, texto(T_VIGAS), vigas, m, FALSO);
    if (grupoReal && r->superficie_pilares != NULL) {
        double p[3] = {0, 0, 0};
        for (int k = 0; k < n; k++) {
            p[0] += r->superficie_pilares[k];
            p[1] += r->volumen_pilares[k];
            p[2] += r->kg_acero_pilares[k];
        }
        fila(t, texto(T_PILARES), p, 1, CIERTO);
    }
    double placas[3] = {0, 0, 0}, pernos[3] = {0, 0, 0};
    for (int k = 0; k < n && r->kg_acero_placas != NULL; k++) {
        placas[2] += r->kg_acero_placas[k];
        pernos[2] += r->kg_acero_pernos[k];
    }
    fila(t, texto(T_PLACAS), placas, 1, FALSO);
    fila(t, texto(T_PERNOS), pernos, 1, FALSO);
}

static void escribe_tabla(listado_t *l, const std::string &titulo, const mediRepl_t *r, int n, BOOL grupoReal)
{
    tabla_t t{};
    tabla_de(&t, r, n, grupoReal);
    char sub[120];
    if (n >= 2) snprintf(sub, sizeof sub, " - %s: %.2f m2 x %d", texto(T_SUPERFICIE).c_str(), redondea(r->superficie_total, 1), n);
    else snprintf(sub, sizeof sub, " - %s: %.2f m2", texto(T_SUPERFICIE).c_str(), redondea(r->superficie_total, 1));
    vlist_inicia_bloque(l);   // a table is never split between pages
    vlist_dos_textos(l, titulo.c_str(), sub);
    const uint16_t nf = (uint16_t)(t.filas.size() + 3);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 2, 1, 0);
    const int cab[4] = {T_ELEMENTO, T_AREA, T_VOLUMEN, T_ACERO};
    for (uint16_t c = 0; c < 4; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c, 0, texto(cab[c]).c_str());
    for (uint16_t i = 0; i < t.filas.size(); i++)
        for (uint16_t c = 0; c < 4; c++)
            vlist_celda_texto(l, c == 0 ? VELKLIST_IZQUIERDA : VELKLIST_DERECHA, (uint16_t)(i + 1), c, 0,
                              t.filas[i].celda[c].c_str());
    const double plantas = n * r->superficie_total;
    for (int k = 0; k < 2; k++) {
        const uint16_t f = (uint16_t)(nf - 2 + k);
        vlist_celda_texto(l, VELKLIST_DERECHA, f, 0, 0, texto(k == 0 ? T_TOTAL : T_RATIO).c_str());
        for (uint16_t c = 1; c <= 3; c++) {
            const double v = k == 0 ? t.total[c] : plantas > 0 ? t.total[c] / plantas : 0;
            vlist_celda_printf(l, VELKLIST_DERECHA, f, c, 0, "%.*f", k == 0 ? (c == 3 ? 0 : 2) : (c == 3 ? 2 : 3), v);
        }
    }
    for (uint16_t f : {(uint16_t)0, (uint16_t)1, (uint16_t)(nf - 2), (uint16_t)(nf - 1), nf})
        vlist_linea_horizontal_completa(l, f);
    for (uint16_t c = 0; c <= 4; c++) vlist_linea_vertical_completa(l, c);
    vlist_termina_tabla(l);
    const int32_t bl[3] = {r->bloques_reticular_perdido, r->bloques_completos_reticular_recuperable,
                           r->bloques_parciales_reticular_recuperable};
    if (bl[0] != 0 || bl[1] != 0 || bl[2] != 0) {
        char b[200];
        snprintf(b, sizeof b, texto(T_BLOQUES).c_str(), (int)bl[0], (int)bl[1], (int)bl[2]);
        vlist_escribe_linea(l, b);
    }
    vlist_termina_bloque(l);
}

// The fields of one floor summed into the total, with the column whose
// rounding each takes.
typedef struct {
    double mediRepl_t::*campo;
    int columna;
} campo_t;
static const campo_t CAMPOS[] = {
    {&mediRepl_t::superficie_total, 1},          {&mediRepl_t::superficie_vigas, 1},
    {&mediRepl_t::superficie_lateral_vigas, 1},  {&mediRepl_t::superficie_losas, 1},
    {&mediRepl_t::superficie_unidireccional, 1}, {&mediRepl_t::superficie_reticular, 1},
    {&mediRepl_t::volumen_vigas, 2},             {&mediRepl_t::volumen_losas, 2},
    {&mediRepl_t::volumen_unidireccional, 2},    {&mediRepl_t::volumen_reticular, 2},
    {&mediRepl_t::kg_acero_vigas, 3},            {&mediRepl_t::kg_acero_losas, 3},
};

// The total of the groups of the range: one floor, the per-floor arrays summed.
static mediRepl_t suma(const mediRepl_t *rec, int16_t primero, int16_t ultimo, std::vector<double> *arrays)
{
    mediRepl_t t{};
    arrays->assign(5, 0);
    for (int16_t g = primero; g <= ultimo; g++) {
        const mediRepl_t &r = rec[g];
        const int n = r.numPlantasGrupo;
        for (const campo_t &c : CAMPOS) t.*c.campo += n * redondea(r.*c.campo, c.columna);
        t.bloques_reticular_perdido += n * r.bloques_reticular_perdido;
        t.bloques_completos_reticular_recuperable += n * r.bloques_completos_reticular_recuperable;
        t.bloques_parciales_reticular_recuperable += n * r.bloques_parciales_reticular_recuperable;
        for (int k = 0; k < n; k++) {
            if (g != 0 && r.superficie_pilares != NULL) {
                (*arrays)[0] += redondea(r.superficie_pilares[k], 1);
                (*arrays)[1] += redondea(r.volumen_pilares[k], 2);
                (*arrays)[2] += redondea(r.kg_acero_pilares[k], 3);
            }
            if (r.kg_acero_placas != NULL) {
                (*arrays)[3] += redondea(r.kg_acero_placas[k], 3);
                (*arrays)[4] += redondea(r.kg_acero_pernos[k], 3);
            }
        }
    }
    t.calculado = 1;
    t.numPlantasGrupo = 1;
    return t;
}

BOOL tabmedgr_escribe(listado_t *l, const mediRepl_t *rec, obra_t *obra, int16_t modo, int16_t primero,
                      int16_t ultimo)
{
    if (modo == 2) primero = 0, ultimo = (int16_t)obra->numGrupos;
    ASERTO(primero >= 0 && primero <= ultimo && ultimo <= (int16_t)obra->numGrupos);
    if (primero < 0 || primero > ultimo || ultimo > (int16_t)obra->numGrupos) return FALSO;
    BOOL listado = FALSO;
    for (int16_t g = primero; g <= ultimo; g++) {
        const mediRepl_t &r = rec[g];
        ASERTO(r.calculado);
        if (!r.calculado) return FALSO;
        char *nombre = obra_nombre_grupo_o_cimentacion(obra, (uint16_t)g);
        if (r.superficie_total >= 0.0001) {
            if (modo != 2) {
                if (g != 0 && g > primero) vlist_escribe_linea(l, "\n\n");
                escribe_tabla(l, nombre != NULL ? nombre : "", &r, r.numPlantasGrupo, g != 0);
            }
            listado = CIERTO;
        }
        if (nombre != NULL) cad_libera(nombre);
    }
    if ((modo == 1 || modo == 2) && listado) {
        std::vector<double> a;
        mediRepl_t t = suma(rec, primero, ultimo, &a);
        double sp = a[0], vp = a[1], kp = a[2], pl = a[3], pe = a[4];
        t.superficie_pilares = &sp, t.volumen_pilares = &vp, t.kg_acero_pilares = &kp;
        t.kg_acero_placas = &pl, t.kg_acero_pernos = &pe;
        if (modo != 2) vlist_escribe_linea(l, "\n\n");
        escribe_tabla(l, texto(T_TOTAL_OBRA), &t, 1, CIERTO);
    }
    return listado;
}

BOOL tabmedgr_tablas(const mediRepl_t *rec, obra_t *obra, int16_t modo, int16_t primero, int16_t ultimo)
{
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    char *fichero = lsttrab_crea(nombre, "TM");
    if (fichero == NULL) return FALSO;
    listado_t *l = vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO);
    BOOL listado = FALSO;
    if (l != NULL) {
        vlist_cabecera(l, msg_texto(CATALOGO, 512), msg_texto("/usr/VELK/Q8W/ENTPIL2", 951), obra->titulo_1,
                       obra->titulo_2, FALSO);
        vlist_pie_vacio(l);
        listado = tabmedgr_escribe(l, rec, obra, modo, primero, ultimo);
        vlist_cierra_listado(l);
    }
    if (listado) {
        char *titulo = cad_duplica(texto(T_TITULO).c_str());
        char *impresion = opath_fichero_tmp(nombre, msg_texto(CATALOGO_ENTORNO, 766));
        di_DlogEditScroll(titulo, NULL, fichero, impresion);
        if (impresion != NULL) cad_libera(impresion);
        if (titulo != NULL) cad_libera(titulo);
    } else if (l != NULL) {
        di_DlogInfo("%s", texto(T_NINGUNA).c_str());
    }
    lsttrab_borra(fichero);
    return listado;
}
