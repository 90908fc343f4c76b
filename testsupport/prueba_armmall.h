// prueba_armmall.h - the text of the slab reinforcement lists for tests:
// a mesh block of ARMMALL.TMP (after its "1 ; Malla m se arma" line) and
// ARMPREDE.TMP, in the floor program's form (CR LF, a value or list a line
// with its comment).  Each field holds what the floor program writes; a
// test spoils one to make a bad list.
#pragma once

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

struct prueba_losa_lista_t {
    int es_de_la_malla = 1;
    double canto = 0.20, desnivel = 0.0;
    char tipo = 'L';
    double balasto = 0.0;   // calculated slabs of a solid mesh
    double capa = 0.0;      // 'R' and 'U'
    // fi, cada of bottom H, bottom V, top H, top V, as the lines hold them
    std::array<std::array<std::string, 2>, 4> base{{{"2", "20"}, {"2", "20"}, {"3", "25"}, {"3", "25"}}};
    int armar = 1;
    char rect = 'G';        // calculated 'L' slabs of a full run: 'R' or 'G'
    double luz = 0.0;       // after 'R'
};

struct prueba_malla_lista_t {
    char tipo = 'L';
    int totales = -1;        // -1: the slabs' count
    int calculo = -1;        // -1: those with es_de_la_malla 1
    std::vector<prueba_losa_lista_t> losas;
    std::array<std::vector<std::array<double, 6>>, 4> agrupaciones;
    std::vector<std::array<double, 4>> flexion;
    bool rearmar = false;    // a re-reinforcement writes no rectangular marks
};

inline std::string prueba_linea(const char *formato, ...) __attribute__((format(printf, 1, 2)));
inline std::string prueba_linea(const char *formato, ...)
{
    char b[512];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(b, sizeof b, formato, ap);
    va_end(ap);
    return std::string(b) + "\r\n";
}

inline std::string prueba_bloque_malla(const prueba_malla_lista_t &m)
{
    int calculo = 0;
    for (const auto &l : m.losas) calculo += l.es_de_la_malla == 1;
    std::string t = prueba_linea("%c ; %s", m.tipo, m.tipo == 'R' ? "Reticular" : "Losa");
    t += prueba_linea("%d ; N\xA7 Totales", m.totales >= 0 ? m.totales : (int)m.losas.size());
    t += prueba_linea("%d ; N\xA7 Calculo", m.calculo >= 0 ? m.calculo : calculo);
    for (const auto &l : m.losas) {
        const bool c = l.es_de_la_malla == 1;
        t += prueba_linea("%d ; de calculo", l.es_de_la_malla);
        t += prueba_linea("%.8f ; Canto", l.canto);
        t += prueba_linea("%.8f ; Desnivel", l.desnivel);
        t += prueba_linea("%c ; tipo", l.tipo);
        if (c && m.tipo == 'L') t += prueba_linea("%.8f; Modulo de Balasto", l.balasto);
        if (l.tipo == 'R' || l.tipo == 'U') t += prueba_linea("%.8f ; Capa compresion", l.capa);
        if (!c) continue;
        for (const auto &b : l.base) t += b[0] + ", " + b[1] + "\r\n";
        t += prueba_linea("%d ; se arma", l.armar);
        if (!m.rearmar && l.tipo == 'L') {
            t += prueba_linea("%c", l.rect);
            if (l.rect == 'R') t += prueba_linea("%.8f", l.luz);
        }
    }
    for (const auto &g : m.agrupaciones) {
        t += prueba_linea("%d ; N\xA7 lineas agrup", (int)g.size());
        for (const auto &a : g)
            t += prueba_linea("%.8f, %.8f, %.8f, %.8f, %.8f, %.8f", a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    t += prueba_linea("%d ; Lineas de flexi\xA2n", (int)m.flexion.size());
    for (const auto &l : m.flexion) t += prueba_linea("%.6f, %.6f, %.6f, %.6f", l[0], l[1], l[2], l[3]);
    return t;
}

// ARMPREDE.TMP
struct prueba_refuerzo_prede_t {
    char IoS = 'I';
    int redondos = 1, acero = 0, diametro = 0, pata = 0;
    int desnivel_constante = 1, losa = 0;
    std::vector<std::array<double, 4>> barras;
};
struct prueba_grupo_prede_t {
    int numero = 0;
    std::vector<prueba_refuerzo_prede_t> refuerzos;
};

inline std::string prueba_armprede(const std::vector<prueba_grupo_prede_t> &grupos, int num_grupos = -1)
{
    std::string t = "\\OBRAS\\PRUEBA\r\n";
    t += prueba_linea("%d ; N\xA7 grupos", num_grupos >= 0 ? num_grupos : (int)grupos.size());
    for (const auto &g : grupos) {
        t += prueba_linea("%d ; N\xA7 grupo", g.numero);
        t += prueba_linea("%d ; N\xA7 grupos de armaduras predeterminadas", (int)g.refuerzos.size());
        for (const auto &r : g.refuerzos) {
            t += prueba_linea("%c, %d, %d, %d, %d; Sup. o Inf, N\xA7 Redondos, Tipo Acero, Indice Diam, Pata", r.IoS,
                              r.redondos, r.acero, r.diametro, r.pata);
            t += prueba_linea("%d, %d ; Desnivel constante (0 \xA2 1), Indice losa Asociada", r.desnivel_constante,
                              r.losa);
            t += prueba_linea("%u ; n\xA7 barras de arm. predeterminada", (unsigned)r.barras.size());
            for (const auto &b : r.barras) t += prueba_linea("%.6f, %.6f, %.6f, %.6f", b[0], b[1], b[2], b[3]);
        }
    }
    return t;
}
