// dibcuadp.cpp - the column schedule (see dibcuadp.h).
#define MODULO_FUENTE "dibcuadp"
#include "dibcuadp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dibcp.h"
#include "dibcpumed.h"
#include "dibcpuprf.h"
#include "dibdpil.h"
#include "fncpil.h"
#include "medv.h"
#include "obramat.h"
#include "obranom.h"
#include "opcpil.h"
#include "pildib.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "vplan_contorno.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

#define HUECO_CELDA 0.001          // room around a section block (drawing units)

char *dibcuadp_nombre_celda(int16_t numPlano, uint16_t planta, uint16_t columna)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[3] = {numPlano, planta, columna};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%02d%03d", "C", n, 3)) return NULL;
    return cad_duplica(nombre);
}

char *dibcuadp_nombre_notas(int16_t numPlano)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[1] = {numPlano};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d", "CPILMT", n, 1)) return NULL;
    return cad_duplica(nombre);
}

uint16_t dibcuadp_tramos_en_planta(const pildib_grupo_t *g, uint16_t f, uint16_t *primero)
{
    uint16_t n = 0;
    *primero = 0;
    for (uint16_t t = 0; g != NULL && t < g->numTramos; t++) {
        if (f < g->tramo[t].plinic || f > g->tramo[t].plfin) continue;
        if (n == 0) *primero = t;
        n++;
    }
    return n;
}

namespace {

// Makes the plot file at ruta for a cell (the plot writer ends the program
// on a file it cannot open: tried first); NULL when it cannot be made.
vplan_salida_t *abre_celda(const std::string &ruta, opcDib_t *opc)
{
    if (ruta.empty()) return NULL;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), sistema);
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) return NULL;
    fclose(f);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    if (s != NULL) dibsecc_reinicia_capas(opc);
    return s;
}

// The extents of a plot file (drawing units); FALSO when it holds nothing.
BOOL extension(const std::string &ruta, double *xmin, double *ymin, double *xmax, double *ymax)
{
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    const BOOL ok = vplan_limites_plano(ruta.c_str(), -1, 0, NULL, NULL, &env, 1, 0, NULL) != 0 && env.xmin <= env.xmax;
    // the limits come in the plot file's units, 0.0001 m
    if (ok) *xmin = env.xmin * 1e-4, *ymin = env.ymin * 1e-4, *xmax = env.xmax * 1e-4, *ymax = env.ymax * 1e-4;
    mt_envolvente_libera(&env);
    return ok;
}

double largo_texto(const char *t, double alto, double ancho, int16_t letra)
{
    double l = 0.0;
    if (t != NULL && t[0] != '\0') vfont_longitud_texto(t, alto, ancho, letra, &l);
    return l;
}

std::string nombre_planta(const obra_t *obra, uint16_t f)
{
    char *n = f == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, f);
    std::string r = n != NULL ? n : "";
    cad_libera(n);
    return r;
}

// One piece of a section cell: its size and where it is centred.
struct pieza_celda_t {
    uint16_t t;
    BOOL zonas;        // the piece ends at this floor: its tie zones under it, its stirrup block below
    double ancho, alto;
    double x, y;       // its centre in the cell, before the cell is centred
    double ys, ye;     // its section's and its stirrup block's origins from its centre
    BOOL con_estribos; // it has a stirrup block
};

struct cuadro_t {
    const char *dirBase, *nombreObra;
    obra_t *obra;
    int16_t numPlano;
    uint16_t plinic, plfin;
    uint16_t numDib;
    pildib_grupo_t *grupos;
    opcDib_t opc;
    size_t filas, columnas;   // grid rows (from the floor below the range) and columns, borders included
    std::vector<std::vector<double>> tamX, tamY;
    std::vector<double> tamXcol, tamYfila;
    std::vector<std::vector<std::vector<pieza_celda_t>>> piezas;   // [fila][columna]
    std::vector<std::vector<std::string>> ruta;                     // "" for a corner
    const pl_cuadro_pilares_t *def = nullptr;
    // per drawing column, its anchorage drawing ("" when none) and its row
    std::vector<std::string> anclaje;
    std::vector<size_t> fila_anclaje;
    std::vector<vplan_contorno_t> contorno_anclaje;
    std::string notas;        // the notes drawing's plot file, "" when none
    vplan_contorno_t contorno_notas{};
    // the range's quantity tables (steel, cold-formed, rolled), when asked
    std::vector<std::string> tablas, nombres_tablas;
    std::vector<vplan_contorno_t> contorno_tablas;
    uint16_t planta(size_t fila) const { return (uint16_t)(plinic - 1 + fila); }
    BOOL esquina(size_t fila, size_t c) const
    {
        return (fila == 0 && (c == 0 || c + 1 == columnas)) || (fila + 1 == filas && c + 1 == columnas);
    }
};

void dibuja_pieza(cuadro_t &q, vplan_salida_t *s, const pildib_grupo_t *g, const pieza_celda_t &p, double dx,
                  double dy)
{
    vplan_pon_origen(s, p.x + dx, p.y + p.ys + dy);
    const lstmedpl_servicios_t srv = dibcpumed_servicios();
    pildib_barras_t *l = srv.crea_barras();
    dibdpil_estado_t e{};
    dibcpu_dibuja_tramo(s, q.obra, g, p.t, &q.opc, l, FALSO, p.zonas, &e, NULL, NULL, NULL);
    srv.libera_barras(l);
    if (p.con_estribos) {
        vplan_pon_origen(s, p.x + dx, p.y + p.ye + dy);
        dibcpu_estribos_pilar(s, q.obra, g, p.t, &q.opc, q.def->con_estribos ? CIERTO : FALSO);
    }
    vplan_pon_origen(s, 0.0, 0.0);
}

// The size of a drawing centred on its origin, from its plot file: twice
// its farthest extent each way, with a margin.
BOOL mide_bloque(const std::string &ruta, double *ancho, double *alto)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!extension(ruta, &x0, &y0, &x1, &y1)) return FALSO;
    x0 -= HUECO_CELDA, y0 -= HUECO_CELDA, x1 += HUECO_CELDA, y1 += HUECO_CELDA;
    *ancho = 2.0 * std::max(std::fabs(x0), x1);
    *alto = 2.0 * std::max(std::fabs(y0), y1);
    return CIERTO;
}

// The anchorage drawing "ACP<plan><column>" of drawing column c at the
// plan's plate scale; a foot that cannot carry it is said with "#1576#".
void anclaje(cuadro_t &q, size_t fila, size_t c, uint16_t t)
{
    const pildib_grupo_t *g = &q.grupos[c - 1];
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[2] = {q.numPlano, (int32_t)c};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%03d", "ACP", n, 2)) return;
    char r[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(q.dirBase, q.nombreObra, nombre, q.obra, r);
    vplan_salida_t *s = abre_celda(r, &q.opc);
    if (s == NULL) {
        aviso_interno("#1574#", CIERTO, r[0] != '\0' ? r : nombre);
        return;
    }
    const double escala = 1.0 / (q.def->placas.divEscalaPlacas > 0 ? q.def->placas.divEscalaPlacas : 10);
    const BOOL hecho = dibcpu_placa_anclaje(s, q.obra, g, t, &q.opc, escala);
    vplan_cierra_salida(s);
    vplan_contorno_t contorno;
    if (!hecho) {
        vdir_borra_fichero(r);
        aviso_interno("#1576#", CIERTO, q.obra->pilar[g->indice[0]].ref);
        return;
    }
    if (!dibdpil_contorno_dibujo(r, &contorno)) {
        vplan_libera_contorno(&contorno);
        aviso_interno("#1574#", CIERTO, r);
        return;
    }
    q.anclaje[c] = r;
    q.fila_anclaje[c] = fila;
    q.contorno_anclaje[c] = contorno;
}

// First pass of a section cell: each piece at the floor drawn alone and
// measured, its block centred on its own origin, then stacked (the upper
// one on top); the cell's size.  A group without pieces at the floor gives
// an empty cell of size 0.
BOOL mide_celda_secciones(cuadro_t &q, size_t fila, size_t c)
{
    const pildib_grupo_t *g = &q.grupos[c - 1];
    const uint16_t f = q.planta(fila);
    uint16_t primero = 0;
    const uint16_t n = dibcuadp_tramos_en_planta(g, f, &primero);
    std::vector<pieza_celda_t> &v = q.piezas[fila][c];
    if (!g->es_pilar || n == 0) return CIERTO;
    const std::string &ruta = q.ruta[fila][c];
    double W = 0.0, H = 0.0;
    for (uint16_t t = primero; t < g->numTramos; t++) {
        if (f < g->tramo[t].plinic || f > g->tramo[t].plfin) continue;
        if (dibcpu_ancho_tramo(q.obra, g, t, &q.opc) <= 0.0) continue;
        pieza_celda_t p{t, (BOOL)(g->tramo[t].plfin == f ? CIERTO : FALSO), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, FALSO};
        vplan_salida_t *s = abre_celda(ruta, &q.opc);
        if (s == NULL) return FALSO;
        dibuja_pieza(q, s, g, p, 0.0, 0.0);
        vplan_cierra_salida(s);
        if (!mide_bloque(ruta, &p.ancho, &p.alto)) continue;
        // where the piece ends, its stirrup block under its section
        double ae = 0.0, he = 0.0;
        if (p.zonas) {
            s = abre_celda(ruta, &q.opc);
            if (s == NULL) return FALSO;
            p.con_estribos = dibcpu_estribos_pilar(s, q.obra, g, t, &q.opc, q.def->con_estribos ? CIERTO : FALSO);
            vplan_cierra_salida(s);
            if (p.con_estribos && !mide_bloque(ruta, &ae, &he)) p.con_estribos = FALSO;
        }
        if (p.con_estribos) {
            const double hs = p.alto;
            p.ancho = std::max(p.ancho, ae);
            if (q.def->con_estribos) {
                // the plan's full stirrup drawing: both halves of one height
                p.alto = 2.0 * std::max(hs, he);
                p.ys = hs / 2.0;
                p.ye = -he / 2.0;
            } else {
                // stacked tight, the section on top
                p.alto = hs + he;
                p.ys = p.alto / 2.0 - hs / 2.0;
                p.ye = -p.alto / 2.0 + he / 2.0;
            }
        }
        if (v.empty()) {
            W = p.ancho, H = p.alto;
        } else {
            // the earlier pieces move down by half the new height, the new one
            // sits on top of them; all stay centred across the cell
            for (pieza_celda_t &a : v) a.y -= p.alto / 2.0;
            p.y = H / 2.0;
            W = std::max(W, p.ancho), H += p.alto;
        }
        v.push_back(p);
    }
    q.tamX[fila][c] = W;
    q.tamY[fila][c] = H;
    // a steel column standing here on a dimensioned base plate: its anchorage
    if (!v.empty() && q.def->placas.con_placas_anclaje && g->tramo[v[0].t].plinic == f &&
        dibcpu_hay_anclaje(q.obra, g, v[0].t))
        anclaje(q, fila, c, v[0].t);
    return CIERTO;
}

// The references cell of table column c: the columns' names wrapped in the
// column's width (at least the longest name).
std::vector<std::string> referencias(const cuadro_t &q, size_t c, double *ancho, double *alto)
{
    const pildib_grupo_t *g = &q.grupos[c - 1];
    double w = q.tamXcol[c];
    std::vector<std::string> nombres;
    for (uint16_t i = 0; i < g->numpil_o_pant; i++) {
        const uint16_t k = g->indice[i];
        const char *ref = k < q.obra->numPilares && q.obra->pilar[k].ref != NULL ? q.obra->pilar[k].ref : "?";
        nombres.push_back(ref);
        w = std::max(w, largo_texto(ref, q.opc.alto_rotulo, q.opc.ancho_rotulo, q.opc.letra));
    }
    // as many "A=B" as fit a line
    std::vector<std::string> lineas;
    std::string l;
    for (size_t i = 0; i < nombres.size(); i++) {
        const std::string x = l.empty() ? nombres[i] : l + "=" + nombres[i];
        if (!l.empty() && largo_texto(x.c_str(), q.opc.alto_rotulo, q.opc.ancho_rotulo, q.opc.letra) > w) {
            lineas.push_back(l + "=");
            l = nombres[i];
        } else {
            l = x;
        }
    }
    if (!l.empty()) lineas.push_back(l);
    *ancho = w + 2.0 * HUECO_CELDA;
    *alto = (double)lineas.size() * 1.2 * q.opc.alto_rotulo + 2.0 * HUECO_CELDA;
    return lineas;
}

// Second pass of a cell: its drawing centred in its column and row, its
// edges.
BOOL dibuja_celda(cuadro_t &q, size_t fila, size_t c)
{
    if (q.esquina(fila, c)) return CIERTO;
    const std::string &ruta = q.ruta[fila][c];
    const double X = q.tamXcol[c], Y = q.tamYfila[fila];
    const uint16_t f = q.planta(fila);
    const BOOL arriba = fila + 1 == q.filas;
    vplan_salida_t *s = abre_celda(ruta, &q.opc);
    if (s == NULL) return FALSO;
    dcpcapa_activa_capa(s, &q.opc.capa[0]);
    if (c == 0) {
        vplan_linea(s, 0.0, 0.0, 0.0, Y);   // the left edge
    } else if (c + 1 == q.columnas) {
        // the floor's name at its top line, the floor below's at the first floor's foot
        dcpcapa_activa_capa(s, &q.opc.capa[5]);
        vplan_texto(s, nombre_planta(q.obra, f).c_str(), q.opc.alto_rotulo, Y, 4, q.opc.alto_rotulo,
                    q.opc.ancho_rotulo, 1.0, 0.0, q.opc.letra);
        if (f == q.plinic)
            vplan_texto(s, nombre_planta(q.obra, (uint16_t)(f - 1)).c_str(), q.opc.alto_rotulo, 0.0, 4,
                        q.opc.alto_rotulo, q.opc.ancho_rotulo, 1.0, 0.0, q.opc.letra);
    } else if (fila == 0) {
        vplan_linea(s, 0.0, Y, X, Y);   // the line under the first floor
    } else {
        BOOL con_tope = CIERTO;
        if (arriba) {
            double w = 0.0, h = 0.0;
            const std::vector<std::string> l = referencias(q, c, &w, &h);
            dcpcapa_activa_capa(s, &q.opc.capa[5]);
            double y = Y - HUECO_CELDA - q.opc.alto_rotulo;
            for (const std::string &t : l) {
                vplan_texto(s, t.c_str(), X / 2.0, y, 2, q.opc.alto_rotulo, q.opc.ancho_rotulo, 1.0, 0.0, q.opc.letra);
                y -= 1.2 * q.opc.alto_rotulo;
            }
        } else {
            const pildib_grupo_t *g = &q.grupos[c - 1];
            const std::vector<pieza_celda_t> &v = q.piezas[fila][c];
            for (const pieza_celda_t &p : v) dibuja_pieza(q, s, g, p, X / 2.0, Y / 2.0);
            // a column whose last piece here runs on above: no line between the rows
            uint16_t primero = 0;
            const uint16_t n = dibcuadp_tramos_en_planta(g, f, &primero);
            if (n > 0 && g->tramo[primero + n - 1].plfin > f) con_tope = FALSO;
        }
        dcpcapa_activa_capa(s, &q.opc.capa[0]);
        vplan_linea(s, X, 0.0, X, Y);                 // the right edge
        if (con_tope) vplan_linea(s, 0.0, Y, X, Y);   // the top edge
    }
    vplan_cierra_salida(s);
    return CIERTO;
}

}   // namespace

namespace {

// The notes drawing: the schedule's title, the range when it is not the
// whole job, the floors' concrete (one line when they share it, else one a
// run of floors), the steels and the scale; drawn from its top-left corner
// at (0, alto).
BOOL notas(cuadro_t &q, double *ancho, double *alto)
{
    char *nombre = dibcuadp_nombre_notas(q.numPlano);
    if (nombre == NULL) return FALSO;
    char r[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(q.dirBase, q.nombreObra, nombre, q.obra, r);
    cad_libera(nombre);
    std::vector<std::string> l;
    auto texto = [](const char *clave) {
        char *t = msg_expande_entorno(clave);
        std::string s = t != NULL ? t : "";
        msg_libera(t);
        return s;
    };
    l.push_back(texto("#977#"));
    if (q.plinic != 1 || q.plfin != q.obra->numPlantas) {
        char *n = obra_nombre_rango_plantas(q.obra, q.plinic, q.plfin);
        l.push_back(n != NULL ? n : "");
        cad_libera(n);
    }
    auto hormigon = [&](uint16_t f) {
        char *n = obra_nombre_material(&q.obra->planta[f - 1].horm_pilares_y_pantallas);
        std::string s = n != NULL ? n : "";
        cad_libera(n);
        return s;
    };
    const std::string h = texto("#274#");
    std::vector<std::pair<uint16_t, uint16_t>> tramos;
    for (uint16_t f = q.plinic; f <= q.plfin && f >= q.plinic; f++) {
        if (!tramos.empty() && hormigon(f) == hormigon(tramos.back().first)) tramos.back().second = f;
        else tramos.push_back({f, f});
    }
    if (tramos.size() == 1) {
        l.push_back(h + ": " + hormigon(q.plinic));
    } else {
        l.push_back(h + ":");
        for (const auto &t : tramos) {
            char *n = t.first == t.second ? obra_nombre_planta(q.obra, t.first)
                                          : obra_nombre_rango_plantas(q.obra, t.first, t.second);
            l.push_back("  " + std::string(n != NULL ? n : "") + ": " + hormigon(t.first));
            cad_libera(n);
        }
    }
    BOOL con_h = FALSO, con_c = FALSO, con_l = FALSO;
    dibcpu_tipos_de_pilares(q.obra, q.numDib, q.grupos, 65535, &con_h, &con_c, &con_l);
    for (const std::string &x : dibcpu_lineas_materiales(q.obra, con_h, con_c, con_l, q.opc.escala, q.opc.escala))
        l.push_back(x);
    const double a = q.opc.alto_rotulo, paso = 1.2 * a;
    double w = 0.0;
    for (const std::string &t : l) w = std::max(w, largo_texto(t.c_str(), a, q.opc.ancho_rotulo, q.opc.letra));
    const double H = (double)l.size() * paso;
    vplan_salida_t *s = abre_celda(r, &q.opc);
    if (s == NULL) {
        aviso_interno("#1574#", CIERTO, r);
        return FALSO;
    }
    dcpcapa_activa_capa(s, &q.opc.capa[5]);
    double y = H - a;
    for (const std::string &t : l) {
        vplan_texto(s, t.c_str(), 0.0, y, 1, a, q.opc.ancho_rotulo, 1.0, 0.0, q.opc.letra);
        y -= paso;
    }
    vplan_cierra_salida(s);
    q.notas = r;
    *ancho = w;
    *alto = H;
    return CIERTO;
}

// The range's quantity tables "CPMED<plan>" (the bars of its concrete
// columns), "CPCMED<plan>" and "CPLMED<plan>" (its steel columns' profiles),
// each a drawing of its own.
void tablas(cuadro_t &q)
{
    std::vector<entrada_barra_t> acero;
    for (uint16_t g = 0; g < q.numDib; g++) {
        const std::vector<entrada_barra_t> e = dibcpu_entradas_grupo(q.obra, q.grupos[g]);
        acero.insert(acero.end(), e.begin(), e.end());
    }
    auto anyade = [&](const char *prefijo, auto &&escribe) {
        char nombre[DIBCP_MAX_NOMBRE];
        const int32_t n[1] = {q.numPlano};
        if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d", prefijo, n, 1)) return;
        std::string ruta;
        vplan_contorno_t c;
        if (!escribe(nombre, &ruta, &c)) return;
        q.tablas.push_back(ruta);
        q.nombres_tablas.push_back(nombre);
        q.contorno_tablas.push_back(c);
    };
    char *rango = q.plinic == q.plfin ? obra_nombre_planta(q.obra, q.plinic)
                                      : obra_nombre_rango_plantas(q.obra, q.plinic, q.plfin);
    anyade("CPMED", [&](const char *nombre, std::string *ruta, vplan_contorno_t *c) {
        return dibcpu_fichero_tabla_acero(q.dirBase, q.nombreObra, q.obra, nombre, rango, CIERTO, FALSO, acero, ruta,
                                          c);
    });
    cad_libera(rango);
    dibcpu_lista_perfiles_t conf{}, lam{};
    dibcpu_perfiles_pilares(q.obra, q.numDib, q.grupos, 65535, &conf, &lam);
    anyade("CPCMED", [&](const char *nombre, std::string *ruta, vplan_contorno_t *c) {
        return dibcpu_fichero_tabla_perfiles(q.dirBase, q.nombreObra, q.obra, nombre, CIERTO, &conf, &q.opc, ruta, c);
    });
    anyade("CPLMED", [&](const char *nombre, std::string *ruta, vplan_contorno_t *c) {
        return dibcpu_fichero_tabla_perfiles(q.dirBase, q.nombreObra, q.obra, nombre, FALSO, &lam, &q.opc, ruta, c);
    });
    dibcpu_libera_lista_perfiles(&conf);
    dibcpu_libera_lista_perfiles(&lam);
}

std::string titulo_cuadro(int16_t numPlano)
{
    char *t = msg_expande_entorno("#977#");
    std::string r = std::string(t != NULL ? t : "") + " " + std::to_string(numPlano);
    msg_libera(t);
    return r;
}

// The first pass: every cell's size, the columns' widths and the rows'
// heights.  FALSO when a cell's file cannot be made.
BOOL mide(cuadro_t &q)
{
    const double h = q.opc.alto_rotulo;
    for (size_t c = 0; c < q.columnas; c++) {
        for (size_t fila = 0; fila < q.filas; fila++) {
            const uint16_t f = q.planta(fila);
            double &X = q.tamX[fila][c], &Y = q.tamY[fila][c];
            if (fila == 0) {
                Y = 0.5 * h;
            } else if (c == 0) {
            } else if (c + 1 == q.columnas) {
                if (f <= q.plfin) {
                    double l = largo_texto(nombre_planta(q.obra, f).c_str(), h, q.opc.ancho_rotulo, q.opc.letra);
                    if (f == q.plinic)
                        l = std::max(l, largo_texto(nombre_planta(q.obra, (uint16_t)(f - 1)).c_str(), h,
                                                    q.opc.ancho_rotulo, q.opc.letra));
                    X = l + h;   // the left margin
                }
            } else if (fila + 1 == q.filas) {
                referencias(q, c, &X, &Y);
            } else if (!mide_celda_secciones(q, fila, c)) {
                aviso_interno("#1574#", CIERTO, q.ruta[fila][c].c_str());
                return FALSO;
            }
            q.tamXcol[c] = std::max(q.tamXcol[c], X);
            q.tamYfila[fila] = std::max(q.tamYfila[fila], std::max(Y, 1.2 * h));
        }
    }
    return CIERTO;
}

// The grid's entry: one family of one kind-2 drawing, its cells from the
// top row down, left to right.
void graba(cuadro_t &q, FILE *lista, const cajetin_plano_t *caj, const det_detalles_t *detalles,
           double ancho_notas, double alto_notas)
{
    const std::string titulo = titulo_cuadro(q.numPlano);
    std::vector<double> filas, columnas(q.tamXcol);
    for (size_t i = q.filas; i-- > 0;) filas.push_back(q.tamYfila[i]);
    tpl_graba_familia(lista, 1, caj, NULL, NULL);
    tpl_graba_rejilla(lista, titulo.c_str(), (int32_t)(q.filas - 2), (int32_t)(q.columnas - 2), filas.data(),
                      columnas.data());
    BOOL primero = CIERTO;
    for (size_t r = 0; r < q.filas; r++) {
        const size_t fila = q.filas - 1 - r;
        for (size_t c = 0; c < q.columnas; c++) {
            if (q.esquina(fila, c)) {
                tpl_graba_dibujo(lista, 1, 0, "Esquina", FALSO);
                fputs("1\r\n", lista);
                continue;
            }
            const BOOL interior = fila > 0 && fila + 1 < q.filas && c > 0 && c + 1 < q.columnas;
            const BOOL con_notas = !q.notas.empty() && r == 0 && c == 0;
            const BOOL con_tablas = r == 0 && c == 0;   // the range's tables once, as the notes
            char nombre[TPL_MAX_NOMBRE_DIBUJO + 1];
            snprintf(nombre, sizeof nombre, "%s (%d, %d)", titulo.c_str(), (int)r, (int)c);
            const BOOL con_anclaje = !q.anclaje[c].empty() && q.fila_anclaje[c] == fila;
            const int32_t partes = 1 + (con_notas ? 1 : 0) + (con_anclaje ? 1 : 0) +
                                   (con_tablas ? (int32_t)q.tablas.size() : 0) +
                                   (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
            tpl_graba_dibujo(lista, 1, partes, nombre, FALSO);
            const BOOL columna_de_grupo = c > 0 && c + 1 < q.columnas;
            fprintf(lista, "%u\r\n", columna_de_grupo ? (unsigned)q.grupos[c - 1].numpil_o_pant : 1u);
            tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
            const BOOL ocupada = interior && q.tamX[fila][c] != 0.0 && q.tamY[fila][c] != 0.0;
            fputs(ocupada ? "1\r\n" : "0\r\n", lista);
            tpl_graba_linea(lista, nombre, TPL_MAX_NOMBRE_PARTE);
            tpl_graba_linea(lista, q.ruta[fila][c].c_str(), TPL_MAX_RUTA_PLANO);
            fputs("0\r\n", lista);
            if (con_anclaje) {
                fputs("1\r\n", lista);
                tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
                tpl_graba_contorno(lista, &q.contorno_anclaje[c], FALSO);
                tpl_graba_linea(lista, nombre, TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, q.anclaje[c].c_str(), TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            if (con_notas) {
                fputs("1\r\n", lista);
                tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
                tpl_graba_rectangulo(lista, ancho_notas, alto_notas);
                tpl_graba_linea(lista, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, q.notas.c_str(), TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            for (size_t k = 0; con_tablas && k < q.tablas.size(); k++) {
                fputs("1\r\n", lista);
                tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
                tpl_graba_contorno(lista, &q.contorno_tablas[k], FALSO);
                tpl_graba_linea(lista, q.nombres_tablas[k].c_str(), TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, q.tablas[k].c_str(), TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
            primero = FALSO;
        }
    }
}

}   // namespace

int16_t pil_cuadro_de_pilares(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano,
                              FILE *lista, int32_t, void *datosPlano, const void *cajetin, const void *datosDetalles,
                              int16_t con_cuadro, int16_t modo)
{
    if (obra == NULL || lista == NULL || datosPlano == NULL) return 0;
    const pl_cuadro_pilares_t *def = static_cast<const pl_cuadro_pilares_t *>(datosPlano);
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    uint16_t f0 = def->inicial == USHRT_MAX || def->inicial == 0 ? 1 : def->inicial;
    uint16_t f1 = def->final == USHRT_MAX ? obra->numPlantas : def->final;
    if (f1 > obra->numPlantas) f1 = obra->numPlantas;
    // a range without columns still gets its family: the list counted it
    if (obra->numPlantas < 1 || f1 < f0 || !obra->con_resultados ||
        pil_no_hay_pilares_en_las_plantas(obra, (int16_t)f0, (int16_t)f1, DESPPIL_SOLO_PILARES,
                                          modo != BATCH_NO ? 1 : 0, 0, 0)) {
        tpl_graba_familia(lista, 0, caj, NULL, NULL);
        return 1;
    }
    cuadro_t q;
    q.dirBase = dirBase;
    q.nombreObra = nombreObra;
    q.obra = obra;
    q.numPlano = numPlano;
    q.plinic = f0;
    q.plfin = f1;
    // the schedule's layers, pens and text sizes (its kind's layer table with
    // the user's changes, CUADPIL.PLT); bars drawn twice as thick
    opcpil_t op{};
    op.dib.escala = 1.0 / (def->divEscala > 0 ? def->divEscala : 50);
    opcpil_crea(&op, def->dibujar_longitud_barras ? CIERTO : FALSO, def->dibujar_longitud_estribos ? CIERTO : FALSO,
                CIERTO, 2.0);
    opcpil_cuadro(&op);
    q.opc = op.dib;   // the slots' names are the schedule's now: freed with it
    q.numDib = 0;
    q.grupos = NULL;
    dibcpumed_agrupa_como(&q.numDib, &q.grupos, obra, f0, f1, CIERTO, DESPPIL_SOLO_PILARES, modo, CIERTO,
                          q.opc.dibujarLongitudBarras, q.opc.dibujarLongitudEstribos, CIERTO);
    BOOL bien = q.numDib > 0;
    q.filas = (size_t)(f1 - f0 + 1) + 2;
    q.columnas = (size_t)q.numDib + 2;
    q.tamX.assign(q.filas, std::vector<double>(q.columnas, 0.0));
    q.tamY = q.tamX;
    q.tamXcol.assign(q.columnas, 0.0);
    q.tamYfila.assign(q.filas, 0.0);
    q.piezas.assign(q.filas, std::vector<std::vector<pieza_celda_t>>(q.columnas));
    q.ruta.assign(q.filas, std::vector<std::string>(q.columnas));
    q.def = def;
    q.anclaje.assign(q.columnas, std::string());
    q.fila_anclaje.assign(q.columnas, 0);
    q.contorno_anclaje.assign(q.columnas, vplan_contorno_t{});
    for (vplan_contorno_t &c : q.contorno_anclaje) vplan_inicia_contorno(&c);
    for (size_t fila = 0; bien && fila < q.filas; fila++)
        for (size_t c = 0; bien && c < q.columnas; c++) {
            if (q.esquina(fila, c)) continue;
            char *n = dibcuadp_nombre_celda(numPlano, q.planta(fila), (uint16_t)c);
            char r[VELK_MAX_PATH] = "";
            if (n != NULL) pil_nombre_fichero_fpl(dirBase, nombreObra, n, obra, r);
            cad_libera(n);
            if (r[0] == '\0') bien = FALSO;
            q.ruta[fila][c] = r;
        }
    if (bien) bien = mide(q);
    for (size_t fila = 0; bien && fila < q.filas; fila++)
        for (size_t c = 0; bien && c < q.columnas; c++)
            if (!dibuja_celda(q, fila, c)) {
                aviso_interno("#1574#", CIERTO, q.ruta[fila][c].c_str());
                bien = FALSO;
            }
    double an = 0.0, al = 0.0;
    if (bien && con_cuadro) notas(q, &an, &al);
    if (bien && def->con_resumen_medi) tablas(q);
    if (bien) graba(q, lista, caj, detalles, an, al);
    else tpl_graba_familia(lista, 0, caj, NULL, NULL);
    for (vplan_contorno_t &c : q.contorno_anclaje) vplan_libera_contorno(&c);
    for (vplan_contorno_t &c : q.contorno_tablas) vplan_libera_contorno(&c);
    dibcpumed_libera_grupos(q.numDib, q.grupos);
    dibsecc_libera_opciones(&q.opc);
    opcpil_destruye(&op);
    return 1;
}
